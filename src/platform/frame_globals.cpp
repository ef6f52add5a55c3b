/*
 * Defines the two frame globals that the header declares.
 */
#include "frame_globals.h"

Window* main_window = nullptr;
DialogOutcome last_dialog;
