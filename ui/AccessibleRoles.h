#pragma once

// Gives the window's own controls the roles a screen reader understands them by. Qt shows a
// bare frame with the role of a top-level window and the window itself as a filler: Orca
// then takes the panel a button sits on for the window, finds it inactive and says nothing
// of the focus. The frames Qt puts an item view's scroll bars in are placed in the view's
// parent, since the view does not count them among its children. Install before the controls
// are made.
void InstallAccessibleRoles();
