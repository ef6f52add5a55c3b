// The templates and menus the frame opens exist in every language, with the
// controls and command numbers its procedures use.
#include "frame.h"

#include "commands.h"
#include "control_ids.h"
#include "menu_commands.h"
#include "menu_items.h"
#include "resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

// The five language suffixes of the parameter dialogs. Each is joined to a dialog's stem, so a
// stem with "_D" names its German template.
const char* const suffixes[] = {"_E", "_RU", "_UA", "_D", "_F"};

// Returns the first control of the template that carries `id`, or nullptr when there is none.
// Callers assert on nullptr before they dereference.
const ControlTemplate* find_control(const DialogTemplate& t, int id)
{
    for (const ControlTemplate& c : t.controls)
        if (c.id == id) return &c;
    return nullptr;
}

// For each language of each parameter dialog, the checks are: every field's edit exists and is an
// edit, OK is the default button, Cancel is a push button, and the number of edits equals the
// number of fields.
TEST(Templates, ParameterDialogsHaveTheirEditsAndButtonsInEveryLanguage)
{
    for (const ParameterDialog& dialog : parameter_dialog_variants()) {
        for (const char* suffix : suffixes) {
            const std::string name = std::string(dialog.stem) + suffix;
            const DialogTemplate* t = find_dialog_template(name);
            // ASSERT rather than EXPECT, because `*t` is dereferenced below and must not be null.
            ASSERT_NE(t, nullptr) << name;
            for (const ValueField& field : dialog.fields) {
                const ControlTemplate* c = find_control(*t, field.edit);
                ASSERT_NE(c, nullptr) << name << " edit " << field.edit;
                EXPECT_EQ(c->kind, ControlKind::edit) << name << " " << field.edit;
            }
            const ControlTemplate* ok = find_control(*t, dialog.ok);
            ASSERT_NE(ok, nullptr) << name;
            EXPECT_TRUE(ok->is_default_button()) << name;
            const ControlTemplate* cancel = find_control(*t, dialog.cancel);
            ASSERT_NE(cancel, nullptr) << name;
            EXPECT_EQ(cancel->kind, ControlKind::push_button) << name;
            // no edit beyond those the dialog reads: a value typed there would be lost
            const auto edits = std::count_if(t->controls.begin(), t->controls.end(),
                                             [](const ControlTemplate& c) { return c.kind == ControlKind::edit; });
            EXPECT_EQ(static_cast<std::size_t>(edits), dialog.fields.size()) << name;
        }
    }
}

TEST(Templates, SmallDialogsOfTheFrame)
{
    const DialogTemplate* languages = find_dialog_template("LANGUAGES");
    ASSERT_NE(languages, nullptr);
    // The ids from ukrainian to german are taken as one contiguous range, the same range
    // start_up_answer scans for the checked button.
    for (int id = ctl::languages::ukrainian; id <= ctl::languages::german; ++id) {
        const ControlTemplate* c = find_control(*languages, id);
        ASSERT_NE(c, nullptr) << id;
        EXPECT_EQ(c->kind, ControlKind::radio_button);
    }
    ASSERT_NE(find_control(*languages, ctl::languages::ok), nullptr);
    EXPECT_TRUE(find_control(*languages, ctl::languages::ok)->is_default_button());

    for (const char* suffix : {"E", "RU", "UA", "D", "F"}) {
        const DialogTemplate* mode = find_dialog_template(std::string("GRAPHICSMODE_") + suffix);
        ASSERT_NE(mode, nullptr) << suffix;
        for (int id : {ctl::graphics_mode::colour, ctl::graphics_mode::black_white}) {
            ASSERT_NE(find_control(*mode, id), nullptr) << id;
            EXPECT_EQ(find_control(*mode, id)->kind, ControlKind::radio_button);
        }
        ASSERT_NE(find_control(*mode, ctl::graphics_mode::ok), nullptr);

        // Caution uses the generic id_ok and id_cancel rather than ids of its own; start_up_answer
        // answers it with id_ok.
        const DialogTemplate* caution = find_dialog_template(std::string("CAUTION_") + suffix);
        ASSERT_NE(caution, nullptr) << suffix;
        EXPECT_NE(find_control(*caution, id_ok), nullptr);
        EXPECT_NE(find_control(*caution, id_cancel), nullptr);
    }

    for (const char* suffix : {"E", "RU", "UA", "D", "F"}) {
        const DialogTemplate* about = find_dialog_template(std::string("ABOUT_") + suffix);
        ASSERT_NE(about, nullptr) << suffix;
        ASSERT_NE(find_control(*about, ctl::about::ok), nullptr) << suffix;
        // The About box's picture is its first static bitmap, and its text names the picture of
        // the same language: ABOUT_D shows ATLAS_D.
        const auto picture = std::find_if(about->controls.begin(), about->controls.end(), [](const ControlTemplate& c) {
            return c.kind == ControlKind::static_bitmap;
        });
        ASSERT_NE(picture, about->controls.end()) << suffix;
        EXPECT_EQ(picture->text, std::string("ATLAS_") + suffix);
    }
}

TEST(Menus, EveryLanguageCarriesTheSameCommands)
{
    const MenuTemplate* english = find_menu_template("TRUETYPE");
    ASSERT_NE(english, nullptr);
    const std::vector<int> english_ids = menu_commands(english->items);
    // A multiset ignores the order of items but counts duplicates, so a command listed twice must
    // be listed twice in every language.
    std::multiset<int> expected(english_ids.begin(), english_ids.end());
    // Erasing by value removes every copy of blank_bar_item. The comparison below therefore
    // expects the translated menus to carry none at all.
    expected.erase(cmd::blank_bar_item);
    // the steel items, the commands of the frame and the help all stand there
    for (int id : steel_menu_items()) EXPECT_TRUE(expected.count(id)) << id;
    for (int id : {cmd::exit_program, cmd::about, cmd::print, cmd::language, cmd::graphics_mode, cmd::thermal_cycle,
                   cmd::isotherm_xy, cmd::isotherm_yz, cmd::isotherm_xz, cmd::cooling_rate, cmd::help})
        EXPECT_TRUE(expected.count(id)) << id;
    for (const char* name : {"TRUETYPE_RUS", "TRUETYPE_UA", "TRUETYPE_D", "TRUETYPE_F"}) {
        const MenuTemplate* menu = find_menu_template(name);
        ASSERT_NE(menu, nullptr) << name;
        const std::vector<int> ids = menu_commands(menu->items);
        // Each translated menu must hold exactly the English commands, with the same counts.
        EXPECT_EQ(std::multiset<int>(ids.begin(), ids.end()), expected) << name;
    }
}

}   // namespace
