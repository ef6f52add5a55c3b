// The digitizer's small dialogs and choosers: texts kept between openings,
// numbers read whole (a label cut to its slot), and the choosers' memory.
#include "control_ids.h"
#include "dialog.h"
#include "dialog_driver.h"
#include "digitizer_dialog.h"
#include "digitizer_inputs.h"
#include "digitizer_state.h"
#include "frame_globals.h"
#include "lang.h"
#include "msgbox.h"
#include "program_state.h"

#include <gtest/gtest.h>

class DigitizerInputs : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Dialogs keep their texts between openings, so every test starts from a reset state;
        // otherwise values typed in one test would reopen in the next.
        set_dialog_test_mode(true);
        reset_program_state();
    }
};

TEST_F(DigitizerInputs, HardnessOkReadsTheNumberAndWithoutHvIsMinusOne)
{
    // A hook pushed before a dialog is shown gets that dialog's window and name; its clicks end
    // the dialog before the show call returns.
    push_dialog_hook([](Window* d, const std::string& n) {
        EXPECT_EQ(n, "VICKERSHARDNESS_E");
        // After a reset the hardness edit opens with "5", and OK turns that text into the number
        // 5.
        EXPECT_EQ(get_item_text(d, ctl::vickers_hardness::hardness), "5");
        dialog_click(d, ctl::vickers_hardness::ok);
    });
    show_vickershardness_dialog();
    EXPECT_DOUBLE_EQ(digitizer.curve_hardness, 5);
    EXPECT_EQ(last_dialog.dialog_accepted, 1);
    push_dialog_hook([](Window* d, const std::string&) {
        dialog_type_text(d, ctl::vickers_hardness::hardness, "312.75");   // the number comes from the whole text
        dialog_click(d, ctl::vickers_hardness::ok);
    });
    show_vickershardness_dialog();
    EXPECT_DOUBLE_EQ(digitizer.curve_hardness, 312.75);
    EXPECT_EQ(digitizer.vickershardness_text, "312.75");   // kept whole: it reopens as the value used
    push_dialog_hook([](Window* d, const std::string&) {
        EXPECT_EQ(get_item_text(d, ctl::vickers_hardness::hardness), "312.75");
        // The without-hardness button ends the dialog with dialog_accepted 0 and sets the curve's
        // hardness to -1, while the kept text is left as it was.
        dialog_click(d, ctl::vickers_hardness::without_hardness);
    });
    show_vickershardness_dialog();
    EXPECT_DOUBLE_EQ(digitizer.curve_hardness, -1);
    EXPECT_EQ(last_dialog.dialog_accepted, 0);
}

// A number typed as a curve's hardness must be one (a curve without one
// has its own button): -5 or 1e308 is told, the dialog stays open with it,
// and the text is not kept.
TEST_F(DigitizerInputs, ACurveHardnessThatIsNoHardnessIsRefused)
{
    message_box_take_log();
    // -5 and 0 lie at or below the lower bound, 3001 lies just above 3000, and 1e308 is far above
    // it; each must be refused the same way.
    for (const char* typed : {"-5", "0", "1e308", "3001"}) {
        SCOPED_TRACE(typed);
        // Resetting inside the loop brings the kept text back to "5" each time, so a refused text
        // from an earlier case cannot pass the check below.
        reset_program_state();
        push_dialog_hook([typed](Window* d, const std::string&) {
            dialog_type_text(d, ctl::vickers_hardness::hardness, typed);
            dialog_click(d, ctl::vickers_hardness::ok);
            // A refused OK leaves the dialog open with the typed text; the without-hardness button
            // is then the way out so that the show call returns.
            EXPECT_TRUE(dialog_is_open(d));
            EXPECT_EQ(get_item_text(d, ctl::vickers_hardness::hardness), typed);
            dialog_click(d, ctl::vickers_hardness::without_hardness);
        });
        show_vickershardness_dialog();
        const auto log = message_box_take_log();
        // Exactly one message per refusal: a second one would mean the text was checked twice or
        // refused again on the way out.
        ASSERT_EQ(log.size(), 1u);
        EXPECT_NE(log[0].text.find("a hardness lies above 0 HV and at most 3000 HV"), std::string::npos) << log[0].text;
        EXPECT_NE(digitizer.vickershardness_text, typed);
    }
}

TEST_F(DigitizerInputs, LabelTextIsCutToFiveLettersAndKeptAfterCancel)
{
    push_dialog_hook([](Window* d, const std::string& n) {
        EXPECT_EQ(n, "TXT_E");
        // After a reset the label edit opens with five blanks, the full width of a label.
        EXPECT_EQ(get_item_text(d, ctl::label::text), "     ");
        // "Бейнит" has six Cyrillic letters, twelve bytes in UTF-8; cutting at five letters gives
        // "Бейни" (ten bytes), whereas a cut at five bytes would split a letter.
        dialog_type_text(d, ctl::label::text, "Бейнит");   // letters, not bytes: five of them stay
        dialog_click(d, ctl::label::ok);
    });
    show_txt_dialog();
    EXPECT_EQ(digitizer.label_text, "Бейни");
    push_dialog_hook([](Window* d, const std::string&) {
        EXPECT_EQ(get_item_text(d, ctl::label::text), "Бейни");
        dialog_type_text(d, ctl::label::text, "Bainite");
        dialog_click(d, ctl::label::ok);
    });
    show_txt_dialog();
    EXPECT_EQ(digitizer.label_text, "Baini");
    push_dialog_hook([](Window* d, const std::string&) {
        EXPECT_EQ(get_item_text(d, ctl::label::text), "Baini");
        dialog_type_text(d, ctl::label::text, "X");
        // Cancel drops the typed "X", so the label reopens and stays "Baini", with dialog_accepted
        // 0.
        dialog_click(d, ctl::label::cancel);
    });
    show_txt_dialog();
    EXPECT_EQ(digitizer.label_text, "Baini");
    EXPECT_EQ(last_dialog.dialog_accepted, 0);
}

TEST_F(DigitizerInputs, AxisDialogReopensWithItsValuesAndLogTimeChecked)
{
    push_dialog_hook([](Window* d, const std::string&) {
        dialog_type_text(d, ctl::axes::x_left, "2");
        dialog_type_text(d, ctl::axes::x_right, "1000.25");
        dialog_type_text(d, ctl::axes::y_bottom, "10");
        // The boxes toggle: after a reset the time axis is logarithmic, so this click makes x_log
        // 0, and the value axis becomes logarithmic with y_log 1.
        dialog_click(d, ctl::axes::x_log);   // time axis no longer logarithmic
        dialog_click(d, ctl::axes::y_log);
        dialog_click(d, ctl::axes::build_axes);
    });
    show_axis_dialog();
    EXPECT_DOUBLE_EQ(digitizer.axis_values[0], 2);
    EXPECT_DOUBLE_EQ(digitizer.axis_values[1], 1000.25);
    EXPECT_EQ(digitizer.x_log, 0);
    EXPECT_EQ(digitizer.y_log, 1);
    push_dialog_hook([](Window* d, const std::string&) {
        EXPECT_EQ(get_item_text(d, ctl::axes::x_right), "1000.25");
        // The edits reopen with their kept texts, but the boxes reopen with the time axis checked
        // and the value axis unchecked, so building again sets x_log back to 1.
        EXPECT_TRUE(is_button_checked(d, ctl::axes::x_log));
        EXPECT_FALSE(is_button_checked(d, ctl::axes::y_log));
        // Closing the window is ignored; only the build button ends this dialog.
        dialog_close(d);   // no way out but the button
        EXPECT_TRUE(dialog_is_open(d));
        dialog_click(d, ctl::axes::build_axes);
    });
    show_axis_dialog();
    EXPECT_EQ(digitizer.x_log, 1);
    EXPECT_DOUBLE_EQ(digitizer.axis_values[1], 1000.25);
}

// A text that is not a whole number is refused with a message naming the
// field; the dialog stays open with the user's text and the old values stay.
// The label edit takes no more letters than a label keeps (five letters,
// Cyrillic ones too), and a label with blanks inside says how it is kept.
TEST_F(DigitizerInputs, LabelEditTakesFiveLettersAndTellsWhereBlanksGo)
{
    message_box_take_log();
    const struct {
        const char* typed;
        const char* shown;   // in the edit, as typed
        const char* kept;
        const char* told;   // empty: no message
    } cases[] = {
        {"Мартенсит", "Марте", "Марте", ""},
        {"Ferrit", "Ferri", "Ferri", ""},
        {"M s", "M s", "M s", "\"M_s\""},
        {" F  ", " F  ", " F  ", ""},
    };
    // There is no reset between cases, so each opening starts from the previous label and the
    // typed text replaces it.
    for (const auto& c : cases) {
        push_dialog_hook([&c](Window* d, const std::string&) {
            dialog_type_text(d, ctl::label::text, c.typed);
            EXPECT_EQ(get_item_text(d, ctl::label::text), c.shown) << c.typed;
            dialog_click(d, ctl::label::ok);
        });
        show_txt_dialog();
        EXPECT_EQ(digitizer.label_text, c.kept);
        const auto log = message_box_take_log();
        if (*c.told == 0) {
            EXPECT_TRUE(log.empty()) << c.typed;
        } else {
            ASSERT_EQ(log.size(), 1u) << c.typed;
            EXPECT_NE(log[0].text.find(c.told), std::string::npos) << log[0].text;
        }
    }
}

// Ends that cannot read a diagram's points keep the axis dialog open with
// a message, and the axes accepted before stay: never points read on other
// axes than the ones typed.
TEST_F(DigitizerInputs, AxisEndsThatCannotReadPointsAreRefused)
{
    message_box_take_log();
    struct Case {
        const char* ends[4];
        bool y_log;
        const char* told;
    };
    // The rows are: a zero left end on the logarithmic time axis, a left end above the right one
    // on each axis, and a logarithmic value axis whose bottom end is 0.
    const Case cases[] = {
        {{"0", "1000", "0", "1000"}, false, "above 0 s"},
        {{"1000", "1", "0", "1000"}, false, "right end"},
        {{"1", "1000", "900", "100"}, false, "right end"},
        {{"1", "1000", "0", "1000"}, true, "logarithmic value axis"},
    };
    for (const Case& c : cases) {
        push_dialog_hook([&c](Window* d, const std::string&) {
            const int edits[] = {ctl::axes::x_left, ctl::axes::x_right, ctl::axes::y_bottom, ctl::axes::y_top};
            for (int i = 0; i < 4; ++i) dialog_type_text(d, edits[i], c.ends[i]);
            // The value axis starts linear after the reset, so one click makes it logarithmic for
            // that case only.
            if (c.y_log) dialog_click(d, ctl::axes::y_log);
            dialog_click(d, ctl::axes::build_axes);
            EXPECT_TRUE(dialog_is_open(d)) << c.told;
            dialog_close(d);
        });
        show_axis_dialog();
        const auto log = message_box_take_log();
        ASSERT_EQ(log.size(), 1u) << c.told;
        EXPECT_NE(log[0].text.find(c.told), std::string::npos) << log[0].text;
        // After the reset the axes are 0, 400, 0 and 900; a refusal must leave them untouched, and
        // no case may switch the value axis to logarithmic.
        EXPECT_EQ(digitizer.axis_values, (std::array<double, 4>{0, 400, 0, 900})) << c.told;
        EXPECT_EQ(digitizer.y_log, 0);
    }
}

TEST_F(DigitizerInputs, NumbersThatAreNotNumbersAreRefusedAndTheDialogStaysOpen)
{
    message_box_take_log();
    struct Case {
        int edit;
        const char* text;
        const char* then;   // a usable end typed afterwards
    };
    // The refused texts are trailing letters, a decimal comma, an empty edit and "inf"; each is
    // followed by a usable end so that the second build goes through.
    for (const Case c : {Case{ctl::axes::x_right, "12abc", "7"}, Case{ctl::axes::y_bottom, "1,5", "5"},
                         Case{ctl::axes::y_top, "", "950"}, Case{ctl::axes::x_left, "inf", "2"}}) {
        push_dialog_hook([c](Window* d, const std::string&) {
            dialog_type_text(d, c.edit, c.text);
            dialog_click(d, ctl::axes::build_axes);
            EXPECT_TRUE(dialog_is_open(d)) << c.text;
            EXPECT_EQ(get_item_text(d, c.edit), c.text);
            // The left end must also be mended: after the reset it is 0, which the logarithmic
            // time axis refuses, and without this line the second build would add a second
            // message.
            dialog_type_text(d, ctl::axes::x_left, "1");
            dialog_type_text(d, c.edit, c.then);
            dialog_click(d, ctl::axes::build_axes);
        });
        show_axis_dialog();
        const auto log = message_box_take_log();
        ASSERT_EQ(log.size(), 1u) << c.text;
        // The message quotes the refused text, so it can be matched against the text that was
        // typed.
        EXPECT_NE(log[0].text.find(c.text), std::string::npos) << log[0].text;
    }
    // Only the first case types into the right end, and that text is kept across the later
    // openings, so its last accepted value is still 7.
    EXPECT_DOUBLE_EQ(digitizer.axis_values[1], 7);

    push_dialog_hook([](Window* d, const std::string&) {
        dialog_type_text(d, ctl::vickers_hardness::hardness, "2x0");
        dialog_click(d, ctl::vickers_hardness::ok);
        EXPECT_TRUE(dialog_is_open(d));
        dialog_click(d, ctl::vickers_hardness::without_hardness);
    });
    show_vickershardness_dialog();
    const auto log = message_box_take_log();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].text.find("HV"), std::string::npos);
    // The refused "2x0" is not kept, so the hardness text is still the "5" left by the fixture's
    // reset.
    EXPECT_EQ(digitizer.vickershardness_text, "5");
}

// The shares of a structure point must stand in a structure table: each
// from 0 to 100 %, ferrite, pearlite and bainite together 100 % at most
// (100.5 % taken as rounding), and its HV must be a hardness: above 0 and at
// most 3000 HV. Others are told in the window's language and nothing is
// kept; the dialog stays open to mend them.
TEST_F(DigitizerInputs, StructureSharesATableCannotHoldAreRefused)
{
    message_box_take_log();
    struct Row {
        const char* ferrite;
        const char* pearlite;
        const char* bainite;
        const char* hv;
        const char* told;   // nullptr: accepted
    };
    const char* const hardness_range = "a hardness lies above 0 HV and at most 3000 HV";
    // Ferrite 60.31, pearlite 20.1 and bainite 20.1 sum to 100.51, which is over the 100.5 allowed
    // for rounding; 60.3 + 20.1 + 20.1 = 100.5 is taken. The HV rows test both bounds: 0 is
    // refused, 0.5 and 3000 are taken.
    const Row rows[] = {
        {"150", "0", "0", "400", "Ferrite = 150 %: a share lies from 0 to 100 %."},
        {"-5", "20", "50", "400", "Ferrite = -5 %: a share lies from 0 to 100 %."},
        {"20", "101", "0", "400", "Pearlite = 101 %: a share lies from 0 to 100 %."},
        {"60", "20", "50", "400",
         "Ferrite, pearlite and bainite add up to 130 %: the shares of a point add up to 100 % at most, martensite "
         "being the rest."},
        {"60.31", "20.1", "20.1", "400", "add up to 100.51 %"},
        {"60.3", "20.1", "20.1", "400", nullptr},
        {"100", "0", "0", "400", nullptr},
        {"0", "0", "0", "-5",
         "HV = -5: a hardness lies above 0 HV and at most 3000 HV; no constituent of a steel, "
         "its carbides included, is harder."},
        {"0", "0", "0", "0", hardness_range},
        {"0", "0", "0", "1e308", "HV = 1e+308: a hardness lies above 0 HV"},
        {"0", "0", "0", "3001", "HV = 3001: a hardness lies above 0 HV"},
        {"0", "0", "0", "3000", nullptr},
        {"0", "0", "0", "0.5", nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.ferrite + std::string("/") + row.pearlite + "/" + row.bainite + "/" + row.hv);
        // Each row starts from reset texts, so a refused row can be compared with the defaults.
        reset_program_state();
        push_dialog_hook([&row](Window* d, const std::string&) {
            dialog_type_text(d, ctl::structure_point::ferrite, row.ferrite);
            dialog_type_text(d, ctl::structure_point::pearlite, row.pearlite);
            dialog_type_text(d, ctl::structure_point::bainite, row.bainite);
            dialog_type_text(d, ctl::structure_point::hardness, row.hv);
            dialog_click(d, ctl::structure_point::ok);
            // An accepted row has already been closed by OK, so there is nothing left to mend or
            // cancel.
            if (row.told == nullptr) return;
            EXPECT_TRUE(dialog_is_open(d));
            EXPECT_EQ(get_item_text(d, ctl::structure_point::ferrite), row.ferrite);   // there to be mended
            EXPECT_EQ(get_item_text(d, ctl::structure_point::hardness), row.hv);
            dialog_click(d, ctl::structure_point::cancel);
        });
        show_txt2_dialog();
        const auto log = message_box_take_log();
        if (row.told == nullptr) {
            EXPECT_TRUE(log.empty());
            EXPECT_EQ(last_dialog.dialog_accepted, 1);
            // The stored order is bainite, ferrite, pearlite, HV, so index 1 holds ferrite and
            // index 3 holds the hardness.
            EXPECT_EQ(digitizer.structure_texts[1], row.ferrite);
            EXPECT_EQ(digitizer.structure_texts[3], row.hv);
            continue;
        }
        ASSERT_EQ(log.size(), 1u);
        EXPECT_NE(log[0].text.find(row.told), std::string::npos) << log[0].text;
        EXPECT_EQ(last_dialog.dialog_accepted, 0);
        // Nothing kept: the dialog reopens with the texts accepted before.
        EXPECT_EQ(digitizer.structure_texts, (std::array<std::string, 4>{"00", "00", "00", "400"}));
        // The texts the dialog reopens with must match the stored ones, so a refused row leaves no
        // trace in either.
        EXPECT_EQ(digitizer.txt2_texts, digitizer.structure_texts);
    }

    // A hardness refused in every language, with the range.
    const std::pair<Language, const char*> hardness_told[] = {
        {Language::english, "HV = -5: a hardness lies above 0 HV and at most 3000 HV"},
        {Language::russian, "HV = -5: твёрдость лежит выше 0 HV и не более 3000 HV"},
        {Language::ukrainian, "HV = -5: твердість лежить вище 0 HV і не більше 3000 HV"},
        {Language::german, "HV = -5: eine Härte liegt über 0 HV und höchstens bei 3000 HV"},
        {Language::french, "HV = -5 : une dureté est supérieure à 0 HV et d'au plus 3000 HV"},
    };
    for (const auto& [language, told] : hardness_told) {
        // Resetting with a language makes the structure dialog's messages come out in that
        // language.
        reset_program_state(language);
        push_dialog_hook([](Window* d, const std::string&) {
            dialog_type_text(d, ctl::structure_point::hardness, "-5");
            dialog_click(d, ctl::structure_point::ok);
            EXPECT_TRUE(dialog_is_open(d));
            dialog_click(d, ctl::structure_point::cancel);
        });
        show_txt2_dialog();
        const auto log = message_box_take_log();
        ASSERT_EQ(log.size(), 1u) << told;
        EXPECT_NE(log[0].text.find(told), std::string::npos) << log[0].text;
    }

    // In the window's language; a row mended in the dialog is taken.
    const std::pair<Language, const char*> languages[] = {
        {Language::english, "Ferrite, pearlite and bainite add up to 130 %"},
        {Language::russian,
         "Феррит, перлит и бейнит в сумме дают 130 %: сумма долей точки не больше 100 %, "
         "остальное — мартенсит."},
        {Language::ukrainian, "Ферит, перліт і бейніт у сумі дають 130 %"},
        {Language::german, "Ferrit, Perlit und Bainit ergeben zusammen 130 %"},
        {Language::french, "Ferrite, perlite et bainite font ensemble 130 %"},
    };
    for (const auto& [language, told] : languages) {
        reset_program_state(language);
        push_dialog_hook([](Window* d, const std::string&) {
            dialog_type_text(d, ctl::structure_point::ferrite, "60");
            dialog_type_text(d, ctl::structure_point::pearlite, "20");
            dialog_type_text(d, ctl::structure_point::bainite, "50");
            dialog_click(d, ctl::structure_point::ok);
            EXPECT_TRUE(dialog_is_open(d));
            // Changing bainite from 50 to 15 brings the sum to 95 %, so the second OK is taken;
            // the log holds only the first refusal.
            dialog_type_text(d, ctl::structure_point::bainite, "15");
            dialog_click(d, ctl::structure_point::ok);
        });
        show_txt2_dialog();
        const auto log = message_box_take_log();
        ASSERT_EQ(log.size(), 1u) << told;
        EXPECT_NE(log[0].text.find(told), std::string::npos) << log[0].text;
        EXPECT_EQ(last_dialog.dialog_accepted, 1);
        EXPECT_EQ(digitizer.structure_texts, (std::array<std::string, 4>{"15", "60", "20", "400"}));
    }
    // Returning to the default language keeps later tests from running with the last language of
    // the loop.
    reset_program_state();
}

TEST_F(DigitizerInputs, ChoosersRememberTheirNameAndFilter)
{
    FileDialogRequest r;
    // The queued answer accepts "/tmp/a.pcx" with the second filter, and the picture chooser
    // remembers both.
    push_chooser_answer(ChooserAnswer{true, "/tmp/a.pcx", 2, {}});
    ASSERT_TRUE(choose_picture_file(nullptr, r));
    EXPECT_EQ(r.title, "  Choose file");
    ASSERT_EQ(r.filters.size(), 2u);
    EXPECT_EQ(r.filters[1].pattern, "*.pcx");
    // A cancelled choice writes the remembered name and filter back into the request instead of
    // leaving the caller's values.
    push_chooser_answer(ChooserAnswer{false, "", 1, {}});
    EXPECT_FALSE(choose_picture_file(nullptr, r));
    EXPECT_EQ(r.file_name, "/tmp/a.pcx");
    EXPECT_EQ(r.filter_index, 2);
    // Each chooser has its own memory.
    push_chooser_answer(ChooserAnswer{false, "", 1, {}});
    // The text chooser has its own memory: nothing chosen yet, so its name is empty and its second
    // filter is "*.tx_", not the picture chooser's.
    EXPECT_FALSE(choose_text_file(nullptr, r));
    EXPECT_EQ(r.file_name, "");
    EXPECT_EQ(r.filters[1].pattern, "*.tx_");

    Rgb c{1, 2, 3};
    push_chooser_answer(ChooserAnswer{false, "", 1, {}});
    // The caller's 1, 2, 3 is overwritten on cancel by the colour the chooser remembers, which is
    // black before any colour has been chosen.
    EXPECT_FALSE(choose_colour(nullptr, c));
    EXPECT_EQ(c, (Rgb{0, 0, 0}));   // black at first
    push_chooser_answer(ChooserAnswer{true, "", 1, Rgb{0, 128, 0}});
    EXPECT_TRUE(choose_colour(nullptr, c));
    push_chooser_answer(ChooserAnswer{false, "", 1, {}});
    // After an accepted green, a cancel returns that green and not black.
    EXPECT_FALSE(choose_colour(nullptr, c));
    EXPECT_EQ(c, (Rgb{0, 128, 0}));
}
