// The cooling rate at a point: the rate and time the core function gives,
// the texts the window draws, the "velocity.txt" it writes, and the cases
// where no number can be given.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "cooling_reports.h"
#include "lang.h"
#include "numfmt.h"
#include "recording_canvas.h"
#include "scheme_start_records.h"
#include "slow_sums.h"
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
        const PointRecord record{.y = y, .z = z, .T_from = T_from, .T_to = T_to};
        RecordingCanvas local;
        cooling_rate_window(&record, 50, nullptr, dc ? *dc : local, 0, 0);
    }
    fs::path previous_, folder_;
};

// What the window shows of scheme 2's rate at (0, 0.5) between 800 and 500 °C.
const std::string scheme_two_line_a = "In the temperature range (800,500) [C deg.] at point:(y=0, z=0.5)";
const std::string scheme_two_line_b = "cooling rate equals to -15.5 [C deg./sec]; cooling time=19.3";

TEST_F(CoolingRateWindow, SchemeTwoRateAndTimeAtItsDefaults)
{
    const PointCooling r = cooling_rate_at({.y = 0, .z = 0.5, .T_from = 800, .T_to = 500});
    ASSERT_TRUE(r.reached());
    EXPECT_NEAR(r.cooling.x_from, -2.913, 0.001);
    EXPECT_NEAR(r.cooling.x_to, -4.844, 0.001);
    EXPECT_NEAR(r.time, 19.3, 0.05);
    EXPECT_NEAR(r.rate, -15.5, 0.05);

    RecordingCanvas dc;
    compute(0, 0.5, 800, 500, &dc);
    EXPECT_TRUE(take_window_messages().empty());

    // 1024 x 768: H = 27, the cell of "Привет   " with the terminating zero
    // gives L and the rows below B = bottom - 5h - h/4. The scheme's two summary
    // lines are wider than the window: each breaks at a blank into two rows,
    // so lines A and B stand two rows higher and the last row stays at B + 4h.
    RecordingCanvas measure;
    FontRecord font = dc.texts.front().font;
    measure.select_font(font);
    const Size cell = measure.text_extent("Привет   ", true);
    const int B = 768 - 5 * cell.cy - cell.cy / 4;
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

// The crossing of T behind the source by bisection of `field` (x at the
// point) to the last bits of x, from a bracket 0.01 cm either side of the
// program's crossing, or half the way to the top on the hot side.
template <class Field> double crossing_to_the_last_bit(const Field& field, double T, double near, double x_top)
{
    double hot = std::min(near + 0.01, 0.5 * (near + x_top)), cold = near - 0.01;
    EXPECT_GT(field(hot), T);
    EXPECT_LT(field(cold), T);
    for (int i = 0; i < 200; ++i) {
        const double mid = 0.5 * (hot + cold);
        if (mid == hot || mid == cold) break;
        (field(mid) > T ? hot : cold) = mid;
    }
    return 0.5 * (hot + cold);
}

// The rate's relative error if the field were right only to FieldAccuracy:
// each crossing moved by the error over the slope there, the slope taken
// from a field that is exact to rounding (a central difference over a step
// far below the crossings' distance).
template <class Field>
double linear_rate_error(const Field& field, double x1, double T1, double x2, double T2, double T0)
{
    const FieldAccuracy accuracy;
    const double width = std::fabs(x2 - x1);
    const double step = 1e-5 * width;
    double moves = 0;
    for (const auto& [x, T] : {std::pair{x1, T1}, std::pair{x2, T2}}) {
        const double slope = (field(x + step) - field(x - step)) / (2 * step);
        moves += (accuracy.share * (T - T0) + accuracy.least) / slope;
    }
    return moves / width;
}

TEST(CoolingRateFigures, FiguresWhoseHalfUnitTheErrorDoesNotExceed)
{
    const struct {
        double value, relative_error;
        int figures;
    } cases[] = {
        {-15.54, 4.3e-4, 3},  {-15.54, 3e-4, 4}, {9.9, 0.05, 1},      {9.9, 0.06, 0},   {123456.7, 1e-12, 6},
        {0.0012345, 1e-3, 3}, {1, 0.5, 1},       {1, 0.51, 0},        {-2e-7, 0.01, 2}, {5, HUGE_VAL, 0},
        {5, std::nan(""), 0}, {0, 1e-9, 0},      {HUGE_VAL, 1e-9, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(figures_right(c.value, c.relative_error), c.figures) << c.value << " " << c.relative_error;
}

// The file's rate is written with the figures that are right. The rate is
// held against one from crossings bisected to the last bit on a field that
// is exact (schemes 1 and 2 in closed form, scheme 3 by its series summed to
// 1e-14), and the bound against the move of each crossing by the field's
// stated accuracy over the exact slope there, as if the field were only that
// accurate: the bound is no smaller, and no more than four times as large;
// the written figures are those the bound leaves, within one unit of the
// last of the reference; the screen shows three of them at most. Where not
// one figure is right (a narrow interval, a crossing next to the top) the
// file writes the rate as not a number and the rate line says why.
TEST_F(CoolingRateWindow, FileWritesTheFiguresOfTheRateThatAreRight)
{
    struct Case {
        int scheme;
        double v, q, y, z, T_from, T_to;
        // Where T_from is given below the top instead: how far below.
        double below_top = 0;
    };
    const Case cases[] = {
        {2, 0.1, 4500, 0, 0.5, 800, 500},
        {2, 3.18, 4500, 0.05, 0, 800, 500},
        {2, 1, 10000, 0.3, 0.2, 850, 500},
        {2, 0.5, 2000, 0.1, 0.1, 1200, 300},
        {2, 10, 50000, 0, 0.05, 800, 500},
        {2, 0.02, 800, 0.2, 0, 600, 590},
        // Narrow intervals: the field's error is 0.058 °C at 600 °C.
        {2, 0.1, 4500, 0, 0.5, 600, 599},
        {2, 0.1, 4500, 0, 0.5, 600, 599.9},
        {2, 0.1, 4500, 0, 0.5, 600, 599.999},
        // A crossing next to the top, where the slope goes to 0.
        {2, 0.1, 4500, 0, 0.5, 0, 500, 2},
        {2, 0.1, 4500, 0, 0.5, 0, 500, 0.01},
        {1, 0, 0, 0.1, 0, 800, 500},
        {1, 0, 0, 0.1, 0, 700, 690},
        {1, 0, 0, 0.1, 0, 0, 500, 0.5},
        // A summed field.
        {3, 0, 0, 0, 0.5, 800, 500},
        {3, 0, 0, 0.2, 0, 850, 840},
        {3, 0, 0, 0.1, 0.2, 0, 500, 1},
    };
    bool unknown_seen = false;
    for (const Case& c : cases) {
        reset_program_state();
        ASSERT_TRUE(install_scheme(c.scheme));
        double T0 = 20;
        if (c.scheme == 2) {
            current_model.set_data(Ppr2Data{.conductivity = 0.3,
                                            .specific_heat = 0.628,
                                            .density = 7.8,
                                            .initial_temperature = T0,
                                            .speed = c.v,
                                            .power = c.q});
        }
        Ppr3Data plate = ppr3_dialog_start;
        plate.thickness = 2;
        plate.power = 4500;
        if (c.scheme == 3) current_model.set_data(plate);
        T0 = current_model.initial_temperature();
        double T_from = c.T_from;
        if (c.below_top > 0) T_from = find_peak(c.y, c.z).T - c.below_top;
        const std::string at = "scheme " + std::to_string(c.scheme) + " v " + std::to_string(c.v) + " y " +
            std::to_string(c.y) + " z " + std::to_string(c.z) + " " + std::to_string(T_from) + " to " +
            std::to_string(c.T_to);
        SCOPED_TRACE(at);
        compute(c.y, c.z, T_from, c.T_to);
        ASSERT_TRUE(take_window_messages().empty());
        const PointCooling r = cooling_rate_at({.y = c.y, .z = c.z, .T_from = T_from, .T_to = c.T_to});
        ASSERT_TRUE(r.reached());
        const auto field = [&](double x) {
            return c.scheme == 3 ? slow::scheme3_series(plate, x, c.y, r.z, slow::Roots::exact, 1e-14, 10000000)
                                 : current_model.temperature(x, c.y, r.z);
        };
        const double x1 = crossing_to_the_last_bit(field, T_from, r.cooling.x_from, r.x_peak);
        const double x2 = crossing_to_the_last_bit(field, c.T_to, r.cooling.x_to, r.x_peak);
        const double reference = (T_from - c.T_to) * r.cooling.v / (x2 - x1);
        // Where the field's error reaches the top's height above T_from,
        // the field may not reach T_from at all.
        const double top = find_peak(c.y, r.z).T;
        const double bound = FieldAccuracy{}.share * (T_from - T0) >= top - T_from
            ? HUGE_VAL
            : linear_rate_error(field, x1, T_from, x2, c.T_to, T0);
        EXPECT_GE(r.relative_error, bound);
        if (std::isfinite(r.relative_error)) {
            EXPECT_LE(r.relative_error, 4 * bound);
        }
        // The program's rate is right far within its bound: the field of
        // schemes 1 and 2 is the exact one, scheme 3's sum far closer than
        // it states.
        if (std::isfinite(bound)) {
            EXPECT_NEAR(r.rate, reference, 1e-3 * bound * std::fabs(reference));
        }

        std::istringstream file(read_file("velocity.txt"));
        std::string first_line, line_a, line_b;
        std::getline(file, first_line);
        std::getline(file, line_a);
        std::getline(file, line_b);
        const int figures = figures_right(r.rate, r.relative_error);
        const int exact_figures = figures_right(reference, bound);
        EXPECT_LE(figures, exact_figures);
        EXPECT_GE(figures, exact_figures - 1);
        if (figures == 0) {
            unknown_seen = true;
            EXPECT_EQ(first_line, "nan");
            EXPECT_TRUE(std::isnan(std::stod(first_line)));
            EXPECT_EQ(line_b.rfind("cooling rate and cooling time not known to one figure", 0), 0u) << line_b;
            continue;
        }
        EXPECT_EQ(first_line, cformat("%.*g", figures, r.rate));
        const double written = std::stod(first_line);
        const double unit = std::pow(10.0, std::floor(std::log10(std::fabs(reference))) - (figures - 1));
        EXPECT_LE(std::fabs(written - reference), unit) << first_line << " for " << reference;
        const int shown = std::min(figures, 3);
        EXPECT_EQ(line_b.rfind("cooling rate equals to " + cformat("%.*g", shown, r.rate) + " [C deg./sec]", 0), 0u)
            << line_b;
    }
    EXPECT_TRUE(unknown_seen);
}

// A rate not right to one figure is said in the window's language, in the
// window and in the file, whose first line is then not a number.
TEST_F(CoolingRateWindow, RateNotKnownToOneFigureIsSaidInEveryLanguage)
{
    const struct {
        Language language;
        const char* line;
    } cases[] = {
        {Language::english, "cooling rate and cooling time not known to one figure"},
        {Language::russian, "скорость и время охлаждения не известны даже до одной цифры"},
        {Language::ukrainian, "швидкість і час охолодження не відомі навіть до однієї цифри"},
        {Language::german, "Abkühlgeschwindigkeit und Abkühlzeit nicht auf eine Ziffer bekannt"},
        {Language::french, "vitesse et temps de refroidissement inconnus à un chiffre près"},
    };
    for (const auto& c : cases) {
        set_language(c.language);
        RecordingCanvas dc;
        compute(0, 0.5, 600, 599.99, &dc);
        EXPECT_TRUE(take_window_messages().empty());
        EXPECT_NE(dc.all_text().find(c.line), std::string::npos) << dc.all_text();
        // Every row stands within the 1024-pixel window the canvas stands for.
        for (const auto& t : dc.texts) {
            RecordingCanvas measure;
            measure.select_font(t.font);
            EXPECT_LE(t.x + measure.text_extent(t.text).cx, 1024) << t.text;
        }
        std::istringstream file(read_file("velocity.txt"));
        std::string first_line, line_a, line_b;
        std::getline(file, first_line);
        std::getline(file, line_a);
        std::getline(file, line_b);
        EXPECT_EQ(first_line, "nan");
        EXPECT_EQ(line_b.rfind(c.line, 0), 0u) << line_b;
    }
    set_language(Language::english);
}

TEST_F(CoolingRateWindow, FileHoldsTheRateAndTheFourLines)
{
    compute(0, 0.5, 800, 500);
    const std::string text = read_file("velocity.txt");
    const std::string first_line = text.substr(0, text.find('\n'));
    // The rate is about -15.54, right to a few 1e-4 of itself at the
    // field's stated accuracy: three figures.
    EXPECT_EQ(first_line, "-15.5");
    char line1[heat_text_size] = {}, line2[heat_text_size] = {}, title[heat_text_size] = {};
    ppr2_summary(line1, line2, title);
    EXPECT_EQ(text, first_line + "\n" + scheme_two_line_a + "\n" + scheme_two_line_b + "\n" + line1 + "\n" + line2);
    for (const auto& e : fs::directory_iterator("."))   // no temporary file left beside it
        EXPECT_EQ(e.path().filename().string().find(".velocity.txt"), std::string::npos) << e.path();
}

// The window draws the two result lines in its language, and the file
// keeps them as the window shows them, in one language with the summary.
TEST_F(CoolingRateWindow, LinesDrawnAndWrittenInTheWindowsLanguage)
{
    const struct {
        Language language;
        const char* range;
        const char* rate;
    } cases[] = {
        {Language::russian, "В интервале температур (800,500) [°C] в точке:(y=0, z=0.5)",
         "скорость охлаждения равна -15.5 [°C/с]; время охлаждения=19.3"},
        {Language::ukrainian, "В інтервалі температур (800,500) [°C] у точці:(y=0, z=0.5)",
         "швидкість охолодження дорівнює -15.5 [°C/с]; час охолодження=19.3"},
        {Language::german, "Im Temperaturbereich (800,500) [°C] im Punkt:(y=0, z=0.5)",
         "die Abkühlgeschwindigkeit beträgt -15.5 [°C/s]; die Abkühlzeit=19.3"},
        {Language::french, "Dans l'intervalle de températures (800,500) [°C] au point:(y=0, z=0.5)",
         "la vitesse de refroidissement vaut -15.5 [°C/s]; le temps de refroidissement=19.3"},
    };
    for (const auto& c : cases) {
        set_language(c.language);
        RecordingCanvas dc;
        compute(0, 0.5, 800, 500, &dc);
        EXPECT_NE(dc.find_text(c.range), nullptr) << dc.all_text();
        EXPECT_NE(dc.find_text(c.rate), nullptr) << dc.all_text();
        EXPECT_EQ(dc.find_text(scheme_two_line_a), nullptr);
        char line1[heat_text_size] = {}, line2[heat_text_size] = {}, title[heat_text_size] = {};
        ppr2_summary(line1, line2, title);
        const std::string text = read_file("velocity.txt");
        EXPECT_EQ(text.substr(text.find('\n')),
                  "\n" + std::string(c.range) + "\n" + c.rate + "\n" + line1 + "\n" + line2);
    }
    set_language(Language::english);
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
    const PointCooling r = cooling_rate_at({.y = 0, .z = 0.5, .T_from = 600, .T_to = 600});
    EXPECT_EQ(r.cooling.T_from, 606);
    EXPECT_GT(r.time, 0);
    RecordingCanvas dc;
    compute(0, 0.5, 600, 600, &dc);
    EXPECT_NE(dc.find_text("In the temperature range (606,600) [C deg.] at point:(y=0, z=0.5)"), nullptr)
        << dc.all_text();
}

TEST_F(CoolingRateWindow, UpsideDownIntervalKeepsTimePositiveAndRateNegative)
{
    const PointCooling r = cooling_rate_at({.y = 0, .z = 0.5, .T_from = 500, .T_to = 800});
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

// The thermal-cycle and cooling-rate windows take a point alike. Beside a
// plate's outer edge (the two plates of different width) there is no metal:
// the point is refused, naming y and the width, and nothing is drawn,
// written or kept. A depth outside the body is taken at its nearest face,
// one beyond the plate with the message and one above the surface without
// a word, and both windows compute there.
TEST_F(CoolingRateWindow, BothWindowsJudgeAPointAlike)
{
    const OutsideCase refused[] = {
        {4, 4.5, 0, "y is outside the width of the body y=4.5, limits -16 ... 4"},
        {4, -17, 0, "y is outside the width of the body y=-17, limits -16 ... 4"},
    };
    for (const OutsideCase& c : refused) {
        SCOPED_TRACE(c.message);
        reset_program_state();
        ASSERT_TRUE(install_scheme(c.scheme));
        ASSERT_TRUE(cooling_rate_at({.y = 0, .z = 0.2, .T_from = 800, .T_to = 500}).reached());
        EXPECT_EQ(cooling_rate_at({.y = c.y, .z = c.z, .T_from = 800, .T_to = 500}).place, PointPlace::beside_width);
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
        EXPECT_TRUE(cooling_rate_at({.y = c.y, .z = c.z, .T_from = 800, .T_to = 500}).refused);

        const PointRecord record{.y = c.y, .z = c.z};
        RecordingCanvas cycle;
        thermal_cycle_window(&record, 50, nullptr, cycle, 0, 0);
        messages = take_window_messages();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, c.message);
        const ThermalCycle refused_cycle = thermal_cycle_at({.y = c.y, .z = c.z}, 50, nullptr);
        EXPECT_EQ(refused_cycle.status, CycleStatus::beside_width);
        EXPECT_TRUE(refused_cycle.time.empty()) << "no cycle is kept";
    }
    // The lower face of scheme 3's plate, 5 cm under the source, peaks at
    // 180 °C: its interval lies lower.
    struct TakenCase {
        OutsideCase point;
        double T_from, T_to;
    };
    const TakenCase taken[] = {
        {{3, 0, 5.5, "z exceeds thickness of a plate z=5.5 > thickness =5"}, 150, 100},
        {{2, 0.5, -0.1, ""}, 800, 500},
        {{3, 0.5, -0.2, ""}, 800, 500},
        {{1, 0.1, 7, "z exceeds thickness of a plate z=7 > thickness =5"}, 800, 500},
        {{4, 0.1, 0.7, "z exceeds thickness of a plate z=0.7 > thickness =0.6"}, 800, 500},
        {{5, 0.1, 3, "z exceeds thickness of a plate z=3 > thickness =2"}, 800, 500},
        {{1, 0.1, -1, ""}, 800, 500},
    };
    for (const TakenCase& t : taken) {
        const OutsideCase& c = t.point;
        SCOPED_TRACE(std::to_string(c.scheme) + " z " + std::to_string(c.z));
        reset_program_state();
        ASSERT_TRUE(install_scheme(c.scheme));
        double low = 0, face = 0;
        current_model.depth_range(c.y, low, face);
        const double at = c.z < low ? low : face;
        compute(c.y, c.z, t.T_from, t.T_to);
        auto messages = take_window_messages();
        const std::vector<std::string> expected =
            c.message[0] ? std::vector<std::string>{c.message} : std::vector<std::string>{};
        ASSERT_EQ(messages.size(), expected.size());
        if (!expected.empty()) {
            EXPECT_EQ(messages[0].text, expected[0]);
        }
        const PointCooling r = cooling_rate_at({.y = c.y, .z = c.z, .T_from = t.T_from, .T_to = t.T_to});
        ASSERT_TRUE(r.reached());
        EXPECT_EQ(r.z, at);
        EXPECT_EQ(r.rate, cooling_rate_at({.y = c.y, .z = at, .T_from = t.T_from, .T_to = t.T_to}).rate);
        RecordingCanvas repaint;
        cooling_rate_window(nullptr, 50, nullptr, repaint, 1, 0);
        char line[128];
        std::snprintf(line, sizeof line, "In the temperature range (%g,%g) [C deg.] at point:(y=%g, z=%g)", t.T_from,
                      t.T_to, c.y, at);
        EXPECT_NE(repaint.find_text(line), nullptr) << repaint.all_text();

        const PointRecord record{.y = c.y, .z = c.z};
        RecordingCanvas cycle;
        thermal_cycle_window(&record, 50, nullptr, cycle, 0, 0);
        messages = take_window_messages();
        ASSERT_EQ(messages.size(), expected.size());
        const ThermalCycle taken_cycle = thermal_cycle_at({.y = c.y, .z = c.z}, 50, nullptr);
        EXPECT_EQ(taken_cycle.status, CycleStatus::computed);
        EXPECT_EQ(taken_cycle.z, at);
        EXPECT_EQ(taken_cycle.temp, thermal_cycle_at({.y = c.y, .z = at}, 50, nullptr).temp);
    }
}

// The width the searches look across is no side of the metal: a point
// beyond it is computed, and what it lacks is said as for any point far
// from the weld (scheme 2 looks 100 cm aside, the strip electrode 20 cm):
// its peak stays below the interval, and it never warms by 50 degrees.
TEST_F(CoolingRateWindow, BeyondTheSearchedWidthTheMetalGoesOn)
{
    for (const auto& [scheme, y] : {std::pair{2, 110.0}, std::pair{6, 25.0}}) {
        SCOPED_TRACE(scheme);
        reset_program_state();
        ASSERT_TRUE(install_scheme(scheme));
        const PointCooling r = cooling_rate_at({.y = y, .z = 0, .T_from = 800, .T_to = 500});
        EXPECT_EQ(r.place, PointPlace::inside);
        EXPECT_FALSE(r.refused);
        EXPECT_EQ(r.cooling.status, CoolingStatus::peak_below);
        compute(y, 0, 800, 500);
        auto messages = take_window_messages();
        ASSERT_EQ(messages.size(), 2u);
        EXPECT_EQ(messages[0].text.rfind("Maximum temperature=", 0), 0u) << messages[0].text;

        const ThermalCycle cycle = thermal_cycle_at({.y = y, .z = 0}, 50, nullptr);
        EXPECT_EQ(cycle.status, CycleStatus::never_heated);
        const PointRecord record{.y = y, .z = 0};
        RecordingCanvas dc;
        thermal_cycle_window(&record, 50, nullptr, dc, 0, 0);
        messages = take_window_messages();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_NE(messages[0].text.find("never rises 50 degrees"), std::string::npos) << messages[0].text;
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
    EXPECT_FALSE(cooling_rate_at({.y = 0, .z = 0.5, .T_from = 800, .T_to = 10}).reached());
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

// Every value of the summary lines under the result stands under its own
// name, in every language: scheme 2's speed, contact resistance, power in W
// and energy per unit length in J/cm (not under the thin plate's thickness,
// heat transfer and power), the thin plate's heat transfer as such, and the
// lines of the other schemes in each language's words. The window breaks
// long lines at blanks, so the words are looked for among the drawn rows.
TEST_F(CoolingRateWindow, SummaryNamesEachValueInEveryLanguage)
{
    struct Case {
        int scheme;
        Language language;
        std::vector<std::string> words;
    };
    const Case cases[] = {
        {2, Language::english, {"V=0.1,", "resistence=0,", "W=4500,", "[W];", "W=45000,", "[J/cm]."}},
        {2, Language::russian, {"V=0.1,", "сопротивление=0,", "мощность=4500,", "[Вт];", "энергия=45000,", "[Дж/см]."}},
        {2, Language::ukrainian, {"V=0.1,", "опір=0,", "потужність=4500,", "[Вт];", "енергія=45000,", "[Дж/см]."}},
        {2, Language::german, {"V=0.1,", "Wärmewiderstand=0,", "Leistung=4500,", "Streckenenergie=45000,", "[J/cm]."}},
        {1, Language::english, {"thickness=5,", "transfer=0,", "W/(cm^2*deg);", "P=4500,"}},
        {1, Language::russian, {"s=5,", "Тотд=0,", "q=4500"}},
        {4, Language::ukrainian, {"теплопров=0.1,", "товщина=0.6,", "тепловіддача=0.0008,", "q=520"}},
        {6, Language::russian, {"Тпров=0.3,", "ленты=5,", "мощность=4500"}},
        {9, Language::german, {"Wärmeleitf=0.1,", "Konzentrationskoeffizient=2;", "Leistung=10000."}},
        {10, Language::french, {"Cond=0.1,", "concentration=2,", "puissance=2000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.scheme) + " " + pick(Text5{"en", "ru", "ua", "de", "fr"}, c.language));
        reset_program_state();
        ASSERT_TRUE(install_scheme(c.scheme));
        set_language(c.language);
        RecordingCanvas dc;
        compute(0, 0.2, 800, 500, &dc);
        ASSERT_TRUE(take_window_messages().empty());
        std::vector<std::string> drawn;
        for (const auto& t : dc.texts) {
            std::istringstream words(t.text);
            for (std::string w; words >> w;) drawn.push_back(w);
        }
        for (const std::string& w : c.words)
            EXPECT_NE(std::find(drawn.begin(), drawn.end(), w), drawn.end()) << w << "\n" << dc.all_text();
        // The file holds the same line.
        char line1[heat_text_size] = {}, line2[heat_text_size] = {}, title[heat_text_size] = {};
        installed_view().summary(line1, line2, title);
        const std::string text = read_file("velocity.txt");
        EXPECT_EQ(text.substr(text.rfind('\n') + 1), line2);
    }
}

TEST_F(CoolingRateWindow, SummaryInTheWindowsLanguage)
{
    set_language(Language::german);
    RecordingCanvas dc;
    compute(0, 0.5, 800, 500, &dc);
    EXPECT_NE(dc.find_text("die Abkühlgeschwindigkeit beträgt -15.5 [°C/s]; die Abkühlzeit=19.3"), nullptr);
    EXPECT_NE(dc.find_text("2. Die Schweissung des halbunendlichen Körpers"), nullptr) << dc.all_text();
    EXPECT_EQ(dc.texts.front().font.charset, 0);
}

}   // namespace
