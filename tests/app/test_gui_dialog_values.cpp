// Every value a user types is judged by one table, in every dialog: the data
// of real processes and materials are taken as typed; a value no computation
// can use is refused with a message that names the field as its dialog does,
// with its range and unit in plain numbers and the window's language, and the
// dialog stays open with the value to mend.
#include "chemistry_dialogs.h"
#include "frame_test_support.h"
#include "modelchoice.h"
#include "parameter_dialogs.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Each test starts from reset program state with dialogs in test mode. SetUp drains the
// message-box log, so a later check for an empty log sees only boxes raised by this test.
class DialogValues : public ::testing::Test {
protected:
    void SetUp() override
    {
        set_dialog_test_mode(true);
        reset_program_state();
        message_box_take_log();
    }
    void TearDown() override
    {
        message_box_take_log();
        // Rows of the refusal table switch the language. Going back to English keeps the English
        // messages expected by later tests valid.
        set_language(Language::english);
    }
};

// What the data dialog handed its scheme at OK.
SchemeData handed;
// Reset before each dialog, so the check for exactly one hand-over belongs to that dialog alone.
int handed_count = 0;

// Installed as current_model.set_data. It copies the record the dialog hands over, so the values
// can still be compared after the dialog has closed.
void record_values(const SchemeData& data)
{
    handed = data;
    ++handed_count;
}

// One process: the values typed into its scheme's data dialog, by the
// member of the scheme's record each fills.
struct Process {
    // Label given to SCOPED_TRACE, so a failing row can be told apart.
    const char* what;
    // Passed to install_scheme, find_data_dialog and show_scheme_data_dialog alike.
    int scheme;
    // Each text is typed into the edit of its member and later parsed with std::stod for the
    // expected value, so it must be a number stod accepts.
    std::vector<std::pair<SchemeDataMember, const char*>> typed;
};

// Every row is typed into its scheme's data dialog and confirmed with OK. Each member must come
// back equal to std::stod of its text, for example "5e-5" as the very double 5e-5.
const Process processes[] = {
    {"a laser or electron-beam focus of 0.1 mm (k = 3/r²)", 10, {{&Ppr15Data::concentration, "1.2e5"}}},
    {"a laser focus of 35 µm", 10, {{&Ppr15Data::concentration, "1e6"}}},
    {"an electron-beam keyhole about 32 cm deep (f = 3/depth²)", 9, {{&Ppr14Data::concentration, "0.003"}}},
    {"an electron-beam keyhole about 25 cm deep", 9, {{&Ppr14Data::concentration, "0.005"}}},
    {"pulsed arc at 20 kHz",
     11,
     {{&PulseData::cycle_time, "5e-5"}, {&PulseData::pulse_time, "2.5e-5"}, {&PulseData::time_in_cycle, "1e-5"}}},
    {"pulsed laser at 100 kHz",
     12,
     {{&PulseData::cycle_time, "1e-5"}, {&PulseData::pulse_time, "2e-6"}, {&PulseData::time_in_cycle, "0"}}},
    {"laser welding of thin sheet at 150 cm/s", 2, {{&Ppr2Data::speed, "150"}, {&Ppr2Data::power, "3000"}}},
    {"remote laser welding at 300 cm/s", 2, {{&Ppr2Data::speed, "300"}, {&Ppr2Data::power, "3000"}}},
    {"a scanner's wobble of 1 mm at 3 kHz (1200 cm/s across)",
     7,
     {{&Ppr10Data::amplitude, "0.1"}, {&Ppr10Data::cross_speed, "1200"}}},
    {"a battery tab's foil of 6 µm, laser-welded", 1, {{&Ppr1Data::thickness, "0.0006"}}},
    {"electroslag welding of a 30 cm plate",
     3,
     {{&Ppr3Data::speed, "0.02"}, {&Ppr3Data::thickness, "30"}, {&Ppr3Data::power, "60000"}}},
    {"micro-plasma welding of a 0.1 mm foil with 50 W", 1, {{&Ppr1Data::thickness, "0.01"}, {&Ppr1Data::power, "50"}}},
    {"copper",
     2,
     {{&Ppr2Data::conductivity, "3.9"}, {&Ppr2Data::specific_heat, "0.385"}, {&Ppr2Data::density, "8.96"}}},
    {"titanium Ti-6Al-4V",
     1,
     {{&Ppr1Data::conductivity, "0.067"}, {&Ppr1Data::specific_heat, "0.56"}, {&Ppr1Data::density, "4.43"}}},
    {"copper beside aluminium",
     5,
     {{&Ppr5Data::conductivity_1, "3.9"},
      {&Ppr5Data::conductivity_2, "2.37"},
      {&Ppr5Data::specific_heat_1, "0.385"},
      {&Ppr5Data::specific_heat_2, "0.9"},
      {&Ppr5Data::density_1, "8.96"},
      {&Ppr5Data::density_2, "2.7"}}},
    {"a carbon-fibre composite with a polymer phase",
     14,
     {{&CompData::conductivity_2, "0.002"}, {&CompData::specific_heat_2, "1.2"}, {&CompData::density_2, "1.2"}}},
};

}   // namespace

TEST_F(DialogValues, RealProcessesAreTakenAsTyped)
{
    for (const Process& p : processes) {
        SCOPED_TRACE(p.what);
        // ASSERT ends the whole loop on failure, because the next line dereferences the dialog
        // found for this scheme.
        ASSERT_TRUE(install_scheme(p.scheme));
        // The hook uses d to map each member to its edit, through the index data_field_of gives
        // into d.values.
        const DataDialog& d = *find_data_dialog(p.scheme);
        // Set after the scheme is installed and before the dialog opens, so this dialog's OK
        // reaches record_values.
        current_model.set_data = record_values;
        handed_count = 0;
        // The hook runs while show_scheme_data_dialog is open, so its captures of p and d by
        // reference are still alive when it fires.
        push_dialog_hook([&](Window* dlg, const std::string&) {
            for (const auto& [member, text] : p.typed)
                dialog_type_text(dlg, d.values[static_cast<std::size_t>(data_field_of(d, member))].edit, text);
            dialog_click(dlg, d.ok);
        });
        show_scheme_data_dialog(p.scheme);
        // An empty log means none of the typed values was refused.
        EXPECT_TRUE(message_box_take_log().empty());
        ASSERT_EQ(handed_count, 1);
        // Exact equality: the dialog must hand on the same double that std::stod makes of the
        // text, with no rounding.
        for (const auto& [member, text] : p.typed) EXPECT_EQ(member_value(handed, member), std::stod(text)) << text;
        // A value of 1 shows the dialog was closed by its OK.
        EXPECT_EQ(last_dialog.dialog_accepted, 1);
    }
}

namespace {

// A dialog, the edit typed into and how the dialog is left once the message
// has been seen (Cancel, or a value it takes and OK where it has no Cancel).
struct Refusal {
    // Rows may share this label and differ in edit, text or language.
    const char* dialog;
    // Opens the dialog; the pushed hook runs inside this call.
    std::function<void()> open;
    int edit;
    const char* text;
    // Button pressed to make the dialog check the typed text.
    int ok;
    // Ends the dialog once the refusal has been recorded, so open() can return.
    std::function<void(Window*)> leave;
    Language language;
    // The full expected text of the single message box, compared exactly.
    const char* message;
};

// Used where the dialog has a Cancel button to leave by.
std::function<void(Window*)> press(int id)
{
    return [id](Window* dlg) { dialog_click(dlg, id); };
}

// For dialogs left only with OK: types a value the dialog takes, then presses OK. The edit and the
// text are captured by value.
std::function<void(Window*)> mend(int edit, const char* text)
{
    return [edit, text](Window* dlg) {
        dialog_type_text(dlg, edit, text);
        dialog_click(dlg, id_ok);
    };
}

// Installs the scheme first, so the data dialog shown is that scheme's. The install result is not
// checked here.
std::function<void()> data_dialog(int scheme)
{
    return [scheme] {
        install_scheme(scheme);
        show_scheme_data_dialog(scheme);
    };
}

// Opens the given dialog with scheme 2 installed.
std::function<void()> with_scheme_2(void (*show)())
{
    return [show] {
        install_scheme(2);
        show();
    };
}

// Each row types one value outside its range, for example "-300" below -273.15 °C, "2e6" above
// 1000000 W, or "1.5" above a fraction of 1. "1e308" is a finite double far beyond every range.
// Rows repeated in another language check the same range in that language's words.
const Refusal refusals[] = {
    {"scheme 10's data", data_dialog(10), ctl::ppr15_data::k, "1e308", ctl::ppr15_data::ok,
     press(ctl::ppr15_data::cancel), Language::english,
     "The value of \"k, concentration coefficient\" must lie between 0.0001 and 100000000 1/cm²."},
    {"scheme 1's data", data_dialog(1), ctl::ppr1_data::t0, "-300", ctl::ppr1_data::ok, press(ctl::ppr1_data::cancel),
     Language::english, "The value of \"T0, initial temperature\" must lie between -273.15 and 100000 °C."},
    {"scheme 1's data", data_dialog(1), ctl::ppr1_data::q, "2e6", ctl::ppr1_data::ok, press(ctl::ppr1_data::cancel),
     Language::english, "The value of \"q, power\" must lie between 0 and 1000000 W."},
    {"scheme 14's data", data_dialog(14), ctl::comp_data::kappa_phase1, "1.5", ctl::comp_data::ok,
     press(ctl::comp_data::cancel), Language::german,
     "Der Wert \"κ1, Volumenanteil der Phase 1\" muss zwischen 0 und 1 liegen."},
    {"the thermal-cycle point", with_scheme_2(show_termocyclys_dialog), ctl::thermal_cycle::y, "1e308",
     ctl::thermal_cycle::ok, press(ctl::thermal_cycle::cancel), Language::english,
     "The value of \"y, cm\" must lie between -10000 and 10000 cm."},
    {"the isotherms", with_scheme_2(show_isotermes_dialog), ctl::isotherms::isoline_1, "1e308", ctl::isotherms::ok,
     press(ctl::isotherms::cancel), Language::english,
     "The value of \"Isoline 1, °C\" must lie between -273.15 and 100000 °C."},
    {"the energy sweep", show_seyffarthpogonenergy_dialog, ctl::energy::p_max, "1e308", ctl::point_range::ok,
     press(ctl::point_range::cancel), Language::english,
     "The value of \"P max, W\" must be greater than 0 and not greater than 1000000 W."},
    {"the energy sweep", show_seyffarthpogonenergy_dialog, ctl::energy::p_max, "1e308", ctl::point_range::ok,
     press(ctl::point_range::cancel), Language::russian,
     "Значение \"P max, Вт\" должно быть больше 0 и не больше 1000000 Вт."},
    {"the thickness sweep", show_thickness_dialog, ctl::thickness::max, "1e308", ctl::point_range::ok,
     press(ctl::point_range::cancel), Language::english,
     "The value of \"max thickness, cm\" must lie between 0.0001 and 10000 cm."},
    {"the preheat sweep", show_preheat_dialog, ctl::preheat::min, "-1e308", ctl::point_range::ok,
     press(ctl::point_range::cancel), Language::english,
     "The value of \"min preheat temperature, °C\" must lie between -273.15 and 100000 °C."},
    {"the preheat sweep", show_preheat_dialog, ctl::preheat::max, "1e308", ctl::point_range::ok,
     press(ctl::point_range::cancel), Language::french,
     "La valeur \"température de préchauffage max, °C\" doit être comprise entre -273.15 et 100000 °C."},
    {"the Kasatkin composition", show_chemistry_dialog, ctl::kasatkin_chemistry::c, "150", id_ok,
     mend(ctl::kasatkin_chemistry::c, "0.2"), Language::english, "The value of \"C %\" must lie between 0 and 100 %."},
    {"the Kasatkin composition", show_chemistry_dialog, ctl::kasatkin_chemistry::c, "1e308", id_ok,
     mend(ctl::kasatkin_chemistry::c, "0.2"), Language::ukrainian,
     "Значення \"C %\" має лежати в межах від 0 до 100 %."},
    {"the Ion composition", show_chemistryion_dialog, ctl::ion_chemistry::c, "1e308", id_ok,
     mend(ctl::ion_chemistry::c, "0.1"), Language::english, "The value of \"C %\" must lie between 0 and 100 %."},
};

}   // namespace

TEST_F(DialogValues, ValuesNoComputationCanUseAreRefusedWhileTheDialogIsOpen)
{
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(std::string(r.dialog) + ": " + r.text);
        // Set before the dialog opens, so both the dialog and its message use this language.
        set_language(r.language);
        // These are filled inside the hook, because the dialog is gone once open() returns.
        bool open_after_ok = false;
        std::string shown;
        std::vector<MessageBoxRecord> boxes;
        push_dialog_hook([&](Window* dlg, const std::string&) {
            dialog_type_text(dlg, r.edit, r.text);
            dialog_click(dlg, r.ok);
            // Sampled right after OK: a refusal must leave the dialog open.
            open_after_ok = dialog_is_open(dlg);
            // The edit must still hold the typed text, neither cleared nor clamped.
            shown = get_item_text(dlg, r.edit);
            // The log is taken before leave runs, so only the refusal's box is counted here.
            boxes = message_box_take_log();
            r.leave(dlg);
        });
        r.open();
        // Zero pending hooks shows the dialog did open and used its hook.
        EXPECT_EQ(pending_dialog_hooks(), 0u);
        EXPECT_TRUE(open_after_ok);
        EXPECT_EQ(shown, r.text);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, r.message);
        EXPECT_EQ(boxes[0].caption, attention_caption());
        // Leaving must raise no further box; for a mend row, the mended value is taken silently.
        EXPECT_TRUE(message_box_take_log().empty());
    }
}

// A point or a section above the surface (z < 0) is handed on as typed: the
// computation takes the top face's field there. What is not a number is
// still refused.
TEST_F(DialogValues, ADepthAboveTheSurfaceIsHandedOn)
{
    // Each row names a dialog that takes a depth and a function that reads back the stored depth.
    // Every row runs an accepted pass and then a refused one.
    const struct {
        const char* dialog;
        std::function<void()> open;
        int edit;
        int ok;
        double (*depth)();   // what the dialog's record holds of the typed depth
    } cases[] = {
        {"the thermal cycle", with_scheme_2(show_termocyclys_dialog), ctl::thermal_cycle::z, ctl::thermal_cycle::ok,
         +[] { return termocyclys_point_record()->z; }},
        {"the cooling rate", with_scheme_2(show_velocity_dialog), ctl::velocity::z, ctl::velocity::ok,
         +[] { return velocity_point_record()->z; }},
        {"the isotherms in xy", with_scheme_2(+[] {
             // Picks the xy tracer before the dialog opens, so the xy isotherm dialog is the one
             // shown.
             choose_isotherm_section(trace_isotherm_xy);
             show_isotermes_dialog();
         }),
         ctl::isotherms::section, ctl::isotherms::ok, +[] { return isotherm_record()->section; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dialog);
        // First pass: a small negative depth is typed and confirmed with OK.
        push_dialog_hook([&](Window* dlg, const std::string&) {
            dialog_type_text(dlg, c.edit, "-0.1");
            dialog_click(dlg, c.ok);
        });
        c.open();
        EXPECT_TRUE(message_box_take_log().empty());
        EXPECT_EQ(last_dialog.dialog_accepted, 1);
        // The stored depth is exactly the typed -0.1; it is not clamped to the surface.
        EXPECT_DOUBLE_EQ(c.depth(), -0.1);

        bool open_after_ok = false;
        std::vector<MessageBoxRecord> boxes;
        push_dialog_hook([&](Window* dlg, const std::string&) {
            // The text is written as a number but overflows a double.
            dialog_type_text(dlg, c.edit, "-1e999");
            dialog_click(dlg, c.ok);
            open_after_ok = dialog_is_open(dlg);
            boxes = message_box_take_log();
            // These rows have no Cancel id, so the dialog is ended with 0 to let c.open() return
            // without accepting.
            end_dialog(dlg, 0);
        });
        c.open();
        EXPECT_TRUE(open_after_ok);
        ASSERT_EQ(boxes.size(), 1u);
        // A number beyond every double is a depth out of range.
        EXPECT_NE(boxes[0].text.find("must lie between -10000 and 10000 cm"), std::string::npos) << boxes[0].text;
    }
}
