// Shared by the Shorshorov window tests: the start scheme, small steel files
// written on the fly (core/steel_file_fixture.h), the sample atlas and PNG
// renders.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "atlas_files.h"
#include "core/steel_file_fixture.h"
#include "fonts.h"
#include "heatsource.h"
#include "image_canvas.h"
#include "lang.h"
#include "msgbox.h"
#include "program_state.h"
#include "recording_canvas.h"
#include "sample_steels.h"
#include "scheme_views.h"
#include "shorshorov.h"

// A canvas of a w x h screen client, or of an A4 page (w x h millimetres at
// 300 dpi) as the printer reports it.
inline RecordingCanvas surface_canvas(int w, int h, bool page = false)
{
    if (page) return RecordingCanvas::printer_page(w, h, 300);
    DeviceCaps caps = RecordingCanvas::default_caps();
    caps.horz_res = w;
    caps.vert_res = h;
    return RecordingCanvas(caps);
}

inline void render_shorshorov_window(ShorshorovWindowRoutine routine, const PointRecord* params, int selector,
                                     const SteelChoice& steel, const std::string& name)
{
    ImageCanvas image(1024, 768);
    Canvas& dc = image.canvas();
    dc.set_text_color(Rgb{128, 0, 0});
    dc.set_background_mode(BackgroundMode::transparent);
    routine(params, 50, nullptr, dc, selector, steel, 0);
    const std::filesystem::path dir = std::filesystem::path(VELMARIN_TEST_OUTPUT_DIR) / "shorshorov_windows";
    std::filesystem::create_directories(dir);
    image.save_png((dir / (name + ".png")).string());
}
