#pragma once

// Whether the window system Qt is about to use can be reached. Qt itself aborts the program
// when it cannot connect, so this is asked first.
bool DisplayAvailable();
