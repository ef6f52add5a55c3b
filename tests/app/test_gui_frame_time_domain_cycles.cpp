// The thermal-cycle command with the oscillating, pulsed and composite
// schemes: the point dialog each one's cycle routine asks for, the record it
// fills, the window it draws and prints.
#include "frame_test_support.h"

#include "commands.h"
#include "control_ids.h"
#include "print.h"
#include "scheme_views.h"

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

double stand_in_temperature(double t, double, double) { return 20 + 10 * t; }
double stand_in_pulse_temperature(double x, double, double, double) { return 20 + (x < 0 ? -x : x); }
void stand_in_pulse_window(double& from, double& to)
{
    from = -100;
    to = 100;
}
bool stand_in_oscillation_point(const PointRecord&) { return true; }

// The scheme of each family: the real one when it is built in, otherwise a
// stand-in with the family's operations over scheme 2, under the scheme's
// number (which gives its views).
void use_scheme(int scheme)
{
    if (install_scheme(scheme)) return;
    current_model.scheme = scheme;
    if (scheme == 7 || scheme == 8) {
        current_model.temperature = stand_in_temperature;
        current_model.set_oscillation_point = stand_in_oscillation_point;
    } else if (scheme == 14) {
        current_model.temperature = stand_in_temperature;
    } else {
        current_model.temperature = nullptr;
        current_model.pulse_temperature = stand_in_pulse_temperature;
        current_model.pulse_time_window = stand_in_pulse_window;
    }
}

class TimeDomainCycleCommand : public ::testing::Test {
protected:
    void SetUp() override
    {
        start_program("ENG");
        ASSERT_NE(main_window, nullptr);
    }
    void TearDown() override { stop_program(); }

    // Opens the thermal-cycle dialog, notes its template and texts, types
    // `typed` into the edits and presses OK.
    std::pair<std::string, std::vector<std::string>> thermal_cycle(const std::vector<int>& edits,
                                                                   const std::vector<std::string>& typed = {})
    {
        std::pair<std::string, std::vector<std::string>> seen;
        push_dialog_hook([&](Window* dlg, const std::string& name) {
            seen.first = name;
            for (int id : edits) seen.second.push_back(get_item_text(dlg, id));
            for (std::size_t i = 0; i < typed.size(); ++i) dialog_type_text(dlg, edits[i], typed[i]);
            dialog_click(dlg, ctl::thermal_cycle::ok);   // numbered alike in every variant
        });
        run_menu_command(cmd::thermal_cycle);
        return seen;
    }
};

const std::vector<int> oscillating_edits{ctl::thermal_cycle_oscillating::y, ctl::thermal_cycle_oscillating::z,
                                         ctl::thermal_cycle_oscillating::x, ctl::thermal_cycle_oscillating::t1,
                                         ctl::thermal_cycle_oscillating::t2};

// The cycle the core functions give for the record the dialog filled.
TimeCycle oscillating_cycle_of_record()
{
    const PointRecord* r = termocyclys_point_record();
    return oscillating_cycle_at(*r, 50, nullptr);
}
// The composite plates' dialog numbers its y and start time as the others
// number y and z, so one list serves every variant but the oscillating one.
static_assert(ctl::thermal_cycle_composite::y == ctl::thermal_cycle::y &&
              ctl::thermal_cycle_composite::start_time == ctl::thermal_cycle::z);
const std::vector<int> point_edits{ctl::thermal_cycle::y, ctl::thermal_cycle::z};

TEST_F(TimeDomainCycleCommand, OscillatingSchemeAsksForPointAndTimesThenDrawsItsCycle)
{
    use_scheme(7);
    const auto [name, shown] = thermal_cycle(oscillating_edits);
    EXPECT_EQ(name, "TERMOCYCLYSALTAJ_E");
    EXPECT_EQ(shown, (std::vector<std::string>{"1.", "0.", "0.", "60.", "75."}));
    EXPECT_EQ(frame.current_paint, cycle_routine_on_paint);
    EXPECT_EQ(window_inputs.current_parameters, termocyclys_point_record());
    const TimeCycle r = oscillating_cycle_of_record();
    ASSERT_EQ(r.steps, 50);
    EXPECT_EQ(r.time[0], 60);
    EXPECT_NEAR(r.time[1], 60.3, 1e-9);
    EXPECT_NEAR(r.time[50], 75, 1e-9);
    EXPECT_FALSE(item_grayed(cmd::print));
    EXPECT_GT(drawn_pixels(), 1000);
}

TEST_F(TimeDomainCycleCommand, CompositeDialogFillsOnlyTheFirstTwoFields)
{
    use_scheme(8);
    thermal_cycle(oscillating_edits);
    use_scheme(14);
    const auto [name, shown] = thermal_cycle(point_edits);
    EXPECT_EQ(name, "TERMOCYCLYSCOMP_E");
    EXPECT_EQ(shown, (std::vector<std::string>{"0.05", "30."}));
    const PointRecord* record = termocyclys_point_record();
    EXPECT_EQ(record->y, 0.05);
    EXPECT_EQ(record->start_time, 30);
    EXPECT_EQ(record->x, 0);   // what the oscillating dialog left
    EXPECT_EQ(record->t1, 60);
    EXPECT_EQ(record->t2, 75);
    const TimeCycle r = composite_cycle_at(*record, nullptr);
    EXPECT_EQ(r.time[0], 30);
    EXPECT_NEAR(r.time[50], 0, 1e-9);
}

TEST_F(TimeDomainCycleCommand, PulseSchemeKeepsTextsOfItsOwn)
{
    thermal_cycle(point_edits, {"0.2", "0.1"});   // scheme 2
    use_scheme(11);
    const auto [name, shown] = thermal_cycle(point_edits);
    EXPECT_EQ(name, "TERMOCYCLYS_E");
    EXPECT_EQ(shown, (std::vector<std::string>{"0.05", "0.00"}));
    const PointRecord* record = termocyclys_point_record();
    const TimeCycle r = pulsed_cycle_at(*record, nullptr);
    EXPECT_EQ(r.y, 0.05);
    EXPECT_GT(r.steps, 50);   // the samples lie where the cycle changes
    EXPECT_EQ(frame.current_paint, cycle_routine_on_paint);
}

// An interval entered from the later time to the earlier one is sampled in
// that order; the window still orders its time axis.
TEST_F(TimeDomainCycleCommand, OscillatingIntervalMayRunBackwards)
{
    use_scheme(7);
    thermal_cycle(oscillating_edits, {"1", "0", "0", "75", "60"});
    EXPECT_EQ(last_dialog.dialog_accepted, 1);
    const TimeCycle r = oscillating_cycle_of_record();
    EXPECT_EQ(r.time[0], 75);
    EXPECT_NEAR(r.time[50], 60, 1e-9);
    EXPECT_NEAR(*std::min_element(r.time.begin(), r.time.end()), 60, 1e-9);
    EXPECT_EQ(*std::max_element(r.time.begin(), r.time.end()), 75);
}

// A start time of 0 would give a cycle without duration: the dialog refuses
// it, naming the field, and stays open with the text.
TEST_F(TimeDomainCycleCommand, CompositeStartTimeOfZeroIsRefused)
{
    use_scheme(14);
    std::vector<MessageBoxRecord> boxes;
    push_dialog_hook([&](Window* dlg, const std::string&) {
        dialog_type_text(dlg, ctl::thermal_cycle_composite::start_time, "0");
        dialog_click(dlg, ctl::thermal_cycle_composite::ok);
        boxes = message_box_take_log();
        EXPECT_EQ(get_item_text(dlg, ctl::thermal_cycle_composite::start_time), "0");
        dialog_click(dlg, ctl::thermal_cycle_composite::cancel);
    });
    run_menu_command(cmd::thermal_cycle);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].text.find("t, s"), std::string::npos) << boxes[0].text;
    EXPECT_EQ(last_dialog.dialog_accepted, 0);
}

// The pulsed schemes on a plate take points in it: below the plate's lower
// face the dialog refuses the depth, naming the field and the thickness,
// and stays open with the text. A body without a bottom takes any depth.
TEST_F(TimeDomainCycleCommand, PulseDepthBelowThePlateIsRefused)
{
    use_scheme(13);
    scheme_state.rom3.parameters.delta = 0.8;
    std::vector<MessageBoxRecord> boxes;
    bool still_open = false;
    push_dialog_hook([&](Window* dlg, const std::string&) {
        dialog_type_text(dlg, ctl::thermal_cycle::z, "0.9");
        dialog_click(dlg, ctl::thermal_cycle::ok);
        boxes = message_box_take_log();
        still_open = dialog_is_open(dlg);
        EXPECT_EQ(get_item_text(dlg, ctl::thermal_cycle::z), "0.9");
        dialog_type_text(dlg, ctl::thermal_cycle::z, "0.8");   // the lower face itself is in the plate
        dialog_click(dlg, ctl::thermal_cycle::ok);
    });
    run_menu_command(cmd::thermal_cycle);
    EXPECT_TRUE(still_open);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "The value of \"z, cm\" must not be greater than the plate thickness δ = 0.8 cm.");
    EXPECT_EQ(last_dialog.dialog_accepted, 1);
    EXPECT_EQ(termocyclys_point_record()->z, 0.8);
    scheme_state.rom3.parameters = PulseParameters{};

    use_scheme(11);
    thermal_cycle(point_edits, {"0.05", "5"});
    EXPECT_EQ(last_dialog.dialog_accepted, 1);
    EXPECT_TRUE(message_box_take_log().empty());
}

class TimeDomainCyclePrint : public TimeDomainCycleCommand {
protected:
    void SetUp() override
    {
        dir_ = fs::path(VELMARIN_TEST_OUTPUT_DIR) / "app_print" /
            ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        setenv("VELMARIN_PDF_DIR", dir_.c_str(), 1);
        print_pdf_only(true);
        TimeDomainCycleCommand::SetUp();
    }
    void TearDown() override
    {
        TimeDomainCycleCommand::TearDown();
        print_pdf_only(false);
        unsetenv("VELMARIN_PDF_DIR");
    }
    fs::path dir_;
};

TEST_F(TimeDomainCyclePrint, EachFamilysCyclePrintsOnePage)
{
    for (int scheme : {7, 11, 14}) {
        SCOPED_TRACE(scheme);
        use_scheme(scheme);
        thermal_cycle(scheme == 7 ? oscillating_edits : point_edits);
        ASSERT_EQ(frame.current_paint, cycle_routine_on_paint);
        message_box_take_log();
        push_chooser_answer(ChooserAnswer{});
        run_menu_command(cmd::print);
        const std::vector<MessageBoxRecord> boxes = message_box_take_log();
        ASSERT_EQ(boxes.size(), 1u);   // where the PDF went
        EXPECT_EQ(frame.current_paint, cycle_routine_on_paint);
    }
    int pdfs = 0;
    for (const auto& entry : fs::directory_iterator(dir_))
        if (entry.path().extension() == ".pdf") ++pdfs;
    EXPECT_EQ(pdfs, 3);
}

}   // namespace
