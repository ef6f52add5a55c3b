// The frame's globals that every layer with dialogs reaches: the main
// window and how the last dialog ended. They live here, below the subsystems
// that open dialogs, so that each of them can be built and tested without the
// application frame.
#pragma once

struct Window;

// The one main window; null before it is created and after it is destroyed.
// It follows the window's life, not the program's reset.
extern Window* main_window;

// How the last dialog ended, for the code that opened it; `last_dialog = {}`
// is the start. The member keeps the name the program gives it.
struct DialogOutcome {
    // Whether the last dialog ended with OK (1) or not (0).
    int dialog_accepted = 0;
};
extern DialogOutcome last_dialog;
