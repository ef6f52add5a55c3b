// The temperature commands driven through the main window procedure, with
// scheme 2: dialog, computation, window, repaint, Print enabling.
#include "frame_test_support.h"

#include "commands.h"
#include "control_ids.h"
#include "menu_items.h"
#include "progress_dialog.h"
#include "qt_language.h"

#include <cmath>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// SetUp moves the current directory into a per-suite output folder and starts the program in
// English. TearDown stops the program first and then restores the directory.
class Commands : public ::testing::Test {
protected:
    void SetUp() override
    {
        // the cooling-rate window writes its file into the current directory
        previous_ = fs::current_path();
        // create_directories succeeds when the folder already exists, so reruns reuse it.
        const fs::path folder = fs::path(VELMARIN_TEST_OUTPUT_DIR) / "app_commands";
        fs::create_directories(folder);
        fs::current_path(folder);
        // Language codes like "ENG" are also what the per-language test below passes ("RUS",
        // "UKR", "GER", "FRA").
        start_program("ENG");
        // Every test sends commands and messages to main_window.
        ASSERT_NE(main_window, nullptr);
    }
    void TearDown() override
    {
        stop_program();
        fs::current_path(previous_);
    }

    // Opens the command's dialog, types the texts into the edits and presses
    // the button; returns the template that opened.
    std::string run_dialog_command(int command, const std::vector<std::pair<int, std::string>>& texts, int button)
    {
        std::string opened;
        // The hook records the template name, types each pair in order, then presses the button.
        // If no dialog opens, opened stays empty.
        push_dialog_hook([&](Window* dlg, const std::string& name) {
            opened = name;
            for (const auto& [id, text] : texts) dialog_type_text(dlg, id, text);
            dialog_click(dlg, button);
        });
        // The hook runs inside this call, so opened is filled before it is returned.
        run_menu_command(command);
        return opened;
    }

    // The directory in effect before SetUp; restored in TearDown.
    fs::path previous_;
};

TEST_F(Commands, ThermalCycleComputesAtTheEnteredPointAndEnablesPrint)
{
    // Right after start, with no cycle computed, Print is grayed.
    ASSERT_TRUE(item_grayed(cmd::print));
    EXPECT_EQ(run_dialog_command(cmd::thermal_cycle, {{ctl::thermal_cycle::y, "0"}, {ctl::thermal_cycle::z, "0.5"}},
                                 ctl::thermal_cycle::ok),
              "TERMOCYCLYS_E");
    EXPECT_EQ(frame.current_paint, cycle_routine_on_paint);
    // Compared by address: the window draws from the very record the dialog filled.
    EXPECT_EQ(window_inputs.current_parameters, termocyclys_point_record());
    const PointRecord* point = termocyclys_point_record();
    // Recomputed from the stored point with no progress callback, so the numbers below follow from
    // the typed y = 0 and z = 0.5 with scheme 2.
    const ThermalCycle r = thermal_cycle_at(*point, 50, nullptr);
    ASSERT_EQ(r.time.size(), 52u);   // 51 samples and the peak
    EXPECT_NEAR(r.x_front, 1.917, 0.001);
    EXPECT_NEAR(r.time[51], 495.6, 0.1);
    // An accepted thermal cycle is what enables Print.
    EXPECT_FALSE(item_grayed(cmd::print));
    EXPECT_GT(drawn_pixels(), 100);
}

// Global so that count_progress, a plain function pointer, can reach it; reset by each test that
// uses it.
int progress_calls = 0;
void count_progress(int) { ++progress_calls; }

TEST_F(Commands, RepaintsDrawTheStoredCycleWithoutComputingAgain)
{
    progress_calls = 0;
    // Installed before the command, so the computation's progress reports are counted.
    set_progress_observer(count_progress);
    run_dialog_command(cmd::thermal_cycle, {{ctl::thermal_cycle::y, "0"}, {ctl::thermal_cycle::z, "0.5"}},
                       ctl::thermal_cycle::ok);
    EXPECT_GT(progress_calls, 20);   // the computation ran once, with its progress window
    const int drawn = drawn_pixels();
    EXPECT_GT(drawn, 100);

    progress_calls = 0;
    // Invalidate and update force a repaint now. Zero progress calls then show the paint used
    // stored results, and an equal pixel count shows the same picture.
    invalidate_window(main_window, true);
    update_window(main_window);
    EXPECT_EQ(progress_calls, 0);
    EXPECT_EQ(drawn_pixels(), drawn);
    // Removed so later tests do not feed this counter.
    set_progress_observer(nullptr);
}

TEST_F(Commands, ThermalCycleCancelLeavesTheWindowBlankAndPrintGrayed)
{
    // Only y is typed; z keeps whatever the dialog shows.
    run_dialog_command(cmd::thermal_cycle, {{ctl::thermal_cycle::y, "0"}}, ctl::thermal_cycle::ok);
    ASSERT_EQ(frame.current_paint, cycle_routine_on_paint);
    // a later command whose dialog is cancelled blanks the window
    run_dialog_command(cmd::cooling_rate, {}, ctl::velocity::cancel);
    EXPECT_EQ(frame.current_paint, blank_on_paint);
    EXPECT_EQ(drawn_pixels(), 0);
    EXPECT_EQ(last_dialog.dialog_accepted, 0);
    // and a first thermal cycle cancelled leaves Print as it was
    stop_program();
    start_program("ENG");
    run_dialog_command(cmd::thermal_cycle, {}, ctl::thermal_cycle::cancel);
    EXPECT_EQ(frame.current_paint, blank_on_paint);
    EXPECT_TRUE(item_grayed(cmd::print));
}

TEST_F(Commands, CoolingRateGivesTheTimeOfTheInterval)
{
    EXPECT_EQ(
        run_dialog_command(cmd::cooling_rate, {{ctl::velocity::y, "0"}, {ctl::velocity::z, "0.5"}}, ctl::velocity::ok),
        "VELOCITY_E");
    EXPECT_EQ(frame.current_paint, cooling_rate_window_on_paint);
    const PointRecord* point = window_inputs.current_parameters;
    ASSERT_NE(point, nullptr);
    // Neither temperature was typed, so these are the interval the dialog fills in by itself.
    EXPECT_EQ(point->T_from, 800);
    EXPECT_EQ(point->T_to, 500);
    const PointCooling r = cooling_rate_at(*point);
    ASSERT_TRUE(r.reached());
    EXPECT_NEAR(r.time, 19.3, 0.05);
    // The rate agrees with the interval over the time: (500 − 800) / 19.3 ≈ −15.5. It is negative
    // because the metal cools.
    EXPECT_NEAR(r.rate, -15.5, 0.05);
    EXPECT_GT(drawn_pixels(), 50);
    // the cooling rate does not enable Print
    EXPECT_TRUE(item_grayed(cmd::print));
}

// One isotherm command: its expected template, the tracer it must select, and whether its OK
// enables Print.
struct SectionCase {
    int command;
    const char* template_name;
    IsothermTracer tracer;
    bool enables_print;
};

// Inherits the Commands SetUp and TearDown, so each case starts with a fresh program.
class IsothermCommands : public Commands, public ::testing::WithParamInterface<SectionCase> {};

TEST_P(IsothermCommands, OkDrawsTheSectionAndCancelLeavesItBlank)
{
    const SectionCase& c = GetParam();
    EXPECT_EQ(run_dialog_command(c.command, {{ctl::isotherms::section, "0.1"}}, ctl::isotherms::ok), c.template_name);
    EXPECT_EQ(window_inputs.current_isotherm_tracer, c.tracer);
    EXPECT_EQ(frame.current_paint, isotherm_window_on_paint);
    EXPECT_EQ(window_inputs.current_isotherm_record, isotherm_record());
    EXPECT_EQ(isotherm_record()->section, 0.1);
    // Recomputing with the stored temperatures and section 0.1 must report the section it was
    // given.
    EXPECT_EQ(isotherms_in_section(section_of(c.tracer), isotherm_record()->T.data(), 0.1, 40, nullptr).s, 0.1);
    EXPECT_GT(drawn_pixels(), 100);
    // Only the xy case enables Print; yz and xz leave it grayed.
    EXPECT_EQ(item_grayed(cmd::print), !c.enables_print);

    run_dialog_command(c.command, {}, ctl::isotherms::cancel);
    EXPECT_EQ(frame.current_paint, blank_on_paint);
    EXPECT_EQ(window_inputs.current_isotherm_tracer, c.tracer);   // chosen also when cancelled
    EXPECT_EQ(drawn_pixels(), 0);
}

// Three sections; only xy is marked as enabling Print.
INSTANTIATE_TEST_SUITE_P(Sections, IsothermCommands,
                         ::testing::Values(SectionCase{cmd::isotherm_xy, "ISOTERMESxy_E", trace_isotherm_xy, true},
                                           SectionCase{cmd::isotherm_yz, "ISOTERMESyz_E", trace_isotherm_yz, false},
                                           SectionCase{cmd::isotherm_xz, "ISOTERMESxz_E", trace_isotherm_xz, false}));

TEST_F(Commands, SectionTemplatesShareTheirTexts)
{
    // Texts are typed into the xy dialog; the yz dialog opened next must show the same texts.
    run_dialog_command(cmd::isotherm_xy, {{ctl::isotherms::isoline_1, "310"}, {ctl::isotherms::section, "0.2"}},
                       ctl::isotherms::ok);
    std::vector<std::string> shown;
    push_dialog_hook([&](Window* dlg, const std::string&) {
        for (int id : {ctl::isotherms::isoline_1, ctl::isotherms::isoline_2, ctl::isotherms::section})
            shown.push_back(get_item_text(dlg, id));
        dialog_click(dlg, ctl::isotherms::cancel);
    });
    run_menu_command(cmd::isotherm_yz);
    // The typed "310" and "0.2" carry over. Isoline 2, never typed, shows "500." as the dialog
    // keeps it.
    EXPECT_EQ(shown, (std::vector<std::string>{"310", "500.", "0.2"}));
}

// The metal is at least as warm as it started everywhere: an isotherm at or
// below the initial temperature is refused in the dialog's language, naming
// the field and the temperature, and the dialog stays open with the texts.
TEST_F(Commands, IsothermAtOrBelowTheInitialTemperatureIsRefused)
{
    // Each language code is paired with the full message for an isotherm not above T0 = 20 °C.
    const std::pair<const char*, const char*> cases[] = {
        {"ENG", "The value of \"Isoline 1, °C\" must be greater than the initial temperature T0 = 20 °C."},
        {"RUS", "Значение \"Изотерма 1, °C\" должно быть больше, чем начальная температура T0 = 20 °C."},
        {"UKR", "Значення \"Ізотерма 1, °C\" має бути більшим, ніж початкова температура T0 = 20 °C."},
        {"GER", "Der Wert \"Die Linie 1, °C\" muss größer sein als die Anfangstemperatur T0 = 20 °C."},
        {"FRA", "La valeur \"La ligne 1, °C\" doit être supérieure à la température initiale T0 = 20 °C."},
    };
    for (const auto& [language, expected] : cases) {
        SCOPED_TRACE(language);
        // start_program takes the language, so each case restarts the program.
        stop_program();
        start_program(language);
        std::vector<std::vector<MessageBoxRecord>> boxes;
        bool still_open = false;
        push_dialog_hook([&](Window* dlg, const std::string&) {
            // "20" equals T0 and "-5" is below it; both must be refused with the same message. The
            // log is drained after each attempt, giving one entry per attempt.
            for (const char* text : {"20", "-5"}) {
                dialog_type_text(dlg, ctl::isotherms::isoline_1, text);
                dialog_click(dlg, ctl::isotherms::ok);
                boxes.push_back(message_box_take_log());
            }
            still_open = dialog_is_open(dlg);
            EXPECT_EQ(get_item_text(dlg, ctl::isotherms::isoline_1), "-5");
            dialog_type_text(dlg, ctl::isotherms::isoline_1, "20.5");   // just above is an isotherm
            dialog_click(dlg, ctl::isotherms::ok);
        });
        run_menu_command(cmd::isotherm_xy);
        EXPECT_TRUE(still_open);
        ASSERT_EQ(boxes.size(), 2u);
        for (const auto& shown : boxes) {
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0].text, expected);
        }
        EXPECT_EQ(last_dialog.dialog_accepted, 1);
        // The accepted 20.5 reaches the record's first isotherm exactly.
        EXPECT_EQ(isotherm_record()->T[0], 20.5);
    }
}

TEST_F(Commands, TextThatIsNotANumberKeepsTheDialogOpenWithAMessage)
{
    bool open_after_bad_ok = false;
    std::vector<MessageBoxRecord> boxes;
    push_dialog_hook([&](Window* dlg, const std::string&) {
        // "8OO" is written with letters O, so it is not a number. The message must quote both the
        // field and the text.
        dialog_type_text(dlg, ctl::velocity::t_from, "8OO");
        dialog_click(dlg, ctl::velocity::ok);
        open_after_bad_ok = dialog_is_open(dlg);
        boxes = message_box_take_log();
        EXPECT_EQ(get_item_text(dlg, ctl::velocity::t_from), "8OO");   // the user's text stays
        // With the text mended, the same dialog accepts and the cooling-rate window is shown.
        dialog_type_text(dlg, ctl::velocity::t_from, "800");
        dialog_click(dlg, ctl::velocity::ok);
    });
    run_menu_command(cmd::cooling_rate);
    EXPECT_TRUE(open_after_bad_ok);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].text.find("\"T from, °C\" is not a number: \"8OO\""), std::string::npos) << boxes[0].text;
    EXPECT_EQ(last_dialog.dialog_accepted, 1);
    EXPECT_EQ(frame.current_paint, cooling_rate_window_on_paint);
}

TEST_F(Commands, IntervalInTheWrongOrderIsRefused)
{
    std::vector<MessageBoxRecord> boxes;
    push_dialog_hook([&](Window* dlg, const std::string&) {
        // T from is below T to, so the interval is refused. Cancel then leaves the window blank.
        dialog_type_text(dlg, ctl::velocity::t_from, "500");
        dialog_type_text(dlg, ctl::velocity::t_to, "800");
        dialog_click(dlg, ctl::velocity::ok);
        boxes = message_box_take_log();
        dialog_click(dlg, ctl::velocity::cancel);
    });
    run_menu_command(cmd::cooling_rate);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].text.find("must not be less"), std::string::npos) << boxes[0].text;
    EXPECT_EQ(last_dialog.dialog_accepted, 0);
    EXPECT_EQ(frame.current_paint, blank_on_paint);
}

TEST_F(Commands, TextsAreKeptWholeBetweenOpenings)
{
    // Ten significant digits: the value is stored as a double.
    run_dialog_command(cmd::cooling_rate, {{ctl::velocity::y, "0.0512345678"}}, ctl::velocity::ok);
    EXPECT_DOUBLE_EQ(velocity_point_record()->y, 0.0512345678);
    std::string shown;
    push_dialog_hook([&](Window* dlg, const std::string&) {
        shown = get_item_text(dlg, ctl::velocity::y);
        dialog_click(dlg, ctl::velocity::cancel);
    });
    run_menu_command(cmd::cooling_rate);
    // On reopening, the dialog shows exactly the text typed, not one reformatted from the stored
    // double.
    EXPECT_EQ(shown, "0.0512345678");
}

TEST_F(Commands, ClosingADialogByItsTitleBarIsCancel)
{
    // Closing by the title bar counts as Cancel; the program keeps running and posts no quit.
    push_dialog_hook([](Window* dlg, const std::string&) { dialog_close(dlg); });
    run_menu_command(cmd::thermal_cycle);
    EXPECT_EQ(last_dialog.dialog_accepted, 0);
    EXPECT_EQ(frame.current_paint, blank_on_paint);
    ASSERT_NE(main_window, nullptr);
    EXPECT_TRUE(is_window(main_window));
    EXPECT_FALSE(quit_posted());
}

TEST_F(Commands, ThinPlateComputesAtTheSurface)
{
    // a thermal cycle at depth 0.5 with scheme 2, then the thin plate
    run_dialog_command(cmd::thermal_cycle, {{ctl::thermal_cycle::y, "0"}, {ctl::thermal_cycle::z, "0.5"}},
                       ctl::thermal_cycle::ok);
    // Switching to scheme 1 opens the thin-plate variant of the dialog, which has no z edit.
    install_scheme(1);
    std::string opened;
    push_dialog_hook([&](Window* dlg, const std::string& name) {
        opened = name;
        EXPECT_FALSE(has_item(dlg, ctl::thermal_cycle::z));
        dialog_click(dlg, ctl::thermal_cycle_thin_plate::ok);
    });
    run_menu_command(cmd::thermal_cycle);
    EXPECT_EQ(opened, "TERMOCYCLYSPPR1_E");
    // y shows 0.05, not the 0 typed under scheme 2, and z is 0 at the surface.
    EXPECT_EQ(termocyclys_point_record()->y, 0.05);
    EXPECT_EQ(termocyclys_point_record()->z, 0.0);
    EXPECT_EQ(thermal_cycle_at(*termocyclys_point_record(), 50, nullptr).z, 0.0);

    // likewise the isotherms: the section depth of scheme 2 does not carry over
    install_scheme(2);
    run_dialog_command(cmd::isotherm_xy, {{ctl::isotherms::section, "0.3"}}, ctl::isotherms::ok);
    install_scheme(1);
    // The 0.3 section typed under scheme 2 becomes 0 under scheme 1.
    EXPECT_EQ(run_dialog_command(cmd::isotherm_xy, {}, ctl::isotherms::ok), "ISOTERMESxyPPR1_E");
    EXPECT_EQ(isotherm_record()->section, 0.0);
}

TEST_F(Commands, LanguageSwitchKeepsItemStatesAndRedrawsTheWindow)
{
    run_dialog_command(cmd::thermal_cycle, {{ctl::thermal_cycle::y, "0"}, {ctl::thermal_cycle::z, "0.5"}},
                       ctl::thermal_cycle::ok);
    ASSERT_FALSE(item_grayed(cmd::print));
    std::string opened;
    int checked = 0;
    push_dialog_hook([&](Window* dlg, const std::string& name) {
        opened = name;
        // Scans the ids from ukrainian to german to find the radio checked on opening.
        for (int id = ctl::languages::ukrainian; id <= ctl::languages::german; ++id)
            if (is_button_checked(dlg, id)) checked = id;
        dialog_click(dlg, ctl::languages::russian);   // Russian
        dialog_click(dlg, ctl::languages::ok);
    });
    run_menu_command(cmd::language);
    EXPECT_EQ(opened, "LANGUAGES");
    EXPECT_EQ(checked, ctl::languages::english);   // the language in use is checked
    EXPECT_TRUE(lang_russian);
    EXPECT_EQ(qt_texts_language(), Language::russian);
    // The menu is retranslated while Print keeps the enabled state it had before the switch.
    EXPECT_EQ(get_menu_item_text(get_menu(main_window), cmd::print), "Печать");
    EXPECT_FALSE(item_grayed(cmd::print));
    // These four item ids must stay grayed after the switch.
    for (int id : {10337, 10338, 10339, 10340}) EXPECT_TRUE(item_grayed(id)) << id;
    EXPECT_FALSE(item_grayed(cmd::digitization));
    EXPECT_EQ(frame.current_paint, cycle_routine_on_paint);
    EXPECT_GT(drawn_pixels(), 100);
}

TEST_F(Commands, LanguagesAndAboutAreLeftOnlyWithOk)
{
    struct Row {
        int command;
        const char* template_name;
        int ok;
    };
    // Title-bar close and Escape must both leave these dialogs open; only OK ends them.
    for (const Row& row :
         {Row{cmd::language, "LANGUAGES", ctl::languages::ok}, Row{cmd::about, "ABOUT_E", ctl::about::ok}}) {
        bool open_after_close = false;
        bool open_after_escape = false;
        std::string opened;
        push_dialog_hook([&](Window* dlg, const std::string& name) {
            opened = name;
            dialog_close(dlg);
            open_after_close = dialog_is_open(dlg);
            dialog_press_escape(dlg);
            open_after_escape = dialog_is_open(dlg);
            dialog_click(dlg, row.ok);
        });
        run_menu_command(row.command);
        EXPECT_EQ(opened, row.template_name);
        EXPECT_TRUE(open_after_close) << row.template_name;
        EXPECT_TRUE(open_after_escape) << row.template_name;
        EXPECT_TRUE(is_window(main_window));
        EXPECT_FALSE(quit_posted());
    }
    // Confirming the Languages dialog without a choice keeps English.
    EXPECT_TRUE(lang_english);
}

TEST_F(Commands, LanguageSwitchBeforeAnyCycleKeepsPrintGrayed)
{
    push_dialog_hook([](Window* dlg, const std::string&) {
        dialog_click(dlg, ctl::languages::french);   // French
        dialog_click(dlg, ctl::languages::ok);
    });
    run_menu_command(cmd::language);
    EXPECT_TRUE(lang_french);
    EXPECT_TRUE(item_grayed(cmd::print));
    EXPECT_EQ(get_menu_item_text(get_menu(main_window), cmd::print), "Taper");
}

TEST_F(Commands, GraphicsModePreselectsTheModeInUse)
{
    int checked = 0;
    // Builds a hook that records which mode radio is checked on opening, optionally clicks another
    // one, then presses OK. It captures checked by reference, and checked outlives both commands.
    auto answer = [&](int choose) {
        return [&checked, choose](Window* dlg, const std::string& name) {
            EXPECT_EQ(name, "GRAPHICSMODE_E");
            checked = is_button_checked(dlg, ctl::graphics_mode::colour)  ? ctl::graphics_mode::colour
                : is_button_checked(dlg, ctl::graphics_mode::black_white) ? ctl::graphics_mode::black_white
                                                                          : 0;
            if (choose != 0) dialog_click(dlg, choose);
            dialog_click(dlg, ctl::graphics_mode::ok);
        };
    };
    push_dialog_hook(answer(ctl::graphics_mode::black_white));
    run_menu_command(cmd::graphics_mode);
    // The first opening shows colour checked; choosing black-and-white sets colour_mode to 0.
    EXPECT_EQ(checked, ctl::graphics_mode::colour);
    EXPECT_EQ(colour_mode, 0);
    push_dialog_hook(answer(0));
    run_menu_command(cmd::graphics_mode);
    // The second opening preselects black-and-white, and OK without a choice keeps colour_mode at
    // 0.
    EXPECT_EQ(checked, ctl::graphics_mode::black_white);
    EXPECT_EQ(colour_mode, 0);
}

TEST_F(Commands, AboutReturnsToTheCurrentWindow)
{
    run_dialog_command(cmd::thermal_cycle, {{ctl::thermal_cycle::y, "0"}, {ctl::thermal_cycle::z, "0.5"}},
                       ctl::thermal_cycle::ok);
    std::string opened;
    push_dialog_hook([&](Window* dlg, const std::string& name) {
        opened = name;
        dialog_click(dlg, ctl::about::ok);
    });
    run_menu_command(cmd::about);
    EXPECT_EQ(opened, "ABOUT_E");
    // Leaving About restores the thermal-cycle window and draws it again.
    EXPECT_EQ(frame.current_paint, cycle_routine_on_paint);
    EXPECT_GT(drawn_pixels(), 100);
}

TEST_F(Commands, UnbuiltCommandsAndTheBlankBarItemDoNothing)
{
    run_dialog_command(cmd::thermal_cycle, {{ctl::thermal_cycle::y, "0"}, {ctl::thermal_cycle::z, "0.5"}},
                       ctl::thermal_cycle::ok);
    // Whichever of these this build does not run yet.
    for (int id : {cmd::atlas_cct_diagram, cmd::seyffarth_cct_at_point, cmd::digitization, cmd::blank_bar_item}) {
        // Commands this build already runs are skipped; the others must leave the cycle window as
        // it was.
        if (command_is_wired(id)) continue;
        run_menu_command(id);
        EXPECT_EQ(frame.current_paint, cycle_routine_on_paint) << id;
    }
    // No hook was pushed in the loop, and none is left over from the cycle command.
    EXPECT_EQ(pending_dialog_hooks(), 0u);
}

TEST_F(Commands, DigitizationRunsItsDialogOverABlankWindow)
{
    run_dialog_command(cmd::thermal_cycle, {{ctl::thermal_cycle::y, "0"}, {ctl::thermal_cycle::z, "0.5"}},
                       ctl::thermal_cycle::ok);
    std::string opened;
    push_dialog_hook([&](Window* dlg, const std::string& name) {
        opened = name;
        dialog_click(dlg, ctl::digitizer::ok);
    });
    run_menu_command(cmd::digitization);
    EXPECT_EQ(opened, "PCX_DIALOG_E");
    // Even over a drawn cycle, the digitization command leaves the window blank.
    EXPECT_EQ(frame.current_paint, blank_on_paint);
    EXPECT_EQ(pending_dialog_hooks(), 0u);
}

TEST_F(Commands, MinimumTrackingSizeIs500By300)
{
    MinMaxInfo info;
    info.min_track_size = {1, 1};
    info.max_track_size = {3000, 2000};
    Message m{Msg::get_min_max_info};
    m.min_max = &info;
    // The window raises the minimum to 500 by 300 and leaves the maximum as the sender set it.
    send_message(main_window, m);
    EXPECT_EQ(info.min_track_size, (Point{500, 300}));
    EXPECT_EQ(info.max_track_size, (Point{3000, 2000}));
}

}   // namespace
