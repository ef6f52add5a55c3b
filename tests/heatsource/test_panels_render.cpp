// The parameter panels of schemes 1, 2 and 5 in English and Russian, and of
// the oscillating, pulsed and composite schemes in English and Ukrainian (the
// pulsed ones carry the longest rows), laid out as along the bottom of a
// 1280 x 768 window. Each drawing is compared with its recording stored in
// recordings/panels/ (see stored_recording.h; VELMARIN_UPDATE_RECORDINGS=1
// rewrites them) and saved as a PNG file for a person to look at.
#include "captions.h"
#include "fonts.h"
#include "heatsource.h"
#include "image_canvas.h"
#include "lang.h"
#include "program_state.h"
#include "recording_canvas.h"
#include "recording_listing.h"
#include "scheme_views.h"
#include "stored_recording.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

struct PanelCase {
    const char* scheme;
    PanelPainter panel;
    Language language;
};

std::string case_name(const ::testing::TestParamInfo<PanelCase>& info)
{
    return std::string("scheme") + info.param.scheme + "_" + language_tag(info.param.language);
}

class PanelRender : public ::testing::TestWithParam<PanelCase> {
protected:
    void SetUp() override
    {
        reset_program_state(GetParam().language);
        scheme_state.ppr2.parameters.R_T = 0.02;   // shows the layer captions too
    }
    void TearDown() override { reset_program_state(); }
};

// The bottom 200 pixels of a 1280 x 768 client area.
constexpr int width = 1280;
constexpr int height = 200;

void draw_panel(Canvas& dc, PanelPainter panel)
{
    dc.set_background_mode(BackgroundMode::transparent);
    dc.set_text_color(Rgb{128, 0, 0});
    panel(dc, Rect{0, height - 768, width, height}, 1, 1, 1, 1);
}

TEST_P(PanelRender, DrawsAsStored)
{
    const PanelCase& c = GetParam();
    const std::string name = std::string("scheme") + c.scheme + "_" + language_tag(c.language);
    DeviceCaps caps = RecordingCanvas::default_caps();
    caps.horz_res = width;
    caps.vert_res = height;
    RecordingCanvas recording(caps);
    draw_panel(recording, c.panel);
    EXPECT_FALSE(recording.texts.empty());
    const std::string difference = compare_with_stored_recording(
        std::filesystem::path(VELMARIN_TEST_SOURCE_DIR) / "recordings" / "panels" / (name + ".txt"),
        std::string("the panel of scheme ") + c.scheme, language_tag(c.language), recording_listing(recording));
    EXPECT_TRUE(difference.empty()) << difference;

    ImageCanvas image(width, height);
    draw_panel(image.canvas(), c.panel);
    const std::string path = std::string(VELMARIN_TEST_OUTPUT_DIR) + "/panel_" + name + ".png";
    EXPECT_TRUE(image.save_png(path)) << path;
}

INSTANTIATE_TEST_SUITE_P(
    Schemes, PanelRender,
    ::testing::Values(
        PanelCase{"1", ppr1_draw_panel, Language::english}, PanelCase{"1", ppr1_draw_panel, Language::russian},
        PanelCase{"2", ppr2_draw_panel, Language::english}, PanelCase{"2", ppr2_draw_panel, Language::russian},
        PanelCase{"5", ppr5_draw_panel, Language::english}, PanelCase{"5", ppr5_draw_panel, Language::russian},
        PanelCase{"7", ppr10_draw_panel, Language::english}, PanelCase{"7", ppr10_draw_panel, Language::ukrainian},
        PanelCase{"8", ppr11_draw_panel, Language::english}, PanelCase{"8", ppr11_draw_panel, Language::ukrainian},
        PanelCase{"11", rom1_draw_panel, Language::english}, PanelCase{"11", rom1_draw_panel, Language::ukrainian},
        PanelCase{"14", comp_draw_panel, Language::english}, PanelCase{"14", comp_draw_panel, Language::ukrainian}),
    case_name);

}   // namespace
