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
#include "lang.h"
#include "recording_canvas.h"
#include "scheme_views.h"
#include "temperature_windows.h"
#include "window_picture.h"
#include "window_test_support.h"

namespace fs = std::filesystem;

namespace {

// Directory that receives one PNG per case; SetUp creates it before any drawing is written there.
const fs::path output_dir = fs::path(VELMARIN_TEST_OUTPUT_DIR) / "windows";

struct PictureCase {
    int scheme;
    Language language;
};

// Builds each case's test name from the scheme number and the language tag, for example "scheme7_"
// followed by the English tag.
std::string case_name(const ::testing::TestParamInfo<PictureCase>& info)
{
    return "scheme" + std::to_string(info.param.scheme) + "_" + language_tag(info.param.language);
}

class TimeDomainCyclePictures : public ::testing::TestWithParam<PictureCase> {
protected:
    void SetUp() override
    {
        reset_program_state();
        // A scheme that cannot be installed skips the whole case instead of failing it.
        if (!install_scheme(GetParam().scheme)) GTEST_SKIP() << "scheme not available";
        set_language(GetParam().language);
        init_fonts();
        // Empties the message queue so that the check at the end sees only messages raised by this
        // case.
        take_window_messages();
        fs::create_directories(output_dir);
    }
    void TearDown() override
    {
        // Restores English so the next case does not inherit this case's language.
        set_language(Language::english);
        reset_program_state();
    }
};

TEST_P(TimeDomainCyclePictures, ThermalCycle)
{
    ASSERT_NE(installed_view().cycle_routine, nullptr);
    // These schemes must bring their own cycle routine, not the shared thermal-cycle window.
    ASSERT_NE(installed_view().cycle_routine, thermal_cycle_window);
    const PointRecord record = thermal_cycle_start_record(GetParam().scheme);
    RecordingCanvas scratch;
    // Mode 0 computes and stores the cycle on a throwaway canvas; the later call with mode 1 only
    // repaints what was stored.
    installed_view().cycle_routine(&record, 50, nullptr, scratch, 0, 0);
    const std::string stem =
        "time_cycle_scheme" + std::to_string(GetParam().scheme) + "_" + language_tag(GetParam().language);
    const auto draw = [&](Canvas& dc) {
        dc.set_text_color(rgb(128, 0, 0));
        installed_view().cycle_routine(&record, 50, nullptr, dc, 1, 0);
    };
    RecordingCanvas drawn;
    // Compares the drawing with the stored recording, writes the PNG and fills drawn with the
    // recorded calls; an empty string means they matched.
    const std::string difference = check_window_picture(
        {fs::path(VELMARIN_TEST_SOURCE_DIR) / "recordings" / "windows" / (stem + ".txt"), output_dir / (stem + ".png"),
         "the thermal cycle of scheme " + std::to_string(GetParam().scheme), language_tag(GetParam().language)},
        draw, &drawn);
    EXPECT_TRUE(difference.empty()) << difference;
    // The dark red curve lies inside the plot (135, 81)-(943, 498).
    std::size_t curve = 0;
    for (const auto& line : drawn.polylines) {
        // Only polylines drawn with the dark red pen count as curve, so frame, tick and grid lines
        // are ignored.
        if (!(line.pen.color == Rgb{128, 0, 0})) continue;
        for (const Point& p : line.points) {
            EXPECT_TRUE(p.x >= 135 && p.x <= 943 && p.y >= 81 && p.y <= 498) << p.x << "," << p.y;
            ++curve;
        }
    }
    // More than ten points inside the plot shows that the curve was drawn, not just the frame.
    EXPECT_GT(curve, 10u);
    // Neither computing nor drawing at the starting values may raise a window message.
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
