// The thermal-cycle windows of the oscillating, pulsed and composite schemes,
// each scheme in English and one other language, at the point dialog's
// starting values. Each drawing is compared with its recording stored in
// recordings/windows/ (see stored_recording.h; VELMARIN_UPDATE_RECORDINGS=1
// rewrites them), and rendered whole to a PNG file in
// VELMARIN_TEST_OUTPUT_DIR/windows/ for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "cycle_start_record.h"
#include "fonts.h"
#include "image_canvas.h"
#include "lang.h"
#include "recording_canvas.h"
#include "recording_listing.h"
#include "scheme_views.h"
#include "stored_recording.h"
#include "temperature_windows.h"
#include "window_test_support.h"

namespace fs = std::filesystem;

namespace {

const fs::path output_dir = fs::path(VELMARIN_TEST_OUTPUT_DIR) / "windows";

struct PictureCase {
    int scheme;
    Language language;
};

std::string case_name(const ::testing::TestParamInfo<PictureCase>& info)
{
    return "scheme" + std::to_string(info.param.scheme) + "_" + language_tag(info.param.language);
}

class TimeDomainCyclePictures : public ::testing::TestWithParam<PictureCase> {
protected:
    void SetUp() override
    {
        reset_program_state();
        if (!install_scheme(GetParam().scheme)) GTEST_SKIP() << "scheme not available";
        set_language(GetParam().language);
        init_fonts();
        take_window_messages();
        fs::create_directories(output_dir);
    }
    void TearDown() override
    {
        set_language(Language::english);
        reset_program_state();
    }
};

TEST_P(TimeDomainCyclePictures, ThermalCycle)
{
    ASSERT_NE(installed_view().cycle_routine, nullptr);
    ASSERT_NE(installed_view().cycle_routine, thermal_cycle_window);
    const std::vector<double> record = thermal_cycle_start_record(GetParam().scheme);
    RecordingCanvas scratch;
    installed_view().cycle_routine(record.data(), 50, nullptr, scratch, 0, 0);
    const std::string stem =
        "time_cycle_scheme" + std::to_string(GetParam().scheme) + "_" + language_tag(GetParam().language);
    const auto draw = [&](Canvas& dc) {
        dc.set_text_color(rgb(128, 0, 0));
        installed_view().cycle_routine(record.data(), 50, nullptr, dc, 1, 0);
    };
    RecordingCanvas recording;
    draw(recording);
    const std::string difference =
        compare_with_stored_recording(fs::path(VELMARIN_TEST_SOURCE_DIR) / "recordings" / "windows" / (stem + ".txt"),
                                      "the thermal cycle of scheme " + std::to_string(GetParam().scheme),
                                      language_tag(GetParam().language), recording_listing(recording));
    EXPECT_TRUE(difference.empty()) << difference;
    ImageCanvas image(1024, 768);
    draw(image.canvas());
    EXPECT_TRUE(image.save_png((output_dir / (stem + ".png")).string()));
    // The dark red curve lies inside the plot (135, 81)-(943, 498).
    int curve = 0;
    for (int y = 81; y <= 498; ++y)
        for (int x = 135; x <= 943; ++x)
            if (image.pixel(x, y) == Rgb{128, 0, 0}) ++curve;
    EXPECT_GT(curve, 100);
    EXPECT_TRUE(take_window_messages().empty());
}

INSTANTIATE_TEST_SUITE_P(Schemes, TimeDomainCyclePictures,
                         ::testing::Values(PictureCase{7, Language::english}, PictureCase{7, Language::russian},
                                           PictureCase{8, Language::english}, PictureCase{8, Language::german},
                                           PictureCase{11, Language::english}, PictureCase{11, Language::russian},
                                           PictureCase{12, Language::english}, PictureCase{12, Language::french},
                                           PictureCase{13, Language::english}, PictureCase{13, Language::ukrainian},
                                           PictureCase{14, Language::english}, PictureCase{14, Language::russian}),
                         case_name);

}   // namespace
