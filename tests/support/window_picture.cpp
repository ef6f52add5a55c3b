/*
 * Checks one window drawing twice: its recording-canvas listing is compared with the stored
 * recording, and a 1024 by 768 image is saved as PNG, a failed write being appended to the
 * difference.
 */
#include "window_picture.h"

#include "image_canvas.h"
#include "recording_canvas.h"
#include "recording_listing.h"
#include "stored_recording.h"

#include <utility>

std::string check_window_picture(const WindowPicture& picture, const std::function<void(Canvas&)>& draw,
                                 RecordingCanvas* drawn)
{
    RecordingCanvas recording;
    draw(recording);
    std::string difference =
        compare_with_stored_recording(picture.stored, picture.window, picture.language, recording_listing(recording));
    ImageCanvas image(1024, 768);
    draw(image.canvas());
    std::filesystem::create_directories(picture.picture.parent_path());
    if (!image.save_png(picture.picture.string())) difference += "\ncannot write " + picture.picture.string();
    // The recording is moved out only after its listing was taken.
    if (drawn != nullptr) *drawn = std::move(recording);
    return difference;
}
