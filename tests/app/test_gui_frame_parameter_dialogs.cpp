// The point and range dialogs: template, starting texts, the record OK
// fills, the texts each reopens with.
#include "control_ids.h"
#include "frame_test_support.h"

namespace {

// One row per dialog under test: how to open it, the template it must load, the texts it starts
// with, its OK and Cancel ids, and its edits in the order that texts, typed input and record
// fields line up.
struct Launcher {
    const char* name;
    void (*show)();
    const char* template_name;
    // Compared whole against the texts read from every edit, so it must have exactly as many
    // entries as edits; entry i is also checked against the i-th member in the OK test's member
    // table.
    std::vector<std::string> defaults;
    int ok;
    int cancel;
    // open() reads every edit here but types only into the first typed.size() of them, so typed
    // must never be longer than this list.
    std::vector<int> edits;
};

const std::vector<int> point_edits{ctl::point_range::y, ctl::point_range::z, ctl::point_range::t_from,
                                   ctl::point_range::t_to};

// Takes a by value, so the shared point_edits stays unchanged for the other rows while the copy
// gets b appended.
std::vector<int> with(std::vector<int> a, std::initializer_list<int> b)
{
    a.insert(a.end(), b);
    return a;
}

// Later tests pick rows by index (0 velocity, 1 to 3 the properties launchers, 4 property, 5
// energy, 6 thickness, 7 preheat), so reordering rows changes what they test.
const Launcher launchers[] = {
    {"velocity",
     show_velocity_dialog,
     "VELOCITY_E",
     {"0.05", "0.00", "800.0", "500.0"},
     ctl::velocity::ok,
     ctl::velocity::cancel,
     {ctl::velocity::y, ctl::velocity::z, ctl::velocity::t_from, ctl::velocity::t_to}},
    {"properties_haz",
     show_properties_haz_dialog,
     "PROPERTIES_E",
     {"0.05", "0.00", "850.0", "500.0"},
     ctl::point_range::ok,
     ctl::point_range::cancel,
     point_edits},
    {"properties_mechanical",
     show_properties_mechanical_dialog,
     "PROPERTIES_E",
     {"0.05", "0.00", "850.0", "500.0"},
     ctl::point_range::ok,
     ctl::point_range::cancel,
     point_edits},
    {"properties_structure",
     show_properties_structure_dialog,
     "PROPERTIES_E",
     {"0.05", "0.00", "850.0", "500.0"},
     ctl::point_range::ok,
     ctl::point_range::cancel,
     point_edits},
    {"property",
     show_property_dialog,
     "PROPERTY_E",
     {"0.5", "00.5", "850.0", "500.0"},
     ctl::point_range::ok,
     ctl::point_range::cancel,
     point_edits},
    {"energy",
     show_seyffarthpogonenergy_dialog,
     "SEYFFARTHPOGONENERGY_E",
     {"0.05", "0.00", "850.0", "500.0", "200.0", "5000.0", "00.1", "00.1"},
     ctl::point_range::ok,
     ctl::point_range::cancel,
     with(point_edits, {ctl::energy::p_min, ctl::energy::p_max, ctl::energy::v_min, ctl::energy::v_max})},
    {"thickness",
     show_thickness_dialog,
     "THICKNESS_E",
     {"0.05", "0.00", "850.0", "500.0", "0.1", "3.0"},
     ctl::point_range::ok,
     ctl::point_range::cancel,
     with(point_edits, {ctl::thickness::min, ctl::thickness::max})},
    {"preheat",
     show_preheat_dialog,
     "PREHEAT_E",
     {"0.05", "0.00", "850.0", "500.0", "100.0", "400.0"},
     ctl::point_range::ok,
     ctl::point_range::cancel,
     with(point_edits, {ctl::preheat::min, ctl::preheat::max})},
};

class ParameterDialogs : public ::testing::Test {
protected:
    // Dialogs reopen with their last accepted texts, so without the reset one test's OK would
    // change the defaults the next test expects.
    void SetUp() override
    {
        set_dialog_test_mode(true);
        reset_program_state();
    }

    // Opens the dialog and returns its template and the texts it showed;
    // types `typed` (in edit order) and presses `button`.
    std::pair<std::string, std::vector<std::string>> open(const Launcher& l, const std::vector<std::string>& typed,
                                                          int button)
    {
        std::pair<std::string, std::vector<std::string>> seen;
        // The texts are read before anything is typed, so seen.second holds what the dialog opened
        // with. The captured references are only valid while open() runs, so show() must run the
        // hook before it returns.
        push_dialog_hook([&](Window* dlg, const std::string& name) {
            seen.first = name;
            for (int id : l.edits) seen.second.push_back(get_item_text(dlg, id));
            for (std::size_t i = 0; i < typed.size(); ++i) dialog_type_text(dlg, l.edits[i], typed[i]);
            dialog_click(dlg, button);
        });
        l.show();
        return seen;
    }
};

TEST_F(ParameterDialogs, OpenWithTheirDefaultsAndFillTheirRecordOnOk)
{
    // Each dialog is accepted untouched, so its record must hold the parsed starting texts.
    for (const Launcher& l : launchers) {
        SCOPED_TRACE(l.name);
        const auto [name, shown] = open(l, {}, l.ok);
        EXPECT_EQ(name, l.template_name);
        EXPECT_EQ(shown, l.defaults);
        EXPECT_EQ(last_dialog.dialog_accepted, 1);
        // Reading the record through current_parameters below needs OK to have set it.
        ASSERT_NE(window_inputs.current_parameters, nullptr);
        // The fields in their order: the point, the interval, the sweep's ends.
        const double PointRecord::*const members[] = {
            &PointRecord::y,         &PointRecord::z,         &PointRecord::T_from,    &PointRecord::T_to,
            &PointRecord::swept_min, &PointRecord::swept_max, &PointRecord::speed_min, &PointRecord::speed_max};
        // Only as many members are checked as the row has defaults: four for most rows, six for
        // thickness and preheat, eight for energy. For example, thickness entry 4, "0.1", is
        // compared with swept_min.
        for (std::size_t i = 0; i < l.defaults.size(); ++i)
            EXPECT_DOUBLE_EQ(window_inputs.current_parameters->*members[i], std::stod(l.defaults[i]))
                << i;   // "00.5" is 0.5
    }
}

TEST_F(ParameterDialogs, CancelKeepsTextsRecordAndCurrentParameters)
{
    const Launcher& velocity = launchers[0];
    const Launcher& thickness = launchers[6];
    // Velocity accepted with y 0.2 becomes the current record that the cancelled thickness dialog
    // must leave in place.
    open(velocity, {"0.2"}, velocity.ok);
    const PointRecord* accepted = window_inputs.current_parameters;
    // Only y and z of thickness are typed before Cancel, and its reopen below must show the
    // defaults again, not these texts.
    open(thickness, {"0.7", "0.1"}, thickness.cancel);
    EXPECT_EQ(last_dialog.dialog_accepted, 0);
    EXPECT_EQ(window_inputs.current_parameters, accepted);
    EXPECT_DOUBLE_EQ(window_inputs.current_parameters->y, 0.2);
    // each dialog reopens with its own last accepted texts
    EXPECT_EQ(open(thickness, {}, thickness.cancel).second, thickness.defaults);
    EXPECT_EQ(open(velocity, {}, velocity.cancel).second[0], "0.2");
}

TEST_F(ParameterDialogs, ThePropertiesLaunchersKeepTheirOwnTexts)
{
    // The three properties launchers share a template and control ids, yet each keeps its own
    // texts: accepting index 2 leaves 1 and 3 at their default.
    open(launchers[2], {"0.2"}, launchers[2].ok);   // mechanical properties
    EXPECT_EQ(open(launchers[1], {}, launchers[1].cancel).second[0], "0.05");
    EXPECT_EQ(open(launchers[3], {}, launchers[3].cancel).second[0], "0.05");
    EXPECT_EQ(open(launchers[2], {}, launchers[2].cancel).second[0], "0.2");
}

// An empty typed entry leaves that edit's starting text, and field is the name the message must
// quote.
struct BadRange {
    int launcher;
    std::vector<std::string> typed;
    const char* field;
};

TEST_F(ParameterDialogs, MeaninglessRangesAreRefusedNamingTheField)
{
    // Each row keeps every other field valid, so one field is at fault. With the energy edits, V
    // min 0 is refused, V min 0.2 against V max 0.1 names V max, and P min -1 is refused.
    // Thickness 3 to 1 and preheat 400 to 100 name the max.
    const BadRange cases[] = {
        {5, {"", "", "", "", "200", "5000", "0", "0.1"}, "V min, cm/s"},
        {5, {"", "", "", "", "200", "5000", "0.2", "0.1"}, "V max, cm/s"},
        {5, {"", "", "", "", "-1", "5000", "0.1", "0.1"}, "P min, W"},
        {6, {"", "", "", "", "0", "3"}, "min thickness, cm"},
        {6, {"", "", "", "", "3", "1"}, "max thickness, cm"},
        {7, {"", "", "", "", "400", "100"}, "max preheat temperature, °C"},
        {4, {"0.5", "1e999"}, "z, cm"},   // a depth above the surface is taken, no number is not
    };
    for (const BadRange& c : cases) {
        const Launcher& l = launchers[c.launcher];
        SCOPED_TRACE(l.name);
        bool still_open = false;
        std::vector<MessageBoxRecord> boxes;
        // After OK, the hook notes whether the dialog stayed open and takes the message log, then
        // presses Cancel so that show() returns and the next case starts fresh.
        push_dialog_hook([&](Window* dlg, const std::string&) {
            for (std::size_t i = 0; i < c.typed.size(); ++i)
                if (!c.typed[i].empty()) dialog_type_text(dlg, l.edits[i], c.typed[i]);
            dialog_click(dlg, l.ok);
            still_open = dialog_is_open(dlg);
            boxes = message_box_take_log();
            dialog_click(dlg, l.cancel);
        });
        l.show();
        EXPECT_TRUE(still_open);
        ASSERT_EQ(boxes.size(), 1u);
        // The field is looked for with its double quotes, so a name that only appears inside a
        // longer name does not match.
        EXPECT_NE(boxes[0].text.find(std::string("\"") + c.field + "\""), std::string::npos) << boxes[0].text;
        EXPECT_EQ(last_dialog.dialog_accepted, 0);
    }
}

TEST_F(ParameterDialogs, TemplatesFollowTheLanguage)
{
    const std::pair<Language, const char*> cases[] = {{Language::russian, "VELOCITY_RU"},
                                                      {Language::ukrainian, "VELOCITY_UA"},
                                                      {Language::german, "VELOCITY_D"},
                                                      {Language::french, "VELOCITY_F"}};
    for (const auto& [language, name] : cases) {
        // English templates end in E, as in the launcher table, and each other language has its
        // own suffix.
        set_language(language);
        EXPECT_EQ(open(launchers[0], {}, launchers[0].cancel).first, name);
    }
    // Put back to English so the template names in launchers hold again.
    set_language(Language::english);
}

}   // namespace
