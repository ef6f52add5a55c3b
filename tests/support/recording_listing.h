// Everything a recording canvas kept, as text: one line per call, each kind
// of call in the order it was made (texts, then segments, polylines, shapes
// and pictures), every field written out. Two drawings are the same drawing
// when their listings are equal; a listing is what a stored recording holds.
#pragma once

#include "msgbox.h"
#include "recording_canvas.h"

#include <string>
#include <vector>

std::string recording_listing(const RecordingCanvas& dc);

// The message boxes a drawing showed, one line each, to go with its listing.
std::string message_listing(const std::vector<MessageBoxRecord>& boxes);
