#include "frame_globals.h"

Window* main_window = nullptr;
int dialog_accepted = 0;
