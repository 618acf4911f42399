#pragma once

// The form names the Japanese Windows fonts; this has Qt draw each with the metric-compatible
// font installed in its place. Call it once the application object exists.
void InstallFontSubstitutes();
