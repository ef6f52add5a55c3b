// Every dialog template, as it opens: the texts of its controls inside their
// controls and clear of each other, in all five languages (each language has
// its own templates), and in its own language; and the dialogs that paint
// under their controls (the data dialogs of the schemes, the model chooser,
// the digitization dialog), their painted texts clear of the controls and of
// each other and in the dialog's language; and the captions of the data
// dialogs each on the row of the box it names.
#include "layout_check.h"

#include "captions.h"
#include "dialog.h"
#include "dialog_driver.h"
#include "digitizer_dialog.h"
#include "digitizer_view.h"
#include "fonts.h"
#include "heatsource.h"
#include "lang.h"
#include "modelchoice.h"
#include "msgbox.h"
#include "program_state.h"
#include "rc_parser.h"
#include "resources.h"
#include "scheme_views.h"
#include "window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

// Every finding fails: a text cut by its control or the client, a text under
// a button or edit, ink on ink. Each is also written to a findings file, one
// line per finding, for reading the whole picture at once.
struct Tally {
    std::vector<std::string> lines;

    void report(const std::string& dialog, const std::vector<DialogFinding>& findings)
    {
        for (const DialogFinding& f : findings) {
            ADD_FAILURE() << dialog << ": " << f.describe();
            lines.push_back(dialog + ": " + f.describe());
        }
    }
    void write(const std::filesystem::path& file) const
    {
        std::ofstream out(file);
        for (const std::string& line : lines) out << line << '\n';
    }
};

// The chooser's captions each inside their own picture's cell, so that
// none runs into the next picture.
std::vector<DialogFinding> captions_outside_their_pictures(const Window* chooser, const RecordingCanvas& painted)
{
    std::vector<DialogFinding> out;
    for (const PlacedText& t : placed_texts(painted)) {
        if (t.ink.width() <= 0) continue;
        bool in_a_cell = false;
        for (const ChooserCell& cell : chooser_cells()) {
            const Rect r = map_dialog_rect(chooser, cell.rect);
            in_a_cell = in_a_cell ||
                (t.ink.left >= r.left && t.ink.right <= r.right && t.ink.top >= r.top && t.ink.bottom <= r.bottom);
        }
        if (!in_a_cell)
            out.push_back({LayoutFindingKind::outside, t.text, "its picture's cell",
                           "ink (" + std::to_string(t.ink.left) + "," + std::to_string(t.ink.top) + ")-(" +
                               std::to_string(t.ink.right) + "," + std::to_string(t.ink.bottom) + ")"});
    }
    return out;
}

std::intptr_t plain_dialog_proc(Window*, const Message& m) { return m.msg == Msg::init_dialog ? 1 : 0; }

// The captions a data dialog paints beside its edits, each as its painter
// draws it alone, in the font and the column of the dialog's legends.
std::vector<BoxCaption> data_captions(Window* dlg, const DataDialog& d)
{
    RecordingCanvas scratch;
    const DataLegendLayout legends = data_legend_layout(d, dlg, scratch);
    std::vector<BoxCaption> out;
    for (const DataValue& v : d.values) {
        RecordingCanvas alone;
        int cursor = 0;
        find_caption_painter(v.painter)(alone, 0.0, legends.height, &cursor, legends.x0, 0.0, legends.cw);
        out.push_back({v.painter, alone.texts, legends.ch, v.edit});
    }
    return out;
}

std::vector<std::string> all_template_names()
{
    std::vector<std::string> names;
    for (const std::string& file : resource_files("dialogs/")) {
        const auto text = resource_bytes(file);
        if (!text) continue;
        for (const DialogTemplate& t : parse_rc(*text, file).dialogs) names.push_back(t.name);
    }
    return names;
}

class DialogLayout : public ::testing::Test {
protected:
    void SetUp() override
    {
        reset_program_state();
        set_dialog_test_mode(true);
        message_box_set_record_mode(true);
        message_box_take_log();
        init_fonts();
    }
    void TearDown() override
    {
        set_language(Language::english);
        message_box_set_record_mode(false);
        set_dialog_test_mode(false);
    }
};

Tally& tally()
{
    static Tally t;
    return t;
}

// The rule of the language check itself: which words of a text belong to
// another language.
TEST(DialogLanguage, NamesTheWordsOfAnotherLanguage)
{
    struct Case {
        const char* text;
        Language language;
        std::vector<std::string> foreign;
    };
    const Case cases[] = {
        {"P min, Вт", Language::english, {"Вт"}},
        {"P min, Вт", Language::russian, {}},
        {"Сooling rate", Language::english, {"Сooling"}},   // a Cyrillic С that looks Latin
        {"Cooling rate", Language::english, {}},
        {"T Jusqu'à", Language::french, {}},
        {"Die Abhängigkeit der Eigenschaften", Language::german, {}},
        {"T from", Language::russian, {"from"}},
        {"Save spline as ...", Language::ukrainian, {"Save", "spline", "as"}},
        {"&Cancel", Language::russian, {"Cancel"}},
        // Units, symbols, elements and names are the same in every language.
        {"Сечение z, см", Language::russian, {}},
        // A unit in the other script, a word of two scripts, a word as the
        // other Cyrillic language writes it.
        {"Сечение z, cm", Language::russian, {"cm"}},
        {"y, cm", Language::ukrainian, {"cm"}},
        {"y -  расстояние от оси источника,  cм", Language::russian, {"cм"}},
        {"Модель Іона для углеродномарганцевих сталей", Language::ukrainian, {"углеродномарганцевих"}},
        {"Модель Касаткина та Daverurud для низколегованих сталей", Language::ukrainian, {"низколегованих"}},
        {"Модель Касаткина та Daverurud для низьколегованих сталей", Language::ukrainian, {}},
        {"Механічні властивості", Language::russian, {"Механічні", "властивості"}},
        {"Расчёт термоцикла", Language::ukrainian, {"Расчёт"}},
        {"Выбор BMP-файла", Language::russian, {}},
        {"Mn %", Language::ukrainian, {}},
        {"min температура подогрева", Language::russian, {}},
        {"Velmarin ATLAS  для Windows NT/95", Language::russian, {}},
        {"Расчёт изотерм в сечении: xz", Language::russian, {}},
        // A unit of one Latin letter: seconds (a Latin "c" for "с" too),
        // metres, grams, joules; a letter that names a quantity, an initial
        // or the Celsius sign is no unit.
        {"t1 , s", Language::russian, {"s"}},
        {"t1 , с", Language::russian, {}},
        {"t1 , s", Language::english, {}},
        {"час імпульсу, c", Language::ukrainian, {"c"}},
        {"Ударная вязкость K, J/mm2", Language::russian, {"J"}},
        {"Ударная вязкость K, Дж/мм2", Language::russian, {}},
        {"скорость [m/с]", Language::russian, {"m"}},
        {"масса 5 g", Language::ukrainian, {"g"}},
        {" V=0.2, s=1, Тотд=0, q=1000", Language::russian, {}},
        {"HV, Rm, R02, A, Z, K: t8/5 = 0.978 с", Language::russian, {}},
        // Degrees Celsius are "°C" in the Cyrillic texts, where a bare "C"
        // (or the Cyrillic "С" that looks alike) in a unit's place reads as
        // a letter; the Latin texts keep the bare "C" their windows give.
        {"W 8/5, C/с", Language::russian, {"C"}},
        {"W 8/5, °C/с", Language::russian, {}},
        {"Температура, C", Language::ukrainian, {"C"}},
        {"Температура, °C", Language::ukrainian, {}},
        {"Подогрев, С", Language::russian, {"С"}},
        {"Время охлаждения (850 - 500 С) в ЗТВ", Language::russian, {"С"}},
        {"В диапазоне: (850,500), [C] в точке", Language::russian, {"C"}},
        {"Temperature, C", Language::english, {}},
        {"Сварка, Сечение C2", Language::russian, {}},
        {"Модель J.Ion для C-Mn сталей", Language::russian, {}},
        {" K, j/mm2", Language::ukrainian, {"j"}},
        {"Time of a cycle, c", Language::english, {"c"}},
        {"Die Zeit des Impulses, c", Language::german, {"c"}},
        {"Time of a cycle, s", Language::english, {}},
        {"tp – время импульса, с", Language::ukrainian, {"время"}},
        // Degrees as English abbreviates them.
        {"не остывает до 500 [C deg.]", Language::russian, {"deg", "C"}},
        {"kühlt nicht auf 500 [C deg.] ab", Language::german, {"deg"}},
        {"does not cool to 500 [C deg.]", Language::english, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(foreign_words(c.text, c.language), c.foreign) << c.text;
    // The list is the program's own English: words of its templates and menu.
    for (const char* word : {"cancel", "from", "temperature", "thickness", "digitization"})
        EXPECT_EQ(english_words().count(word), 1u) << word;
    EXPECT_EQ(template_language("VELOCITY_D"), Language::german);
    EXPECT_EQ(template_language("ISOTERMESxyPPR1_UA"), Language::ukrainian);
    EXPECT_EQ(template_language("LANGUAGES"), std::nullopt);
}

// The rule that a control stays inside its group box and the dialog: the
// digitizer's axes button as it stood, 2 dialog units past its group's
// bottom, is found; the same button inside is not.
TEST_F(DialogLayout, AControlPastItsGroupBoxIsFound)
{
    const auto findings_for = [](int button_y) {
        const std::string script = "PROBE_GROUP_E DIALOG 0, 0, 140, 130\nFONT 8, \"Arial\"\nBEGIN\n"
                                   "    GROUPBOX \"Axes of coordinates\", -1, 4, 4, 88, 104\n"
                                   "    PUSHBUTTON \"Build the axes\", 1012, 10, " +
            std::to_string(button_y) + ", 76, 14\nEND\n";
        EXPECT_TRUE(resources_add_rc_text(script, "probe_group.rc"));
        std::vector<DialogFinding> found;
        push_dialog_hook([&](Window* dlg, const std::string&) {
            found = check_dialog_layout(dlg);
            end_dialog(dlg, 0);
        });
        dialog_box("PROBE_GROUP_E", nullptr, plain_dialog_proc);
        return found;
    };
    const std::vector<DialogFinding> past = findings_for(96);   // bottom at 110, the group's at 108
    ASSERT_EQ(past.size(), 1u);
    EXPECT_NE(past[0].second.find("its group"), std::string::npos) << past[0].describe();
    EXPECT_TRUE(findings_for(90).empty());
}

TEST_F(DialogLayout, EveryTemplateKeepsItsTextsInsideTheirControls)
{
    const std::vector<std::string> names = all_template_names();
    ASSERT_GT(names.size(), 150u);
    for (const std::string& name : names) {
        bool opened = false;
        push_dialog_hook([&](Window* dlg, const std::string&) {
            opened = true;
            tally().report(name, check_dialog_layout(dlg));
            if (const std::optional<Language> language = template_language(name))
                tally().report(name, check_dialog_language(dlg, *language));
            end_dialog(dlg, 0);
        });
        dialog_box(name, nullptr, plain_dialog_proc);
        EXPECT_TRUE(opened) << name;
    }
    for (const MessageBoxRecord& box : message_box_take_log()) ADD_FAILURE() << "message box: " << box.text;
}

TEST_F(DialogLayout, PaintedTextsStandClearOfTheControls)
{
    const std::filesystem::path shots = std::filesystem::path(VELMARIN_TEST_OUTPUT_DIR) / "layout" / "dialogs";
    std::filesystem::create_directories(shots);
    const auto look = [&](const std::function<void()>& open) {
        bool opened = false;
        push_dialog_hook([&](Window* dlg, const std::string& name) {
            opened = true;
            RecordingCanvas painted;
            paint_window_on(dlg, painted);
            save_window_screenshot(dlg, (shots / (name + ".png")).string());
            EXPECT_FALSE(painted.texts.empty()) << name;
            tally().report(name, check_dialog_layout(dlg, &painted));
            tally().report(name, check_dialog_language(dlg, current_language(), &painted));
            if (name.rfind("MODUL", 0) == 0) tally().report(name, captions_outside_their_pictures(dlg, painted));
            end_dialog(dlg, 0);
        });
        open();
        EXPECT_TRUE(opened);
    };
    for (Language language :
         {Language::english, Language::russian, Language::ukrainian, Language::german, Language::french}) {
        set_language(language);
        for (int scheme = 1; scheme <= 14; ++scheme) {
            ASSERT_TRUE(install_scheme(scheme));
            look([scheme] { show_scheme_data_dialog(scheme); });
        }
        install_start_scheme();
        look(show_modul_dialog);
        // The digitization dialog with its picture calibrated and curves and
        // labels captured: the grid's labels and the hardness values beside
        // the control column and above the status bar.
        with_digitized_diagram(shots, [&](Window* dlg) {
            const std::string name = std::string("PCX_DIALOG") + language_suffix();
            RecordingCanvas painted;
            paint_window_on(dlg, painted);
            EXPECT_FALSE(painted.texts.empty()) << name;
            tally().report(name, check_dialog_layout(dlg, &painted));
            tally().report(name, check_dialog_language(dlg, language, &painted));
            show_collected_at_next_paint();
            invalidate_window(dlg, true);
            update_window(dlg);
            save_window_screenshot(dlg, (shots / (name + ".png")).string());
        });
    }
    set_language(Language::english);
    message_box_take_log();
    tally().write(shots / "findings.txt");
}

// The rule itself: a caption painted a row below its box, or into it, is
// found; the same caption on the box's row, left of it, is not.
TEST_F(DialogLayout, ACaptionOffItsBoxesRowIsFound)
{
    const std::string script = "PROBE_CAPTION_E DIALOG 0, 0, 200, 80\nFONT 8, \"Arial\"\nBEGIN\n"
                               "    EDITTEXT 101, 120, 20, 30, 12\nEND\n";
    ASSERT_TRUE(resources_add_rc_text(script, "probe_caption.rc"));
    bool opened = false;
    push_dialog_hook([&](Window* dlg, const std::string&) {
        opened = true;
        const Rect box = get_item_rect(dlg, 101);
        FontRecord font;
        font.height = 14;
        font.face = "Times New Roman";
        const auto caption_at = [&](int x, int y) {
            RecordingCanvas alone, painted;
            alone.select_font(font);
            alone.text_out(x, 0, "q - power, W;");
            painted.select_font(font);
            painted.text_out(x, y, "q - power, W;");
            return captions_off_their_boxes(dlg, painted, {{"q", alone.texts, 14, 101}});
        };
        EXPECT_TRUE(caption_at(10, box.top + (box.height() - 14) / 2).empty());
        const std::vector<DialogFinding> low = caption_at(10, box.bottom + 2);
        ASSERT_EQ(low.size(), 1u);
        EXPECT_NE(low[0].describe().find("off the box's row"), std::string::npos) << low[0].describe();
        const std::vector<DialogFinding> into = caption_at(box.left - 20, box.top);
        ASSERT_EQ(into.size(), 1u);
        EXPECT_NE(into[0].describe().find("in the box"), std::string::npos) << into[0].describe();
        EXPECT_EQ(captions_off_their_boxes(dlg, RecordingCanvas{}, {{"q", {}, 14, 101}}).size(), 1u);
        end_dialog(dlg, 0);
    });
    dialog_box("PROBE_CAPTION_E", nullptr, plain_dialog_proc);
    EXPECT_TRUE(opened);
}

// A painted text across the outline of a picture's frame is found; the same
// text inside the frame or beside it is not.
TEST_F(DialogLayout, ATextAcrossAFramesOutlineIsFound)
{
    const std::string script = "PROBE_FRAME_E DIALOG 0, 0, 200, 80\nFONT 8, \"Arial\"\nBEGIN\n"
                               "    CONTROL \"\", 10021, \"Static\", SS_BLACKFRAME | SS_SUNKEN, 10, 10, 60, 40\nEND\n";
    ASSERT_TRUE(resources_add_rc_text(script, "probe_frame.rc"));
    bool opened = false;
    push_dialog_hook([&](Window* dlg, const std::string&) {
        opened = true;
        const Rect frame = get_item_rect(dlg, 10021);
        const auto findings_at = [&](int x) {
            RecordingCanvas painted;
            FontRecord font;
            font.height = 14;
            font.face = "Times New Roman";
            painted.select_font(font);
            painted.text_out(x, frame.top + 10, "λ - thermal");
            std::vector<std::string> out;
            for (const DialogFinding& f : check_dialog_layout(dlg, &painted)) out.push_back(f.describe());
            return out;
        };
        const std::vector<std::string> across = findings_at(frame.right - 10);
        ASSERT_EQ(across.size(), 1u);
        EXPECT_NE(across[0].find("the outline of control 10021"), std::string::npos) << across[0];
        EXPECT_TRUE(findings_at(frame.left + 5).empty());
        EXPECT_TRUE(findings_at(frame.right + 4).empty());
        end_dialog(dlg, 0);
    });
    dialog_box("PROBE_FRAME_E", nullptr, plain_dialog_proc);
    EXPECT_TRUE(opened);
}

// The pulsed dialogs' captions read at 1:1: every caption's letters in a
// font of at least 16 pixels, its subscripts and the stacked units' lines of
// at least 10, in every language.
TEST_F(DialogLayout, PulsedCaptionsAreLegible)
{
    constexpr int least_letters = 16, least_scripts = 10;
    for (Language language :
         {Language::english, Language::russian, Language::ukrainian, Language::german, Language::french}) {
        set_language(language);
        for (int scheme : {11, 12, 13}) {
            ASSERT_TRUE(install_scheme(scheme));
            const DataDialog& d = *find_data_dialog(scheme);
            push_dialog_hook([&](Window* dlg, const std::string& name) {
                for (const BoxCaption& c : data_captions(dlg, d)) {
                    ASSERT_FALSE(c.texts.empty()) << name << " " << c.name;
                    int largest = 0, smallest = 1 << 20;
                    for (const RecordingCanvas::TextCall& t : c.texts) {
                        if (t.text.find_first_not_of(' ') == std::string::npos) continue;
                        largest = std::max(largest, t.font.height);
                        smallest = std::min(smallest, t.font.height);
                    }
                    EXPECT_GE(largest, least_letters) << name << " " << c.name;
                    EXPECT_GE(smallest, least_scripts) << name << " " << c.name;
                }
                end_dialog(dlg, 0);
            });
            show_scheme_data_dialog(scheme);
        }
    }
    set_language(Language::english);
}

// Every data dialog in every language, as it opens, shows each legend on the
// row of its own edit, left of it, and fits whole on the 1024 by 768 screen
// the program asks for (its pixels follow its dialog font, not the screen);
// the pulsed dialogs, which a user may size by their border, also when made
// larger or smaller.
TEST_F(DialogLayout, DataCaptionsStandOnTheRowsOfTheirBoxes)
{
    const std::filesystem::path shots = std::filesystem::path(VELMARIN_TEST_OUTPUT_DIR) / "layout" / "dialogs";
    std::filesystem::create_directories(shots);
    const struct {
        double scale;
        const char* name;
    } sizes[] = {{1.0, ""}, {1.3, "larger"}, {0.85, "smaller"}};
    for (Language language :
         {Language::english, Language::russian, Language::ukrainian, Language::german, Language::french}) {
        set_language(language);
        for (int scheme = 1; scheme <= 14; ++scheme) {
            ASSERT_TRUE(install_scheme(scheme));
            const DataDialog& d = *find_data_dialog(scheme);
            push_dialog_hook([&](Window* dlg, const std::string& name) {
                const Rect client = get_client_rect(dlg);
                const Rect outer = get_window_rect(dlg);
                EXPECT_LE(outer.width(), 1024) << name;
                EXPECT_LE(outer.height(), 768) << name;
                for (const auto& size : sizes) {
                    dialog_resize(dlg, static_cast<int>(client.width() * size.scale),
                                  static_cast<int>(client.height() * size.scale));
                    if (size.scale != 1.0 && get_client_rect(dlg) == client) continue;   // no sizing border
                    RecordingCanvas painted;
                    paint_window_on(dlg, painted);
                    const std::string where = size.scale == 1.0 ? name : name + "_" + size.name;
                    if (size.scale != 1.0) {
                        invalidate_window(dlg, true);
                        update_window(dlg);
                        save_window_screenshot(dlg, (shots / (where + ".png")).string());
                    }
                    tally().report(where, captions_off_their_boxes(dlg, painted, data_captions(dlg, d)));
                }
                end_dialog(dlg, 0);
            });
            show_scheme_data_dialog(scheme);
        }
    }
    set_language(Language::english);
}

}   // namespace
