// Every painter in every language: it exists, draws its quoted texts, moves
// the cursor, leaves the font it should, and (long form) ignores the value.
#include "captions.h"
#include "fonts.h"
#include "lang.h"
#include "recording_canvas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The order here is the order of every Five: index 1 and 2 are the two languages that take
// Cyrillic units, and the charset check in the drawing test keys on exactly those two indices.
constexpr Language languages[] = {Language::english, Language::russian, Language::ukrainian, Language::german,
                                  Language::french};

// One text in the five languages, in the order of `languages`.
struct Five {
    // Indexed by a language's position in `languages`, so the test looks up the expected text with
    // the same loop index it passes to set_language.
    std::string text[5];
};
// For texts drawn the same way whatever the language, such as a Greek symbol's letter, a subscript
// digit or the value.
Five all(const std::string& s) { return Five{{s, s, s, s, s}}; }
// Builds the five texts from a unit's two spellings: units("см", "cm") gives {"cm", "см", "см",
// "cm", "cm"}.
Five units(const std::string& cyrillic, const std::string& latin)
{
    return Five{{latin, cyrillic, cyrillic, latin, latin}};
}
// For a quantity's name, which differs in every language; the arguments follow the order of
// `languages`.
Five names(const std::string& en, const std::string& ru, const std::string& ua, const std::string& de,
           const std::string& fr)
{
    return Five{{en, ru, ua, de, fr}};
}

// The font height a painter must leave selected, checked after drawing: full is the height passed
// in (21 in the test), unit is 15 and small is 12.
enum class Leaves { full, unit, small };

// One painter's expectations: `painter` is the name given to find_caption_painter, and every text
// in `texts` must be found by drawn() in the recording for each language.
struct Row {
    const char* painter;
    std::vector<Five> texts;   // each must be drawn, whole, in its language
    Leaves leaves = Leaves::full;
};

// Short painters are drawn with the value 0.5.
const Five lambda_unit_den = units("см ·  C", "cm ·  C");
// These shared unit texts are reused by several rows, so changing one changes what all of those
// rows expect.
const Five c_unit_den = units("г ·  C", "g ·  C");
const Five gamma_unit_num = units(" г", " g");
const Five cm_semicolon = units(" см;", " cm;");

// One row per painter. The first test compares this table's size with caption_painters().size()
// and looks up every name, so a painter added to the program needs a row here. Rows named caption_
// expect the value 0.5 in their texts; rows named legend_ expect the quantity's name. The blanks
// inside the texts must match what the painter draws exactly, because drawn() compares whole
// strings and prefixes.
const std::vector<Row> rows = {
    {"caption_lambda", {all(" l =  0.5"), units("Вт", "W"), lambda_unit_den}},
    {"caption_lambda_plate1", {all(" l =  0.5"), all("1"), lambda_unit_den}},
    {"caption_lambda_plate2", {all("l =  0.5"), all("2"), lambda_unit_den}},
    {"caption_c", {all("c  = 0.5"), units("Дж", "J"), c_unit_den}},
    {"caption_c_plate1", {all("c  = 0.5"), all("1"), c_unit_den}},
    {"caption_c_plate2", {all("c  = 0.5"), all("2"), c_unit_den}},
    {"caption_gamma", {all("g  = 0.5"), gamma_unit_num, units("см ", "cm "), all("3")}},
    {"caption_gamma_plate1", {all("g  = 0.5"), all("1"), gamma_unit_num}},
    {"caption_gamma_plate2", {all("g  = 0.5"), all("2"), gamma_unit_num}},
    {"caption_t0", {all("T  = 0.5 C"), all("0")}},
    {"caption_v", {all(" v  ="), all(" 0.5"), units("см", "cm"), units("c", "s")}, Leaves::unit},
    {"caption_r_t", {all("R"), all("T"), all(" = 0.5"), units("·с ·  C", "·c ·  C"), units("Дж", "J")}, Leaves::small},
    {"caption_delta", {all("d   = 0.5"), cm_semicolon}},
    {"caption_delta_plate1", {all("d   = 0.5"), all("1"), cm_semicolon}},
    {"caption_delta_plate2", {all("d   = 0.5"), all("2"), cm_semicolon}},
    {"caption_delta_layer", {all("d   = 0.5"), all("c"), cm_semicolon}},
    {"caption_q", {units("q = 0.5 Вт;", "q = 0.5 W;")}},
    {"caption_q_per_v", {all("q"), all("v"), all(" = 0.5 "), units("Дж", "J"), units("см", "cm")}},
    {"caption_q_per_v_delta", {all("q"), all("v·"), all("s"), all(" = 0.5 "), units("Дж·с", "J·s"), all("2")}},
    {"caption_alpha", {all("a = 0.5"), units("Вт", "W"), units(" · с · ", " · s · "), all("C")}},
    {"caption_h1", {all("h  = 0.5"), all("1"), units("см", "cm"), all(";")}},
    {"caption_h2", {all("h  = 0.5"), all("2"), units("см", "cm")}},
    {"caption_d", {all("d  = 0.5"), units("см", "cm")}},
    {"caption_v_x", {all(" v  ="), all("x"), all(" 0.5"), units("c", "s")}, Leaves::unit},
    {"caption_v_y", {all(" v  ="), all("y"), all(" 0.5")}, Leaves::unit},
    {"caption_a", {all("A   = 0.5"), cm_semicolon}},
    {"caption_k", {all("k  = 0.5"), all(" 1"), units("см ", "cm "), all("2")}},
    {"caption_q1", {units("q = 0.5 Вт;", "q = 0.5 W;"), all("1")}},
    {"caption_q2", {units("q = 0.5 Вт;", "q = 0.5 W;"), all("2")}},
    {"caption_t_cycle", {all("t  = 0.5"), all("0"), units(" с", " s")}},
    {"caption_t_pulse", {all("t  = 0.5"), all("P"), units(" с", " s")}},
    {"caption_delta_t", {all("D =  0.5"), all("t"), units(" с", " s")}},
    {"caption_lambda_phase1", {all(" l =  0.5"), all("1"), lambda_unit_den}},
    {"caption_lambda_phase2", {all("l =  0.5"), all("2"), lambda_unit_den}},
    {"caption_c_phase1", {all("c  = 0.5"), all("1"), c_unit_den}},
    {"caption_c_phase2", {all("c  = 0.5"), all("2"), c_unit_den}},
    {"caption_gamma_phase1", {all("g  = 0.5"), all("1"), gamma_unit_num}},
    {"caption_gamma_phase2", {all("g  = 0.5"), all("2"), gamma_unit_num}},
    {"caption_kappa_phase1", {all("k   = 0.5"), all("1"), units(" б/р;", " #;")}},
    {"caption_kappa_phase2", {all("k   = 0.5"), all("2"), units(" б/р;", " #;")}},

    {"legend_lambda",
     {all("l -"),
      names("thermal-conductivity coefficient,", "коэффициент теплопроводности,", "коефіцієнт теплопровідності,",
            "Wärmeleitzahl,", "Il est chaud de faire le coefficient,")}},
    {"legend_lambda_plate1",
     {all("l -"), all("1"),
      names("thermal-conductivity of first plate,", "теплопроводность 1-ой пластины,",
            "теплопровідність 1-ої пластини,", "Wärmeleitzahl der ersten Platte,",
            "chaud de faire de la première plaque,")}},
    {"legend_lambda_plate2",
     {all("l -"), all("2"),
      names("thermal-conductivity of second plate,", "теплопроводность 2-ой пластины,",
            "теплопровідність 2-ої пластини,", "Wärmeleitzahl der zweiten Platte,",
            "chaud de faire de la deuxième plaque,")}},
    {"legend_c",
     {all("c"), all("-"),
      names("heat capacity coefficient,", "коэффициент теплоёмкости,", "коефіцієнт теплоємності,",
            "Koeffizient ist der Kapazität warm ", "Le coefficient est chaud les capacités,"),
      c_unit_den}},
    // One name in every language.
    {"legend_c_plate1",
     {all("c"), all("1"),
      names("heat capacity of first plate,", "теплоёмкость,1-ой пластины,", "теплоємність 1-ї пластини,",
            "Wärmekapazität der ersten Platte,", "chaleur massique de la 1-ère plaque,"),
      c_unit_den}},
    {"legend_c_plate2",
     {all("c"), all("2"),
      names("heat capacity of second plate", "теплоёмкость,2-ой пластины", "теплоємність 2-ї пластини",
            "Wärmekapazität der zweiten Platte", "chaleur massique de la 2-ème plaque"),
      c_unit_den}},
    {"legend_gamma",
     {all("g -"), names("density,", "плотность,", "густина,", "Die Dichte,", "La densité,"), gamma_unit_num}},
    {"legend_gamma_plate1",
     {all("g -"), all("1"),
      names("density of first plate,", "плотность 1-ой пластины,", "густина 1-ї пластини,", "Die Dichte der 1. Platte,",
            "La densité de la 1-ère plaque,")}},
    {"legend_gamma_plate2",
     {all("g -"), all("2"),
      names("density of second plate,", "плотность 2-ой пластины,", "густина 2-ї пластини,",
            "Die Dichte der 2. Platte,", "La densité de la 2-ème plaque,")}},
    {"legend_t0",
     {all("T"), all("0"), all("-"),
      names("initial temperature, C", "начальная температура, C", "початкова температура, C",
            "Die Anfangstemperatur, C", "La température initiale, C")}},
    {"legend_v",
     {all("v"), all("-"), names("velocity,", "скорость,", "швидкість,", "Geschwindigkeit,", "La vitesse,"),
      units("см", "cm")},
     Leaves::unit},
    {"legend_r_t",
     {all("R"), all("T"), all("-"),
      names("interlaminar thermal resistance,", "межслойное тепловое сопротивление,", "міжшаровий тепловий опір,",
            "die thermische Festigkeit,", "la résistance thermique,")},
     Leaves::small},
    {"legend_delta",
     {all("d"), all("-"),
      names("Thickness of a plate,", "толщина пластины,", "товщина пластини,", "Die Dicke der Platte,",
            "L'épaisseur de la plaque,"),
      cm_semicolon}},
    {"legend_delta_plate1",
     {all("d"), all("1"),
      names("Thickness of first plate,", "толщина 1-ой пластины,", "товщина 1-ї пластини,",
            "Die Dicke der ersten Platte,", "L'épaisseur de la première plaque,")}},
    {"legend_delta_plate2",
     {all("d"), all("2"),
      names("Thickness of the second plate,", "толщина 2-ой пластины,", "товщина 2-ї пластини,",
            "Die Dicke der 2. Platte,", "L'épaisseur de la deuxième plaque,")}},
    {"legend_delta_layer",
     {all("d"), all("c"),
      names("Thickness of a layer,", "толщина слоя,", "товщина шару,", "Die Dicke der Schicht,",
            "épaisseur de couche,")}},
    {"legend_q",
     {all("q"), all("-"), names("Capacity,", "мощность,", "потужність,", "Die Kapazität,", "puissance,"),
      units("Вт;", "W;")}},
    {"legend_alpha",
     {all("a -"),
      names("heat-transfer factor,", "коэффициент теплоотдачи,", "коефіцієнт тепловіддачі,",
            "Der Koeffizient ist die Nutzeffekte warm,", "Le coefficient est chaud du retour,"),
      units("·с·", "·s·")}},
    {"legend_h1",
     {all("h"), all("1"),
      names("Width of the first plate,", "ширина первой пластины", "ширина першої пластини",
            "Die Breite der ersten Platte,", "La largeur de la première plaque,"),
      units("см", "cm")}},
    {"legend_h2",
     {all("h"), all("2"),
      names("Width of the second plate,", "ширина второй пластины", "ширина другої пластини",
            "Die Breite der zweiten Platte,", "La largeur de la deuxième plaque,")}},
    {"legend_d",
     {all("d"),
      names("Width of the heating zone,", "ширина зоны нагрева", "ширина зони нагріву",
            "Die Breite der Zone der Erwärmung,", "La largeur de la zone de la chauffe,")}},
    {"legend_v_x",
     {all("v"), all("x"),
      names("Speed of welding,", "скорость сварки,", "швидкість зварювання,", "Die Geschwindigkeit der Schweissungt,",
            "La vitesse de la soudure,")},
     Leaves::unit},
    {"legend_v_y",
     {all("v"), all("y"),
      names("Speed cross,", "скорость поперечная,", "швидкість поперечна,", "Die Geschwindigkeit querlaufend,",
            "La vitesse transversal,")},
     Leaves::unit},
    {"legend_a",
     {all("A"),
      names("Amplitude of fluctuations,", "амплитуда колебаний,", "амплітуда коливань,",
            "Die Amplitude der Schwingungen,", "L'amplitude des hésitations,"),
      cm_semicolon}},
    {"legend_k",
     {all("k -"),
      names("concentration factor,", "коэффициент сосредоточности,", "коефіцієнт зосередженості,",
            "Den Koeffizient gesammelte,", "Le concentration coefficient,"),
      units("см ", "cm ")}},
    {"legend_q1",
     {all("q"), all("1"),
      names("Capacity in a pulse,", "мощность в импульсе,", "потужність в імпульсі,", "Die Kapazität im Impuls,",
            "La capacité dans l'impulsion,"),
      units("Вт;", "W;")}},
    {"legend_q2",
     {all("q"), all("2"),
      names("Capacity in a pause,", "мощность в паузе,", "потужність в паузі,", "Die Kapazität in der Pause,",
            "La capacité dans la pause,")}},
    {"legend_t_cycle",
     {all("t"), all("0"),
      names("Time of a cycle, s", "время цикла, с", "час циклу, с", "Die Zeit des Umlaufes, s",
            "Le temps du cycle, s")}},
    {"legend_t_pulse",
     {all("t"), all("p"),
      names("Time of a pulse, s", "время импульса, с", "час імпульсу, с", "Die Zeit des Impulses, s",
            "Le temps de l'impulsion, s")}},
    {"legend_delta_t",
     {all("D"), all("t"),
      names("Rule of a point in a cycle,s", "положение точки в цикле, с", "положення точки в циклі, с",
            "Die Lage des Punktes im Umlauf, s", "La position du point dans le cycle, s")}},
    {"legend_lambda_phase1",
     {all("l -"), all("1"),
      names("thermal-conductivity of the first phase,", "теплопроводность 1-ой фазы,", "теплопровідність 1-ої фази,",
            "Wärmeleitzahl Der ersten Phase,", "chaud de faire de la De la première phase,")}},
    {"legend_lambda_phase2",
     {all("l -"), all("2"),
      names("thermal-conductivity of the second phase,", "теплопроводность 2-ой фазы,", "теплопровідність 2-ої фази,",
            "Wärmeleitzahl Der zweiten  Phase,", "chaud de faire de la De la deuxième phase,")}},
    {"legend_c_phase1",
     {all("c"), all("1"),
      names("heat capacity coefficient,", "теплоёмкость,1-ой фазы,", "теплоємність 1-ої фази,",
            "Eigenwärme der ersten Phase ", "Le coefficient est chaud les capacités,")}},
    {"legend_c_phase2",
     {all("c"), all("2"),
      names("heat capacity of the second phase,", "теплоёмкость,2-ой фазы,", "теплоємність 2-ої фази,",
            "Eigenwärme der zweiten Phase ", "Le coefficient est chaud les capacités de la deuxième phase,")}},
    {"legend_gamma_phase1",
     {all("g -"), all("1"),
      names("density of first phase,", "плотность 1-ой фазы,", "густина 1-ої фази,", "Die Dichte der ersten Phase,",
            "La densité de la première phase,")}},
    {"legend_gamma_phase2",
     {all("g -"), all("2"),
      names("density of second phase,", "плотность 2-ой фазы,", "густина 2-ої фази,", "Die Dichte der zweiten Phase,",
            "La densité de la deuxième phase,")}},
    {"legend_kappa_phase1",
     {all("k"), all("1"),
      names("Volume of the first phase,", "объём 1-ой фазы,", "об'єм 1-ої фази,", "Den Umfang der ersten Phase,",
            "Le volume de la première phase,"),
      units(" б/р;", " #;")}},
    {"legend_kappa_phase2",
     {all("k"), all("2"),
      names("Volume of the second phase,", "объём 2-ой фазы,", "об'єм 2-ої фази,", "Den Umfang der zweiten Phase,",
            "Le volume de la deuxième phase,")}},
};

// Drawn as one text, or in pieces drawn in order (a text split around its
// subscript or its degree sign, which are drawn between or after them).
bool drawn(const RecordingCanvas& dc, const std::string& text)
{
    // When find_text matches the wanted text, no joining is needed.
    if (dc.find_text(text) != nullptr) return true;
    // Each recorded text that begins the wanted one is tried as a starting piece, so a false start
    // further left does not stop the search.
    for (std::size_t i = 0; i < dc.texts.size(); ++i) {
        std::string joined = dc.texts[i].text;
        if (!text.starts_with(joined)) continue;
        // Later texts are appended only while the join stays a prefix; the rest are skipped as
        // pieces drawn between. With recorded texts "T", "0" and "  = 0.5 C", the search for "T  =
        // 0.5 C" starts at "T", skips "0" because "T0" is no prefix, then appends the third. The
        // search stops once the join is as long as the wanted text.
        for (std::size_t j = i + 1; j < dc.texts.size() && joined.size() < text.size(); ++j)
            if (text.starts_with(joined + dc.texts[j].text)) joined += dc.texts[j].text;
        if (joined == text) return true;
    }
    // Also the result when nothing was recorded, because neither loop then finds a starting piece.
    return false;
}

// Fonts are set up before each test, and English is restored after it, so a test that changes the
// language, or fails partway, does not leave it set for the next.
class CaptionTable : public ::testing::Test {
protected:
    void SetUp() override { init_fonts(); }
    void TearDown() override { set_language(Language::english); }
};

}   // namespace

// The sizes must agree and every row's name must resolve, so each row names a real painter and the
// table is as long as the program's list.
TEST_F(CaptionTable, EveryPainterIsListedOnceAndFound)
{
    EXPECT_EQ(caption_painters().size(), rows.size());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.painter);
        EXPECT_NE(find_caption_painter(row.painter), nullptr);
    }
    // An unknown name yields a null painter rather than some default one.
    EXPECT_EQ(find_caption_painter("caption_nothing"), nullptr);
}

// The value 0.5 is passed to every painter, which is why the caption_ rows expect "0.5" in their
// texts.
TEST_F(CaptionTable, EveryPainterDrawsItsTextsInEveryLanguage)
{
    constexpr int h = 21;
    for (const Row& row : rows) {
        const CaptionPainter painter = find_caption_painter(row.painter);
        // ASSERT rather than EXPECT: calling a null painter would crash the whole run.
        ASSERT_NE(painter, nullptr) << row.painter;
        // l is both the index into `languages` and into each Five's text array.
        for (int l = 0; l < 5; ++l) {
            set_language(languages[l]);
            SCOPED_TRACE(std::string(row.painter) + " in language " + std::to_string(l));
            RecordingCanvas dc;
            // The cursor starts at 7 rather than 0 so the position check below can tell whether
            // the painter adds the cursor to its x of 10.
            int cursor = 7;
            // The last argument, 11, stands where the render test passes the measured width of
            // "S"; it also sets the cursor bound checked below.
            painter(dc, 0.5, h, &cursor, 10, 50, 11);
            for (const Five& text : row.texts)
                EXPECT_TRUE(drawn(dc, text.text[l])) << "missing \"" << text.text[l] << "\" in\n" << dc.all_text();
            for (const auto& t : dc.texts) {
                EXPECT_FALSE(t.text.empty());
                // No piece may start left of the x passed in plus the starting cursor: 10 + 7 =
                // 17.
                EXPECT_GE(t.x, 10 + 7);
                if (t.font.face == "Times New Roman") {
                    // Only texts in the Times New Roman face are checked: they must carry charset
                    // 204 in the two languages at index 1 and 2, and 0 in the other three.
                    EXPECT_EQ(t.font.charset, l == 1 || l == 2 ? 204 : 0);
                }
            }
            // The line ends with a semicolon, drawn alone or as the end of a text.
            EXPECT_EQ(dc.texts.empty() ? ' ' : [&] {
                // The lambda yields ';' if any recorded text ends in one. An empty recording gives
                // ' ', so a painter that draws nothing fails here too.
                char last = ' ';
                for (const auto& t : dc.texts)
                    if (t.text.back() == ';') last = ';';
                return last;
            }(), ';');
            // The cursor must move past its start by more than three widths of 11: 7 + 33 = 40.
            EXPECT_GT(cursor, 7 + 3 * 11);
            const FontRecord left = dc.selected_font();
            EXPECT_EQ(left.face, "Times New Roman");
            // For a row marked Leaves::unit the selected font must end at height 15, for
            // Leaves::small at 12, otherwise at h = 21.
            const int want = row.leaves == Leaves::full ? h : row.leaves == Leaves::unit ? 15 : 12;
            EXPECT_EQ(left.height, want);
            EXPECT_EQ(left.italic, 0);
            // The recording's saved depth must be back to 0 once the painter returns.
            EXPECT_EQ(dc.saved_depth(), 0);
        }
    }
}

// A value with an exponent is drawn in the text face in every short
// painter, Greek symbol or not: in the Symbol face its "e" would show as ε.
TEST_F(CaptionTable, ValuesWithAnExponentAreDrawnInTheTextFace)
{
    // Walks the program's own list rather than `rows`, so a painter missing from the table is
    // still checked here.
    for (const NamedCaptionPainter& entry : caption_painters()) {
        // rfind with position 0 only matches at the start, making this a prefix test: legend_
        // painters are skipped.
        if (std::string(entry.name).rfind("caption_", 0) != 0) continue;
        RecordingCanvas plain;
        int at = 0;
        // A first run with 0.5 tells whether this painter shows its value at all. Painters that do
        // not show it must not show the large values either.
        entry.painter(plain, 0.5, 21, &at, 0, 30, 11);
        const bool shows_value = plain.all_text().find("0.5") != std::string::npos;
        // Both values print with an exponent: 1e308 as "1e+308" and -2.5e-300 as "-2.5e-300". That
        // puts an 'e' into the drawn text.
        for (const double value : {1e308, -2.5e-300}) {
            SCOPED_TRACE(std::string(entry.name) + " " + std::to_string(value));
            RecordingCanvas dc;
            int cursor = 0;
            entry.painter(dc, value, 21, &cursor, 0, 30, 11);
            const std::string number = value > 0 ? "1e+308" : "-2.5e-300";
            bool seen = false;
            for (const auto& t : dc.texts) {
                // Only a text containing the printed number counts; its face must not be Symbol.
                if (t.text.find('e') == std::string::npos || t.text.find(number) == std::string::npos) continue;
                seen = true;
                EXPECT_NE(t.font.face, "Symbol") << t.text;
            }
            // The number must appear exactly when the 0.5 run showed a value, so a painter cannot
            // pass by dropping large values.
            EXPECT_EQ(seen, shows_value) << dc.all_text();
        }
    }
}

TEST_F(CaptionTable, LongPaintersDrawTheSamePictureForEveryValue)
{
    // German is chosen so that every legend draws a non-English name.
    set_language(Language::german);
    for (const NamedCaptionPainter& entry : caption_painters()) {
        // Only legend_ painters are checked; caption_ painters print their value and would differ.
        if (std::string(entry.name).rfind("legend_", 0) != 0) continue;
        SCOPED_TRACE(entry.name);
        RecordingCanvas a;
        RecordingCanvas b;
        int cursor_a = 0;
        int cursor_b = 0;
        entry.painter(a, 0.38, 20, &cursor_a, 0, 30, 10);
        // An extreme negative value beside an ordinary one: the texts, the cursor and every
        // position must come out the same, so the value has no effect.
        entry.painter(b, -1e300, 20, &cursor_b, 0, 30, 10);
        EXPECT_EQ(a.all_text(), b.all_text());
        EXPECT_EQ(cursor_a, cursor_b);
        // ASSERT so that the index loop below never reads past the end of b's texts.
        ASSERT_EQ(a.texts.size(), b.texts.size());
        for (std::size_t i = 0; i < a.texts.size(); ++i) {
            EXPECT_EQ(a.texts[i].x, b.texts[i].x);
            EXPECT_EQ(a.texts[i].y, b.texts[i].y);
        }
    }
}

TEST_F(CaptionTable, NoLanguageFlagFallsBackToEnglishTexts)
{
    // With no language set, the painter must still draw: it falls back to the English name and the
    // Latin unit.
    clear_language();
    RecordingCanvas dc;
    int cursor = 0;
    // Called by its own name rather than through find_caption_painter, with value 0.
    legend_q1(dc, 0, 20, &cursor, 0, 0, 10);
    EXPECT_TRUE(drawn(dc, "Capacity in a pulse,"));
    EXPECT_TRUE(drawn(dc, "W;"));
}
