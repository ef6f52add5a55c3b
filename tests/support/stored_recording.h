// A drawing compared with the recording of it kept in the tree: the pictures
// that the tests save for a person to look at are also held, as the listing
// of their recording (recording_listing.h), in a text file beside the tests,
// so that a change of any of them shows up as a failure and, once meant, as
// a readable diff of that file.
//
// The two agree when they have the same lines in the same order, each line
// the same but for its coordinates (a text's corner, a line's ends, a
// polyline's points, a shape's box and ends, a picture's place), which may
// differ by one pixel: a value that lands on half a pixel may round either
// way under another compiler. Texts, fonts, pens, colours and message boxes
// are compared as they stand.
//
// A picture's file is named from the data folder ("<data>/...") or the tests'
// output folder ("<output>/..."), so that a recording holds wherever the
// tree and the build stand.
//
// VELMARIN_UPDATE_RECORDINGS=1 writes the drawing over the stored file (and
// creates it) instead of comparing: run the tests so after a change of a
// drawing that is meant, and look at the diff before committing it.
#pragma once

#include <filesystem>
#include <string>

// The first place where `drawn` leaves `stored` by more than the tolerance
// ("line 12: stored ... / drawn ..."), or "" when they agree.
std::string first_recording_difference(const std::string& stored, const std::string& drawn);

// `listing` with the data folder and the tests' output folder written as
// "<data>" and "<output>".
std::string with_places_named(const std::string& listing);

// Compares the listing of the window `window` in the language tagged
// `language` with the file `stored`, or writes it there in update mode.
// Returns "" when they agree, else a message naming the window, the
// language, the file and the first differing line.
std::string compare_with_stored_recording(const std::filesystem::path& stored, const std::string& window,
                                          const std::string& language, const std::string& listing);
