// The program under whatever locale its environment names: ctest runs this
// program again under C, tr_TR.UTF-8 (whose case rules for "i" are not
// ASCII's) and de_DE.UTF-8 (a decimal comma). The resource scripts read
// without an error, the program starts in each language without a message,
// every dialog template opens, and numbers keep their decimal point.
#include "frame_test_support.h"

#include "dialog.h"
#include "numfmt.h"
#include "quantities.h"
#include "resources.h"
#include "system_reason.h"

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

std::intptr_t plain_dialog_proc(Window*, const Message& m) { return m.msg == Msg::init_dialog ? 1 : 0; }

// The locale ctest asked for is the one in force (Qt takes the environment's
// at start-up); a locale the machine lacks would leave "C" and prove nothing.
void expect_the_asked_locale()
{
    if (const char* wanted = std::getenv("VELMARIN_TEST_LOCALE")) {
        ASSERT_STREQ(std::setlocale(LC_CTYPE, nullptr), wanted)
            << "the locale is not installed here; scripts/install-deps generates it";
    }
}

TEST(AnyLocale, TheResourceScriptsReadWithoutAnError)
{
    expect_the_asked_locale();
    for (const RcError& e : resource_errors()) ADD_FAILURE() << e.text();
    for (const char* name : {"ABOUT_E", "MODUL_E", "PPR2DATA_E", "VELOCITY_RU", "TERMOCYCLYS_UA", "ISOTERMESxy_D"})
        EXPECT_NE(find_dialog_template(name), nullptr) << name;
}

TEST(AnyLocale, TheProgramStartsInEachLanguageWithoutAMessage)
{
    expect_the_asked_locale();
    for (const char* line : {"ENG", "RUS", "UKR", "GER", "FRA"}) {
        start_program(line);
        EXPECT_NE(main_window, nullptr) << line;
        for (const MessageBoxRecord& box : message_box_take_log()) ADD_FAILURE() << line << ": " << box.text;
        stop_program();
    }
}

TEST(AnyLocale, EveryDialogOpens)
{
    expect_the_asked_locale();
    set_dialog_test_mode(true);
    message_box_set_record_mode(true);
    message_box_take_log();
    std::vector<std::string> names;
    for (const std::string& file : resource_files("dialogs/")) {
        const auto text = resource_bytes(file);
        ASSERT_TRUE(text) << file;
        for (const DialogTemplate& t : parse_rc(*text, file).dialogs) names.push_back(t.name);
    }
    ASSERT_GT(names.size(), 150u);
    for (const std::string& name : names) {
        bool opened = false;
        {
            const DialogHookScope answers;
            push_dialog_hook([&](Window* dlg, const std::string&) {
                opened = true;
                end_dialog(dlg, 0);
            });
            dialog_box(name, nullptr, plain_dialog_proc);
        }
        EXPECT_TRUE(opened) << name;
    }
    for (const MessageBoxRecord& box : message_box_take_log()) ADD_FAILURE() << "message box: " << box.text;
    message_box_set_record_mode(false);
    set_dialog_test_mode(false);
}

TEST(AnyLocale, NumbersKeepTheirDecimalPoint)
{
    expect_the_asked_locale();
    double value = 0;
    EXPECT_EQ(read_value("0.0006", Quantity::length, "delta", value), "");
    EXPECT_EQ(value, 0.0006);
    EXPECT_EQ(cformat("%g", 1.5), "1.5");
    EXPECT_EQ(plain_number(-273.15), "-273.15");
}

// The system's reason inside a message is in the program's language, not
// in the environment's ("Keine Berechtigung" under de_DE with the program in
// English, "Erişim engellendi" under tr_TR).
TEST(AnyLocale, TheSystemsReasonIsInTheProgramsLanguage)
{
    expect_the_asked_locale();
    const std::pair<Language, const char*> denied[] = {
        {Language::english, "Permission denied"},   {Language::russian, "Доступ запрещён"},
        {Language::ukrainian, "Доступ заборонено"}, {Language::german, "Keine Berechtigung"},
        {Language::french, "Permission refusée"},
    };
    for (const auto& [language, text] : denied) EXPECT_EQ(system_reason(EACCES, language), text);
    // A reason without words of its own: its number and the C library's
    // English words.
    EXPECT_EQ(system_reason(EXDEV, Language::english), "Invalid cross-device link");
    EXPECT_EQ(system_reason(EXDEV, Language::german), "Systemfehler 18 (Invalid cross-device link)");
}

}   // namespace
