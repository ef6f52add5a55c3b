// Whole temperature windows: the thermal cycle, the cooling rate and the
// isotherms of every section a scheme offers, for four schemes in two
// languages. Each drawing is compared with its recording stored in
// recordings/windows/ (see stored_recording.h; VELMARIN_UPDATE_RECORDINGS=1
// rewrites them), and rendered to a PNG file in
// VELMARIN_TEST_OUTPUT_DIR/windows/ for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "fonts.h"
#include "lang.h"
#include "recording_canvas.h"
#include "temperature_windows.h"
#include "window_picture.h"
#include "window_test_support.h"

namespace fs = std::filesystem;

namespace {

const fs::path output_dir = fs::path(VELMARIN_TEST_OUTPUT_DIR) / "windows";
const fs::path stored_dir = fs::path(VELMARIN_TEST_SOURCE_DIR) / "recordings" / "windows";

// The window as `draw` draws it, once on a recording canvas, compared with
// the recording stored as `stem`.txt, and once on a 1024 x 768 picture saved
// as `stem`.png.
void compare_and_save(const std::string& stem, const std::string& window, Language language,
                      const std::function<void(Canvas&)>& draw)
{
    const std::string difference = check_window_picture(
        {stored_dir / (stem + ".txt"), output_dir / (stem + ".png"), window, language_tag(language)}, draw);
    EXPECT_TRUE(difference.empty()) << difference;
}

struct PictureCase {
    int scheme;
    Language language;
};

std::string case_name(const ::testing::TestParamInfo<PictureCase>& info)
{
    return "scheme" + std::to_string(info.param.scheme) + "_" + language_tag(info.param.language);
}

bool offers_all_sections(int scheme) { return scheme == 2 || scheme == 10; }

class TemperatureWindowPictures : public ::testing::TestWithParam<PictureCase> {
protected:
    void SetUp() override
    {
        reset_program_state();
        install_scheme(GetParam().scheme);
        set_language(GetParam().language);
        init_fonts();
        take_window_messages();
        fs::create_directories(output_dir);
        previous_ = fs::current_path();
        fs::current_path(output_dir);   // where the cooling-rate window writes its file
    }
    void TearDown() override
    {
        fs::current_path(previous_);
        set_language(Language::english);
    }
    // The window's drawing, as stored and as a picture, named by the case.
    void compare_and_save(const std::string& window, const std::function<void(Canvas&)>& draw) const
    {
        ::compare_and_save(window + "_scheme" + std::to_string(GetParam().scheme) + "_" +
                               language_tag(GetParam().language),
                           window + " of scheme " + std::to_string(GetParam().scheme), GetParam().language, draw);
    }
    fs::path previous_;
};

TEST_P(TemperatureWindowPictures, ThermalCycle)
{
    const PointRecord record{.y = 0.05, .z = 0.0};
    RecordingCanvas scratch;
    thermal_cycle_window(&record, 50, nullptr, scratch, 0, 0);
    compare_and_save("thermal_cycle", [&](Canvas& dc) {
        dc.set_text_color(rgb(128, 0, 0));
        thermal_cycle_window(&record, 50, nullptr, dc, 1, 0);
    });
}

// A window of scheme n computed (phase 0) and drawn (phase 1), compared with
// its stored recording and saved as a picture under `stem`; an isotherm
// window traces `section`.
template <class Record>
void render_window(int scheme, void (*routine)(const Record*, int, Window*, Canvas&, int, int), const Record* record,
                   int steps, const std::string& stem, IsothermTracer section = trace_isotherm_xy)
{
    reset_program_state();
    install_scheme(scheme);
    choose_isotherm_section(section);
    init_fonts();
    take_window_messages();
    RecordingCanvas scratch;
    routine(record, steps, nullptr, scratch, 0, 0);
    compare_and_save(stem, stem, Language::english, [&](Canvas& dc) {
        dc.set_text_color(rgb(128, 0, 0));
        routine(record, steps, nullptr, dc, 1, 0);
    });
}

// Scheme 1 at y = 0.3 cm: the peak of 802 °C falls between two samples
// that are both far below it, so the curve must take the peak itself.
TEST(TemperatureWindowPicture, ThinPlateCycleRisesToItsPeak)
{
    const PointRecord record{.y = 0.3, .z = 0.2};
    render_window(1, thermal_cycle_window, &record, 50, "thermal_cycle_peak_scheme1_en");
    EXPECT_TRUE(take_window_messages().empty());
}

TEST_P(TemperatureWindowPictures, CoolingRate)
{
    const PointRecord record{.y = 0.05, .z = 0.0, .T_from = 800, .T_to = 500};
    compare_and_save("cooling_rate", [&](Canvas& dc) {
        dc.set_text_color(rgb(128, 0, 0));
        cooling_rate_window(&record, 50, nullptr, dc, 0, 0);
    });
    EXPECT_TRUE(cooling_rate_at({.y = 0.05, .z = 0.0, .T_from = 800, .T_to = 500}).reached());
}

TEST_P(TemperatureWindowPictures, Isotherms)
{
    const IsothermRecord record{{300, 500, 850, 1300, 1500}, 0};
    struct Section {
        IsothermTracer tracer;
        const char* name;
    };
    const Section sections[] = {
        {trace_isotherm_xy, "isotherms_xy"}, {trace_isotherm_yz, "isotherms_yz"}, {trace_isotherm_xz, "isotherms_xz"}};
    for (const Section& s : sections) {
        if (s.tracer != trace_isotherm_xy && !offers_all_sections(GetParam().scheme)) continue;
        choose_isotherm_section(s.tracer);
        RecordingCanvas scratch;
        scratch.set_background_mode(BackgroundMode::transparent);
        scratch.set_text_color(rgb(128, 0, 0));
        isotherm_window(&record, 40, nullptr, scratch, 0, 0);
        // The repaint that the closing progress window causes.
        compare_and_save(s.name, [&](Canvas& dc) {
            dc.set_background_mode(BackgroundMode::transparent);
            dc.set_text_color(rgb(128, 0, 0));
            dc.select_font(chosen_font);   // as the paint callback selects it
            isotherm_window(&record, 40, nullptr, dc, 1, 0);
        });
    }
}

INSTANTIATE_TEST_SUITE_P(Schemes, TemperatureWindowPictures,
                         ::testing::Values(PictureCase{1, Language::english}, PictureCase{1, Language::russian},
                                           PictureCase{2, Language::english}, PictureCase{2, Language::german},
                                           PictureCase{5, Language::english}, PictureCase{5, Language::russian},
                                           PictureCase{10, Language::english}, PictureCase{10, Language::french}),
                         case_name);

}   // namespace

namespace {

// Scheme 2 in the longitudinal section 1 cm aside the weld, which peaks at
// 1310.87 °C: the hottest isotherm is not reached there; it gets its one
// box and is named on its row.
TEST(TemperatureWindowPicture, IsothermsNotReachedInTheSectionAreNamed)
{
    const IsothermRecord record{{300, 500, 850, 1300, 1500}, 1.0};
    render_window(2, isotherm_window, &record, 40, "isotherms_xz_not_reached_scheme2_en", trace_isotherm_xz);
    const char* text = "Given isotherm t=1500 > Maximal temperature =1310.87";
    const std::vector<ShownMessage> boxes{{text, "  Attention!"}};
    EXPECT_EQ(take_window_messages(), boxes);
    EXPECT_EQ(isotherms_in_section(IsothermSection::xz, record.T.data(), 1.0, 40, nullptr).curves[4].not_reached, 1);
}

}   // namespace
