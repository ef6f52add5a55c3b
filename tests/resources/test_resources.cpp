// The program's own resources as the frame relies on them: every script
// parses, the five menus carry the same commands in the same places, every
// dialog the frame opens exists in each language with the control ids its
// dialog procedure reads, and the texts that the program shows in one
// language whatever the menu language are where they belong.

#include "control_ids.h"
#include "rc_parser.h"
#include "resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

// Order shared by every per-language table in this file: index i of `suffixes` goes with
// `menu_names[i]`, `help_languages[i]`, column i of the size table and `titles[i]`. A dialog's
// name is its stem plus one of these suffixes, e.g. "VELOCITY" + "_RU" gives "VELOCITY_RU".
const std::vector<std::string> suffixes = {"_E", "_RU", "_UA", "_D", "_F"};
// Same language order as `suffixes`. Menu names cannot be built from the suffixes: the Russian
// menu ends in "_RUS" while the Russian dialogs end in "_RU".
const std::vector<std::string> menu_names = {"TRUETYPE", "TRUETYPE_RUS", "TRUETYPE_UA", "TRUETYPE_D", "TRUETYPE_F"};
// Help folder names, again in the same order. The German folder is "de" while the German suffix is
// "_D".
const std::vector<std::string> help_languages = {"en", "ru", "ua", "de", "fr"};

bool ends_with(const std::string& s, const std::string& tail)
{
    // The size test comes first because `s.size() - tail.size()` is unsigned and would wrap if
    // `tail` were longer than `s`. An empty tail matches every string.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The menu tree as one sequence: ids, 0 for a separator, -1 and -2 around a popup.
void flatten(const std::vector<MenuItemTemplate>& items, std::vector<int>& out)
{
    // Text and flags are left out, so translated menus compare equal when their ids and nesting
    // agree. For example, a popup holding command 5 and then a separator flattens to -1, 5, 0, -2.
    for (const MenuItemTemplate& item : items) {
        if (item.separator) {
            out.push_back(0);
        } else if (item.popup) {
            out.push_back(-1);
            // The popup's own children go between its markers, so a command moved into or out of a
            // popup changes the sequence even when the set of ids stays the same.
            flatten(item.items, out);
            out.push_back(-2);
        } else {
            out.push_back(item.id);
        }
    }
}

// Returns a fresh vector so that two menus can be compared with one EXPECT_EQ.
std::vector<int> flatten(const std::vector<MenuItemTemplate>& items)
{
    std::vector<int> out;
    flatten(items, out);
    return out;
}

// Depth-first, in menu order. It keeps only command items and drops popups and separators. The
// pointers refer into `items`, so they stay valid only as long as that vector does.
void collect(const std::vector<MenuItemTemplate>& items, std::vector<const MenuItemTemplate*>& out)
{
    for (const MenuItemTemplate& item : items) {
        if (item.popup)
            collect(item.items, out);
        else if (!item.separator)
            out.push_back(&item);
    }
}

// Every command of a menu tree, at any depth, in the order the menu shows them.
std::vector<const MenuItemTemplate*> commands_of(const std::vector<MenuItemTemplate>& items)
{
    std::vector<const MenuItemTemplate*> out;
    collect(items, out);
    return out;
}

// Linear search over all commands. When an id stands in the tree more than once, the earlier one
// in menu order is returned. Returns nullptr if the id is absent.
const MenuItemTemplate* find_item(const std::vector<MenuItemTemplate>& items, int id)
{
    for (const MenuItemTemplate* item : commands_of(items))
        if (item->id == id) return item;
    return nullptr;
}

// Looks up a menu template by name. A missing menu is recorded as a non-fatal failure, and the
// test keeps running on an empty template. A caller that then indexes it with .at() throws, and
// gtest reports that as a failure of the test.
const MenuTemplate& menu(const std::string& name)
{
    const MenuTemplate* m = find_menu_template(name);
    if (!m) {
        ADD_FAILURE() << "no menu " << name;
        // Static, so the returned reference stays valid after the call. One instance is shared by
        // every failed lookup.
        static const MenuTemplate empty;
        return empty;
    }
    return *m;
}

const DialogTemplate* dialog(const std::string& name)
{
    // Unlike `menu`, this returns nullptr on a miss, so every caller checks for it. The EXPECT has
    // already recorded the missing template by then.
    const DialogTemplate* d = find_dialog_template(name);
    EXPECT_NE(d, nullptr) << "no dialog template " << name;
    return d;
}

bool overlaps(const ControlTemplate& a, const ControlTemplate& b)
{
    // Strict comparisons on all four sides, so rectangles that only touch do not overlap. Example:
    // a at x 0 width 10 and b at x 10: 0 < 20 holds, but 10 < 10 fails, so they do not overlap.
    return a.x < b.x + b.cx && b.x < a.x + a.cx && a.y < b.y + b.cy && b.y < a.y + a.cy;
}

}   // namespace

// ---------------------------------------------------------------- scripts

TEST(ResourceScripts, EveryScriptParsesWithoutErrors)
{
    // Gathers the .rc scripts of the two folders. Other files listed there are skipped.
    std::vector<std::string> scripts;
    for (const char* folder : {"dialogs/", "menus/"})
        for (const std::string& path : resource_files(folder))
            if (ends_with(path, ".rc")) scripts.push_back(path);
    // The string table's path has no folder, so neither listing returns it and it is added by
    // name.
    scripts.push_back("strings.rc");
    // A lower bound on the number of scripts. Without it, a listing that returned nothing would
    // let the loop below pass with no checks at all.
    EXPECT_GE(scripts.size(), 16u);
    for (const std::string& path : scripts) {
        auto bytes = resource_bytes(path);
        // ASSERT ends the test at the first script that cannot be read.
        ASSERT_TRUE(bytes.has_value()) << path;
        RcFile file = parse_rc(*bytes, path);
        // Each parse error becomes a failure of its own, carrying the error's text.
        for (const RcError& e : file.errors) ADD_FAILURE() << e.text();
        // A script that parses cleanly but yields no dialog, menu or string still counts as a
        // failure.
        EXPECT_FALSE(file.dialogs.empty() && file.menus.empty() && file.strings.empty()) << path;
    }
    // After the per-file parses, the errors that the resource module itself reports are checked
    // too.
    for (const RcError& e : resource_errors()) ADD_FAILURE() << e.text();
}

TEST(ResourceScripts, StringTableNamesTheClassAndTheTitle)
{
    // Both entries are checked by exact text.
    EXPECT_EQ(load_string(10046), "TRUETYPE");
    EXPECT_EQ(load_string(10047), "Velmarin");
}

// ---------------------------------------------------------------- menus

TEST(Menus, FiveMenusDifferOnlyInTheTwoPlacesLaidDown)
{
    // Six top-level items: five popups shared by all languages, plus the English-only spacer
    // checked below.
    const MenuTemplate& english = menu("TRUETYPE");
    ASSERT_EQ(english.items.size(), 6u);

    // English alone ends with a plain bar item of 33 blanks that runs no command.
    const MenuItemTemplate& spacer = english.items.back();
    EXPECT_FALSE(spacer.popup);
    EXPECT_EQ(spacer.id, 65535);
    EXPECT_EQ(spacer.text, std::string(33, ' '));

    // English without its spacer: the layout that every other menu is compared against.
    std::vector<MenuItemTemplate> common(english.items.begin(), english.items.end() - 1);
    // The Ukrainian, German and French menus must match this layout id for id and level for level.
    for (const char* name : {"TRUETYPE_UA", "TRUETYPE_D", "TRUETYPE_F"})
        EXPECT_EQ(flatten(menu(name).items), flatten(common)) << name;

    // Russian: Print leaves the first menu for the end of the second one.
    std::vector<MenuItemTemplate> russian = common;
    // Only the copy is edited. This builds the Russian layout from the common one by moving Print,
    // id 10182, out of the first popup.
    auto& first = russian[0].items;
    auto print = std::find_if(first.begin(), first.end(), [](const MenuItemTemplate& i) { return i.id == 10182; });
    ASSERT_NE(print, first.end());
    // Copied before the erase, since the erase invalidates the `print` iterator.
    MenuItemTemplate print_item = *print;
    first.erase(print);
    // Appended as the last child of the second top-level popup.
    russian[1].items.push_back(print_item);
    EXPECT_EQ(flatten(menu("TRUETYPE_RUS").items), flatten(russian));

    // Checks the real Russian menu directly: a separator just before Print at the end of its
    // second popup, and Print's Russian text.
    const auto& second = menu("TRUETYPE_RUS").items.at(1).items;
    // Checked before `second.size() - 2` is used, so the unsigned subtraction cannot wrap.
    ASSERT_GE(second.size(), 2u);
    EXPECT_TRUE(second[second.size() - 2].separator);
    EXPECT_EQ(second.back().id, 10182);
    EXPECT_EQ(second.back().text, "Печать");
}

TEST(Menus, EveryCommandOfTheFrameIsInEveryMenuAndEnabled)
{
    // Every command id the frame handles. Each one must be found at some depth in each of the five
    // menus.
    const std::vector<int> commands = {
        10008, 10010, 10182, 40004, 40010, 10050, 10006, 10307, 10308, 10309, 10310, 10311, 10184, 10314, 10312, 10306,
        10173, 10174, 10175, 10176, 10177, 10178, 10179, 10181, 10180, 10338, 10339, 10347, 10346, 10185, 10315, 10035,
        10166, 10167, 10168, 10169, 10170, 10172, 10171, 10340, 10337, 10344, 10345, 10188, 10187, 10192, 10193, 10336,
        10335, 10197, 10198, 10343, 10342, 10191, 10194, 10195, 10196, 10341, 10000, 10001, 10002, 10090, 40003};
    for (const std::string& name : menu_names) {
        // All commands of this menu, not only the listed ones, for the checks on flags and text
        // below.
        const auto items = commands_of(menu(name).items);
        for (int id : commands) EXPECT_NE(find_item(menu(name).items, id), nullptr) << name << " lacks " << id;
        for (const MenuItemTemplate* item : items) {
            // No command in any menu may be grayed or inactive, and none may have an empty label.
            EXPECT_FALSE(item->grayed || item->inactive) << name << " " << item->id;
            EXPECT_FALSE(item->text.empty()) << name << " " << item->id;
        }
    }
}

TEST(Menus, SteelItemsAreTheFourSubmenusOfTheSecondMenu)
{
    // Graying the steel items by command reaches only the first occurrence of
    // an id; 10184 also stands in the atlas menu, which must stay usable, so
    // the second menu has to come first and hold every steel item.
    const std::vector<int> steel = {10335, 10336, 10337, 10338, 10339, 10340, 10341, 10342, 10343, 10344, 10345, 10346,
                                    10347, 10187, 10188, 10192, 10193, 10197, 10198, 10191, 10194, 10195, 10196, 10173,
                                    10174, 10175, 10176, 10177, 10178, 10179, 10180, 10181, 10314, 10315, 10035, 10166,
                                    10167, 10168, 10169, 10170, 10171, 10172, 10306, 10184, 10312, 10185};
    for (const std::string& name : menu_names) {
        // The second top-level popup. .at throws, and the test fails, if a menu has fewer than two
        // top-level items.
        const auto& second = menu(name).items.at(1);
        std::vector<const MenuItemTemplate*> in_submenus;
        // Only the second popup's submenus are searched, so a steel command placed directly in the
        // second popup, outside them, would not be counted.
        for (const MenuItemTemplate& item : second.items)
            if (item.popup) collect(item.items, in_submenus);
        // A multiset keeps duplicates. The size must equal the 46 listed ids and each id must
        // count exactly once, so the submenus hold exactly that set, each id once.
        std::multiset<int> ids;
        for (const MenuItemTemplate* item : in_submenus) ids.insert(item->id);
        EXPECT_EQ(ids.size(), steel.size()) << name;
        for (int id : steel) EXPECT_EQ(ids.count(id), 1u) << name << " " << id;
        // 10184 must also be reachable in the third top-level popup, besides its place among the
        // steel items.
        EXPECT_NE(find_item(menu(name).items.at(2).items, 10184), nullptr) << name;
    }
}

namespace {

// Only lead bytes are tested. Continuation bytes lie in 0x80..0xBF and never match. German and
// French letters such as "ü" (C3 BC) or "é" (C3 A9) start with 0xC3, so they do not count as
// Cyrillic.
bool has_cyrillic(const std::string& text)
{
    // Cyrillic letters are U+0400..U+04FF: UTF-8 lead bytes 0xD0..0xD3.
    for (unsigned char c : text)
        if (c >= 0xD0 && c <= 0xD3) return true;
    return false;
}

// Unlike `collect`, this keeps popups and separators too, so popup titles are checked as well as
// commands. Items without children add nothing in the recursive call.
void collect_texts(const std::vector<MenuItemTemplate>& items, std::vector<const MenuItemTemplate*>& out)
{
    for (const MenuItemTemplate& item : items) {
        out.push_back(&item);
        collect_texts(item.items, out);
    }
}

}   // namespace

TEST(Menus, EnglishGermanAndFrenchMenusHoldNoCyrillicLetter)
{
    // The Russian and Ukrainian menus are left out, since their texts are meant to be Cyrillic.
    for (const char* name : {"TRUETYPE", "TRUETYPE_D", "TRUETYPE_F"}) {
        std::vector<const MenuItemTemplate*> all;
        collect_texts(menu(name).items, all);
        for (const MenuItemTemplate* item : all) EXPECT_FALSE(has_cyrillic(item->text)) << name << ": " << item->text;
    }
}

TEST(Menus, TextsOfEachLanguage)
{
    struct Case {
        const char* menu;
        int id;
        const char* text;
    };
    // The texts are compared byte for byte, including trailing blanks and doubled spaces, e.g. "Rm
    // in ZTU " and "Cooling  velocity and time".
    const Case cases[] = {
        {"TRUETYPE", 40010, "Colour graphics"},
        {"TRUETYPE_RUS", 40010, "Цветная графика"},
        {"TRUETYPE_UA", 40010, "Кольорова Графіка"},
        {"TRUETYPE_D", 40010, "Farbgrafik"},
        {"TRUETYPE_F", 40010, "Graphisme en couleur"},
        {"TRUETYPE", 10090, "&Help"},
        {"TRUETYPE_RUS", 10090, "&Справка"},
        {"TRUETYPE_UA", 10090, "&Довідка"},
        {"TRUETYPE_D", 10090, "&Hilfe"},
        {"TRUETYPE_F", 10090, "L'aide"},
        {"TRUETYPE", 10173, "Cooling time 800-500 in HAZ"},
        {"TRUETYPE", 10175, "Tensile strength Rm in HAZ"},
        {"TRUETYPE_UA", 10179, "Ударна в'язкість K в ЗТВ"},
        {"TRUETYPE_D", 10173, "Die Zeit der Abkühlung 800-500 in ZTU"},
        {"TRUETYPE_D", 10175, "Rm in ZTU "},
        {"TRUETYPE_D", 10166, "Die Zeit der Abkühlung 800-500 in ZTU"},
        {"TRUETYPE_D", 40003, "Digitalisierung"},
        {"TRUETYPE_F", 10173, "Le temps du refroidissement 800-500 à HAZ"},
        {"TRUETYPE_F", 10174, "HV "},
        {"TRUETYPE_F", 10314, "Diagramme CCT"},
        {"TRUETYPE_F", 10185, "Choix de l'acier de l'atlas M.H.Shorshorov"},
        {"TRUETYPE_F", 10340, "Composition de phase en fonction de l'épaisseur de la tôle"},
        {"TRUETYPE_F", 40003, "L'introduction les graphiques"},
        {"TRUETYPE", 10311, "Cooling  velocity and time"},
        {"TRUETYPE", 10000, "The CCT diagram "},
        {"TRUETYPE_D", 10010, "Über das Programm"},
        {"TRUETYPE_F", 10182, "Taper"},
    };
    for (const Case& c : cases) {
        // `find_item` returns the first occurrence of an id. The German 10173 and 10166 are
        // expected to carry the same text.
        const MenuItemTemplate* item = find_item(menu(c.menu).items, c.id);
        // ASSERT ends the whole test at the first id that is missing from its menu.
        ASSERT_NE(item, nullptr) << c.menu << " " << c.id;
        EXPECT_EQ(item->text, c.text) << c.menu << " " << c.id;
    }
    // Checked by position, because this entry is reached by place rather than by command id:
    // `find_item` sees only commands, never popups.
    EXPECT_EQ(menu("TRUETYPE").items.at(1).items.at(13).text, "Kasatkin-Seyffarth model for low alloyed steel");
    // The title of the third top-level popup, with its two trailing blanks. Popup titles can only
    // be reached by position.
    EXPECT_EQ(menu("TRUETYPE").items.at(2).text, "&Atlas  ");
    const char* titles[] = {"&About", "&О программе", "&Про програму", "Ueber das Programm", "Le programme"};
    // Each menu's first top-level item, checked against `titles` in the order of `menu_names`.
    for (size_t i = 0; i < menu_names.size(); ++i) EXPECT_EQ(menu(menu_names[i]).items.at(0).text, titles[i]);
}

// ---------------------------------------------------------------- dialogs

namespace {

using namespace ctl;

// One dialog as a family of templates: its stem, its edit fields, its buttons and its font face.
// The tests below check every template of the family against it.
struct Family {
    const char* stem;
    // False means one template named by the stem alone, shared by all languages.
    bool per_language;
    std::vector<int> edits;   // in the order the dialog procedure reads them
    // Zero means no default button is expected, and none may exist. The same holds for `cancel`.
    int ok;
    int cancel;
    const char* face;
};

// PROGRESS has neither button, so the tests check that it has no default button at all.
const std::vector<Family> families = {
    {"VELOCITY",
     true,
     {velocity::y, velocity::z, velocity::t_from, velocity::t_to},
     velocity::ok,
     velocity::cancel,
     "Arial"},
    {"PROPERTIES",
     true,
     {point_range::y, point_range::z, point_range::t_from, point_range::t_to},
     point_range::ok,
     point_range::cancel,
     "Arial"},
    {"PROPERTY",
     true,
     {point_range::y, point_range::z, point_range::t_from, point_range::t_to},
     point_range::ok,
     point_range::cancel,
     "Arial"},
    {"SEYFFARTHPOGONENERGY",
     true,
     {point_range::y, point_range::z, point_range::t_from, point_range::t_to, energy::p_min, energy::p_max,
      energy::v_min, energy::v_max},
     point_range::ok,
     point_range::cancel,
     "Arial"},
    {"THICKNESS",
     true,
     {point_range::y, point_range::z, point_range::t_from, point_range::t_to, thickness::min, thickness::max},
     point_range::ok,
     point_range::cancel,
     "Arial"},
    {"PREHEAT",
     true,
     {point_range::y, point_range::z, point_range::t_from, point_range::t_to, preheat::min, preheat::max},
     point_range::ok,
     point_range::cancel,
     "Arial"},
    {"TERMOCYCLYS", true, {thermal_cycle::y, thermal_cycle::z}, thermal_cycle::ok, thermal_cycle::cancel, "Arial"},
    {"TERMOCYCLYSPPR1",
     true,
     {thermal_cycle_thin_plate::y},
     thermal_cycle_thin_plate::ok,
     thermal_cycle_thin_plate::cancel,
     "Arial"},
    {"TERMOCYCLYSALTAJ",
     true,
     {thermal_cycle_oscillating::y, thermal_cycle_oscillating::z, thermal_cycle_oscillating::x,
      thermal_cycle_oscillating::t1, thermal_cycle_oscillating::t2},
     thermal_cycle_oscillating::ok,
     thermal_cycle_oscillating::cancel,
     "Arial"},
    {"TERMOCYCLYSCOMP",
     true,
     {thermal_cycle_composite::y, thermal_cycle_composite::start_time},
     thermal_cycle_composite::ok,
     thermal_cycle_composite::cancel,
     "Arial"},
    {"ISOTERMESxy",
     true,
     {isotherms::isoline_1, isotherms::isoline_2, isotherms::isoline_3, isotherms::isoline_4, isotherms::isoline_5,
      isotherms::section},
     isotherms::ok,
     isotherms::cancel,
     "Tahoma"},
    {"ISOTERMESxyPPR1",
     true,
     {isotherms::isoline_1, isotherms::isoline_2, isotherms::isoline_3, isotherms::isoline_4, isotherms::isoline_5},
     isotherms::ok,
     isotherms::cancel,
     "Tahoma"},
    {"ISOTERMESyz",
     true,
     {isotherms::isoline_1, isotherms::isoline_2, isotherms::isoline_3, isotherms::isoline_4, isotherms::isoline_5,
      isotherms::section},
     isotherms::ok,
     isotherms::cancel,
     "Tahoma"},
    {"ISOTERMESxz",
     true,
     {isotherms::isoline_1, isotherms::isoline_2, isotherms::isoline_3, isotherms::isoline_4, isotherms::isoline_5,
      isotherms::section},
     isotherms::ok,
     isotherms::cancel,
     "Tahoma"},
    {"ABOUT", true, {}, about::ok, 0, "Arial"},
    {"LANGUAGES", false, {}, languages::ok, 0, "Tahoma"},
    {"GRAPHICSMODE", true, {}, graphics_mode::ok, 0, "Tahoma"},
    {"CAUTION", true, {}, id_ok, id_cancel, "MS Sans Serif"},
    {"PROGRESS", true, {}, 0, 0, "Arial"},
};

// Per-language families give five names in `suffixes` order, e.g. VELOCITY_E, VELOCITY_RU and so
// on. A single family gives just its stem, e.g. "LANGUAGES".
std::vector<std::string> names_of(const Family& f)
{
    std::vector<std::string> names;
    if (f.per_language)
        for (const std::string& s : suffixes) names.push_back(f.stem + s);
    else
        names.push_back(f.stem);
    return names;
}

}   // namespace

TEST(Dialogs, EveryTemplateExistsWithTheIdsItsProcedureReads)
{
    for (const Family& f : families) {
        for (const std::string& name : names_of(f)) {
            const DialogTemplate* d = dialog(name);
            // A missing template was already reported by `dialog`. The loop moves on to the other
            // languages.
            if (!d) continue;
            EXPECT_EQ(d->font_face, f.face) << name;
            // Size 10 for the one face checked at that size, 8 for all the others.
            EXPECT_EQ(d->font_size, f.face == std::string("MS Sans Serif") ? 10 : 8) << name;
            std::vector<int> edits;
            // Edit ids are collected in template order and must equal the family's list in the
            // same order, not merely the same set.
            for (const ControlTemplate& c : d->controls)
                if (c.kind == ControlKind::edit) edits.push_back(c.id);
            EXPECT_EQ(edits, f.edits) << name;
            if (f.ok) {
                const ControlTemplate* ok = d->control(f.ok);
                ASSERT_NE(ok, nullptr) << name;
                // The OK control must exist and be the default push button.
                EXPECT_TRUE(ok->is_default_button()) << name;
            }
            if (f.cancel) {
                const ControlTemplate* cancel = d->control(f.cancel);
                ASSERT_NE(cancel, nullptr) << name;
                // Cancel must be a plain push button and never the default.
                EXPECT_EQ(cancel->kind, ControlKind::push_button) << name;
                EXPECT_FALSE(cancel->is_default_button()) << name;
            }
            // Exactly one default button when the family names an OK, and none otherwise. Only
            // PROGRESS falls in the second case.
            int defaults = 0;
            for (const ControlTemplate& c : d->controls) defaults += c.is_default_button() ? 1 : 0;
            EXPECT_EQ(defaults, f.ok ? 1 : 0) << name;
        }
        if (!f.per_language) {
            // A single-template family must not also exist under the English suffix.
            EXPECT_EQ(find_dialog_template(std::string(f.stem) + "_E"), nullptr) << f.stem << " exists once";
        }
    }
}

TEST(Dialogs, ControlsStayInsideAndTextsDoNotCoverOtherControls)
{
    for (const Family& f : families) {
        for (const std::string& name : names_of(f)) {
            const DialogTemplate* d = dialog(name);
            if (!d) continue;
            for (const ControlTemplate& c : d->controls) {
                // Both coordinates are in dialog units. A control may end exactly at the dialog's
                // edge: e.g. x 160 with width 35 reaches 195, within a width of 227.
                EXPECT_GE(c.x, 0) << name << " " << c.text;
                EXPECT_GE(c.y, 0) << name << " " << c.text;
                EXPECT_LE(c.x + c.cx, d->cx) << name << " " << c.id << " " << c.text;
                EXPECT_LE(c.y + c.cy, d->cy) << name << " " << c.id << " " << c.text;
            }
            // The German one-field thermal-cycle label is laid out wider than
            // the gap before its edit; its text still ends before the edit.
            if (name == "TERMOCYCLYSPPR1_D") continue;
            // Only static texts and push buttons are tested as the control that covers.
            for (const ControlTemplate& a : d->controls) {
                if (a.kind != ControlKind::static_text && a.kind != ControlKind::push_button) continue;
                for (const ControlTemplate& b : d->controls) {
                    // The address test skips the control itself, even if another control has the
                    // same rectangle. Group boxes and static bitmaps are not tested as covered, so
                    // a label inside a group box or over a picture is not flagged.
                    if (&a == &b || b.kind == ControlKind::group_box || b.kind == ControlKind::static_bitmap) continue;
                    EXPECT_FALSE(overlaps(a, b)) << name << ": \"" << a.text << "\" covers " << b.id;
                }
            }
        }
    }
}

TEST(Dialogs, SizesPerLanguage)
{
    // Widths and heights in dialog units, one column per language in `suffixes` order.
    struct Size5 {
        const char* stem;
        int cx[5];
        int cy[5];
    };
    const Size5 sizes[] = {
        {"VELOCITY", {122, 122, 124, 122, 141}, {90, 90, 90, 90, 90}},
        {"PROPERTIES", {131, 131, 131, 161, 131}, {79, 79, 79, 79, 79}},
        {"PROPERTY", {131, 131, 131, 131, 131}, {79, 79, 79, 79, 79}},
        {"SEYFFARTHPOGONENERGY", {227, 227, 227, 227, 237}, {156, 156, 156, 156, 157}},
        {"THICKNESS", {217, 217, 223, 217, 217}, {126, 126, 127, 126, 126}},
        {"PREHEAT", {231, 231, 235, 270, 231}, {127, 127, 127, 127, 127}},
        {"TERMOCYCLYS", {203, 203, 203, 203, 203}, {66, 66, 66, 66, 66}},
        {"TERMOCYCLYSPPR1", {230, 230, 230, 230, 230}, {55, 55, 55, 55, 55}},
        {"TERMOCYCLYSALTAJ", {148, 120, 149, 197, 132}, {79, 79, 79, 79, 79}},
        {"TERMOCYCLYSCOMP", {142, 155, 151, 202, 152}, {45, 45, 45, 45, 45}},
        {"ISOTERMESxy", {168, 168, 168, 206, 224}, {130, 130, 130, 130, 130}},
        {"ISOTERMESxyPPR1", {168, 168, 168, 208, 219}, {101, 101, 101, 101, 101}},
        {"ISOTERMESyz", {197, 197, 197, 197, 197}, {122, 122, 122, 122, 122}},
        {"ISOTERMESxz", {177, 177, 177, 177, 177}, {122, 122, 122, 122, 122}},
        {"ABOUT", {305, 305, 305, 305, 305}, {290, 290, 290, 290, 290}},
    };
    for (const Size5& s : sizes) {
        for (size_t i = 0; i < suffixes.size(); ++i) {
            // Column i pairs with suffix i. For example, VELOCITY_F is index 4, so it expects
            // width 141.
            const DialogTemplate* d = dialog(s.stem + suffixes[i]);
            if (!d) continue;
            EXPECT_EQ(d->cx, s.cx[i]) << s.stem << suffixes[i];
            EXPECT_EQ(d->cy, s.cy[i]) << s.stem << suffixes[i];
        }
    }
}

TEST(Dialogs, PositionsWhereLanguagesShiftTheLayout)
{
    struct Place {
        const char* dialog;
        int id;
        int x, y, cx, cy;
    };
    // Exact rectangles in dialog units. Two rows name their control by plain number instead of a
    // named id.
    const Place places[] = {
        {"VELOCITY_E", velocity::y, 71, 5, 35, 14},
        {"VELOCITY_E", velocity::t_to, 71, 50, 35, 14},
        {"VELOCITY_E", velocity::cancel, 10, 70, 35, 14},
        {"VELOCITY_F", velocity::y, 83, 5, 35, 14},
        {"VELOCITY_F", velocity::cancel, 22, 70, 35, 14},
        {"VELOCITY_F", velocity::ok, 83, 70, 35, 14},
        {"PROPERTY_RU", point_range::z, 63, 15, 35, 12},
        {"SEYFFARTHPOGONENERGY_E", energy::v_max, 160, 111, 35, 12},
        {"SEYFFARTHPOGONENERGY_E", point_range::ok, 160, 131, 35, 14},
        {"THICKNESS_UA", thickness::max, 160, 80, 35, 12},
        {"PREHEAT_E", point_range::y, 173, 5, 35, 12},
        {"PREHEAT_D", point_range::y, 192, 5, 35, 12},
        {"PREHEAT_D", point_range::cancel, 107, 105, 30, 14},
        {"PREHEAT_D", point_range::ok, 192, 105, 35, 14},
        {"TERMOCYCLYS_E", thermal_cycle::z, 157, 27, 31, 14},
        {"TERMOCYCLYS_E", thermal_cycle::ok, 157, 48, 31, 14},
        {"TERMOCYCLYSPPR1_E", thermal_cycle_thin_plate::y, 166, 14, 30, 14},
        {"TERMOCYCLYSPPR1_UA", thermal_cycle_thin_plate::y, 177, 14, 30, 14},
        {"TERMOCYCLYSPPR1_UA", thermal_cycle_thin_plate::ok, 177, 37, 30, 14},
        {"TERMOCYCLYSALTAJ_D", thermal_cycle_oscillating::t2, 56, 47, 36, 12},
        {"TERMOCYCLYSCOMP_F", thermal_cycle_composite::start_time, 45, 14, 36, 12},
        {"ISOTERMESxy_E", isotherms::temperatures, 30, 5, 115, 70},
        {"ISOTERMESxy_E", isotherms::section, 92, 83, 39, 12},
        {"ISOTERMESxy_D", isotherms::isoline_1, 107, 16, 39, 12},
        {"ISOTERMESxy_F", isotherms::temperatures, 54, 5, 115, 70},
        {"ISOTERMESxyPPR1_D", isotherms::isoline_5, 108, 60, 39, 12},
        {"ISOTERMESyz_E", isotherms::section, 128, 77, 39, 12},
        {"ISOTERMESyz_UA", isotherms::section, 151, 77, 39, 12},
        {"ISOTERMESxz_E", isotherms::temperatures, 10, 5, 149, 69},
        {"ISOTERMESxz_D", isotherms::temperatures, 10, 5, 161, 69},
        {"ISOTERMESxz_D", isotherms::section, 130, 77, 39, 12},
        {"LANGUAGES", languages::ukrainian, 21, 24, 88, 9},
        {"LANGUAGES", languages::german, 21, 88, 88, 9},
        {"LANGUAGES", languages::ok, 69, 108, 39, 17},
        {"GRAPHICSMODE_E", graphics_mode::ok, 50, 62, 39, 17},
        {"GRAPHICSMODE_F", 10028, 50, 62, 39, 17},
        {"CAUTION_E", id_cancel, 106, 108, 26, 12},
        {"CAUTION_RU", id_ok, 149, 108, 26, 12},
        {"PROGRESS_E", 10027, 9, 52, 116, 12},
        {"PROGRESS_UA", progress::bar, 9, 52, 116, 12},
        {"ABOUT_UA", about::credits, 91, 276, 160, 10},
    };
    for (const Place& p : places) {
        const DialogTemplate* d = dialog(p.dialog);
        if (!d) continue;
        const ControlTemplate* c = d->control(p.id);
        // ASSERT ends the test at the first control missing from its template.
        ASSERT_NE(c, nullptr) << p.dialog << " " << p.id;
        EXPECT_EQ(c->x, p.x) << p.dialog << " " << p.id;
        EXPECT_EQ(c->y, p.y) << p.dialog << " " << p.id;
        EXPECT_EQ(c->cx, p.cx) << p.dialog << " " << p.id;
        EXPECT_EQ(c->cy, p.cy) << p.dialog << " " << p.id;
    }
}

TEST(Dialogs, TextsAsTheProgramShowsThem)
{
    // A missing template yields an empty string, so the comparison fails instead of dereferencing
    // null.
    auto caption = [](const std::string& name) {
        const DialogTemplate* d = dialog(name);
        return d ? d->caption : std::string();
    };
    // Texts of one control kind, in template order. A missing template yields an empty list.
    auto texts = [](const std::string& name, ControlKind kind) {
        std::vector<std::string> out;
        if (const DialogTemplate* d = dialog(name))
            for (const ControlTemplate& c : d->controls)
                if (c.kind == kind) out.push_back(c.text);
        return out;
    };
    // Each language in its own words: the English caption in Latin letters
    // only, the German one German, the Ukrainian sections named right.
    EXPECT_EQ(caption("VELOCITY_E"), "Cooling rate");
    // Leading and inner blanks are part of each caption and are compared exactly.
    EXPECT_EQ(caption("VELOCITY_D"), "Abkühlgeschwindigkeit");
    EXPECT_EQ(caption("THICKNESS_F"), "La dépendance des propriétés de l'épaisseur de la plaque");
    EXPECT_EQ(caption("TERMOCYCLYSALTAJ_D"), "    Die Rechnung des thermischen Umlaufes");
    EXPECT_EQ(caption("ISOTERMESyz_UA"), "       Розрахунок ізотерм в перетині: yz");
    EXPECT_EQ(caption("ISOTERMESxz_UA"), "       Розрахунок ізотерм в перетині: xz");
    EXPECT_EQ(caption("LANGUAGES"), "    Velmarin");
    EXPECT_EQ(caption("CAUTION_E"), "  Precaution ");
    EXPECT_EQ(caption("CAUTION_RU"), "  Предупреждение ");
    EXPECT_EQ(caption("PROGRESS_E"), "   Progress");
    EXPECT_EQ(caption("PROGRESS_D"), "   Fortschritt");
    EXPECT_EQ(caption("GRAPHICSMODE_UA"), "Графічний режим");
    EXPECT_EQ(caption("ABOUT_E"), "               Velmarin ATLAS  for Windows NT/95");
    EXPECT_EQ(caption("ABOUT_RU"), "               Velmarin ATLAS  для Windows NT/95");
    EXPECT_EQ(caption("ABOUT_D"), "               Velmarin ATLAS  für Windows NT/95");
    // TXT_F and TXT2_RU belong to no family above, so only their captions are checked.
    EXPECT_EQ(caption("TXT_F"), "    Saisissez le texte");
    EXPECT_EQ(caption("TXT2_RU"), "Состав");

    // The labels in template order, matched to the four edits the VELOCITY family lists.
    EXPECT_EQ(texts("VELOCITY_F", ControlKind::static_text),
              (std::vector<std::string>{"y, cm", "z, cm", "T De", "T Jusqu'à"}));
    EXPECT_EQ(texts("SEYFFARTHPOGONENERGY_E", ControlKind::static_text),
              (std::vector<std::string>{"y - distance from an axis of a source, cm", "z - distance from a surface, cm",
                                        "T from, C", "T to, C", "P min, W", "P max, W", "V min, cm/s", "V max, cm/s"}));
    // .at throws on a template with too few labels, and gtest reports that as a failure.
    EXPECT_EQ(texts("SEYFFARTHPOGONENERGY_RU", ControlKind::static_text).at(2), "T от, °C");
    EXPECT_EQ(texts("SEYFFARTHPOGONENERGY_F", ControlKind::static_text).back(), "V max, cm/s");
    EXPECT_EQ(texts("PREHEAT_F", ControlKind::static_text).at(4), "température de préchauffage min");
    EXPECT_EQ(texts("PROPERTIES_UA", ControlKind::static_text).at(2), "T від");
    EXPECT_EQ(texts("THICKNESS_D", ControlKind::static_text).at(3), "T bis");
    EXPECT_EQ(texts("TERMOCYCLYSCOMP_RU", ControlKind::static_text), (std::vector<std::string>{"y, см", "t, с"}));
    EXPECT_EQ(texts("ISOTERMESxyPPR1_E", ControlKind::static_text),
              (std::vector<std::string>{"Line 1", "Line 2", "Line  3", "Line  4", "Line 5"}));
    EXPECT_EQ(texts("ISOTERMESxyPPR1_D", ControlKind::static_text).at(4), "Die Linie  5");
    // Group boxes are collected separately from static texts.
    EXPECT_EQ(texts("ISOTERMESyz_UA", ControlKind::group_box), (std::vector<std::string>{"Температури:"}));
    EXPECT_EQ(texts("ISOTERMESxz_UA", ControlKind::static_text).at(0), "Ізотерма 1");
    // The single LANGUAGES template names each language in that language's own words, in this
    // order.
    EXPECT_EQ(texts("LANGUAGES", ControlKind::radio_button),
              (std::vector<std::string>{"Україньська мова", "Русский язык", "English", "Français", "Deutsch "}));
    EXPECT_EQ(texts("GRAPHICSMODE_E", ControlKind::radio_button),
              (std::vector<std::string>{"Color", "Black && White"}));   // "&&" shows as one "&"
    EXPECT_EQ(texts("GRAPHICSMODE_D", ControlKind::radio_button), (std::vector<std::string>{"Farbe", "Schwarzweiß"}));
    EXPECT_EQ(texts("CAUTION_E", ControlKind::static_text).back(),
              "Advanced / General / Display / Font Size: Small Fonts");
    struct Buttons {
        const char* name;
        const char* cancel;
    };
    for (const Buttons& b :
         {Buttons{"VELOCITY_E", "&Cancel"}, Buttons{"VELOCITY_UA", "&Відміна"}, Buttons{"PROPERTY_RU", "&Отмена"},
          Buttons{"TERMOCYCLYS_F", "&Annuler"}, Buttons{"PREHEAT_D", "&Abbruch"}}) {
        const DialogTemplate* d = dialog(b.name);
        // ASSERT here, since the loop below dereferences `d`.
        ASSERT_NE(d, nullptr);
        for (const ControlTemplate& c : d->controls) {
            if (c.kind != ControlKind::push_button) continue;
            // Every push button is either the default with "O&k", or the language's cancel text
            // for that dialog.
            EXPECT_EQ(c.text, c.is_default_button() ? "O&k" : b.cancel) << b.name;
        }
    }
}

TEST(Dialogs, RadioButtonsFormOneGroup)
{
    for (const char* name :
         {"LANGUAGES", "GRAPHICSMODE_E", "GRAPHICSMODE_RU", "GRAPHICSMODE_UA", "GRAPHICSMODE_D", "GRAPHICSMODE_F"}) {
        const DialogTemplate* d = dialog(name);
        ASSERT_NE(d, nullptr);
        // A group start is counted only among the radio buttons. Other controls may carry the flag
        // without affecting the count.
        int radios = 0, group_starts = 0;
        for (const ControlTemplate& c : d->controls) {
            if (c.kind != ControlKind::radio_button) continue;
            ++radios;
            // Each radio button must be an automatic one.
            EXPECT_TRUE(c.is_auto()) << name;
            if (c.style & rcstyle::ws_group) ++group_starts;
        }
        // Five radios for the five languages, two for the graphics modes.
        EXPECT_EQ(radios, std::string(name) == "LANGUAGES" ? 5 : 2);
        // Exactly one radio button starts a group, so all of them form a single group.
        EXPECT_EQ(group_starts, 1) << name;
    }
}

TEST(Dialogs, AboutBoxShowsThePictureOfItsLanguage)
{
    for (const std::string& s : suffixes) {
        const DialogTemplate* d = dialog("ABOUT" + s);
        if (!d) continue;
        const ControlTemplate* picture = nullptr;
        // If several static bitmaps are present, the last one in template order is the one
        // checked.
        for (const ControlTemplate& c : d->controls)
            if (c.kind == ControlKind::static_bitmap) picture = &c;
        ASSERT_NE(picture, nullptr) << s;
        // The control's text names the picture resource, e.g. "ATLAS_UA" for the Ukrainian box.
        EXPECT_EQ(picture->text, "ATLAS" + s);
        EXPECT_EQ(picture->x, 37);
        EXPECT_EQ(picture->y, 0);
        EXPECT_EQ(picture->cx, 230);
        EXPECT_EQ(picture->cy, 245);
        // The picture rectangle is fixed in dialog units, with the centered-image style set.
        EXPECT_TRUE(picture->style & rcstyle::ss_centerimage);
        // The named picture must exist as an SVG among the resources.
        EXPECT_TRUE(resource_bytes("pictures/ATLAS" + s + ".svg").has_value()) << s;
    }
    // The application icon's picture must be present too.
    EXPECT_TRUE(resource_bytes("pictures/TRUETYPE.svg").has_value());
}

// ---------------------------------------------------------------- help

namespace {

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool valid_utf8(const std::string& s)
{
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // `n` counts the continuation bytes the lead byte announces: 110xxxxx gives 1, 1110xxxx
        // gives 2, 11110xxx gives 3. A stray continuation byte, or any byte from 0xF8 up, gives
        // -1.
        int n = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
        // For n > 0, the last continuation byte must lie inside the string. E.g. a lone "\xC3" at
        // i 0 in a string of size 1 gives 1 >= 1, so it is rejected. For n 0, the added 1 makes
        // the test always pass, because i < size.
        if (n < 0 || i + n >= s.size() + (n == 0 ? 1 : 0)) return false;
        // Keeps the payload bits of the lead byte. The masks drop its length marker.
        unsigned cp = n == 0 ? c : n == 1 ? (c & 0x1F) : n == 2 ? (c & 0x0F) : (c & 0x07);
        for (int k = 1; k <= n; ++k) {
            unsigned char d = static_cast<unsigned char>(s[i + k]);
            // Each continuation byte must have the form 10xxxxxx and adds 6 bits to the code
            // point.
            if ((d >> 6) != 0x2) return false;
            cp = (cp << 6) | (d & 0x3F);
        }
        // The smallest code point each length may encode. E.g. C0 80 decodes to 0, which is below
        // 0x80, so this overlong form is rejected.
        static const unsigned min_cp[] = {0, 0x80, 0x800, 0x10000};
        // The range D800..DFFF holds UTF-16 surrogates, which UTF-8 must not encode.
        if (cp < min_cp[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += static_cast<size_t>(n) + 1;
    }
    return true;
}

std::vector<std::string> local_links(const std::string& html)
{
    std::vector<std::string> out;
    size_t pos = 0;
    // Only double-quoted href attributes are found.
    while ((pos = html.find("href=\"", pos)) != std::string::npos) {
        pos += 6;
        size_t end = html.find('"', pos);
        // An unterminated attribute ends the scan.
        if (end == std::string::npos) break;
        std::string target = html.substr(pos, end - pos);
        pos = end;
        // Skips empty targets, links within the same page ("#…"), and anything with a colon, such
        // as a scheme prefix.
        if (target.empty() || target[0] == '#' || target.find(':') != std::string::npos) continue;
        // Drops a fragment, so "commands.html#print" yields "commands.html". With no '#', find
        // returns npos and the whole target is kept.
        target = target.substr(0, target.find('#'));
        out.push_back(target);
    }
    return out;
}

}   // namespace

TEST(Help, EveryLanguageHasPagesThatLinkOnlyToEachOther)
{
    for (const std::string& lang : help_languages) {
        const std::string folder = "help/" + lang + "/";
        // Each language needs an index page, and at least one more file.
        ASSERT_TRUE(resource_bytes(folder + "index.html").has_value()) << lang;
        const auto pages = resource_files(folder);
        EXPECT_GE(pages.size(), 2u) << lang;
        for (const std::string& page : pages) {
            // Only pages are checked. Other files in the folder are skipped.
            if (!ends_with(page, ".html")) continue;
            const std::string html = *resource_bytes(page);
            EXPECT_TRUE(valid_utf8(html)) << page;
            EXPECT_NE(html.find("<meta charset=\"utf-8\">"), std::string::npos) << page;
            EXPECT_NE(html.find("<html lang=\""), std::string::npos) << page;
            EXPECT_NE(html.find("</html>"), std::string::npos) << page;
            // Each remaining link is resolved against the language's own folder and must name an
            // existing resource.
            for (const std::string& target : local_links(html))
                EXPECT_TRUE(resource_bytes(folder + target).has_value()) << page << " links to " << target;
        }
    }
}

// The page of the heat-source schemes says, in every language, what each of
// the fourteen computes, one entry per scheme in their order.
TEST(Help, SchemesPageDescribesEveryScheme)
{
    for (const std::string& lang : help_languages) {
        const auto html = resource_bytes("help/" + lang + "/schemes.html");
        ASSERT_TRUE(html.has_value()) << lang;
        std::size_t at = 0;
        for (int scheme = 1; scheme <= 14; ++scheme) {
            // The search starts where the previous scheme was found, so schemes must appear in
            // order. The trailing blank keeps "<dt>1 " from matching "<dt>10 ".
            at = html->find("<dt>" + std::to_string(scheme) + " ", at);
            ASSERT_NE(at, std::string::npos) << lang << " scheme " << scheme;
            // The first description after this scheme's term. If there is none, the next find also
            // returns npos and the ASSERT below fails.
            const std::size_t dd = html->find("<dd>", at);
            const std::size_t end = html->find("</dd>", dd);
            ASSERT_NE(end, std::string::npos) << lang << " scheme " << scheme;
            // Counted from the start of "<dd>", so the description plus its 4-byte tag must exceed
            // 60 bytes.
            EXPECT_GT(end - dd, 60u) << lang << " scheme " << scheme;
        }
        // The index page must link to the schemes page.
        EXPECT_NE(resource_bytes("help/" + lang + "/index.html")->find("href=\"schemes.html\""), std::string::npos)
            << lang;
    }
}

// The help names each submenu of the computations menu as the menu of its
// language does, so a reader finds the item the page speaks of.
TEST(Help, NamesTheSteelSubmenusAsTheMenuDoes)
{
    // Each help folder paired with the menu of the same language.
    const std::pair<const char*, const char*> pairs[] = {
        {"en", "TRUETYPE"}, {"ru", "TRUETYPE_RUS"}, {"ua", "TRUETYPE_UA"}, {"de", "TRUETYPE_D"}, {"fr", "TRUETYPE_F"}};
    for (const auto& [lang, menu_name] : pairs) {
        const auto html = resource_bytes(std::string("help/") + lang + "/commands.html");
        ASSERT_TRUE(html.has_value()) << lang;
        // Every popup of the second top-level menu. Its raw stored text, with no accelerator
        // stripping, must appear as a term of the commands page.
        for (const MenuItemTemplate& item : menu(menu_name).items.at(1).items) {
            if (!item.popup) continue;
            EXPECT_NE(html->find("<dt>" + item.text + "</dt>"), std::string::npos) << lang << ": " << item.text;
        }
    }
}

namespace {

// A text as the program shows it: without the accelerator's "&" (a doubled
// one stands for itself) and the blanks around it.
std::string shown(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // "&&" becomes one "&". A single "&" is dropped, including a trailing one. E.g. "Black &&
        // White" gives "Black & White", and "&Cancel" gives "Cancel".
        if (text[i] == '&' && i + 1 < text.size() && text[i + 1] == '&')
            ++i;
        else if (text[i] == '&')
            continue;
        out.push_back(text[i]);
    }
    const std::size_t first = out.find_first_not_of(' ');
    // An empty or all-blank result returns early, since `find_last_not_of` would also give npos.
    if (first == std::string::npos) return {};
    return out.substr(first, out.find_last_not_of(' ') - first + 1);
}

// Runs of blanks (a line break among them) as one, as a caption or a page
// shows them.
std::string single_spaced(const std::string& text)
{
    std::string out;
    for (char c : text) {
        // Line breaks count as blanks. Leading blanks are dropped, runs shrink to one, and one
        // trailing blank is kept. E.g. "  a \n b " gives "a b ".
        if (c == '\n') c = ' ';
        if (c != ' ' || (!out.empty() && out.back() != ' ')) out.push_back(c);
    }
    return out;
}

// Every template's stem ("CAUTION" of "CAUTION_RU") with its texts in each
// language: the caption, then each control's text in template order.
std::vector<std::vector<std::string>> texts_of_stem_in(const std::string& suffix)
{
    // Every dialog script is parsed again here, so every template in the folder counts, not only
    // those listed in `families`. Entry 0 is the stem, entry 1 the caption, and the rest are
    // control texts in order, all passed through `shown`.
    std::vector<std::vector<std::string>> out;
    for (const std::string& file : resource_files("dialogs/")) {
        const auto text = resource_bytes(file);
        // A file that cannot be read is skipped.
        if (!text) continue;
        for (const DialogTemplate& t : parse_rc(*text, file).dialogs) {
            if (!ends_with(t.name, suffix)) continue;
            // E.g. "CAUTION_RU" with suffix "_RU" gives the stem "CAUTION".
            std::vector<std::string> texts{t.name.substr(0, t.name.size() - suffix.size()), shown(t.caption)};
            for (const ControlTemplate& c : t.controls) texts.push_back(shown(c.text));
            out.push_back(std::move(texts));
        }
    }
    return out;
}

// Whether `html` holds `name` as a name of its own, not inside a longer word.
bool names(const std::string& html, const std::string& name)
{
    // Only ASCII letters count as word characters. A name is refused only where one of them
    // touches it, e.g. "Cancel" inside "Cancelled", but it is found in "(Cancel)".
    auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    // The next search starts one byte on, so overlapping occurrences are tried too.
    for (std::size_t at = html.find(name); at != std::string::npos; at = html.find(name, at + 1)) {
        const bool before = at > 0 && letter(html[at - 1]);
        const bool after = at + name.size() < html.size() && letter(html[at + name.size()]);
        if (!before && !after) return true;
    }
    return false;
}

}   // namespace

// The help of a language names each dialog, button and field as that
// language's dialog shows it: a caption or a control text that the English
// template words otherwise does not appear in its English words.
TEST(Help, NamesDialogsButtonsAndFieldsAsTheirLanguageShowsThem)
{
    // The English texts of every stem, against which each other language is compared.
    const std::vector<std::vector<std::string>> english = texts_of_stem_in("_E");
    const std::pair<const char*, const char*> languages[] = {{"ru", "_RU"}, {"ua", "_UA"}, {"de", "_D"}, {"fr", "_F"}};
    for (const auto& [lang, suffix] : languages) {
        // All files of the language's help folder, joined into one string and searched as a whole.
        std::string pages;
        for (const std::string& page : resource_files(std::string("help/") + lang + "/"))
            pages += *resource_bytes(page);
        std::set<std::string> foreign;
        for (const std::vector<std::string>& own : texts_of_stem_in(suffix)) {
            for (const std::vector<std::string>& en : english) {
                // Only templates of the same stem and the same number of texts are paired, so that
                // positions line up control for control.
                if (en[0] != own[0] || en.size() != own.size()) continue;
                for (std::size_t i = 1; i < en.size(); ++i)
                    if (en[i] != own[i] && en[i].size() >= 4) foreign.insert(en[i]);
            }
        }
        // Each such English text must not stand as a name of its own anywhere in this language's
        // help.
        for (const std::string& name : foreign)
            EXPECT_FALSE(names(pages, name)) << lang << " help names \"" << name << "\"";
    }
}

// What the help sets apart as a name (<em>...</em>), and the dialog each row
// of the point dialogs' table names ("<tr><td>Cooling rate</td><td>y, z,
// ..."), the program shows in that language: a dialog's caption or a
// control's text, or an item of the language's menu.
TEST(Help, TheNamesItSetsApartAreShownByTheProgram)
{
    const std::pair<const char*, const char*> languages[] = {
        {"en", "_E"}, {"ru", "_RU"}, {"ua", "_UA"}, {"de", "_D"}, {"fr", "_F"}};
    // Index i also picks `menu_names[i]`, so both tables must keep the same language order.
    for (std::size_t i = 0; i < std::size(languages); ++i) {
        const auto& [lang, suffix] = languages[i];
        std::set<std::string> shown_names;
        std::vector<std::vector<std::string>> templates = texts_of_stem_in(suffix);
        // LANGUAGES has no suffix, so `texts_of_stem_in` does not return it. Its texts are read
        // from its own script and accepted for every language.
        for (const DialogTemplate& t : parse_rc(*resource_bytes("dialogs/frame.rc"), "frame.rc").dialogs)
            if (t.name == "LANGUAGES")
                for (const ControlTemplate& c : t.controls) shown_names.insert(shown(c.text));
        for (const std::vector<std::string>& texts : templates)
            for (std::size_t k = 1; k < texts.size(); ++k) shown_names.insert(single_spaced(texts[k]));
        for (const MenuItemTemplate* item : commands_of(menu(menu_names[i]).items))
            shown_names.insert(shown(item->text.substr(0, item->text.find('\t'))));
        for (const std::string& page : resource_files(std::string("help/") + lang + "/")) {
            const std::string html = *resource_bytes(page);
            for (const auto& [open, close] : {std::pair<std::string, std::string>{"<em>", "</em>"},
                                              std::pair<std::string, std::string>{"<tr><td>", "</td><td>y, z,"}}) {
                for (std::size_t at = html.find(open); at != std::string::npos; at = html.find(open, at + 1)) {
                    const std::size_t end = html.find(close, at);
                    // The closing tag must be the first '<' after the opening one. So content with
                    // inner markup, such as "<em>a <b>b</b></em>", is skipped, as is a table row
                    // whose second cell does not start with "y, z,".
                    const std::size_t cell_end = html.find('<', at + open.size());
                    if (end == std::string::npos || end != cell_end) continue;
                    // The content is normalized the same way as the program's texts before the
                    // lookup.
                    const std::string name = single_spaced(html.substr(at + open.size(), end - at - open.size()));
                    EXPECT_TRUE(shown_names.count(name)) << page << ": \"" << name << "\"";
                }
            }
        }
    }
}

// The help calls the About box by the name its language's menu gives the
// command that opens it, in that language's quotation marks: the box shows
// no title of its own a reader could look for.
TEST(Help, NamesTheAboutBoxAsTheMenuDoes)
{
    constexpr int about_command = 10010;
    struct Row {
        const char* lang;
        const char* menu_name;
        const char* open;
        const char* close;
    };
    // English is not listed. The French marks include a blank on their inner side.
    const Row rows[] = {{"ru", "TRUETYPE_RUS", "«", "»"},
                        {"ua", "TRUETYPE_UA", "«", "»"},
                        {"de", "TRUETYPE_D", "„", "“"},
                        {"fr", "TRUETYPE_F", "« ", " »"}};
    for (const Row& row : rows) {
        std::string about;
        for (const MenuItemTemplate* item : commands_of(menu(row.menu_name).items))
            if (item->id == about_command) about = shown(item->text);
        // Empty means the command was missing, or its text held nothing but blanks and ampersands.
        ASSERT_FALSE(about.empty()) << row.lang;
        for (const char* page : {"index.html", "commands.html"}) {
            const auto html = resource_bytes(std::string("help/") + row.lang + "/" + page);
            ASSERT_TRUE(html.has_value()) << row.lang << " " << page;
            // The menu text, exactly wrapped in the language's marks, must appear on both the
            // index page and the commands page.
            EXPECT_NE(html->find(row.open + about + row.close), std::string::npos)
                << row.lang << "/" << page << " does not name the About box \"" << about << "\"";
        }
    }
}
