// A layout check over what a window drew on the recording canvas: where each
// text put its ink (from the font's own glyph boxes, turned as an escapement
// turns it), which texts an opaque cell drawn later covers, and which solid
// straight lines (axes, ticks, table rulings, frames) run through a text.
//
//   RecordingCanvas dc;                        // 1024 x 768
//   routine(params, 50, nullptr, dc, 0, ...);
//   for (const LayoutFinding& f : check_layout(dc, Rect{0, 0, 1024, 768}))
//       ADD_FAILURE() << f.describe();
//
// Findings:
//   overlap   a glyph of one text meets a glyph of another
//   covered   an opaque text drawn later blanks its cell over the ink of an
//             earlier one (or over a line, which the text then crosses)
//   outside   ink outside the client rectangle, or on its outermost pixels
//             (touching the frame)
//   crosses   a solid line drawn runs through the ink of a text, or the
//             outline of a label's ellipse does
//   touching  the glyphs of two texts stand closer than a pixel: they do
//             not meet, but no blank pixel lies between them
//   foreign   (dialogs) a text shows a word of another language
//   astray    (dialogs) a painted caption stands off the row of the box it
//             names, or not left of it
// Dotted and dashed lines (grids, legend samples of dashed curves) and the
// curves themselves (polylines) are not rules: text may stand over them. The
// marker glyphs of curves belong to their curves: they may meet each other
// and the lines, but not a text.
#pragma once

#include "canvas.h"
#include "lang.h"
#include "recording_canvas.h"

struct Window;

#include <optional>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

struct PlacedText {
    int order = 0;   // index among the canvas's text calls
    std::string text;   // as the user reads it (character maps applied)
    Rect cell;   // the cell as placed, turned with the escapement
    Rect ink;   // where the glyphs put ink, all of them; empty for blanks
    std::vector<Rect> glyphs;   // where each glyph puts ink
    bool opaque = false;   // its cell was filled with the background
    int font_height = 0;
    int escapement = 0;
    bool curve_mark = false;   // a marker glyph ("Zapfdingbats BT") of a curve or its legend
};

struct DrawnRule {
    int order = 0;   // drawing order among lines and shapes
    Point from;
    Point to;
    int width = 1;
    bool ellipse = false;   // the outline of an ellipse in the box from..to
};

enum class LayoutFindingKind { overlap, covered, outside, crosses, foreign, touching, astray };

struct LayoutFinding {
    LayoutFindingKind kind = LayoutFindingKind::overlap;
    PlacedText first;   // the text drawn first (the only one for outside/crosses)
    PlacedText second;   // overlap, covered and touching: the later text
    DrawnRule rule;   // crosses: the line
    std::string describe() const;
};

const char* finding_kind_name(LayoutFindingKind kind);

// The texts of the canvas with their cells and ink boxes.
std::vector<PlacedText> placed_texts(const RecordingCanvas& dc);

// The rules of the canvas: solid move_to/line_to segments, the edges of
// outlined rectangles other than the one that clears the client rectangle,
// and the outlines of ellipses (whole-ellipse arcs included).
std::vector<DrawnRule> drawn_rules(const RecordingCanvas& dc, Rect client);

// Every finding on the canvas, in drawing order.
std::vector<LayoutFinding> check_layout(const RecordingCanvas& dc, Rect client);

// Whether the finding only touches: the glyphs of its two texts (or its
// line and the text's glyphs) meet in strips at most `strip` pixels wide or
// high, as where descenders graze the text below; a touching finding only
// touches. A text covered by an opaque cell, or outside the window, never
// only touches.
bool only_touching(const LayoutFinding& f, int strip = 2);

// Whether the finding's two texts are pieces of one written line: a script
// (a smaller font: an exponent, a subscript, the raised zero of a degree)
// beside its letters, each glyph of one that comes within a pixel of a glyph
// of the other beside it, sharing at most `strip` columns; or a piece in the
// same font that goes on where the other's cell ends, on its row.
bool pieces_of_one_line(const LayoutFinding& f, int strip = 2);

// Whether the boxes share at least one pixel (right and bottom are outside).
bool boxes_meet(const Rect& a, const Rect& b);
// Whether the line, `width` pixels wide, passes through the box.
bool rule_crosses(const DrawnRule& rule, const Rect& box);

// Rules of the look, each naming the texts that break it:
// numbers (axis labels) drawn turned; legend labels matching `labels` with
// no sample line (a horizontal line at least the label's cell height long,
// on the label's rows, starting right of its ink); and the raised zero of
// a °C drawn with a title ending in ", C" that does not stand just after
// the C as a superscript (its top at or above the C's, its bottom within the
// C's height).
std::vector<std::string> turned_numbers(const RecordingCanvas& dc);
std::vector<std::string> labels_without_sample_line(const RecordingCanvas& dc, const std::regex& labels);
std::vector<std::string> degree_marks_astray(const RecordingCanvas& dc);

// The curves and grid lines drawn outside the plot they were drawn in (the
// plot the toolkit told the canvas): a point further out than the pen's
// half width and the pixel of a bold curve's second line.
std::vector<std::string> drawn_outside_plots(const RecordingCanvas& dc);
// The upright texts whose ink stands against an upright rule beside it with
// no blank pixel between, the rule reaching over the text's whole height and
// no further than a few rows: a table cell's text on its border.
std::vector<std::string> texts_on_cell_borders(const RecordingCanvas& dc, Rect client);

// ---------------------------------------------------------------------------
// Dialogs: what the controls of an open dialog show of their own texts, and
// what its procedure paints under them.

struct DialogFinding {
    LayoutFindingKind kind = LayoutFindingKind::overlap;
    std::string first;   // a control's text (or a painted text)
    std::string second;   // the other text, or the control it lies under
    std::string detail;   // where
    std::string describe() const;
};

// The controls' own texts: each line inside its control and inside the
// client rectangle, no line of one control over a line of another.
// `painted` (optional) is what the dialog's paint drew: its texts must stand
// inside the client rectangle, clear of its frame, and clear of the controls
// that cover the dialog's surface (buttons, edits, combo and list boxes,
// progress bars, pictures), of the controls' texts and of each other (ink
// that only touches, in strips up to 2 px, aside).
std::vector<DialogFinding> check_dialog_layout(const Window* dialog, const RecordingCanvas* painted = nullptr);

// A caption a dialog paints for one of its boxes (an edit): the texts its
// painter draws when it paints it alone with the top of its row at y = 0,
// the height of that row, and the box's control.
struct BoxCaption {
    std::string name;   // how a finding names it
    std::vector<RecordingCanvas::TextCall> texts;
    int row_height = 0;
    int box = 0;
};

// Each caption found in the painting (its texts, in order, at their x and
// moved down together, within a pixel, by the row's top) stands on the row
// of its box: the middle of its row between the box's top and bottom, its
// ink left of the box. A caption not painted, painted off its box's row or
// reaching into the box, is a finding.
std::vector<DialogFinding> captions_off_their_boxes(const Window* dialog, const RecordingCanvas& painted,
                                                    const std::vector<BoxCaption>& captions);

// ---------------------------------------------------------------------------
// Language: a dialog shows only its own language. An English, German or
// French text has no Cyrillic letter; a Russian or Ukrainian text has no word
// of the program's own English texts.

// The words of the program's own English texts: every word of two letters or
// more in the English dialog templates (captions and the texts of their
// controls) and in the English menu, less the words every language writes
// alike (units, symbols of quantities and elements, names).
const std::set<std::string>& english_words();

// The words of `text` that are not of `language`: for English, German and
// French every word with a Cyrillic letter; for Russian and Ukrainian every
// word of english_words() (compared without regard to case), a unit in
// Latin letters, and a "C" for degrees without its "°".
std::vector<std::string> foreign_words(std::string_view text, Language language);

// foreign_words less the bare "C" of degrees that has its degree sign drawn
// as a raised "0" of its own over the blank before it (as the parameter
// captions write "T0, °C"): a smaller "0" among `texts`, its ink within the
// text's and above the middle of its cell.
std::vector<std::string> foreign_words_of(const PlacedText& text, const std::vector<PlacedText>& texts,
                                          Language language);

// The language of a template by its suffix (_E, _RU, _UA, _D, _F); none for
// one that exists once (the language choice, which names each language in
// that language).
std::optional<Language> template_language(std::string_view name);

// Every text the dialog shows with a word of another language: its title,
// its controls' texts, its status bar and what its procedure painted.
std::vector<DialogFinding> check_dialog_language(const Window* dialog, Language language,
                                                 const RecordingCanvas* painted = nullptr);
