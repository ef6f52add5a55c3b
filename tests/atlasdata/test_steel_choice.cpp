/*
 * Tests the Seyffarth and Shorshorov steel choosers and their localised filter lists. In dialog
 * test mode each chooser call takes the answer queued by push_chooser_answer, and a call with
 * nothing queued acts as a cancel. The Seyffarth chooser keeps its file and class in the shared
 * steel_choices state and brings both back on cancel. The Shorshorov chooser brings back only the
 * file and resets the class to 0. The last test splits every description into words by Unicode
 * script to check that its language and script are consistent.
 */
#include "atlas_files.h"
#include "dialog_driver.h"
#include "lang.h"
#include "msgbox.h"
#include "program_state.h"
#include "steel_choice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace {

class SteelChoiceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Test mode routes chooser calls to the queued answers instead of opening a dialog, so the
        // tests run without any user input.
        set_dialog_test_mode(true);
        // Clears the remembered choices so each test starts from an empty file name and class 0,
        // which the cancelled-first-call test depends on.
        reset_program_state();
    }
    // Several tests switch language, so English is restored to keep later tests' expected strings
    // valid.
    void TearDown() override { set_language(Language::english); }
};

}   // namespace

TEST_F(SteelChoiceTest, SeyffarthChooserRemembersClassAndFile)
{
    push_chooser_answer({true, "/atlas/s355.sm1", 7, {}});
    const SteelChoice first = choose_seyffarth_steel(nullptr);
    EXPECT_TRUE(first.accepted);
    EXPECT_EQ(first.file_name, "/atlas/s355.sm1");
    // The class index counts from 1: index 7 names the seventh filter, which sits at filters[6]
    // below.
    EXPECT_EQ(first.filter_index, 7);
    EXPECT_EQ(first.title, "  Choose group and mark of steel");
    EXPECT_EQ(first.initial_dir, seyffarth_atlas_folder());
    ASSERT_EQ(first.filters.size(), 15u);
    EXPECT_EQ(first.filters[6], (FileFilter{" 7.Model of C-Mn steel", "*.sm1"}));
    // The accepted answer is written into the shared steel_choices, and the next call reads it
    // back from there when cancelled.
    EXPECT_EQ(steel_choices.seyffarth_filter_index, 7);
    EXPECT_EQ(steel_choices.seyffarth_steel_path, "/atlas/s355.sm1");

    // Cancelled: the previous file and class come back, silently.
    const SteelChoice again = choose_seyffarth_steel(nullptr);
    EXPECT_FALSE(again.accepted);
    EXPECT_EQ(again.file_name, "/atlas/s355.sm1");
    EXPECT_EQ(again.filter_index, 7);
    // A cancel shows no message box, so the log stays empty.
    EXPECT_TRUE(message_box_take_log().empty());
}

TEST_F(SteelChoiceTest, FirstChoiceBeforeAnyFileIsEmptyWhenCancelled)
{
    const SteelChoice c = choose_seyffarth_steel(nullptr);
    EXPECT_FALSE(c.accepted);
    EXPECT_EQ(c.file_name, "");
    EXPECT_EQ(c.filter_index, 0);   // the chooser opens with the first class
}

TEST_F(SteelChoiceTest, ShorshorovChooserAlwaysStartsWithTheFirstGroup)
{
    push_chooser_answer({true, "/atlas/st3.200", 2, {}});
    SteelChoice c = choose_shorshorov_steel(nullptr);
    EXPECT_EQ(c.filter_index, 2);
    EXPECT_EQ(c.initial_dir, shorshorov_atlas_folder());
    // The Shorshorov list has 28 groups against Seyffarth's 15, and the script test tells the two
    // lists apart by these sizes.
    ASSERT_EQ(c.filters.size(), 28u);
    EXPECT_EQ(c.filters[0], (FileFilter{"1.Carbon ordinary quality ", "*.100"}));
    EXPECT_EQ(c.filters[27], (FileFilter{" 5.3.-ferritic steel", "*.503"}));
    // No answer is queued, so this call is a cancel. The file survives, but the class drops to 0,
    // unlike the Seyffarth chooser.
    c = choose_shorshorov_steel(nullptr);   // cancelled
    EXPECT_EQ(c.filter_index, 0);
    EXPECT_EQ(c.file_name, "/atlas/st3.200");
}

TEST_F(SteelChoiceTest, ListsAndTitlesFollowTheLanguage)
{
    set_language(Language::german);
    const auto german = seyffarth_steel_filters();
    EXPECT_EQ(german[9], (FileFilter{" 10.Anlegierter Stahlgus", "*.gs1"}));
    EXPECT_EQ(std::string(steel_chooser_title()), "  Wählen Sie die Gruppe und die Marke des Stahls");
    push_chooser_answer({true, "/atlas/x.gs1", 10, {}});
    EXPECT_EQ(choose_seyffarth_steel(nullptr).filter_index, 10);
    EXPECT_EQ(shorshorov_steel_filters()[2].description, " 3.1.-Niedriglegierter Baustahl, Silizium-Mangan");

    set_language(Language::russian);
    EXPECT_EQ(seyffarth_steel_filters()[0].description, " 1.Общие строительные стали");
    EXPECT_EQ(shorshorov_steel_filters()[9], (FileFilter{" 4.1.Легированая конструкционная Хромистая", "*.401"}));
    EXPECT_EQ(std::string(steel_chooser_title()), "  Выберите группу и марку стали");

    set_language(Language::ukrainian);
    EXPECT_EQ(seyffarth_steel_filters()[14], (FileFilter{" 15.Метал наплавлений під флюсом", "*.sg3"}));

    set_language(Language::french);
    EXPECT_EQ(seyffarth_steel_filters()[0].description, " 1.Aciers de construction d'usage général");
    EXPECT_EQ(shorshorov_steel_filters()[21].description, " 4.13.-Acier au chrome-nickel-molybdène");
    EXPECT_EQ(std::string(steel_chooser_title()), "  Choisissez le groupe et la marque de l'acier");

    const char* patterns[] = {"*.sp0", "*.sp1", "*.sp2", "*.sp3", "*.sp4", "*.sp5", "*.sm1", "*.sm2",
                              "*.sm3", "*.gs1", "*.gs2", "*.gs3", "*.sg1", "*.sg2", "*.sg3"};
    // The explicit-language overload ignores the French setting still in force, so the patterns
    // are checked against the English list.
    const auto list = seyffarth_steel_filters(Language::english);
    for (std::size_t i = 0; i < 15; ++i) EXPECT_EQ(list[i].pattern, patterns[i]);
}

namespace {

// The code points of a UTF-8 text.
std::u32string code_points(const std::string& text)
{
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        // The lead byte gives the sequence length: below 0x80 one byte, below 0xE0 two, below 0xF0
        // three, otherwise four. Continuation bytes are not validated.
        const int n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        // The mask keeps the lead byte's payload bits: 0x1F for n=2, 0x0F for n=3, 0x07 for n=4.
        // For "Д" (D0 94), c starts as 0x10 and becomes (0x10<<6)|0x14 = 0x414.
        char32_t c = n == 1 ? b : b & (0x3F >> (n - 1));
        // The size guard stops a truncated final sequence from reading past the end.
        for (int k = 1; k < n && i + k < text.size(); ++k) c = (c << 6) | (text[i + k] & 0x3F);
        out.push_back(c);
        i += n;
    }
    return out;
}

bool cyrillic(char32_t c) { return c >= 0x400 && c <= 0x4FF; }
// The range from 0xC0 to 0x24F counts accented letters such as ä and é as Latin, so German and
// French words stay whole.
bool latin(char32_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0xC0 && c <= 0x24F); }

// The words of a text: runs of Latin or Cyrillic letters.
std::vector<std::u32string> words(const std::string& text)
{
    // The list starts with one empty word. A separator opens a new word only after a non-empty
    // one, so runs of digits or punctuation make no empty words. For example, " 7.Model of C-Mn
    // steel" gives Model, of, C, Mn, steel.
    std::vector<std::u32string> out(1);
    for (char32_t c : code_points(text)) {
        if (latin(c) || cyrillic(c))
            out.back().push_back(c);
        else if (!out.back().empty())
            out.emplace_back();
    }
    if (out.back().empty()) out.pop_back();
    return out;
}

// The leading number of a description, " 3.1.-" giving "3.1.".
std::string leading_number(const std::string& text)
{
    const std::size_t from = text.find_first_not_of(' ');
    const std::size_t to = text.find_first_not_of("0123456789.", from);
    // The substring starts at 0, so leading blanks are kept and the comparison also requires equal
    // indentation. For " 3.1.-", from is 1 and to is 5 at the dash.
    return text.substr(0, to);
}

}   // namespace

// A German or French chooser showing the English description, a Cyrillic
// letter inside a Latin word ("Сorrosion" with a Cyrillic Es), a Russian word
// glued to an English one: each showed a user a text not of their language.
TEST_F(SteelChoiceTest, EveryDescriptionIsInItsOwnLanguageAndScript)
{
    // "C-Mn" splits into the words C and Mn, so these symbols are the only Latin words a Cyrillic
    // description may contain.
    const std::u32string element_symbols[] = {U"C", U"Mn", U"Si"};
    using Lister = std::vector<FileFilter> (*)(Language);
    for (Lister list : {Lister{&seyffarth_steel_filters}, Lister{&shorshorov_steel_filters}}) {
        const auto english = list(Language::english);
        const bool seyffarth = english.size() == 15;
        for (Language language :
             {Language::english, Language::russian, Language::ukrainian, Language::german, Language::french}) {
            const auto own = list(language);
            ASSERT_EQ(own.size(), english.size());
            const bool cyrillic_text = language == Language::russian || language == Language::ukrainian;
            for (std::size_t i = 0; i < own.size(); ++i) {
                const std::string& text = own[i].description;
                SCOPED_TRACE(text);
                // Localisation may change only the descriptions; each pattern must match the
                // English one at the same index.
                EXPECT_EQ(own[i].pattern, english[i].pattern);
                if (language == Language::german || language == Language::french) {
                    // German and French descriptions must differ from the English ones, which
                    // catches entries left untranslated.
                    EXPECT_NE(text, english[i].description);
                }
                // The German class descriptions keep their own numbering.
                if (!(seyffarth && language == Language::german)) {
                    EXPECT_EQ(leading_number(text), leading_number(english[i].description));
                }
                for (const std::u32string& w : words(text)) {
                    const bool has_cyrillic = std::any_of(w.begin(), w.end(), cyrillic);
                    const bool has_latin = std::any_of(w.begin(), w.end(), latin);
                    // A word mixing scripts catches lookalike letters, such as a Cyrillic Es
                    // inside a Latin word.
                    EXPECT_FALSE(has_cyrillic && has_latin) << "a word of both scripts";
                    if (!cyrillic_text) {
                        EXPECT_FALSE(has_cyrillic) << "a Cyrillic letter in a Latin text";
                    }
                    if (cyrillic_text && has_latin) {
                        EXPECT_NE(std::find(std::begin(element_symbols), std::end(element_symbols), w),
                                  std::end(element_symbols))
                            << "a Latin word other than an element's symbol in a Cyrillic text";
                    }
                }
            }
        }
    }
}
