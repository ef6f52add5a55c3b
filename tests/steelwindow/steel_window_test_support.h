// Shared by the tests of the steel-model windows: the composition the
// CHEMISTRY dialog offers first and the worked examples' steel, what a
// window drew and reported, and whole windows held against their stored
// recordings and rendered to PNG.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "composition_dialog_start.h"
#include "fonts.h"
#include "heatsource.h"
#include "lang.h"
#include "msgbox.h"
#include "program_state.h"
#include "recording_canvas.h"
#include "regime_sweep.h"
#include "scheme_views.h"
#include "schemes.h"
#include "steel_window_frame.h"
#include "window_picture.h"

// What a window drew, found in its drawing rather than in its layout: the
// first vertical or horizontal line drawn with the pen (an axis line), and
// the ticks of the logarithmic time axis of the at-point windows (black
// two-pixel marks six pixels long hanging under the plot), left to right:
// 1, 2, 4, ..., 400 s.
inline const RecordingCanvas::LineCall* first_line(const RecordingCanvas& dc, const Pen& pen, bool vertical)
{
    for (const auto& l : dc.lines)
        if (l.pen == pen && l.from != l.to && (vertical ? l.from.x == l.to.x : l.from.y == l.to.y)) return &l;
    return nullptr;
}
inline std::vector<int> log_time_ticks(const RecordingCanvas& dc)
{
    std::vector<int> xs;
    for (const auto& l : dc.lines)
        if (l.pen == Pen{PenStyle::solid, 2, rgb(0, 0, 0)} && l.from.x == l.to.x && l.to.y - l.from.y == 6)
            xs.push_back(l.from.x);
    return xs;
}

// Scheme 2 at y = 0.5 cm on the surface swept from 200 to 5000 W at
// 0.1 cm/s: the peak grows in proportion to the power, and the ten lowest
// powers (200 .. 1064 W) do not heat the point to 850 °C. Their points are
// gaps; the eleventh lies at E = 2 + 10 * 0.96 = 11.6 kJ/cm, the axis still
// starting at 2 kJ/cm.
inline void expect_first_ten_points_unheated(const CoolingSweep& sweep)
{
    ASSERT_EQ(sweep.size(), 50);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(sweep.cooling[static_cast<std::size_t>(i)].status,
                  i < 10 ? CoolingStatus::peak_below : CoolingStatus::reached)
            << i;
    EXPECT_NEAR(sweep.x[0], 2, 1e-12);
    EXPECT_NEAR(sweep.x[10], 11.6, 1e-12);
}
// The window drew that sweep: `curves` curves, each bold (two polylines) of
// 40 points from one place right of the start of the x axis (drawn with
// `axis_pen`), and the tick label of 8 kJ/cm stands in the gap, left of them.
inline void expect_curves_start_after_the_gap(const RecordingCanvas& dc, std::size_t curves, const Pen& axis_pen)
{
    ASSERT_EQ(dc.polylines.size(), 2 * curves);
    const int start = dc.polylines[0].points.front().x;
    for (const auto& line : dc.polylines) {
        EXPECT_EQ(line.points.size(), 40u);
        EXPECT_EQ(line.points.front().x, start);
    }
    const auto* axis = first_line(dc, axis_pen, false);
    ASSERT_NE(axis, nullptr);
    EXPECT_GT(start, std::min(axis->from.x, axis->to.x));
    const auto* tick = dc.find_text("    8");
    ASSERT_NE(tick, nullptr);
    RecordingCanvas measure;
    measure.select_font(tick->font);
    EXPECT_LT(tick->x + measure.text_extent(tick->text).cx / 2, start);
}

// What a window says of a point it cannot use, in its own form: the peak
// and the fault in two boxes, the fault in one, or the peak written into
// the window with no box. A window that says it in a box draws nothing;
// the regime is left as it was. `record` is at a point far from the weld
// (y = 20 cm, z = 0), which no scheme heats to 850 °C.
enum class UnheatedForm { two_boxes, one_box, drawn };
inline void expect_unheated_report(SteelWindowRoutine routine, int scheme, const PointRecord& record,
                                   const CompositionRecord& composition, UnheatedForm form)
{
    reset_program_state();
    ASSERT_TRUE(install_scheme(scheme));
    const CoolingTime c = cooling_time_at_point(20, 0, 850, 500);
    ASSERT_EQ(c.status, CoolingStatus::peak_below);
    const Regime before = regime_in_force();
    RecordingCanvas dc;
    routine(&record, 50, nullptr, dc, 0, composition, 0);
    std::vector<MessageBoxRecord> expected;
    if (form == UnheatedForm::two_boxes) expected.push_back({peak_temperature_text(c.t_max, 20, 0), "  Message!"});
    if (form != UnheatedForm::drawn) expected.push_back({peak_fault_text(c), "  Message!"});
    const auto boxes = shown_boxes();
    ASSERT_EQ(boxes.size(), expected.size());
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        EXPECT_EQ(boxes[i].text, expected[i].text);
        EXPECT_EQ(boxes[i].caption, expected[i].caption);
    }
    if (form == UnheatedForm::drawn) {
        ASSERT_EQ(dc.texts.size(), 1u);
        EXPECT_EQ(dc.texts[0].text, peak_temperature_text(c.t_max, 20, 0));
    } else {
        EXPECT_TRUE(dc.texts.empty());
    }
    EXPECT_TRUE(dc.polylines.empty());
    EXPECT_TRUE(regime_in_force() == before);
}

// A body preheated to 600 °C, above the interval's lower end, never cools
// through it: at the point (y = 0.5 cm, z = 0) of `record` the window says
// why in one box, draws nothing and leaves the regime as it was. A regime
// sweep counts its points left out by reason (at the energy dialog's bounds
// the lowest powers do not even heat the point to 850 °C); a window at the
// point says why the point has no cooling time.
enum class NoCoolingSaid { sweep, energy_sweep, at_point };
inline void expect_no_cooling_said_once(SteelWindowRoutine routine, int scheme, const PointRecord& record,
                                        const CompositionRecord& composition, NoCoolingSaid said)
{
    const char* message = said == NoCoolingSaid::sweep ? "Not plotted: no cooling to 500 °C at 50 of 50 points"
        : said == NoCoolingSaid::energy_sweep
        ? "Not plotted: peak below 850 °C at 2 of 50 points; no cooling to 500 °C at 48 of 50 points"
        : "The point (y=0.5 z=0 [cm]) does not cool to 500 [C deg.] within 8000 cm behind the source";
    reset_program_state();
    ASSERT_TRUE(install_scheme(scheme));
    scheme_state.ppr1.parameters.T0 = 600;
    scheme_state.ppr2.parameters.T0 = 600;
    RecordingCanvas dc;
    routine(&record, 50, nullptr, dc, 0, composition, 0);
    const auto boxes = shown_boxes();
    ASSERT_EQ(boxes.size(), 1u) << message;
    EXPECT_EQ(boxes[0].text, message);
    EXPECT_EQ(boxes[0].caption, "  Message!");
    EXPECT_TRUE(dc.texts.empty());
    EXPECT_TRUE(dc.polylines.empty());
    EXPECT_EQ(regime_in_force().T0, 600);
}

// Draws the window with the dark red text colour the companions set, holds
// the drawing against its recording stored in the test's
// recordings/windows/<window>_<language>.txt and writes it as a picture
// under VELMARIN_TEST_OUTPUT_DIR/steel_windows/.
inline void render_steel_window(SteelWindowRoutine routine, const PointRecord* params, int selector,
                                const CompositionRecord& composition, const std::string& window)
{
    const std::string language = language_tag(current_language());
    const std::string stem = window + "_" + language;
    const std::string difference = check_window_picture(
        {std::filesystem::path(VELMARIN_TEST_SOURCE_DIR) / "recordings" / "windows" / (stem + ".txt"),
         std::filesystem::path(VELMARIN_TEST_OUTPUT_DIR) / "steel_windows" / (stem + ".png"), window, language},
        [&](Canvas& dc) {
            dc.set_text_color(rgb(128, 0, 0));
            routine(params, 50, nullptr, dc, selector, composition, 0);
        });
    EXPECT_TRUE(difference.empty()) << difference;
}
