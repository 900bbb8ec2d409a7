// Screen geometry shared by the shell functions.
#pragma once

#include "platform/shell/HandheldShell_win.h"

// The whole handheld screen (HandheldScreenRect).
RECT ShellScreenRect();

// The strip along the bottom of the screen where menu bars live.
RECT ShellMenuBarRect();
