// The Heat source model and Edit data commands through the main window: the
// chooser installs the clicked scheme and sets the menu to the windows that
// scheme serves; the data dialog that follows is the scheme's own.
#include "../app/frame_test_support.h"
#include "ascii.h"

#include "commands.h"
#include "control_ids.h"
#include "menu_items.h"
#include "modelchoice.h"
#include "scheme_views.h"

#include <algorithm>

namespace {

// Each test runs a whole program started in English, with a main window, and stops it in TearDown.
class ChooserCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        start_program("ENG");
        ASSERT_NE(main_window, nullptr);
    }
    void TearDown() override { stop_program(); }

    // Runs Heat source model: clicks the scheme's cell in the chooser, then
    // presses `button` (OK or Cancel of the scheme's data dialog; 0 leaves it
    // to close by itself). Returns the templates that opened.
    std::vector<std::string> choose(int scheme, bool ok = true)
    {
        std::vector<std::string> opened;
        // Hooks are used in the order pushed: the first answers the chooser, the second the data
        // dialog it opens. Cell ids run on from scheme_1, so scheme 3 clicks scheme_1 + 2.
        push_dialog_hook([&opened, scheme](Window* dlg, const std::string& name) {
            opened.push_back(name);
            dialog_click(dlg, ctl::model_chooser::scheme_1 + scheme - 1);
        });
        // With ok false the data dialog is cancelled, so the scheme is installed without new
        // values.
        push_dialog_hook([&opened, scheme, ok](Window* dlg, const std::string& name) {
            opened.push_back(name);
            const DataDialog* d = find_data_dialog(scheme);
            dialog_click(dlg, ok ? d->ok : d->cancel);
        });
        run_menu_command(cmd::heat_source_model);
        // The hooks run inside run_menu_command, so `opened` holds both template names by the time
        // it returns.
        return opened;
    }
};

// Template names are compared upper-cased because the stem's case may not match the template's.
std::string upper(std::string s) { return ascii_upper(s); }

// The windows each scheme serves.
struct Serves {
    int scheme;
    bool xy, yz, xz, cooling_and_steel, atlas_thickness;
};

// Indexed by scheme - 1; the columns are the XY, YZ and XZ isotherms, cooling rate with the steel
// items, and the atlas thickness items.
constexpr Serves serves[] = {
    {1, true, false, false, true, true},     {2, true, true, true, true, false},
    {3, true, true, true, true, true},       {4, true, false, false, true, true},
    {5, true, false, false, true, true},     {6, true, true, true, true, false},
    {7, false, false, false, false, false},  {8, false, false, false, false, false},
    {9, true, true, true, true, false},      {10, true, true, true, true, false},
    {11, false, false, false, false, false}, {12, false, false, false, false, false},
    {13, false, false, false, false, false}, {14, false, false, false, false, false},
};

}   // namespace

TEST_F(ChooserCommands, EachSchemeIsInstalledWithTheMenuOfTheWindowsItServes)
{
    // Alternate schemes that serve the steel windows with schemes that do not,
    // so every choice has to undo the one before.
    for (int scheme : {7, 1, 11, 2, 8, 3, 12, 4, 13, 5, 14, 6, 9, 10}) {
        SCOPED_TRACE(scheme);
        // Works only because the table rows are in scheme order 1 to 14.
        const Serves& s = serves[scheme - 1];
        const std::vector<std::string> opened = choose(scheme);
        ASSERT_EQ(opened.size(), 2u);
        EXPECT_EQ(opened[0], "MODUL_E");
        EXPECT_EQ(upper(opened[1]), upper(std::string(find_data_dialog(scheme)->stem) + "_E"));
        EXPECT_EQ(installed_scheme(), scheme);
        EXPECT_EQ(frame.current_paint, blank_on_paint);

        // Schemes serving cooling and steel take thermal_cycle_window as their cycle routine; the
        // rest have a different routine, but never null.
        const bool quasi = s.cooling_and_steel;
        EXPECT_EQ(installed_view().cycle_routine == thermal_cycle_window, quasi);
        EXPECT_NE(installed_view().cycle_routine, nullptr);

        EXPECT_EQ(item_grayed(cmd::isotherm_xy), !s.xy);
        EXPECT_EQ(item_grayed(cmd::isotherm_yz), !s.yz);
        EXPECT_EQ(item_grayed(cmd::isotherm_xz), !s.xz);
        EXPECT_EQ(item_grayed(cmd::cooling_rate), !s.cooling_and_steel);
        const auto thickness = atlas_thickness_items();
        for (int id : steel_menu_items()) {
            const bool is_thickness = std::find(thickness.begin(), thickness.end(), id) != thickness.end();
            // A steel item is on only if the scheme serves cooling and steel, the command is
            // wired, and for a thickness item the scheme serves the atlas thickness too: scheme 2
            // grays its thickness items but keeps its other wired steel items on.
            const bool on = s.cooling_and_steel && command_is_wired(id) && (!is_thickness || s.atlas_thickness);
            EXPECT_EQ(item_grayed(id), !on) << id;
        }
        // the thermal cycle and the two model commands stay open
        EXPECT_FALSE(item_grayed(cmd::thermal_cycle));
        EXPECT_FALSE(item_grayed(cmd::heat_source_model));
        EXPECT_FALSE(item_grayed(cmd::edit_data));
    }
    EXPECT_TRUE(message_box_take_log().empty());
}

TEST_F(ChooserCommands, OperationsTheSchemeLacksKeepThoseOfTheSchemeBefore)
{
    // After 3 then 7, the thickness, regime and power operations are those installed before,
    // because scheme 7 does not replace them.
    choose(3);
    choose(7);
    EXPECT_EQ(current_model.thickness, ppr3_thickness);
    EXPECT_EQ(current_model.set_regime, ppr3_set_regime);
    EXPECT_EQ(current_model.power, ppr2_power);
    EXPECT_TRUE(item_grayed(10338));   // the windows that would call them are grayed

    // Choosing 2 in turn keeps the oscillation operations left by scheme 7 and puts in its own
    // temperature.
    choose(2);
    EXPECT_EQ(current_model.set_oscillation_point, ppr10_set_oscillation_point);
    EXPECT_EQ(current_model.oscillation_limits, ppr10_oscillation_limits);
    EXPECT_EQ(current_model.temperature, ppr2_temperature);

    // Scheme 12 clears the temperature operation to null rather than keeping scheme 2's, and
    // scheme 1 clears the pulse temperature the same way.
    choose(12);
    EXPECT_EQ(current_model.width_range, rom1_width_range);
    EXPECT_EQ(current_model.temperature, nullptr);
    choose(1);
    EXPECT_EQ(current_model.pulse_temperature, nullptr);
    EXPECT_EQ(installed_scheme(), 1);
}

TEST_F(ChooserCommands, OnlyAClickOnAPictureEndsTheChooser)
{
    bool open_after_keys = false;
    // Escape, Enter and the title-bar close all leave the chooser open; only the click on a cell
    // ends it.
    push_dialog_hook([&](Window* dlg, const std::string&) {
        dialog_press_escape(dlg);
        dialog_press_enter(dlg);
        dialog_close(dlg);
        open_after_keys = dialog_is_open(dlg);
        dialog_click(dlg, ctl::model_chooser::scheme_3);
        EXPECT_FALSE(dialog_is_open(dlg));
    });
    // Answers the data dialog of scheme 3 that follows the click.
    push_dialog_hook([](Window* dlg, const std::string&) { dialog_click(dlg, ctl::ppr3_data::cancel); });
    run_menu_command(cmd::heat_source_model);
    EXPECT_TRUE(open_after_keys);
    EXPECT_EQ(installed_scheme(), 3);
    // Both hooks were used, so the chooser closed after the click and scheme 3's dialog opened.
    EXPECT_EQ(pending_dialog_hooks(), 0u);
}

TEST_F(ChooserCommands, EditDataOpensTheDialogOfTheInstalledScheme)
{
    for (int scheme = 1; scheme <= 14; ++scheme) {
        // Installs directly, without the chooser, so Edit data alone decides which dialog opens.
        ASSERT_TRUE(install_scheme(scheme));
        std::string opened;
        push_dialog_hook([&](Window* dlg, const std::string& name) {
            opened = name;
            dialog_click(dlg, find_data_dialog(scheme)->cancel);
        });
        run_menu_command(cmd::edit_data);
        EXPECT_EQ(upper(opened), upper(std::string(find_data_dialog(scheme)->stem) + "_E")) << scheme;
        // Cancel leaves the last dialog marked as not accepted.
        EXPECT_EQ(last_dialog.dialog_accepted, 0);
    }
}

TEST_F(ChooserCommands, ReturningToASchemeFindsTheValuesLastEntered)
{
    push_dialog_hook([](Window* dlg, const std::string&) { dialog_click(dlg, ctl::model_chooser::scheme_1); });
    push_dialog_hook([](Window* dlg, const std::string&) {
        dialog_type_text(dlg, ctl::ppr1_data::lambda, "0.5");
        dialog_type_text(dlg, ctl::ppr1_data::q, "4500.125");
        dialog_click(dlg, ctl::ppr1_data::ok);
    });
    run_menu_command(cmd::heat_source_model);
    EXPECT_EQ(last_dialog.dialog_accepted, 1);
    EXPECT_DOUBLE_EQ(scheme_state.ppr1.parameters.lambda, 0.5);
    EXPECT_DOUBLE_EQ(scheme_state.ppr1.parameters.q, 4500.125);

    // Installing another scheme leaves scheme 1's block as it was.
    choose(2);
    EXPECT_DOUBLE_EQ(scheme_state.ppr1.parameters.lambda, 0.5);

    // back to scheme 1: its dialog shows the texts whole, and Cancel keeps the block
    std::string lambda, q;
    push_dialog_hook([](Window* dlg, const std::string&) { dialog_click(dlg, ctl::model_chooser::scheme_1); });
    push_dialog_hook([&](Window* dlg, const std::string&) {
        lambda = get_item_text(dlg, ctl::ppr1_data::lambda);
        q = get_item_text(dlg, ctl::ppr1_data::q);
        dialog_click(dlg, ctl::ppr1_data::cancel);
    });
    run_menu_command(cmd::heat_source_model);
    EXPECT_EQ(lambda, "0.5");
    EXPECT_EQ(q, "4500.125");
    EXPECT_EQ(last_dialog.dialog_accepted, 0);
    // Cancel on the return visit keeps the block accepted before.
    EXPECT_DOUBLE_EQ(scheme_state.ppr1.parameters.q, 4500.125);
}

TEST_F(ChooserCommands, TheChooserAndDialogsFollowTheLanguage)
{
    // The language is taken at start, so the program is restarted in Russian; TearDown stops this
    // second run.
    stop_program();
    start_program("RUS");
    const std::vector<std::string> opened = choose(14, false);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], "MODUL_RU");
    EXPECT_EQ(upper(opened[1]), "COMPDATA_RU");
}

TEST_F(ChooserCommands, ASchemeThisBuildLacksIsReportedAndNothingChanges)
{
    ASSERT_TRUE(install_scheme(3));
    // The log is taken after choosing 3 so that the size check below counts only the message for
    // scheme 15.
    choose_scheme(3);
    message_box_take_log();
    // There are fourteen schemes; choosing 15 returns false, reports one message naming 15, and
    // leaves scheme 3 and its menu (YZ on) in place.
    EXPECT_FALSE(choose_scheme(15));
    const std::vector<MessageBoxRecord> log = message_box_take_log();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].text.find("15"), std::string::npos) << log[0].text;
    EXPECT_EQ(installed_scheme(), 3);
    EXPECT_FALSE(item_grayed(cmd::isotherm_yz));
}
