// The chooser and data-dialog templates exist in the five languages with the
// controls the procedures use; and the table of texts a data dialog accepts.
#include "control_ids.h"
#include "heatsource.h"
#include "lang.h"
#include "modelchoice.h"
#include "program_state.h"
#include "rc_parser.h"
#include "resources.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const char* const suffixes[] = {"_E", "_RU", "_UA", "_D", "_F"};

// The Cancel button of a data dialog in its template's language.
std::string cancel_text(const std::string& suffix)
{
    if (suffix == "_RU") return "&Отмена";
    if (suffix == "_UA") return "&Відміна";
    if (suffix == "_D") return "&Abbruch";
    if (suffix == "_F") return "&Annuler";
    return "&Cancel";
}

}   // namespace

TEST(ModelChoiceTemplates, DataDialogsHaveTheirEditsButtonsAndFrameInEveryLanguage)
{
    for (const DataDialog& d : data_dialogs()) {
        for (const char* suffix : suffixes) {
            const std::string name = std::string(d.stem) + suffix;
            SCOPED_TRACE(name);
            const DialogTemplate* t = find_dialog_template(name);
            ASSERT_NE(t, nullptr);
            EXPECT_EQ(t->font_face, "Arial");
            EXPECT_EQ(t->font_size, 8);
            std::vector<int> rows_y;
            for (const DataValue& v : d.values) {
                const ControlTemplate* c = t->control(v.edit);
                ASSERT_NE(c, nullptr) << v.edit;
                EXPECT_EQ(c->kind, ControlKind::edit) << v.edit;
                EXPECT_EQ(c->cx, d.pulsed ? 30 : 31) << v.edit;
                rows_y.resize(static_cast<std::size_t>(std::max<int>(v.row, static_cast<int>(rows_y.size()))));
                rows_y[static_cast<std::size_t>(v.row - 1)] = c->y;
            }
            // edits stand one under the other in the order of the legend rows
            for (std::size_t r = 1; r < rows_y.size(); ++r) EXPECT_GT(rows_y[r], rows_y[r - 1]) << r;
            const ControlTemplate* ok = t->control(d.ok);
            ASSERT_NE(ok, nullptr);
            EXPECT_TRUE(ok->is_default_button());
            const ControlTemplate* cancel = t->control(d.cancel);
            ASSERT_NE(cancel, nullptr);
            EXPECT_EQ(cancel->kind, ControlKind::push_button);
            EXPECT_EQ(cancel->text, cancel_text(suffix));
            const bool frameless = d.scheme == 4 && (std::string(suffix) == "_E" || std::string(suffix) == "_D");
            const ControlTemplate* frame = t->control(ctl::data_dialog::picture_frame);
            EXPECT_EQ(frame == nullptr, frameless);
            if (frame != nullptr) {
                EXPECT_EQ((Rect{frame->x, frame->y, frame->cx, frame->cy}), (Rect{14, 25, 123, 93}));
            }
            // the pulsed dialogs can be resized, by a border in place of a system menu
            const bool sizing = d.pulsed && name != "ROM1DATA_RU";
            EXPECT_EQ((t->style & rcstyle::ws_thickframe) != 0, sizing);
            EXPECT_EQ((t->style & rcstyle::ws_sysmenu) != 0, !sizing);
        }
    }
    // Every caption in its own language.
    EXPECT_EQ(find_dialog_template("PPR11DATA_F")->caption,
              " 8. Rechargement du corps massif par la source faisant les hésitations transversales");
    EXPECT_EQ(find_dialog_template("COMPDATA_D")->caption, " 14. Die Schweissung der Verbundplatten");
    EXPECT_EQ(find_dialog_template("COMPDATA_F")->caption, " 14. La soudure des plaques composites");
    EXPECT_EQ(find_dialog_template("PPR1DATA_E")->caption, "1. Welding thin plates");
}

TEST(ModelChoiceTemplates, ChooserHasFourteenCellsThatReportClicks)
{
    for (const char* suffix : suffixes) {
        const std::string name = std::string("MODUL") + suffix;
        SCOPED_TRACE(name);
        const DialogTemplate* t = find_dialog_template(name);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->font_face, "Tahoma");
        EXPECT_EQ(t->font_size, 10);
        EXPECT_EQ(t->cx, 343);
        EXPECT_EQ(t->cy, 257);
        for (const ChooserCell& cell : chooser_cells()) {
            const ControlTemplate* c = t->control(cell.id);
            ASSERT_NE(c, nullptr) << cell.id;
            EXPECT_NE(c->style & rcstyle::ss_notify, 0u) << cell.id;
            EXPECT_EQ(c->cx, 85);
            EXPECT_EQ(c->cy, 64);
            EXPECT_EQ(c->y, cell.rect.top);
        }
        for (const ControlTemplate& c : t->controls)
            EXPECT_NE(c.kind, ControlKind::push_button) << "the chooser ends only by a choice";
    }
    EXPECT_EQ(find_dialog_template("MODUL_E")->caption, "   Choose model of a source of heating and welded detail");
}

namespace {

// The index of the field of `d` that fills `member`.
std::size_t field(const DataDialog& d, const SchemeDataMember& member)
{
    const int i = data_field_of(d, member);
    EXPECT_GE(i, 0);
    return static_cast<std::size_t>(i);
}

// The dialog's texts as opened, with `text` in the field that fills
// `member`; a pulse is kept within its cycle whatever end of either is tried.
std::vector<std::string> texts_with(const DataDialog& d, const SchemeDataMember& member, const std::string& text)
{
    std::vector<std::string> texts;
    for (const DataValue& v : d.values) texts.emplace_back(v.default_text);
    texts[field(d, member)] = text;
    if (member == SchemeDataMember{&PulseData::cycle_time}) texts[field(d, &PulseData::pulse_time)] = "1e-5";
    if (member == SchemeDataMember{&PulseData::pulse_time}) texts[field(d, &PulseData::cycle_time)] = "1000";
    return texts;
}

}   // namespace

// Each dialog fills its own scheme's record, every member of it and each
// once: the record holds as many values as the dialog has fields, a value
// typed into a field reaches the member it names and no other, and the
// scheme takes the record (its speed is the one typed).
TEST(DataValues, EachDialogFillsEveryMemberOfItsSchemesRecordOnce)
{
    reset_program_state();
    for (const DataDialog& d : data_dialogs()) {
        SCOPED_TRACE(d.scheme);
        SchemeData data = record_of(d.values.front().member);
        const std::size_t members = std::visit([](const auto& r) { return sizeof r / sizeof(double); }, data);
        EXPECT_EQ(d.values.size(), members);
        for (std::size_t i = 0; i < d.values.size(); ++i)
            EXPECT_TRUE(set_member(data, d.values[i].member, 1.0 + static_cast<double>(i)));
        for (std::size_t i = 0; i < d.values.size(); ++i)
            EXPECT_EQ(member_value(data, d.values[i].member), 1.0 + static_cast<double>(i));
        ASSERT_TRUE(install_scheme_operations(d.scheme));
        const double speed = std::visit([](const auto& r) { return r.speed; }, data);
        current_model.set_data(data);
        EXPECT_EQ(current_model.velocity(), speed);
    }
    reset_program_state();
}

TEST(DataValues, EachTextIsReadWholeAndMustSuitTheScheme)
{
    set_language(Language::english);
    struct Case {
        int scheme;
        SchemeDataMember member;
        const char* text;
        bool taken;
        double value;   // when taken
    };
    const Case cases[] = {
        {1, &Ppr1Data::conductivity, "0.38", true, 0.38},
        {1, &Ppr1Data::conductivity, " 2.5e-1 ", true, 0.25},
        {1, &Ppr1Data::initial_temperature, "-40", true, -40},   // a cold start is a temperature like any
        {1, &Ppr1Data::heat_transfer, "0", true, 0},   // no heat transfer
        {2, &Ppr2Data::layer_thickness, "0", true, 0},   // no layer: the continuous body
        {2, &Ppr2Data::layer_resistance, "0", true, 0},
        {1, &Ppr1Data::power, "0", true, 0},   // no power: nothing heats
        {1, &Ppr1Data::conductivity, "1,5", false, 0},   // a comma is not a decimal point
        {1, &Ppr1Data::conductivity, "12abc", false, 0},
        {1, &Ppr1Data::conductivity, "", false, 0},
        {1, &Ppr1Data::conductivity, "   ", false, 0},
        {1, &Ppr1Data::conductivity, "inf", false, 0},
        {1, &Ppr1Data::conductivity, "nan", false, 0},
        {1, &Ppr1Data::conductivity, "1e999", false, 0},
        {1, &Ppr1Data::specific_heat, "0", false, 0},
        {1, &Ppr1Data::density, "-7.8", false, 0},
        {1, &Ppr1Data::speed, "0", false, 0},
        {1, &Ppr1Data::thickness, "0", false, 0},
        {1, &Ppr1Data::heat_transfer, "-0.01", false, 0},
        {1, &Ppr1Data::power, "-800", false, 0},
        {3, &Ppr3Data::layer_thickness, "0", false, 0},   // the plate's layer thickness divides
        {4, &Ppr4Data::width_1, "0", false, 0},
        {6, &Ppr9Data::strip_width, "0", false, 0},
        {7, &Ppr10Data::amplitude, "0", false, 0},
        {7, &Ppr10Data::cross_speed, "0", false, 0},
        {9, &Ppr14Data::concentration, "0", false, 0},
        {11, &PulseData::cycle_time, "0", false, 0},
        {11, &PulseData::pulse_time, "0", false, 0},
        {11, &PulseData::time_in_cycle, "0", true, 0},   // the point at the start of the cycle
        {14, &CompData::share_1, "0", true, 0},   // one phase alone
    };
    for (const Case& c : cases) {
        const DataDialog& d = *find_data_dialog(c.scheme);
        const std::size_t index = field(d, c.member);
        SCOPED_TRACE(std::to_string(c.scheme) + " #" + std::to_string(index) + " '" + c.text + "'");
        std::vector<std::string> texts;
        for (const DataValue& v : d.values) texts.emplace_back(v.default_text);
        texts[index] = c.text;
        const SchemeData before = Ppr1Data{.conductivity = -99};
        SchemeData data = before;
        int failed = -1;
        const std::string message = read_data_values(d, texts, &data, &failed);
        EXPECT_EQ(message.empty(), c.taken) << message;
        if (c.taken) {
            EXPECT_EQ(member_value(data, c.member), c.value);
        } else {
            EXPECT_EQ(failed, static_cast<int>(index));
            EXPECT_EQ(data, before) << "nothing is stored from a refused set";
            EXPECT_NE(message.find(pick(d.values[index].name)), std::string::npos) << message;
        }
    }
}

// A pulse is part of its cycle: a pulse time above the cycle time is refused
// in each pulsed dialog, naming both, in every language; a pulse as long as
// the cycle (a source that never pauses) is taken.
TEST(DataValues, PulseNoLongerThanItsCycle)
{
    const std::pair<Language, const char*> messages[] = {
        {Language::english,
         "The value of \"tp, pulse time\" must not be greater than the value of \"t0, cycle time\"."},
        {Language::russian, "Значение \"tp, время импульса\" не может быть больше значения \"t0, время цикла\"."},
        {Language::ukrainian, "Значення \"tp, час імпульсу\" не може бути більшим за значення \"t0, час циклу\"."},
        {Language::german, "Der Wert \"tp, Impulszeit\" darf nicht größer als der Wert \"t0, Zykluszeit\" sein."},
        {Language::french,
         "La valeur \"tp, durée d'impulsion\" ne doit pas être supérieure à la valeur \"t0, durée du cycle\"."},
    };
    for (int scheme : {11, 12, 13}) {
        const DataDialog& d = *find_data_dialog(scheme);
        std::vector<std::string> texts;
        for (const DataValue& v : d.values) texts.emplace_back(v.default_text);
        texts[field(d, &PulseData::cycle_time)] = "0.2";
        texts[field(d, &PulseData::pulse_time)] = "0.2";
        SchemeData data;
        EXPECT_EQ(read_data_values(d, texts, &data, nullptr), "") << scheme;
        EXPECT_EQ(std::get<PulseData>(data).pulse_time, 0.2);
        texts[field(d, &PulseData::pulse_time)] = "0.25";
        for (const auto& [language, expected] : messages) {
            set_language(language);
            int failed = -1;
            EXPECT_EQ(read_data_values(d, texts, &data, &failed), expected) << scheme;
            EXPECT_EQ(failed, static_cast<int>(field(d, &PulseData::pulse_time)));
        }
        set_language(Language::english);
    }
}

TEST(DataValues, CompositeNeedsSomeOfOnePhase)
{
    const DataDialog& d = *find_data_dialog(14);
    std::vector<std::string> texts;
    for (const DataValue& v : d.values) texts.emplace_back(v.default_text);
    texts[field(d, &CompData::share_1)] = "0";
    texts[field(d, &CompData::share_2)] = "0.0";
    SchemeData data;
    int failed = -1;
    const std::string message = read_data_values(d, texts, &data, &failed);
    EXPECT_EQ(failed, static_cast<int>(field(d, &CompData::share_1)));
    EXPECT_NE(message.find("κ1"), std::string::npos) << message;
    EXPECT_NE(message.find("κ2"), std::string::npos) << message;
}

namespace {

std::string exact(double value)
{
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

}   // namespace

// Every field of every dialog takes exactly its quantity's range: 1e308 and
// -1e308 are refused, 1e-300 only where the range reaches it, the ends are
// taken (a low end of zero where the field may be zero), and a value just
// beyond an end is refused, naming the field.
TEST(DataValues, EveryFieldTakesItsRangeAndNothingBeyond)
{
    set_language(Language::english);
    for (const DataDialog& d : data_dialogs()) {
        for (std::size_t i = 0; i < d.values.size(); ++i) {
            const DataValue& v = d.values[i];
            SCOPED_TRACE(std::to_string(d.scheme) + " " + v.painter);
            const QuantityRange& range = quantity_range(v.quantity);
            const double low = range.low;
            const double high = range.high;
            ASSERT_LT(low, high);
            const double tiny = 1e-300;
            const struct {
                std::string text;
                bool taken;
            } cases[] = {
                {"1e308", false},
                {"1e-300", tiny > low && tiny <= high},
                {"-1e308", false},
                {exact(low), range.low_taken},
                {exact(high), true},
                {exact(low > 0 ? low * (1 - 1e-9) : low - 1e-9 * (high - low)), false},
                {exact(high * (1 + 1e-9)), false},
            };
            for (const auto& c : cases) {
                SchemeData data;
                int failed = -1;
                const std::string message = read_data_values(d, texts_with(d, v.member, c.text), &data, &failed);
                EXPECT_EQ(message.empty(), c.taken) << c.text << ": " << message;
                if (c.taken) continue;
                EXPECT_EQ(failed, static_cast<int>(i)) << c.text;
                EXPECT_NE(message.find(pick(v.name)), std::string::npos) << message;
            }
        }
    }
}

// The message names the field and its range, with the unit, in every
// language.
TEST(DataValues, AValueOutOfRangeIsRefusedWithTheRange)
{
    const std::pair<Language, const char*> messages[] = {
        {Language::english, "The value of \"λ, thermal conductivity\" must lie between 0.0001 and 100 W/(cm·°C)."},
        {Language::russian, "Значение \"λ, теплопроводность\" должно лежать в пределах от 0.0001 до 100 Вт/(см·°C)."},
        {Language::ukrainian, "Значення \"λ, теплопровідність\" має лежати в межах від 0.0001 до 100 Вт/(см·°C)."},
        {Language::german, "Der Wert \"λ, Wärmeleitfähigkeit\" muss zwischen 0.0001 und 100 W/(cm·°C) liegen."},
        {Language::french, "La valeur \"λ, conductivité thermique\" doit être comprise entre 0.0001 et 100 W/(cm·°C)."},
    };
    const DataDialog& d = *find_data_dialog(1);
    for (const auto& [language, expected] : messages) {
        set_language(language);
        SchemeData data;
        EXPECT_EQ(read_data_values(d, texts_with(d, &Ppr1Data::conductivity, "1e308"), &data, nullptr), expected);
    }
    set_language(Language::english);
    SchemeData data;
    EXPECT_EQ(read_data_values(d, texts_with(d, &Ppr1Data::speed, "1e-300"), &data, nullptr),
              "The value of \"v, welding speed\" must lie between 0.001 and 500 cm/s.");
    const DataDialog& plates = *find_data_dialog(5);
    EXPECT_EQ(read_data_values(plates, texts_with(plates, &Ppr5Data::density_1, "1e30"), &data, nullptr),
              "The value of \"γ1, density of plate 1\" must lie between 0.01 and 100 g/cm³.");
}
