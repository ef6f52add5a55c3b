// Shared by the tests of the Seyffarth windows: the start scheme at its
// start values, the sample atlas's steels, small table fixtures, the message
// boxes shown and whole windows held against their stored recordings and
// rendered to PNG.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fonts.h"
#include "heatsource.h"
#include "lang.h"
#include "msgbox.h"
#include "program_state.h"
#include "recording_canvas.h"
#include "sample_steels.h"
#include "scheme_views.h"
#include "seyffarth_frame.h"
#include "window_picture.h"

namespace seyffarth_test {

namespace fs = std::filesystem;

// A folder of its own under the test output, emptied.
inline fs::path fixture_dir(const std::string& name)
{
    const fs::path dir = fs::path(VELMARIN_TEST_OUTPUT_DIR) / "seyffarth_fixtures" / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

inline void write_file(const fs::path& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// A steel descriptor naming the given structure table (and curve files that
// may or may not exist) with a composition and a grade.
inline SteelChoice fixture_steel(const fs::path& dir, const std::string& table_text, bool write_table = true)
{
    write_file(dir / "steel.sp0",
               "cct.spl prop.spl labels.txt struct.tx_\n"
               "Fixture steel\n0.2 0.3 1.2\nmicro.bmp 600 400 3 8 20 50 150 400\nFIX1\n");
    if (write_table) write_file(dir / "struct.tx_", table_text);
    SteelChoice s;
    s.file_name = (dir / "steel.sp0").string();
    s.filter_index = 1;
    return s;
}

// Draws the window with the dark red text colour the companions set, holds
// the drawing against its recording stored in the test's
// recordings/windows/<window>_<language>.txt and writes it as a picture
// under VELMARIN_TEST_OUTPUT_DIR/seyffarth_windows/.
inline void render_window(SeyffarthWindowRoutine routine, const PointRecord* params, const SteelChoice& steel,
                          const std::string& window)
{
    const std::string language = language_tag(current_language());
    const std::string stem = window + "_" + language;
    const std::string difference = check_window_picture(
        {fs::path(VELMARIN_TEST_SOURCE_DIR) / "recordings" / "windows" / (stem + ".txt"),
         fs::path(VELMARIN_TEST_OUTPUT_DIR) / "seyffarth_windows" / (stem + ".png"), window, language},
        [&](Canvas& dc) {
            dc.set_text_color(Rgb{128, 0, 0});
            routine(params, 50, nullptr, dc, 0, steel, 0);
        });
    EXPECT_TRUE(difference.empty()) << difference;
}

// The plot rectangle of a CCT window as it was drawn: the frame's bottom
// and top edges are the first two lines in the diagram's blue, from the
// plot's left to its right.
inline Rect drawn_cct_plot(const RecordingCanvas& dc, Rgb blue = Rgb{0, 125, 250})
{
    std::vector<const RecordingCanvas::LineCall*> edges;
    for (const auto& l : dc.lines)
        if (l.pen.color == blue && l.pen.width == 1 && l.from.y == l.to.y && edges.size() < 2) edges.push_back(&l);
    if (edges.size() < 2) return Rect{};
    return Rect{edges[0]->from.x, edges[1]->from.y, edges[0]->to.x, edges[0]->from.y};
}

// The plot rectangle of a window that plots against t8/5, as it was drawn:
// the dotted grey lines at its time ticks run from the plot's bottom to its
// top, the first at its left and the last (400 s) at its right.
inline Rect drawn_grid_plot(const RecordingCanvas& dc)
{
    Rect plot{1 << 24, 1 << 24, -(1 << 24), -(1 << 24)};
    for (const auto& l : dc.lines) {
        if (l.pen.style != PenStyle::dot || !(l.pen.color == Rgb{127, 127, 127}) || l.from.x != l.to.x) continue;
        plot.left = std::min(plot.left, l.from.x);
        plot.right = std::max(plot.right, l.from.x);
        plot.top = std::min({plot.top, l.from.y, l.to.y});
        plot.bottom = std::max({plot.bottom, l.from.y, l.to.y});
    }
    return plot;
}

// The first text drawn that starts with `start` (none: nullptr).
inline const RecordingCanvas::TextCall* text_starting(const RecordingCanvas& dc, const std::string& start)
{
    for (const auto& t : dc.texts)
        if (t.text.rfind(start, 0) == 0) return &t;
    return nullptr;
}

// The point's cooling curve as a window at a point draws it: the last
// polyline drawn with a five-pixel pen (none: nullptr).
inline const RecordingCanvas::PolylineCall* cooling_curve(const RecordingCanvas& dc)
{
    const RecordingCanvas::PolylineCall* curve = nullptr;
    for (const auto& pl : dc.polylines)
        if (pl.pen.width == 5) curve = &pl;
    return curve;
}

}   // namespace seyffarth_test
