// What the digitizer collects from a scanned diagram, and its files.
//
// Curves go into `spline_buffer`, a curve set in memory laid out as the atlas
// curve-set files are (element 0 the count, 1-24 the header, records from 25:
// last point index, colour number, the points x y, the hardness). Labels go
// into `label_table` for the whole run; structure points into
// `structure_list` while the user has one open. All three are members of
// the digitizer's record (digitizer_state.h).
//
// The writers produce the files the atlas windows read: numbers separated by
// blanks, no final line break, colours as 24-bit RGB numbers with red in the
// low byte. Every number is written so that it reads back bit for bit (whole
// numbers as integers, others in their shortest exact form): a digitized
// value, and above all a colour such as pure blue 16711680, comes back as it
// was captured. Every file is written whole to a temporary file beside the
// target and then renamed over it, so a failed write leaves the user's file
// as it was.
#pragma once

#include "atlas_files.h"
#include "canvas.h"
#include "file_write.h"
#include "plot.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int spline_buffer_size = 8000;   // numbers of the curve set in memory
// The set in memory ends where the curve-set reader's count does.
static_assert(curve_set_max_count < spline_buffer_size);
inline constexpr int digitized_curve_max_points = 100;
// As many labels as the label reader takes from one file.
inline constexpr int label_table_max = label_records_max;
inline constexpr int structure_list_max = 39;

// The world box of the atlas's CCT diagrams: ln 1 .. ln 400 s, 0 .. 900.
inline constexpr WorldBox digitizer_box{0.0, 900.0, 5.991464547743, 0.0};

struct StructureRecord {
    double cooling_time = 0;   // s
    double ferrite = 0;   // %
    double bainite = 0;
    double pearlite = 0;
    double hv = 0;
};

// Element 0 := 0, the next record goes to 25; the header stays.
void reset_digitized_curves();
// Writes the header and appends the record of the first p points. The
// header's first four numbers are `box`, the box of the diagram the points
// were taken from (x = ln t, y in the value axis's units), so that a window
// draws the set on the axes it was digitized on; number 17 is 1 where the
// value axis is logarithmic (`value_log`). False (nothing stored) when
// p is outside 1..100 (a curve without points is no curve the curve-set
// reader takes), the lists hold fewer than p points, a number is not finite,
// or the record would take the set past the curve_set_max_count numbers
// the reader takes.
bool append_digitized_curve(std::span<const double> xs, std::span<const double> ys, std::uint32_t colour, double hv,
                            int p, WorldBox box = digitizer_box, bool value_log = false);

// The file texts, exactly as written.
std::string spline_file_text();
std::string label_file_text(std::span<const LabelRecord> labels);
std::string structure_file_text(std::span<const StructureRecord> records);

WriteOutcome write_spline_file(const std::string& path);
WriteOutcome write_label_file(const std::string& path);
WriteOutcome write_structure_file(const std::string& path, std::span<const StructureRecord> records);

// A label text as the label file keeps it, one token: white space at its
// ends goes (every byte the label reader splits on: blank, tab, line feed,
// carriage return, vertical tab, form feed), white space inside becomes '_',
// and an empty text is written as "_", so that every record reads back as
// text, x, y and the count line stays true.
std::string label_token(std::string_view text);

// Why a typed text cannot become a label, empty when it can: white space only
// (the file would carry no text), or a NUL byte (no file token may hold one).
std::string label_text_refusal(std::string_view text);
// Appends a label, its text cut to 7 characters (letters, not bytes) and
// made one token as the label file writes it (white space at the ends
// dropped, inside replaced by '_'); false when the table is full or the
// text is refused.
bool add_label(std::string_view text, double x, double y);
// Every label centred on its position, in the canvas's font and colours.
void draw_labels(Canvas& dc, std::span<const LabelRecord> labels, Rect rect, WorldBox box);

void init_structure_list();
// False when no list is open or it is full.
bool add_structure_record(double t, double ferrite, double bainite, double pearlite, double hv);

// The 24-bit colour number of an RGB colour, red in the low byte.
std::uint32_t colour_number(Rgb colour);
