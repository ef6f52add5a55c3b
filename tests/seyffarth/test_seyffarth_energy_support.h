// Shared by the tests of the regime-sweep and zone-profile windows: the
// start scheme, the sample steel of the data folder, the regime as a value,
// the message boxes shown and PNG renders.
#pragma once

#include <gtest/gtest.h>

#include "atlas_files.h"
#include "captions.h"
#include "fonts.h"
#include "heatsource.h"
#include "image_canvas.h"
#include "lang.h"
#include "msgbox.h"
#include "program_state.h"
#include "recording_canvas.h"
#include "sample_steels.h"
#include "scheme_views.h"
#include "seyffarth_sweeps.h"
#include "steel_choice.h"
#include "steel_window_sweep.h"

#include <filesystem>
#include <string>
#include <vector>

using SeyffarthRoutine = KeptWindow (*)(const PointRecord*, int, Window*, Canvas&, int, SteelChoice, int);

// The cooling times of a sweep over the record as the windows compute them
// (the entered regime stays in force): the abscissas, the times and the
// points left out.
struct SweepTimes {
    std::vector<double> x, t;
    SweepGaps gaps;
};
inline SweepTimes sweep_times(RegimeSweep kind, const PointRecord* p, int steps)
{
    const SeyffarthStructureSweep r =
        seyffarth_structure_sweep(seyffarth_sweep_input(kind, *p, steps), sample_seyffarth_steel().file_name);
    return SweepTimes{r.cooling.x, r.t, sweep_gaps(r.cooling)};
}

// Installs a scheme and prepares it at its start values.
inline void use_scheme(int n)
{
    ASSERT_TRUE(install_scheme(n));
    current_model.prepare();
}

inline std::string shown_texts()
{
    std::string all;
    for (const MessageBoxRecord& r : message_box_take_log()) all += r.caption + "|" + r.text + "\n";
    return all;
}

// Draws a window on a 1024 x 768 picture with the dark red text colour of
// the frame and writes it under VELMARIN_TEST_OUTPUT_DIR/seyffarth_windows/.
inline void render_window(SeyffarthRoutine routine, const PointRecord* params, int selector, const std::string& name)
{
    ImageCanvas image(1024, 768);
    Canvas& dc = image.canvas();
    dc.set_text_color({128, 0, 0});
    routine(params, 50, nullptr, dc, selector, sample_seyffarth_steel(), 0);
    const std::filesystem::path dir = std::filesystem::path(VELMARIN_TEST_OUTPUT_DIR) / "seyffarth_windows";
    std::filesystem::create_directories(dir);
    image.save_png((dir / (name + ".png")).string());
}

// The x axis of a structure sweep as it was drawn, along the plot's bottom
// from its left to its right (the first horizontal line of its pen); none:
// nullptr.
inline const RecordingCanvas::LineCall* drawn_x_axis(const RecordingCanvas& dc)
{
    for (const auto& l : dc.lines)
        if (l.pen == Pen{PenStyle::solid, 2, {127, 0, 0}} && l.from.y == l.to.y) return &l;
    return nullptr;
}

// The polylines drawn with a pen: the runs of one curve (a doubled curve
// draws each run twice, the copy a pixel lower).
inline std::vector<const RecordingCanvas::PolylineCall*> runs_of(const RecordingCanvas& dc, const Pen& pen)
{
    std::vector<const RecordingCanvas::PolylineCall*> runs;
    for (const auto& line : dc.polylines)
        if (line.pen == pen) runs.push_back(&line);
    return runs;
}
