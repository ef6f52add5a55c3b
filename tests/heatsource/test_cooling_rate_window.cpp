// The cooling rate at a point: the rate and time the core function gives,
// the texts the window draws, the "velocity.txt" it writes, and the cases
// where no number can be given.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "cooling_reports.h"
#include "lang.h"
#include "recording_canvas.h"
#include "temperature_windows.h"
#include "window_test_support.h"

namespace fs = std::filesystem;

namespace {

std::string read_file(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Each test works in a folder of its own, the current directory being where
// the window writes its file.
class CoolingRateWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        reset_program_state();
        set_language(Language::english);
        take_window_messages();
        previous_ = fs::current_path();
        folder_ = fs::path(VELMARIN_TEST_OUTPUT_DIR) / "cooling_rate" /
            ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        fs::current_path(folder_);
    }
    void TearDown() override
    {
        fs::current_path(previous_);
        set_language(Language::english);
    }
    void compute(double y, double z, double T_from, double T_to, RecordingCanvas* dc = nullptr)
    {
        const double record[point_record_size] = {y, z, T_from, T_to};
        RecordingCanvas local;
        cooling_rate_window(record, 50, nullptr, dc ? *dc : local, 0, 0);
    }
    fs::path previous_, folder_;
};

// What the window shows of scheme 2's rate at (0, 0.5) between 800 and 500 °C.
const std::string scheme_two_line_a = "In the temperature range (800,500) [C deg.] at point:(y=0, z=0.5)";
const std::string scheme_two_line_b = "cooling rate equals to -15.5 [C deg./sec]; cooling time=19.3";

TEST_F(CoolingRateWindow, SchemeTwoRateAndTimeAtItsDefaults)
{
    const PointCooling r = cooling_rate_at(0, 0.5, 800, 500);
    ASSERT_TRUE(r.reached());
    EXPECT_NEAR(r.cooling.x_from, -2.913, 0.001);
    EXPECT_NEAR(r.cooling.x_to, -4.844, 0.001);
    EXPECT_NEAR(r.time, 19.3, 0.05);
    EXPECT_NEAR(r.rate, -15.5, 0.05);

    RecordingCanvas dc;
    compute(0, 0.5, 800, 500, &dc);
    EXPECT_TRUE(take_window_messages().empty());

    // 1024 x 768: H = 27, the cell of "Привет   " with the terminating zero
    // gives L and the rows below B = bottom - 5h. The scheme's two summary
    // lines are wider than the window: each breaks at a blank into two rows,
    // so lines A and B stand two rows higher and the last row stays at B + 4h.
    RecordingCanvas measure;
    FontRecord font = dc.texts.front().font;
    measure.select_font(font);
    const Size cell = measure.text_extent("Привет   ", true);
    const int B = 768 - 5 * cell.cy;
    const auto* a = dc.find_text(scheme_two_line_a);
    const auto* b = dc.find_text(scheme_two_line_b);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->x, cell.cx);
    EXPECT_EQ(a->y, B - cell.cy);
    EXPECT_EQ(b->y, B);
    std::vector<const RecordingCanvas::TextCall*> rows;
    for (const auto& t : dc.texts)
        if (t.y >= a->y) rows.push_back(&t);
    ASSERT_EQ(rows.size(), 6u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i]->x, cell.cx);
        EXPECT_EQ(rows[i]->y, B + (static_cast<int>(i) - 1) * cell.cy);
        EXPECT_LE(cell.cx + measure.text_extent(rows[i]->text).cx, 1024 - cell.cx) << rows[i]->text;
    }
    EXPECT_EQ(rows[2]->text.rfind("Thermal conductivity=0.3,", 0), 0u) << rows[2]->text;
    EXPECT_EQ(a->font.height, 27);
    EXPECT_EQ(a->color, rgb(128, 0, 0));
    const auto* title = dc.find_text("2. Welding of semiinfinite body");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->x, 2 * cell.cx);
    EXPECT_EQ(title->y, 3);
}

TEST_F(CoolingRateWindow, FileHoldsTheRateAndTheFourLines)
{
    compute(0, 0.5, 800, 500);
    const std::string text = read_file("velocity.txt");
    const std::string first_line = text.substr(0, text.find('\n'));
    EXPECT_NEAR(std::stod(first_line), -15.54, 0.005);
    EXPECT_EQ(first_line.rfind("-15.5", 0), 0u) << first_line;
    char line1[heat_text_size] = {}, line2[heat_text_size] = {}, title[heat_text_size] = {};
    ppr2_summary(line1, line2, title);
    EXPECT_EQ(text, first_line + "\n" + scheme_two_line_a + "\n" + scheme_two_line_b + "\n" + line1 + "\n" + line2);
    for (const auto& e : fs::directory_iterator("."))   // no temporary file left beside it
        EXPECT_EQ(e.path().filename().string().find(".velocity.txt"), std::string::npos) << e.path();
}

// The file is rewritten at every drawing, repaints too, so it always holds
// what the window shows.
TEST_F(CoolingRateWindow, RepaintRewritesTheFile)
{
    compute(0, 0.5, 800, 500);
    const std::string written = read_file("velocity.txt");
    fs::remove("velocity.txt");
    RecordingCanvas dc;
    cooling_rate_window(nullptr, 50, nullptr, dc, 1, 0);
    EXPECT_NE(dc.find_text("cooling rate equals to -15.5 [C deg./sec]; cooling time=19.3"), nullptr);
    EXPECT_EQ(read_file("velocity.txt"), written);
}

TEST_F(CoolingRateWindow, FailedWriteIsReportedAndLeavesTheOldFileWhole)
{
    {
        std::ofstream old("velocity.txt");
        old << "an earlier result";
    }
    fs::permissions("velocity.txt", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    compute(0, 0.5, 800, 500);
    const auto messages = take_window_messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text.rfind("The file velocity.txt is read-only; it is left as it was.", 0), 0u)
        << messages[0].text;
    EXPECT_EQ(read_file("velocity.txt"), "an earlier result");
    RecordingCanvas dc;   // the window still shows its numbers
    cooling_rate_window(nullptr, 50, nullptr, dc, 1, 0);
    EXPECT_NE(dc.find_text(scheme_two_line_b), nullptr) << dc.all_text();
}

TEST_F(CoolingRateWindow, EqualTemperaturesWidenTheInterval)
{
    const PointCooling r = cooling_rate_at(0, 0.5, 600, 600);
    EXPECT_EQ(r.cooling.T_from, 606);
    EXPECT_GT(r.time, 0);
    RecordingCanvas dc;
    compute(0, 0.5, 600, 600, &dc);
    EXPECT_NE(dc.find_text("In the temperature range (606,600) [C deg.] at point:(y=0, z=0.5)"), nullptr)
        << dc.all_text();
}

TEST_F(CoolingRateWindow, UpsideDownIntervalKeepsTimePositiveAndRateNegative)
{
    const PointCooling r = cooling_rate_at(0, 0.5, 500, 800);
    EXPECT_NEAR(r.time, 19.3, 0.05);
    EXPECT_NEAR(r.rate, -15.5, 0.05);
}

TEST_F(CoolingRateWindow, PeakBelowTheIntervalIsReportedAndTheLastResultStays)
{
    compute(0, 0.5, 800, 500);
    compute(5, 5, 800, 500);
    const auto messages = take_window_messages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].text.rfind("Maximum temperature=", 0), 0u);
    EXPECT_NE(messages[0].text.find(" at y=5 z=5 [cm]"), std::string::npos) << messages[0].text;
    EXPECT_EQ(messages[0].caption, "  Message!");
    // The fault line, and under it what would reach the interval.
    const CoolingTime c = cooling_time_at_point(5, 5, 800, 500);
    EXPECT_EQ(messages[1].text, peak_fault_text(c));
    EXPECT_EQ(messages[1].text.rfind("You are fault with temperature ... \n", 0), 0u) << messages[1].text;
    EXPECT_EQ(messages[1].caption, "  Message!");

    RecordingCanvas dc;
    cooling_rate_window(nullptr, 50, nullptr, dc, 1, 0);
    EXPECT_NE(dc.find_text("In the temperature range (800,500) [C deg.] at point:(y=0, z=0.5)"), nullptr);
}

// An interval below the initial temperature is never reached behind the
// source: the search ends at its bound, which must not become a number.
struct OutsideCase {
    int scheme;
    double y, z;
    const char* message;
};

// The thermal-cycle and cooling-rate windows judge a point alike: beside
// the body, or outside the metal of a field that depends on the depth, the
// point is refused, naming the coordinate and its range, and nothing is
// drawn, written or kept; where the field is the same at every depth (the
// thin plate, the two plates) a depth outside the plate is taken at its
// nearest face, a depth beyond it with the message.
TEST_F(CoolingRateWindow, BothWindowsJudgeAPointAlike)
{
    const OutsideCase refused[] = {
        {3, 0.5, 5.5, "z exceeds thickness of a plate z=5.5 > thickness =5"},
        {2, 0.5, -0.1, "z is above the surface of the body z=-0.1, depth limits 0 ... 10000"},
        {3, 0.5, -0.2, "z is above the surface of the body z=-0.2, depth limits 0 ... 5"},
        {4, 4.5, 0, "y is outside the width of the body y=4.5, limits -16 ... 4"},
        {4, -17, 0, "y is outside the width of the body y=-17, limits -16 ... 4"},
        {2, 150, 0, "y is outside the width of the body y=150, limits -100 ... 100"},
    };
    for (const OutsideCase& c : refused) {
        SCOPED_TRACE(c.message);
        reset_program_state();
        ASSERT_TRUE(install_scheme(c.scheme));
        ASSERT_TRUE(cooling_rate_at(0, 0.2, 800, 500).reached());
        EXPECT_NE(cooling_rate_at(c.y, c.z, 800, 500).place, PointPlace::inside);
        compute(0, 0.2, 800, 500);
        fs::remove("velocity.txt");
        take_window_messages();
        RecordingCanvas dc;
        compute(c.y, c.z, 800, 500, &dc);
        auto messages = take_window_messages();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, c.message);
        EXPECT_EQ(messages[0].caption, "  Attention!");
        EXPECT_TRUE(dc.texts.empty());
        EXPECT_FALSE(fs::exists("velocity.txt"));
        RecordingCanvas repaint;
        cooling_rate_window(nullptr, 50, nullptr, repaint, 1, 0);
        EXPECT_NE(repaint.find_text("In the temperature range (800,500) [C deg.] at point:(y=0, z=0.2)"), nullptr)
            << repaint.all_text();
        EXPECT_TRUE(cooling_rate_at(c.y, c.z, 800, 500).refused);

        const double record[point_record_size] = {c.y, c.z};
        RecordingCanvas cycle;
        thermal_cycle_window(record, 50, nullptr, cycle, 0, 0);
        messages = take_window_messages();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, c.message);
        const ThermalCycle refused_cycle = thermal_cycle_at(c.y, c.z, 50, nullptr);
        EXPECT_TRUE(refused_cycle.status == CycleStatus::beside_width ||
                    refused_cycle.status == CycleStatus::outside_depth);
        EXPECT_TRUE(refused_cycle.time.empty()) << "no cycle is kept";
    }
    const OutsideCase taken[] = {
        {1, 0.1, 7, "z exceeds thickness of a plate z=7 > thickness =5"},
        {4, 0.1, 0.7, "z exceeds thickness of a plate z=0.7 > thickness =0.6"},
        {5, 0.1, 3, "z exceeds thickness of a plate z=3 > thickness =2"},
        {1, 0.1, -1, ""},
    };
    for (const OutsideCase& c : taken) {
        SCOPED_TRACE(std::to_string(c.scheme) + " z " + std::to_string(c.z));
        reset_program_state();
        ASSERT_TRUE(install_scheme(c.scheme));
        double low = 0, face = 0;
        current_model.depth_range(c.y, low, face);
        const double at = c.z < low ? low : face;
        compute(c.y, c.z, 800, 500);
        auto messages = take_window_messages();
        const std::vector<std::string> expected =
            c.message[0] ? std::vector<std::string>{c.message} : std::vector<std::string>{};
        ASSERT_EQ(messages.size(), expected.size());
        if (!expected.empty()) {
            EXPECT_EQ(messages[0].text, expected[0]);
        }
        const PointCooling r = cooling_rate_at(c.y, c.z, 800, 500);
        ASSERT_TRUE(r.reached());
        EXPECT_EQ(r.z, at);
        EXPECT_EQ(r.rate, cooling_rate_at(c.y, at, 800, 500).rate);
        RecordingCanvas repaint;
        cooling_rate_window(nullptr, 50, nullptr, repaint, 1, 0);
        char line[128];
        std::snprintf(line, sizeof line, "In the temperature range (800,500) [C deg.] at point:(y=%g, z=%g)", c.y, at);
        EXPECT_NE(repaint.find_text(line), nullptr) << repaint.all_text();

        const double record[point_record_size] = {c.y, c.z};
        RecordingCanvas cycle;
        thermal_cycle_window(record, 50, nullptr, cycle, 0, 0);
        messages = take_window_messages();
        ASSERT_EQ(messages.size(), expected.size());
        const ThermalCycle taken_cycle = thermal_cycle_at(c.y, c.z, 50, nullptr);
        EXPECT_EQ(taken_cycle.status, CycleStatus::computed);
        EXPECT_EQ(taken_cycle.z, at);
        EXPECT_GT(taken_cycle.time.size(), 1u);
    }
}

TEST_F(CoolingRateWindow, CrossingAtTheSearchBoundGivesNoNumber)
{
    compute(0, 0.5, 800, 500);
    fs::remove("velocity.txt");
    compute(0, 0.5, 800, 10);
    const auto messages = take_window_messages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_NE(messages[0].text.find("does not cool to 10 [C deg.]"), std::string::npos) << messages[0].text;
    EXPECT_EQ(messages[1].text, "You are fault with temperature ... ");
    EXPECT_FALSE(fs::exists("velocity.txt"));
    EXPECT_FALSE(cooling_rate_at(0, 0.5, 800, 10).reached());
    RecordingCanvas dc;   // the last good result stays
    cooling_rate_window(nullptr, 50, nullptr, dc, 1, 0);
    EXPECT_NE(dc.find_text(scheme_two_line_a), nullptr) << dc.all_text();
}

TEST_F(CoolingRateWindow, PrintedWindowLaysOutOnThePrinterPlotRectangle)
{
    RecordingCanvas printer;
    printer.set_printer(true);
    DeviceCaps a4 = printer.caps();
    a4.horz_res = 4800;
    a4.horz_size_mm = 203;
    a4.vert_res = 6800;
    a4.vert_size_mm = 288;
    printer.set_caps(a4);
    // Print hands the routine the screen's print flag; the page is known by
    // its canvas.
    compute(0, 0.5, 800, 500, &printer);
    const Rect page{575, 598, 4455, 3236};
    ASSERT_FALSE(printer.shapes.empty());
    EXPECT_EQ(printer.shapes.front().box, page);
    const auto* b = printer.find_text("cooling rate equals to -15.5 [C deg./sec]; cooling time=19.3");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->font.height, (3236 - 598) / 28);
    EXPECT_GT(b->x, page.left);
    EXPECT_LT(b->y, page.bottom);
}

TEST_F(CoolingRateWindow, UnusableRecordsGiveAMessageAndNoNumber)
{
    const double nan = std::nan("");
    const double inf = HUGE_VAL;
    for (const auto& [y, z, from, to] : {std::tuple{nan, 0.5, 800.0, 500.0}, std::tuple{0.0, 0.5, inf, 500.0},
                                         std::tuple{0.0, 0.5, 800.0, -inf}, std::tuple{1e300, -1e300, 800.0, 500.0}}) {
        compute(y, z, from, to);
        EXPECT_FALSE(take_window_messages().empty()) << y << " " << z << " " << from << " " << to;
    }
    EXPECT_FALSE(fs::exists("velocity.txt"));
}

TEST_F(CoolingRateWindow, TextsStayEnglishInOtherLanguages)
{
    set_language(Language::german);
    RecordingCanvas dc;
    compute(0, 0.5, 800, 500, &dc);
    EXPECT_NE(dc.find_text("cooling rate equals to -15.5 [C deg./sec]; cooling time=19.3"), nullptr);
    EXPECT_NE(dc.find_text("2. Die Schweissung des halbunendlichen Körpers"), nullptr) << dc.all_text();
    EXPECT_EQ(dc.texts.front().font.charset, 0);
}

}   // namespace
