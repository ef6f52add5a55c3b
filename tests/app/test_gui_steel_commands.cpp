// The steel-model commands through the main window: the composition and
// element-choice dialogs, the order of the dialogs, OK and Cancel, the
// window drawn and repainted, and reports shown once per command.
#include "frame_test_support.h"

#include "chemistry_dialogs.h"
#include "commands.h"
#include "control_ids.h"
#include "cooling_reports.h"
#include "image_canvas.h"
#include "steel_commands.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

// Each test gets its own program started in English and stopped at its end, so dialog answers,
// chosen elements and the painted window are compared against a fresh start; the English message
// texts checked below depend on that start.
class SteelCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        start_program("ENG");
        // A fatal failure in SetUp makes gtest skip the test body, so no test drives menus without
        // a main window.
        ASSERT_NE(main_window, nullptr);
    }
    void TearDown() override { stop_program(); }

    // Runs the command, answering each dialog that opens with the next
    // action; returns the templates in the order they opened.
    std::vector<std::string> run(int command, std::vector<std::function<void(Window*)>> answers)
    {
        std::vector<std::string> opened;
        // The scope is declared after `opened`, so it is destroyed before it; the hooks below
        // capture `opened` by reference and must not outlive this call.
        const DialogHookScope scope;
        for (auto& answer : answers)
            push_dialog_hook([&opened, answer](Window* dlg, const std::string& name) {
                // The template name is logged before the answer runs, so a dialog is recorded even
                // if its answer leaves it open.
                opened.push_back(name);
                answer(dlg);
            });
        run_menu_command(command);
        return opened;
    }
};

auto press(int id)
{
    // The id is captured by value, so the answer can be built once and used in any later dialog.
    return [id](Window* dlg) { dialog_click(dlg, id); };
}

// The point dialog's texts, then OK.
auto point(const char* y, const char* z, const char* from, const char* to)
{
    // The four pointers are copied; every caller passes string literals, which outlive the answer.
    // OK is clicked only after all four fields hold their texts.
    return [=](Window* dlg) {
        dialog_type_text(dlg, ctl::velocity::y, y);
        dialog_type_text(dlg, ctl::velocity::z, z);
        dialog_type_text(dlg, ctl::velocity::t_from, from);
        dialog_type_text(dlg, ctl::velocity::t_to, to);
        dialog_click(dlg, ctl::velocity::ok);
    };
}

std::vector<std::string> box_texts(Window* dlg, int id)
{
    std::vector<std::string> texts;
    // Entries are read in index order, so element 0 is the list's head as the dialog shows it.
    for (int i = 0; i < combo_get_count(dlg, id); ++i) texts.push_back(combo_get_item_text(dlg, id, i));
    return texts;
}

TEST_F(SteelCommands, SteelModelItemsAreEnabledAtStart)
{
    // The streamed id names the failing command.
    for (const SteelCommand& c : steel_commands()) EXPECT_FALSE(item_grayed(c.id)) << c.id;
    // The count ties the table to the fifteen steel-model commands, so a row added or lost fails
    // here.
    EXPECT_EQ(steel_commands().size(), 15u);
}

TEST_F(SteelCommands, CompositionDialogShowsItsDefaultsAndOkStoresThem)
{
    std::vector<std::string> shown;
    // Two answers: read the composition dialog's twelve boxes and press OK, then cancel the point
    // dialog that follows.
    const auto opened = run(cmd::kasatkin_structure_at_point,
                            {[&](Window* dlg) {
                                 for (const ChemistryBox& box : chemistry_boxes())
                                     shown.push_back(get_item_text(dlg, box.id));
                                 dialog_click(dlg, id_ok);
                             },
                             press(ctl::velocity::cancel)});
    EXPECT_EQ(opened, (std::vector<std::string>{"CHEMISTRY_E", "VELOCITY_E"}));
    // The texts follow chemistry_boxes() order, and the expected list below pairs them with
    // elements in the same order: the fourth box showed "0.96", so el_cr must hold 0.96 after OK.
    EXPECT_EQ(shown,
              (std::vector<std::string>{"0.09", "1.34", "0.54", "0.96", "0", "0.44", "0", "0", "0", "0", "0", "0.32"}));
    const std::vector<std::pair<int, double>> expected{{el_c, 0.09}, {el_mn, 1.34}, {el_si, 0.54}, {el_cr, 0.96},
                                                       {el_mo, 0},   {el_ni, 0.44}, {el_v, 0},     {el_ti, 0},
                                                       {el_al, 0},   {el_nb, 0},    {el_w, 0},     {el_cu, 0.32}};
    // The streamed element index names the value that differs.
    for (const auto& [element, value] : expected)
        EXPECT_DOUBLE_EQ(chemistry_dialogs.chemistry_input[element], value) << element;
    // Cancel in the point dialog leaves the window blank.
    EXPECT_EQ(frame.current_paint, blank_on_paint);
}

TEST_F(SteelCommands, TypedValueIsOfferedBelowTheDefaultNextTime)
{
    // The first run types 0.123 for carbon and confirms it, so the second opening has a last-OK
    // text to offer.
    run(cmd::kasatkin_structure_at_point,
        {[](Window* dlg) {
             dialog_type_text(dlg, ctl::kasatkin_chemistry::c, "0.123");
             dialog_click(dlg, id_ok);
         },
         press(ctl::velocity::cancel)});
    EXPECT_DOUBLE_EQ(chemistry_dialogs.chemistry_input[el_c], 0.123);
    std::vector<std::string> carbon;
    std::vector<std::string> nickel;
    run(cmd::kasatkin_structure_at_point,
        {[&](Window* dlg) {
             carbon = box_texts(dlg, ctl::kasatkin_chemistry::c);
             nickel = box_texts(dlg, ctl::kasatkin_chemistry::ni);
             // Index 3 counts the two head entries, the default "0.44" and the last-OK "0.44", so
             // it picks the second entry of the fixed list.
             dialog_choose_combo_item(dlg, ctl::kasatkin_chemistry::ni, 3);   // 1.425
             dialog_click(dlg, id_ok);
         },
         press(ctl::velocity::cancel)});
    // This is checked before indexing, so a short list fails cleanly instead of reading past its
    // end.
    ASSERT_GE(carbon.size(), 3u);
    // Carbon's order is the default, the typed 0.123, then the fixed list from "0.4" down to "0".
    EXPECT_EQ(carbon[0], "0.09");
    EXPECT_EQ(carbon[1], "0.123");
    EXPECT_EQ(carbon[2], "0.4");
    EXPECT_EQ(carbon.back(), "0");
    // The default 0.44 is no entry of the list, so the text of the last OK
    // comes again below it, then the 21 entries.
    ASSERT_EQ(nickel.size(), 23u);
    EXPECT_EQ(nickel[0], "0.44");
    EXPECT_EQ(nickel[1], "0.44");
    EXPECT_EQ(nickel[2], "1.500");
    EXPECT_EQ(nickel[3], "1.425");
    // The chosen entry's text, read as a number, is what OK stored.
    EXPECT_DOUBLE_EQ(chemistry_dialogs.chemistry_input[el_ni], 1.425);
}

TEST_F(SteelCommands, TextThatIsNoNumberIsRefusedAndTheDialogStaysOpen)
{
    bool still_open = false;
    run(cmd::kasatkin_structure_at_point,
        {[&](Window* dlg) {
             // A comma is no decimal point, so "1,34" is refused.
             dialog_type_text(dlg, ctl::kasatkin_chemistry::mn, "1,34");
             dialog_click(dlg, id_ok);
             // This is read between the two clicks, while the hook still runs inside the open
             // dialog.
             still_open = dialog_is_open(dlg);
             dialog_type_text(dlg, ctl::kasatkin_chemistry::mn, "1.5");
             dialog_click(dlg, id_ok);
         },
         press(ctl::velocity::cancel)});
    EXPECT_TRUE(still_open);
    const auto boxes = message_box_take_log();
    // Exactly one box: the refused OK raised it and the accepted "1.5" raised none.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].text.find("Mn %"), std::string::npos) << boxes[0].text;
    EXPECT_DOUBLE_EQ(chemistry_dialogs.chemistry_input[el_mn], 1.5);
}

TEST_F(SteelCommands, IonCompositionListsRunOverTheModelsRanges)
{
    std::vector<std::vector<std::string>> lists;
    // Two openings push three lists: [0] the first opening's box texts, [1] its Mn list, [2] the
    // second opening's texts.
    for (int opening = 0; opening < 2; ++opening)
        run(cmd::ion_hardness_at_point,
            {[&](Window* dlg) {
                 std::vector<std::string> first;
                 for (const ChemistryBox& box : chemistryion_boxes()) first.push_back(get_item_text(dlg, box.id));
                 lists.push_back(first);
                 if (lists.size() == 1) lists.push_back(box_texts(dlg, ctl::ion_chemistry::mn));
                 dialog_click(dlg, id_ok);
             },
             press(ctl::velocity::cancel)});
    // Each ion box starts at the top of its range; Mn's 1.400 is also the head of its list.
    const std::vector<std::string> maxima{"0.180", "0.530", "1.400", "0.029", "0.043", "0.070", "0.060", "0.210"};
    EXPECT_EQ(lists[0], maxima);
    EXPECT_EQ(lists[2], maxima);   // nothing of the first opening is kept
    // 21 equal steps of (1.400 − 0.410) / 20 = 0.0495, printed to three decimals: the second entry
    // 1.3505 shows as "1.350".
    EXPECT_EQ(lists[1], (std::vector<std::string>{"1.400", "1.350", "1.301", "1.251", "1.202", "1.152", "1.103",
                                                  "1.053", "1.004", "0.954", "0.905", "0.855", "0.806", "0.756",
                                                  "0.707", "0.657", "0.608", "0.558", "0.509", "0.459", "0.410"}));
    // OK with the shown texts stores the maxima: C the first, P the fourth, Cu the eighth.
    EXPECT_DOUBLE_EQ(chemistry_dialogs.chemistry_input[el_c], 0.18);
    EXPECT_DOUBLE_EQ(chemistry_dialogs.chemistry_input[el_p], 0.029);
    EXPECT_DOUBLE_EQ(chemistry_dialogs.chemistry_input[el_cu], 0.21);
}

TEST_F(SteelCommands, ChemistryCommandsAskForTheElementBetweenCompositionAndPoint)
{
    struct Row {
        int command;
        int button;
        int expected;
        const int* variable;
        std::vector<std::string> templates;
        int carbon;   // the carbon button, checked at the first opening
    };
    // Each row's button should store its number in the frame field: W stores 10 and Nb 9 for the
    // Kasatkin choice, P stores 3 for the ion choice.
    const Row rows[] = {
        {cmd::kasatkin_structure_vs_chemistry,
         ctl::kasatkin_choice::w,
         10,
         &frame.kasatkin_varied_element,
         {"CHEMISTRY_E", "CHEMISTRYCHOICE_E", "VELOCITY_E"},
         ctl::kasatkin_choice::c},
        {cmd::kasatkin_properties_vs_chemistry,
         ctl::kasatkin_choice::nb,
         9,
         &frame.kasatkin_varied_element,
         {"CHEMISTRY_E", "CHEMISTRYCHOICE_E", "VELOCITY_E"},
         ctl::kasatkin_choice::c},
        {cmd::ion_hardness_vs_chemistry,
         ctl::ion_choice::p,
         3,
         &frame.ion_varied_element,
         {"CHEMISTRYION_E", "IONCHOICE_E", "VELOCITY_E"},
         ctl::ion_choice::c},
    };
    for (const Row& row : rows) {
        bool carbon_first = false;
        // Three answers, in order: OK on the composition, the element choice, then a point that
        // draws.
        const auto opened = run(row.command,
                                {press(id_ok),
                                 [&](Window* dlg) {
                                     // Read before any click, so it shows what the dialog opened
                                     // with.
                                     carbon_first = is_button_checked(dlg, row.carbon);
                                     dialog_click(dlg, row.button);
                                     dialog_click(dlg, id_ok);
                                 },
                                 point("0.5", "0.3", "850", "500")});
        EXPECT_EQ(opened, row.templates);
        EXPECT_EQ(*row.variable, row.expected) << row.command;
        EXPECT_TRUE(carbon_first) << row.command;
        EXPECT_NE(frame.current_paint, blank_on_paint) << row.command;
        EXPECT_GT(drawn_pixels(), 100);
        EXPECT_TRUE(message_box_take_log().empty());
        // Each row starts from a fresh program, with carbon chosen.
        stop_program();
        start_program("ENG");
    }
    // The next opening shows the element chosen last, also after a Cancel
    // of the point dialog.
    run(cmd::kasatkin_structure_vs_chemistry,
        {press(id_ok),
         [](Window* dlg) {
             dialog_click(dlg, ctl::kasatkin_choice::w);
             dialog_click(dlg, id_ok);
         },
         press(ctl::velocity::cancel)});
    // The chosen element is stored although the point dialog was cancelled.
    EXPECT_EQ(frame.kasatkin_varied_element, 10);
    bool w_checked = false;
    run(cmd::kasatkin_structure_vs_chemistry,
        {press(id_ok),
         [&](Window* dlg) {
             w_checked = is_button_checked(dlg, ctl::kasatkin_choice::w);
             dialog_click(dlg, id_ok);
         },
         press(ctl::velocity::cancel)});
    EXPECT_TRUE(w_checked);
    // The cancelled point dialog leaves the window blank even though the element was kept.
    EXPECT_EQ(frame.current_paint, blank_on_paint);
}

TEST_F(SteelCommands, EveryCommandOpensItsDialogsInOrderAndDrawsOnOk)
{
    struct Row {
        int command;
        std::vector<std::string> templates;
        PaintCallback painter;
        int ok;   // of the last dialog
        int cancel;
        // Scheme 2 is the body; only the thickness row overrides it, with the thin plate.
        int scheme = 2;
    };
    // The thickness window on the thin plate: the start scheme is a body.
    const std::vector<Row> rows{
        {cmd::kasatkin_properties_at_point,
         {"CHEMISTRY_E", "VELOCITY_E"},
         kasatkin_properties_at_point_window_on_paint,
         ctl::velocity::ok,
         ctl::velocity::cancel},
        {cmd::kasatkin_structure_vs_energy,
         {"CHEMISTRY_E", "SEYFFARTHPOGONENERGY_E"},
         kasatkin_structure_vs_energy_window_on_paint,
         ctl::point_range::ok,
         ctl::point_range::cancel},
        {cmd::kasatkin_properties_vs_thickness,
         {"CHEMISTRY_E", "THICKNESS_E"},
         kasatkin_properties_vs_thickness_window_on_paint,
         ctl::point_range::ok,
         ctl::point_range::cancel,
         1},
        {cmd::kasatkin_structure_vs_preheat,
         {"CHEMISTRY_E", "PREHEAT_E"},
         kasatkin_structure_vs_preheat_window_on_paint,
         ctl::point_range::ok,
         ctl::point_range::cancel},
        {cmd::ion_hardness_vs_energy,
         {"CHEMISTRYION_E", "SEYFFARTHPOGONENERGY_E"},
         ion_hardness_vs_energy_window_on_paint,
         ctl::point_range::ok,
         ctl::point_range::cancel},
        {cmd::ion_hardness_vs_preheat,
         {"CHEMISTRYION_E", "PREHEAT_E"},
         ion_hardness_vs_preheat_window_on_paint,
         ctl::point_range::ok,
         ctl::point_range::cancel},
    };
    for (const Row& row : rows) {
        // The scheme is installed before each row, so one row's scheme does not stay for the next.
        install_scheme(row.scheme);
        // OK in both dialogs with the range dialog's defaults.
        const auto opened = run(row.command, {press(id_ok), press(row.ok)});
        EXPECT_EQ(opened, row.templates);
        EXPECT_EQ(frame.current_paint, row.painter) << row.command;
        EXPECT_GT(drawn_pixels(), 100) << row.command;
        // Cancel in the last dialog: the window stays blank.
        run(row.command, {press(id_ok), press(row.cancel)});
        EXPECT_EQ(frame.current_paint, blank_on_paint) << row.command;
        EXPECT_EQ(drawn_pixels(), 0) << row.command;
    }
    // Boxes from the loop are discarded, so the count below sees only the thickness message.
    message_box_take_log();

    // On a body the thickness window says it has no thickness to vary, once,
    // and draws nothing, also at the repaints that follow.
    install_scheme(2);
    run(cmd::kasatkin_properties_vs_thickness, {press(id_ok), press(ctl::point_range::ok)});
    // A full repaint is processed before counting, to prove the message is not repeated there.
    invalidate_window(main_window, true);
    process_pending_messages();
    const auto boxes = message_box_take_log();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, no_thickness_text());
    EXPECT_EQ(drawn_pixels(), 0);
}

TEST_F(SteelCommands, RepaintDrawsTheResultOfTheLastOk)
{
    run(cmd::ion_hardness_at_point, {press(id_ok), point("0.5", "0.3", "850", "500")});
    ASSERT_EQ(frame.current_paint, ion_hardness_at_point_window_on_paint);
    // The pixel count after the command is the reference the repaint must match.
    const int first = drawn_pixels();
    EXPECT_GT(first, 100);
    invalidate_window(main_window, true);
    process_pending_messages();
    EXPECT_EQ(drawn_pixels(), first);
    // The regime sweeps leave the scheme's regime as they found it.
    const double v = current_model.velocity(), q = current_model.power(), T0 = current_model.initial_temperature();
    run(cmd::ion_hardness_vs_preheat, {press(id_ok), press(ctl::point_range::ok)});
    invalidate_window(main_window, true);
    process_pending_messages();
    EXPECT_DOUBLE_EQ(current_model.velocity(), v);
    EXPECT_DOUBLE_EQ(current_model.power(), q);
    EXPECT_DOUBLE_EQ(current_model.initial_temperature(), T0);
}

TEST_F(SteelCommands, UnheatedPointIsReportedOnceNotAtEveryRepaint)
{
    // A point 20 cm aside on the surface is never heated through the 850–500 interval.
    run(cmd::kasatkin_structure_at_point, {press(id_ok), point("20", "0", "850", "500")});
    auto boxes = message_box_take_log();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].caption, "  Message!");
    // rfind with position 0 returns 0 only when the text starts with the prefix.
    EXPECT_EQ(boxes[0].text.rfind("Maximum temperature=", 0), 0u) << boxes[0].text;
    EXPECT_EQ(boxes[1].text.rfind("You are fault with temperature ... \nThe peak temperature at the point, ", 0), 0u)
        << boxes[1].text;
    EXPECT_EQ(frame.current_paint, kasatkin_structure_at_point_window_on_paint);
    // Two repaints, so a report raised by painting would show up here.
    for (int i = 0; i < 2; ++i) {
        invalidate_window(main_window, true);
        process_pending_messages();
    }
    EXPECT_TRUE(message_box_take_log().empty());
    EXPECT_EQ(drawn_pixels(), 0);
}

TEST_F(SteelCommands, PrintDrawsTheSteelWindowOnThePage)
{
    // Counts non-white pixels on every fifth row and column, 200 × 280 = 56000 samples of a fresh
    // page per call.
    const auto printed = [] {
        ImageCanvas page(1000, 1400);
        draw_window_on_page(page.canvas());
        int drawn = 0;
        for (int y = 0; y < 1400; y += 5)
            for (int x = 0; x < 1000; x += 5)
                if (!(page.pixel(x, y) == Rgb{255, 255, 255})) ++drawn;
        return drawn;
    };
    run(cmd::kasatkin_structure_at_point, {press(id_ok), point("0.5", "0.3", "850", "500")});
    EXPECT_GT(printed(), 100);
    // A command cancelled leaves the blank window: nothing to print.
    run(cmd::kasatkin_structure_at_point, {press(id_ok), press(ctl::velocity::cancel)});
    ASSERT_EQ(frame.current_paint, blank_on_paint);
    EXPECT_EQ(printed(), 0);
}

// The four dialogs and the window after their command, in English and
// Russian, for a person to look at (VELMARIN_TEST_OUTPUT_DIR/steel_commands/).
TEST_F(SteelCommands, PicturesOfTheDialogsAndTheirWindows)
{
    const std::filesystem::path output = std::filesystem::path(VELMARIN_TEST_OUTPUT_DIR) / "steel_commands";
    std::filesystem::create_directories(output);
    for (Language language : {Language::english, Language::russian}) {
        set_language(language);
        const std::string tag = language == Language::english ? "en" : "ru";
        // The answer saves a screenshot named from the language tag and the dialog's template,
        // then presses the button.
        auto shoot = [&](int button) {
            // The inner lambda copies tag, output and button, so the answer holds its own values
            // when the hook calls it.
            return [=](Window* dlg) {
                EXPECT_TRUE(
                    save_window_screenshot(dlg, (output / (tag + "_" + dialog_template_name(dlg) + ".png")).string()));
                dialog_click(dlg, button);
            };
        };
        // The composition and element-choice dialogs are shot; the point dialog is only answered.
        run(cmd::kasatkin_properties_vs_chemistry, {shoot(id_ok), shoot(id_ok), point("0.5", "0.3", "850", "500")});
        EXPECT_TRUE(
            save_window_screenshot(main_window, (output / (tag + "_kasatkin_properties_vs_chemistry.png")).string()));
        run(cmd::ion_hardness_vs_chemistry, {shoot(id_ok), shoot(id_ok), point("0.5", "0.3", "850", "500")});
        EXPECT_TRUE(save_window_screenshot(main_window, (output / (tag + "_ion_hardness_vs_chemistry.png")).string()));
        EXPECT_TRUE(message_box_take_log().empty());
    }
    // The language is put back to English, the language the fixture started with.
    set_language(Language::english);
}

}   // namespace
