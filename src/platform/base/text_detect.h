// The code page of a text written on another system, found from the text.
//
// Atlas files come from systems that wrote Russian and Ukrainian text in
// code page 1251 and German and French text in code page 1252, and from
// newer ones that write UTF-8, with or without a byte-order mark. A file's
// text is decoded once, when it is read, by what the file holds, so the same
// file shows the same letters in every language:
//
//   const std::string text = decoded_file_text(bytes, language_charset());
//
// Valid UTF-8 is UTF-8. Any other text is code page 1251 or 1252, as a
// charset detector judges it from the letters' frequencies; where it finds
// no evidence either way (a grade alone, "09Г2Д" or "Größe", is too short
// for frequencies), the way the letters of the upper half stand in their
// words decides: code page 1252 letters stand among Latin letters ("für"),
// code page 1251 letters in words of their own, between digits and blanks.
// Only a text that gives no evidence at all is read in the code page of
// `fallback_charset` (text_code.h: 204 for 1251, any other for 1252).
//
// Plain C++ in its interface; the detector stays inside the platform layer.
#pragma once

#include <string>
#include <string_view>

enum class TextCoding { ascii, utf8, cp1251, cp1252 };

// How `bytes` are written (a UTF-8 byte-order mark at the start counts as
// UTF-8 evidence and is not part of the text).
TextCoding detect_text_coding(std::string_view bytes, int fallback_charset);

// The text as UTF-8, a UTF-8 byte-order mark at the start dropped.
std::string decoded_file_text(std::string_view bytes, int fallback_charset);

// A text that may join UTF-8 to bytes of a code page (a message that quotes
// a path of a disk whose names were written in code page 1251) as valid
// UTF-8: its UTF-8 sequences kept, its other bytes decoded in the code page
// they show, as decoded_file_text would judge them.
std::string valid_utf8_text(std::string_view text, int fallback_charset);
