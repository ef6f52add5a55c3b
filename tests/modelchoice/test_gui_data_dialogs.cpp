// The fourteen data dialogs as the user meets them: the texts they open with,
// what OK hands the scheme, Cancel, and the texts they refuse.
#include "control_ids.h"
#include "dialog.h"
#include "dialog_driver.h"
#include "fonts.h"
#include "frame_globals.h"
#include "heatsource.h"
#include "lang.h"
#include "modelchoice.h"
#include "msgbox.h"
#include "program_state.h"
#include "scheme_start_records.h"
#include "scheme_views.h"
#include "window.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// What the scheme's set_data received, last call.
std::optional<SchemeData> received;
int set_data_calls = 0;

// Installed as current_model.set_data by open(); each call overwrites `received` with the record
// just handed over, so only the last accepted record remains, while set_data_calls counts every
// call.
void record_set_data(const SchemeData& data)
{
    received = data;
    ++set_data_calls;
}

class DataDialogs : public ::testing::Test {
protected:
    // Every test starts with fresh program state, no recorded record and a zero count, so a dialog
    // accepted in an earlier test cannot be mistaken for one accepted here.
    void SetUp() override
    {
        set_dialog_test_mode(true);
        reset_program_state();
        received.reset();
        set_data_calls = 0;
    }
    void TearDown() override
    {
        // Takes the message-box log, emptying it, so messages left by a test do not reach the next
        // test's checks that the log is empty or holds exactly one entry.
        message_box_take_log();
        set_dialog_test_mode(false);
    }

    // Installs the scheme with a recording set_data and opens its dialog; the
    // hook acts as the user.
    const DataDialog& open(int scheme, DialogHook hook)
    {
        // The dialog table entry is looked up after installing, and the recorder is put in after
        // installing, so it is the set_data in place when the dialog is accepted.
        EXPECT_TRUE(install_scheme(scheme));
        const DataDialog* d = find_data_dialog(scheme);
        current_model.set_data = record_set_data;
        push_dialog_hook(std::move(hook));
        show_scheme_data_dialog(scheme);
        // Zero pending hooks shows the dialog opened and used the hook; a hook left over would
        // instead act on whatever dialog opened next.
        EXPECT_EQ(pending_dialog_hooks(), 0u);
        return *d;
    }
};

// The record each dialog hands its scheme when it is accepted as it opens.
struct Defaults {
    int scheme;
    SchemeData values;
};

// One entry per scheme 1 to 14; schemes 11, 12 and 13 share one start record, and the record names
// are used as they stand rather than by the scheme numbers.
const std::vector<Defaults> defaults{
    {1, ppr1_dialog_start},   {2, ppr2_dialog_start},   {3, ppr3_dialog_start},   {4, ppr4_dialog_start},
    {5, ppr5_dialog_start},   {6, ppr9_dialog_start},   {7, ppr10_dialog_start},  {8, ppr11_dialog_start},
    {9, ppr14_dialog_start},  {10, ppr15_dialog_start}, {11, pulse_dialog_start}, {12, pulse_dialog_start},
    {13, pulse_dialog_start}, {14, comp_dialog_start},
};

}   // namespace

TEST_F(DataDialogs, OkAsOpenedHandsTheDefaultsInTheSchemesOrder)
{
    for (const Defaults& expected : defaults) {
        SCOPED_TRACE(expected.scheme);
        // Resetting per scheme clears the accepted flag and any texts kept from the scheme before,
        // so each dialog opens with its start texts.
        reset_program_state();   // no dialog accepted yet
        set_data_calls = 0;
        // Enter takes the default button, accepting the dialog with every text as it opened.
        open(expected.scheme, [](Window* dlg, const std::string&) { dialog_press_enter(dlg); });
        EXPECT_EQ(set_data_calls, 1);
        // The optional is compared with the whole record, so every member and the record's type
        // must match the start record.
        EXPECT_EQ(received, expected.values);
        EXPECT_EQ(last_dialog.dialog_accepted, 1);
    }
    EXPECT_TRUE(message_box_take_log().empty());
}

TEST_F(DataDialogs, EachEditReachesItsPlaceInTheValues)
{
    // Type a value of its own into every edit, counting down from the last
    // (so that the pulse time stays below the cycle time before it), each
    // within every field's range (0.511, 0.512, ...); the layered body's two
    // swapped rows must still arrive in value order.
    auto own = [](std::size_t n, std::size_t i) { return "0.5" + std::to_string(10 + n - i); };
    // With n fields, field i gets "0.5" followed by 10+n-i: for eight fields, i=0 gives "0.518"
    // and i=7 gives "0.511", so every field gets a value no other field has.
    for (int scheme : {2, 5, 11, 14}) {
        SCOPED_TRACE(scheme);
        // The hook looks the dialog up itself because `d` is only returned once
        // show_scheme_data_dialog has finished.
        const DataDialog& d = open(scheme, [scheme, own](Window* dlg, const std::string&) {
            const DataDialog* dd = find_data_dialog(scheme);
            for (std::size_t i = 0; i < dd->values.size(); ++i)
                dialog_type_text(dlg, dd->values[i].edit, own(dd->values.size(), i));
            dialog_click(dlg, dd->ok);
        });
        ASSERT_TRUE(received.has_value());
        for (std::size_t i = 0; i < d.values.size(); ++i)
            EXPECT_EQ(member_value(*received, d.values[i].member), std::stod(own(d.values.size(), i))) << i;
        // Scheme 2 has eight fields: i=5 gives 10+8-5=13, "0.513", and i=6 gives "0.512", which
        // arrive in the thickness and resistance members.
        if (scheme == 2) {
            // The sixth edit, the layer's thickness, and the seventh, the
            // resistance between the layers.
            EXPECT_EQ(std::get<Ppr2Data>(*received).layer_thickness, 0.513);
            EXPECT_EQ(std::get<Ppr2Data>(*received).layer_resistance, 0.512);
        }
    }
    const DataDialog& layered = *find_data_dialog(2);
    const DataValue& layer =
        layered.values[static_cast<std::size_t>(data_field_of(layered, &Ppr2Data::layer_thickness))];
    const DataValue& resistance =
        layered.values[static_cast<std::size_t>(data_field_of(layered, &Ppr2Data::layer_resistance))];
    // The thickness is the earlier field but sits on row 7, and the resistance on row 6: the value
    // order and the on-screen row order differ for these two.
    EXPECT_EQ(layer.edit, ctl::ppr2_data::delta_layer);
    EXPECT_EQ(layer.row, 7);
    EXPECT_EQ(resistance.edit, ctl::ppr2_data::r_t);
    EXPECT_EQ(resistance.row, 6);
}

TEST_F(DataDialogs, TextsAreKeptWholeAndReopenAsAccepted)
{
    open(1, [](Window* dlg, const std::string&) {
        dialog_type_text(dlg, ctl::ppr1_data::q, "4500.125");
        // The spaces around -40 are accepted as a value of -40 and, as the last check shows, kept
        // in the stored text.
        dialog_type_text(dlg, ctl::ppr1_data::t0, " -40 ");
        dialog_click(dlg, ctl::ppr1_data::ok);
    });
    ASSERT_TRUE(received.has_value());
    EXPECT_EQ(std::get<Ppr1Data>(*received).power, 4500.125);
    EXPECT_EQ(std::get<Ppr1Data>(*received).initial_temperature, -40);
    std::string q;
    // Reopening and cancelling reads back the kept texts without changing them.
    open(1, [&](Window* dlg, const std::string&) {
        q = get_item_text(dlg, ctl::ppr1_data::q);
        dialog_click(dlg, ctl::ppr1_data::cancel);
    });
    EXPECT_EQ(q, "4500.125");
    // The fourth stored text is the one typed, spaces included, not a text rebuilt from the
    // number.
    EXPECT_EQ(data_dialog_texts(1)[3], " -40 ");
}

TEST_F(DataDialogs, CancelAndClosingChangeNothing)
{
    for (bool by_title_bar : {false, true}) {
        SCOPED_TRACE(by_title_bar);
        // A dialog accepted before, as it opened.
        open(4, [](Window* dlg, const std::string&) { dialog_press_enter(dlg); });
        // Confirms the flag was set, so that 0 afterwards shows Cancel or closing clears it.
        ASSERT_EQ(last_dialog.dialog_accepted, 1);
        // Only the second opening should count; it must not call set_data at all.
        set_data_calls = 0;
        open(4, [by_title_bar](Window* dlg, const std::string&) {
            dialog_type_text(dlg, ctl::ppr4_data::lambda, "9.9");
            if (by_title_bar)
                dialog_close(dlg);
            else
                dialog_click(dlg, ctl::ppr4_data::cancel);
            EXPECT_FALSE(dialog_is_open(dlg));
        });
        EXPECT_EQ(set_data_calls, 0);
        EXPECT_EQ(last_dialog.dialog_accepted, 0);
        // "0.3" is the first text as the first opening accepted it; the "9.9" typed before leaving
        // is dropped.
        EXPECT_EQ(data_dialog_texts(4)[0], "0.3");
    }
}

TEST_F(DataDialogs, EscapeLeavesTheDialogOpen)
{
    bool open_after_escape = false;
    open(9, [&](Window* dlg, const std::string&) {
        dialog_press_escape(dlg);
        // Escape is not taken as Cancel here; Cancel then closes the dialog so the test does not
        // hang on it.
        open_after_escape = dialog_is_open(dlg);
        dialog_click(dlg, ctl::ppr14_data::cancel);
    });
    EXPECT_TRUE(open_after_escape);
    EXPECT_EQ(set_data_calls, 0);
}

TEST_F(DataDialogs, RefusedTextNamesTheFieldAndTheDialogStaysOpenWithIt)
{
    struct Case {
        int scheme;
        SchemeDataMember member;
        const char* text;
        const char* named;   // part of the message
    };
    // Refusals by range (zero, negative), by form (comma, trailing letters, empty) and a
    // non-number ("nan"), each with part of the field's name expected in the message.
    const Case cases[] = {
        {1, &Ppr1Data::speed, "0", "v, welding speed"},
        {1, &Ppr1Data::conductivity, "1,5", "λ, thermal conductivity"},
        {3, &Ppr3Data::layer_thickness, "0", "δc, layer thickness"},
        {5, &Ppr5Data::thickness_2, "-2", "δ2, thickness of plate 2"},
        {6, &Ppr9Data::strip_width, "12abc", "d, width of the heating zone"},
        {12, &PulseData::cycle_time, "", "t0, cycle time"},
        {14, &CompData::density_1, "nan", "γ1, density of phase 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        set_data_calls = 0;
        std::string shown;
        bool still_open = false;
        open(c.scheme, [&](Window* dlg, const std::string&) {
            const DataDialog* d = find_data_dialog(c.scheme);
            // data_field_of gives the field index of the member; its edit control id is what the
            // text is typed into.
            const int edit = d->values[static_cast<std::size_t>(data_field_of(*d, c.member))].edit;
            dialog_type_text(dlg, edit, c.text);
            dialog_click(dlg, d->ok);
            still_open = dialog_is_open(dlg);
            shown = get_item_text(dlg, edit);
            // mended, it is taken
            dialog_type_text(dlg, edit, "1.25");
            dialog_click(dlg, d->ok);
        });
        const std::vector<MessageBoxRecord> log = message_box_take_log();
        // Exactly one message: the second, valid OK adds none.
        ASSERT_EQ(log.size(), 1u);
        EXPECT_NE(log[0].text.find(c.named), std::string::npos) << log[0].text;
        EXPECT_EQ(log[0].caption, "  Attention!");
        EXPECT_TRUE(still_open);
        EXPECT_EQ(shown, c.text);
        EXPECT_EQ(set_data_calls, 1);
        ASSERT_TRUE(received.has_value());
        EXPECT_EQ(member_value(*received, c.member), 1.25);
    }
}

// A pulse longer than its cycle is refused; the dialog stays open with the
// texts, and a pulse that fits is taken.
TEST_F(DataDialogs, PulseLongerThanItsCycleKeepsTheDialogOpen)
{
    bool still_open = false;
    std::string shown;
    open(13, [&](Window* dlg, const std::string&) {
        // Per the opening texts the cycle is 0.2 s, so a 0.3 s pulse is refused and 0.15 s fits.
        dialog_type_text(dlg, ctl::rom3_data::t_pulse, "0.3");   // tp, the cycle is 0.2 s
        dialog_click(dlg, ctl::rom3_data::ok);
        still_open = dialog_is_open(dlg);
        shown = get_item_text(dlg, ctl::rom3_data::t_pulse);
        dialog_type_text(dlg, ctl::rom3_data::t_pulse, "0.15");
        dialog_click(dlg, ctl::rom3_data::ok);
    });
    const std::vector<MessageBoxRecord> log = message_box_take_log();
    ASSERT_EQ(log.size(), 1u);
    // The cross-field message quotes both field names, as the text shown next to this check spells
    // out.
    EXPECT_NE(log[0].text.find("\"tp, pulse time\""), std::string::npos) << log[0].text;
    EXPECT_NE(log[0].text.find("\"t0, cycle time\""), std::string::npos) << log[0].text;
    EXPECT_TRUE(still_open);
    EXPECT_EQ(shown, "0.3");
    EXPECT_EQ(set_data_calls, 1);
    ASSERT_TRUE(received.has_value());
    EXPECT_EQ(std::get<PulseData>(*received).pulse_time, 0.15);
}

TEST_F(DataDialogs, ThePulsedDialogsKeepTheirOwnTexts)
{
    // Schemes 11 to 13 share a start record but not their texts: 7000 accepted in scheme 11 leaves
    // 12 and 13 opening with "5000.".
    open(11, [](Window* dlg, const std::string&) {
        dialog_type_text(dlg, ctl::rom1_data::q1, "7000");
        dialog_click(dlg, ctl::rom1_data::ok);
    });
    std::string q1_12, q1_13;
    open(12, [&](Window* dlg, const std::string&) {
        q1_12 = get_item_text(dlg, ctl::rom2_data::q1);
        dialog_click(dlg, ctl::rom2_data::cancel);
    });
    open(13, [&](Window* dlg, const std::string&) {
        q1_13 = get_item_text(dlg, ctl::rom3_data::q1);
        dialog_click(dlg, ctl::rom3_data::cancel);
    });
    EXPECT_EQ(data_dialog_texts(11)[0], "7000");
    // The start text is shown exactly as given, trailing point included.
    EXPECT_EQ(q1_12, "5000.");
    EXPECT_EQ(q1_13, "5000.");
}

TEST_F(DataDialogs, RussianTemplatesOpenInRussian)
{
    // The language is set before opening, so the template chosen carries the Russian suffix; the
    // hook receives that template name.
    set_language(Language::russian);
    std::string opened;
    open(8, [&](Window* dlg, const std::string& name) {
        opened = name;
        dialog_click(dlg, ctl::ppr11_data::cancel);
    });
    EXPECT_EQ(opened, "PPR11DATA_RU");
    // The fixture does not restore the language, so the test sets English back for the tests after
    // it.
    set_language(Language::english);
}
