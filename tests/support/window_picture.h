// A window's drawing held against its stored recording (stored_recording.h)
// and saved as a picture for a person to look at.
#pragma once

#include "canvas.h"
#include "recording_canvas.h"

#include <filesystem>
#include <functional>
#include <string>

struct WindowPicture {
    std::filesystem::path stored;   // the stored recording
    std::filesystem::path picture;   // the PNG written for a person
    std::string window;   // names the window in a failure
    std::string language;   // the language's tag
};

// Draws the window with `draw` twice: on a recording canvas, compared with
// the stored recording (or written there in update mode), and on a
// 1024 x 768 picture saved as the PNG. Returns "" when the drawing is the
// stored one, else the difference, naming the window, the language, the
// file and the first differing line. The recording is left in `drawn`, if
// given, for a test to look further.
std::string check_window_picture(const WindowPicture& picture, const std::function<void(Canvas&)>& draw,
                                 RecordingCanvas* drawn = nullptr);
