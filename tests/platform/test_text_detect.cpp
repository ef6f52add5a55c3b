// The code page of a file's text, judged from the text alone: short texts
// such as a grade, a label or a unit, in every code page the atlases were
// written in, read the same in every window's language.
#include "lang.h"
#include "text_code.h"
#include "text_detect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Bytes of KOI8-R, KOI8-U and code page 866 for the Cyrillic letters the
// samples use.
std::string old_code_page(std::u32string_view letters, TextCoding coding)
{
    // KOI8-U: the Ukrainian letters where KOI8-R has frame-drawing signs.
    static const std::u32string_view ukrainian = U"єіїґЄІЇҐ";
    static const unsigned char ukrainian_bytes[] = {0xA4, 0xA6, 0xA7, 0xAD, 0xB4, 0xB6, 0xB7, 0xBD};
    static const std::u32string_view alphabet = U"абвгдежзийклмнопрстуфхцчшщъыьэюяАБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ";
    // KOI8-R: small letters from 0xC0, capitals from 0xE0, in the order "юабцдефгхийклмнопярстужвьызшэщчъ".
    static const std::u32string_view koi8_order = U"юабцдефгхийклмнопярстужвьызшэщчъ";
    std::string out;
    for (char32_t c : letters) {
        if (const std::size_t u = ukrainian.find(c); coding == TextCoding::koi8u && u != std::u32string_view::npos) {
            out.push_back(static_cast<char>(ukrainian_bytes[u]));
            continue;
        }
        const std::size_t k = alphabet.find(c);
        if (k == std::u32string_view::npos) {
            out.push_back(static_cast<char>(c));
            continue;
        }
        const bool capital = k >= 32;
        const std::size_t n = k % 32;
        if (coding == TextCoding::cp866) {
            out.push_back(static_cast<char>(capital ? 0x80 + n : n < 16 ? 0xA0 + n : 0xE0 + n - 16));
        } else {
            const std::size_t pos = koi8_order.find(alphabet[n]);
            out.push_back(static_cast<char>((capital ? 0xE0 : 0xC0) + pos));
        }
    }
    return out;
}

struct Case {
    const char* name;
    std::string bytes;
    TextCoding coding;   // how the text reads
    const char* letters;   // the letters it shows; nullptr where it is refused
};

std::string cp1251(const char* utf8) { return to_code_page(utf8, charset_cyrillic); }
std::string cp1252(const char* utf8) { return to_code_page(utf8, charset_western); }

const Case cases[] = {
    // What the files of the two Windows code pages hold.
    {"a grade alone", cp1251("09Г2Д"), TextCoding::cp1251, "09Г2Д"},
    {"a grade with a blank after it", cp1251("15ХСНД "), TextCoding::cp1251, "15ХСНД "},
    {"a grade of capitals and digits", cp1251("12Х18Н10Т"), TextCoding::cp1251, "12Х18Н10Т"},
    {"a grade with one letter between digits", cp1251("20Х13"), TextCoding::cp1251, "20Х13"},
    {"a grade with its small suffix", cp1251("Ст3сп"), TextCoding::cp1251, "Ст3сп"},
    {"a Russian title", cp1251("Сталь 09Г2Д для мостов"), TextCoding::cp1251, "Сталь 09Г2Д для мостов"},
    {"a Ukrainian title", cp1251("Зварювання сталі"), TextCoding::cp1251, "Зварювання сталі"},
    {"a title in capitals", cp1251("СТАЛЬ ДЛЯ МОСТОВ"), TextCoding::cp1251, "СТАЛЬ ДЛЯ МОСТОВ"},
    {"an English line above a Russian grade", cp1251("Sample steel (made-up data)\r\n09Г2Д\r\n"), TextCoding::cp1251,
     "Sample steel (made-up data)\r\n09Г2Д\r\n"},
    {"Russian label texts", cp1251("Аус 1 2\r\nМн 3 4\r\nF 5 6\r\n"), TextCoding::cp1251,
     "Аус 1 2\r\nМн 3 4\r\nF 5 6\r\n"},
    {"a word of small letters alone", cp1251("мартенсит"), TextCoding::cp1251, "мартенсит"},
    {"a word of capitals alone", cp1251("МАРТЕНСИТ"), TextCoding::cp1251, "МАРТЕНСИТ"},
    {"a short grade", cp1251("Ст3"), TextCoding::cp1251, "Ст3"},
    {"a Russian temperature", cp1251("Температура 20 °C"), TextCoding::cp1251, "Температура 20 °C"},
    {"micrometres beside a Russian word", cp1251("зерно 5 µm"), TextCoding::cp1251, "зерно 5 µm"},
    {"a German title", cp1252("Stahl für Brücken"), TextCoding::cp1252, "Stahl für Brücken"},
    {"German label texts, one a letter alone", cp1252("Zwö 0.25 867\rÜ 0.14 323\r"), TextCoding::cp1252,
     "Zwö 0.25 867\rÜ 0.14 323\r"},
    {"a German word alone", cp1252("Größe"), TextCoding::cp1252, "Größe"},
    {"a German grade", cp1252("Stähle"), TextCoding::cp1252, "Stähle"},
    {"a German short name", cp1252("Öl"), TextCoding::cp1252, "Öl"},
    {"a German word with sharp s", cp1252("Maß"), TextCoding::cp1252, "Maß"},
    {"a French title", cp1252("Acier à grain fin, soudé"), TextCoding::cp1252, "Acier à grain fin, soudé"},
    // A letter or sign of code page 1252 that stands alone.
    {"a grade with a letter after a blank", cp1252("S355 Ö"), TextCoding::cp1252, "S355 Ö"},
    {"a grade with a soft sign's byte alone", cp1252("S 355 Ü"), TextCoding::cp1252, "S 355 Ü"},
    {"labels, the last a soft sign's byte", cp1252("F P Ü"), TextCoding::cp1252, "F P Ü"},
    {"a times sign between digits", cp1252("Plate 100×20"), TextCoding::cp1252, "Plate 100×20"},
    {"a diameter sign alone", cp1252("Bar Ø 20"), TextCoding::cp1252, "Bar Ø 20"},
    {"a French word of one letter", cp1252("Acier à grain fin"), TextCoding::cp1252, "Acier à grain fin"},
    {"a unit with a square", cp1252("N/mm²"), TextCoding::cp1252, "N/mm²"},
    {"a half", cp1252("½"), TextCoding::cp1252, "½"},
    {"a unit with a cube", cp1252("mm³"), TextCoding::cp1252, "mm³"},
    {"a diameter before its number", cp1252("Bar Ø20"), TextCoding::cp1252, "Bar Ø20"},
    {"a power of ten", cp1252("10²"), TextCoding::cp1252, "10²"},
    {"a number sign in a Russian line", cp1251("Плита №1"), TextCoding::cp1251, "Плита №1"},
    {"a number sign in a Latin line", cp1251("Plate №1"), TextCoding::cp1251, "Plate №1"},
    // A short label typed partly in the other alphabet.
    {"a grade begun with a Latin C", "C" + cp1251("т3сп"), TextCoding::cp1251, "Cт3сп"},
    {"a label with a Cyrillic A", cp1251("А") + "c3", TextCoding::cp1251, "Аc3"},
    {"a label with a Cyrillic M", cp1251("М") + "s", TextCoding::cp1251, "Мs"},
    // Old Unix and DOS code pages.
    {"a KOI8-R title", old_code_page(U"Сталь для мостов", TextCoding::koi8r), TextCoding::koi8r, "Сталь для мостов"},
    {"a code page 866 title", old_code_page(U"Сталь для мостов", TextCoding::cp866), TextCoding::cp866,
     "Сталь для мостов"},
    {"a code page 866 grade", old_code_page(U"09Г2Д", TextCoding::cp866), TextCoding::cp866, "09Г2Д"},
    {"a code page 866 descriptor line", old_code_page(U"Низколегированная сталь 09Г2Д", TextCoding::cp866),
     TextCoding::cp866, "Низколегированная сталь 09Г2Д"},
    // A grade's capitals read in another page show as small letters other
    // than its deoxidation mark ("10ио", "09з2д"), or as a sign no number
    // is written with ("40•"): that page is out.
    {"a KOI8-R grade alone", old_code_page(U"09Г2Д", TextCoding::koi8r), TextCoding::koi8r, "09Г2Д"},
    // A word whose capitals fall right in KOI8-R alone: code page 1251 reads
    // one small letter before capitals ("уФБМШ"), the cases of a
    // capitalised word swapped, and other pages frame signs.
    {"a KOI8-R word alone", old_code_page(U"Сталь", TextCoding::koi8r), TextCoding::koi8r, "Сталь"},
    {"a longer KOI8-R word alone", old_code_page(U"Твердость", TextCoding::koi8r), TextCoding::koi8r, "Твердость"},
    {"another KOI8-R grade alone", old_code_page(U"10ХСНД", TextCoding::koi8r), TextCoding::koi8r, "10ХСНД"},
    {"a KOI8-R grade of two capitals", "10\xE8\xEE", TextCoding::koi8r, "10ХН"},
    {"a KOI8-R grade of M and X", "12\xED\xE8", TextCoding::koi8r, "12МХ"},
    {"a KOI8-R grade of G and S", "16\xE7\xF3", TextCoding::koi8r, "16ГС"},
    {"a KOI8-R grade of X and M", "35\xE8\xED", TextCoding::koi8r, "35ХМ"},
    {"a KOI8-R grade of one capital", "40\xE8", TextCoding::koi8r, "40Х"},
    {"a code page 866 grade of one capital", "40\x95", TextCoding::cp866, "40Х"},
    {"a Mac grade, whose capitals are those of code page 866", "16\x83\x91", TextCoding::cp866, "16ГС"},
    {"a grade with a unit glued to a number", cp1251("Лист 10мм"), TextCoding::cp1251, "Лист 10мм"},
    {"a grade whose mark stands before its class", cp1251("ВСт3сп5"), TextCoding::cp1251, "ВСт3сп5"},
    // A reading that sets a quotation mark before a grade ("‘в3") is none.
    {"a code page 866 grade with its small suffix", old_code_page(U"Ст3сп", TextCoding::cp866), TextCoding::cp866,
     "Ст3сп"},
    {"a short code page 866 grade", old_code_page(U"Ст3", TextCoding::cp866), TextCoding::cp866, "Ст3"},
    {"a code page 866 grade of capitals", old_code_page(U"10ХСНД", TextCoding::cp866), TextCoding::cp866, "10ХСНД"},
    {"a code page 866 letter alone", old_code_page(U"Ж", TextCoding::cp866), TextCoding::cp866, "Ж"},
    // KOI8-U: read where the detector is sure, else named.
    {"a KOI8-U title", old_code_page(U"Сталь для мостів і кранів", TextCoding::koi8u), TextCoding::koi8u,
     "Сталь для мостів і кранів"},
    {"a KOI8-U descriptor line",
     old_code_page(U"Зварювання сталі для мостів і кранів, ферит і перліт", TextCoding::koi8u), TextCoding::koi8u,
     "Зварювання сталі для мостів і кранів, ферит і перліт"},
    {"a KOI8-U word too short to be sure", old_code_page(U"Сталі", TextCoding::koi8u), TextCoding::koi8u, nullptr},
    {"a Russian KOI8 title with no Ukrainian letter", old_code_page(U"Сталь для мостов", TextCoding::koi8u),
     TextCoding::koi8r, "Сталь для мостов"},
    // Code page 1250: read where Czech or Slovak letters show it for sure;
    // a Latin text that reads alike in code page 1252 is read so.
    {"a Polish title of code page 1250",
     "Strefa wp\xB3ywu ciep\xB3"
     "a",
     TextCoding::cp1250, nullptr},
    {"Polish words of code page 1250",
     "wp\xB3ywu ciep\xB3"
     "a",
     TextCoding::cp1250, nullptr},
    {"a Polish title with a letter code page 1252 reads as a capital", "Stal do most\xF3w i d\x9Fwig\xF3w",
     TextCoding::cp1250, nullptr},
    {"a Czech title of code page 1250", "Tepeln\xEC ovlivn\xECn\xE1 oblast", TextCoding::cp1250,
     "Tepelně ovlivněná oblast"},
    {"a Czech word whose ř code page 1252 reads as ø", "Sva\xF8ov\xE1n\xED", TextCoding::cp1250, "Svařování"},
    {"a Polish title whose letters code page 1252 shares", "Stal do most\xF3w", TextCoding::cp1252, "Stal do mostów"},
    // UTF-8 and UTF-16.
    {"UTF-8 Cyrillic", "09Г2Д", TextCoding::utf8, "09Г2Д"},
    {"UTF-8 umlauts", "Größe", TextCoding::utf8, "Größe"},
    {"UTF-8 with its mark",
     "\xEF\xBB\xBF"
     "09Г2Д\r\n",
     TextCoding::utf8, "09Г2Д\r\n"},
    {"ASCII", "S355J2", TextCoding::ascii, "S355J2"},
    {"ASCII after a UTF-8 mark",
     "\xEF\xBB\xBF"
     "S355",
     TextCoding::ascii, "S355"},
    {"UTF-16 with its mark",
     std::string("\xFF\xFE"
                 "S\0003\0",
                 6),
     TextCoding::utf16, nullptr},
    {"UTF-16 little-endian without a mark", std::string("S\0003\0005\0005\0\r\0\n\0", 12), TextCoding::utf16, nullptr},
    {"UTF-16 big-endian without a mark", std::string("\0S\0003\0005\0005\0\r\0\n", 12), TextCoding::utf16, nullptr},
    {"Cyrillic UTF-16 without a mark", std::string("!\4B\0040\4;\4L\4 \0", 12), TextCoding::utf16, nullptr},
};

// The names a refusal may give.
const char* const all_pages[] = {"code page 1250", "code page 1251", "code page 1252",  "code page 1254",
                                 "code page 437",  "code page 850",  "code page 866",   "KOI8",
                                 "KZ-1048",        "Mac OS Roman",   "Mac OS Cyrillic", "ISO 8859-5",
                                 "code page 1257"};

// Whether a refusal names exactly `pages` among all_pages.
::testing::AssertionResult names_exactly(const std::string& doubt, const std::vector<const char*>& pages)
{
    for (const char* page : all_pages) {
        const bool wanted = std::find_if(pages.begin(), pages.end(),
                                         [&](const char* p) { return std::string_view(p) == page; }) != pages.end();
        if ((doubt.find(page) != std::string::npos) != wanted)
            return ::testing::AssertionFailure() << (wanted ? "does not name " : "names ") << page << ": " << doubt;
    }
    return ::testing::AssertionSuccess();
}

}   // namespace

// Every case reads alike in an English and a Russian window: the letters it
// means, or a refusal that names its code page.
TEST(TextDetect, EveryTextReadsTheSameInEveryLanguage)
{
    for (const Case& c : cases) {
        for (const Language language : {Language::english, Language::russian}) {
            set_language(language);
            const TextReading r = read_file_text(c.bytes);
            EXPECT_EQ(r.coding, c.coding) << c.name << ": read as " << coding_name(r.coding);
            EXPECT_EQ(r.readable(), c.letters != nullptr) << c.name;
            EXPECT_EQ(r.text, c.letters ? c.letters : "") << c.name;
        }
    }
    clear_language();
}

// A code-page file edited in a UTF-8 editor: each line is read as it is
// written, the code-page lines in the page they show together; a line that
// joins the two is refused, naming it.
TEST(TextDetect, LinesOfUtf8AndOfACodePageReadEachAsWritten)
{
    struct Mixed {
        const char* name;
        std::string bytes;
        const char* letters;   // nullptr: refused
        const char* doubt;   // the refusal's words
        int line;
    };
    const Mixed cases[] = {
        {"a UTF-8 title above a grade of code page 1251", "Сталь для мостов\r\n" + cp1251("09Г2Д") + "\r\n",
         "Сталь для мостов\r\n09Г2Д\r\n", nullptr, 0},
        {"code page 1251 lines around a UTF-8 one",
         cp1251("Сталь 09Г2Д\r\n") + "Зварювання сталі\r\n" + cp1251("Мартенсит 1 2\r\n"),
         "Сталь 09Г2Д\r\nЗварювання сталі\r\nМартенсит 1 2\r\n", nullptr, 0},
        {"a German UTF-8 line above a code page 1252 one", "Stahl für Brücken\n" + cp1252("Größe 20 mm²\n"),
         "Stahl für Brücken\nGröße 20 mm²\n", nullptr, 0},
        {"UTF-8 and code page 1251 on one line", "Line one\r\nСталь для мостов " + cp1251("09Г2Д") + "\r\n", nullptr,
         "it joins UTF-8 text and text in another code page on one line", 2},
    };
    for (const Mixed& c : cases) {
        const TextReading r = read_file_text(c.bytes);
        EXPECT_EQ(r.readable(), c.letters != nullptr) << c.name << ": " << r.doubt;
        EXPECT_EQ(r.text, c.letters ? c.letters : "") << c.name;
        EXPECT_NE(r.doubt.find(c.doubt ? c.doubt : ""), std::string::npos) << c.name << ": " << r.doubt;
        EXPECT_EQ(r.line, c.line) << c.name;
    }
}

// A text refused names what it looks like.
TEST(TextDetect, ARefusalNamesWhatTheTextLooksLike)
{
    const struct {
        std::string bytes;
        const char* doubt;
    } cases[] = {
        {"wp\xB3ywu ciep\xB3"
         "a",
         "looks written in code page 1250 (Polish, Czech and other Central European "
         "languages), in which atlas files are read only where Czech or Slovak letters show it for sure: save it as "
         "UTF-8 text"},
        {old_code_page(U"Сталі", TextCoding::koi8u),
         "looks written in KOI8-U, but its text is too short to tell the code page for sure"},
    };
    for (const auto& c : cases) EXPECT_EQ(read_file_text(c.bytes).doubt.substr(0, std::strlen(c.doubt)), c.doubt);
}

// A text of a page no file is read in, which a page files are read in
// reads as other letters than its writer's, is refused naming the pages it
// may be in.
TEST(TextDetect, TextsOfOtherPagesAreRefusedNamingThem)
{
    const struct {
        const char* name;
        std::string bytes;
        std::vector<const char*> pages;   // named in the refusal, and no other
    } cases[] = {
        // "¯uraw, ³¹czniki, œruby" in code page 1252.
        {"Polish of code page 1250",
         "\xAFuraw, \xB3\xB9"
         "czniki, \x9Cruby",
         {"code page 1250"}},
        // "Svaøitelná" in code page 1252, ø beside á; code page 1257 reads
        // "Svaųitelnį", a Lithuanian word.
        {"a Czech word with ř", "Sva\xF8iteln\xE1", {"code page 1250", "code page 1257"}},
        // "Tepelnī" in code page 1257 is a Latvian word, "Tepelnì" in 1252 an
        // Italian one.
        {"a Czech word with ě alone", "Tepeln\xEC", {"code page 1250", "code page 1252", "code page 1257"}},
        // "oblas\uFFFD": ť is a byte code page 1252 leaves undefined.
        {"Slovak with ť", "Tepelne ovplyvnen\xE1 oblas\x9D", {"code page 1250"}},
        // "Csõacél": ő read as õ, a letter of Portuguese.
        {"Hungarian",
         "Cs\xF5"
         "ac\xE9l",
         {"code page 1250", "code page 1252"}},
        // "Oþel": ţ read as þ, which stands only at the start of an
        // Icelandic word; code page 1254 reads "Oşel", 1257 "Ožel".
        {"Romanian",
         "O\xFE"
         "el",
         {"code page 1250", "code page 1254", "code page 1257"}},
        // "Isýl iþlem görmüþ" in code page 1252; code page 1250 reads
        // "görmüţ", Hungarian "ö" beside Romanian "ţ".
        {"Turkish of code page 1254", "Is\xFDl i\xFElem g\xF6rm\xFC\xFE", {"code page 1254"}},
        // "W„rme": ä of code page 437 read as a quotation mark.
        {"German of code page 437", "W\x84rme", {"code page 437", "code page 850", "Mac OS Roman"}},
        // "Härte" of the Mac: code page 1252 reads "HŠrte", whose "Š" code
        // page 1250 reads alike; the pages of DOS and the Mac read "ä", "è".
        {"German of the Mac", "H\x8Arte", {"code page 1250", "code page 437", "code page 850", "Mac OS Roman"}},
        // "affect‚e": é of code page 850 read as a quotation mark.
        {"French of code page 850",
         "affect\x82"
         "e",
         {"code page 437", "code page 850"}},
        // "г Мr" in code page 866: a label typed partly in the other alphabet
        // lets that reading through, and code page 1250 reads "Ł Śr".
        {"labels of code page 1250", "\xA3 \x8Cr", {"code page 866", "code page 1250"}},
        // "Термиялыќ ґѕделген болат" in code page 1251, Macedonian letters
        // in Russian words: no reading of it.
        {"Kazakh of KZ-1048",
         "\xD2\xE5\xF0\xEC\xE8\xFF\xEB\xFB\x9D \xB4\xBE\xE4\xE5\xEB\xE3\xE5\xED \xE1\xEE\xEB\xE0\xF2",
         {"KZ-1048"}},
        // "Сталь 16ГС" of the Mac, whose small letters code page 866 reads as
        // "СЄры№", Ukrainian Є beside Russian ы.
        {"Russian of the Mac", "\x91\xF2\xE0\xEB\xFC 16\x83\x91", {"Mac OS Cyrillic"}},
        // Spanish of code page 1252, and Polish that reads as Spanish in it:
        // no atlas comes in either, but the reading in code page 1252 is
        // sensible.
        {"Spanish of code page 1252", "Acero de a\xF1o", {"code page 1250", "code page 1252"}},
        {"Polish that code page 1252 reads as Spanish", "Gda\xF1sk, Toru\xF1", {"code page 1250", "code page 1252"}},
        // One letter alone ("Ж" of code page 1251) is evidence of no page.
        {"a letter alone",
         "\xC6",
         {"code page 1250", "code page 1251", "code page 1252", "KOI8", "ISO 8859-5", "code page 1257"}},
    };
    for (const auto& c : cases) {
        const TextReading r = read_file_text(c.bytes);
        EXPECT_FALSE(r.readable()) << c.name << " reads as " << r.text;
        EXPECT_TRUE(names_exactly(r.doubt, c.pages)) << c.name;
    }
}

// Texts that a page weighed read as other letters than their writer's, as
// sound readings: each now reads as written, or is refused naming the pages
// in which it reads sensibly. The bytes are those of the text encoded in its
// page, written out.
TEST(TextDetect, NoMisreadingIsShownAsAReading)
{
    const struct {
        const char* name;
        std::string bytes;
        const char* letters;   // nullptr: refused
        std::vector<const char*> pages;   // named in the refusal, and no other
    } cases[] = {
        // ISO 8859-5: code page 1251 reads "БвРЫм ФЫп вагСЮЯаЮТЮФЮТ / 13ЕД°".
        {"a Russian title of ISO 8859-5",
         "\xC1\xE2\xD0\xDB\xEC \xD4\xDB\xEF \xE2\xE0\xE3\xD1\xDE\xDF\xE0\xDE\xD2\xDE\xD4\xDE\xD2 / 13\xC5\xC4\xB0",
         nullptr,
         {"ISO 8859-5"}},
        {"the ISO 8859-5 grade 25Л, \"25»\" in code page 1251", "25\xBB", nullptr, {"ISO 8859-5"}},
        {"the ISO 8859-5 grade 08кп, \"08ЪЯ\" in code page 1251", "08\xDA\xDF", nullptr, {"ISO 8859-5"}},
        // A grade alone holds no word to judge a page by: "40Е" of code page
        // 1251 is a grade as sound as "40Х" of ISO 8859-5.
        {"the ISO 8859-5 grade 40Х, \"40Е\" in code page 1251", "40\xC5", nullptr, {"code page 1251", "ISO 8859-5"}},
        // A power stands after a unit or on ten, never on "65".
        {"the ISO 8859-5 grade 65Г, \"65³\" in code page 1252", "65\xB3", nullptr, {"ISO 8859-5"}},
        // Grades of code page 1251 whose ISO 8859-5 readings are no grades:
        // "09У2Ф" ("У" stands only before a grade's digits), "12е18Э10в",
        // "40е", "65У", "25Ы", "08ъя", "10ебЭФ", "Тбђ3ёя".
        {"the grade 09Г2Д of code page 1251", "09\xC3\x32\xC4", "09Г2Д", {}},
        {"the grade 12Х18Н10Т of code page 1251", "12\xD5\x31\x38\xCD\x31\x30\xD2", "12Х18Н10Т", {}},
        {"the grade 40Х of code page 1251", "40\xD5", "40Х", {}},
        {"the grade 65Г of code page 1251", "65\xC3", "65Г", {}},
        {"the grade 25Л of code page 1251", "25\xCB", "25Л", {}},
        {"the grade 08кп of code page 1251", "08\xEA\xEF", "08кп", {}},
        {"the grade 10ХСНД of code page 1251", "10\xD5\xD1\xCD\xC4", "10ХСНД", {}},
        {"the grade ВСт3сп of code page 1251", "\xC2\xD1\xF2\x33\xF1\xEF", "ВСт3сп", {}},
        {"a power of ten of code page 1252", "10\xB2", "10²", {}},
        // Carbon dioxide typed in Cyrillic letters, as welding texts write
        // the shielding gas.
        {"a formula of code page 1251",
         "\xD1\xE2\xE0\xF0\xEA\xE0 \xE2 \xD1\xCE"
         "2",
         "Сварка в СО2",
         {}},
        // Code page 1257: 1252 reads "slëginiams … smûginis tàsumas" and
        // "Tçrauds … triecienizturîba"; the Latvian letters code page 1250
        // and 1254 read as "ç", "î" are Albanian, Romanian and Turkish ones.
        {"Lithuanian of code page 1257",
         "Plienas sl\xEBginiams indams, sm\xFBginis t\xE0sumas",
         nullptr,
         {"code page 1257"}},
        {"Latvian of code page 1257",
         "T\xE7rauds spiedtvertn\xE7m, triecieniztur\xEE"
         "ba",
         nullptr,
         {"code page 1250", "code page 1254", "code page 1257"}},
        // "Ė" and "Ų" alone: code page 1251 reads "Л" and "Ш".
        {"Baltic labels alone",
         "\xCB 1 2\r\n\xD8 3 4\r\n",
         nullptr,
         {"code page 1251", "KOI8", "ISO 8859-5", "code page 1257"}},
        // Nordic languages of code page 1252, which code page 1250 read as
        // Czech ("Konstruksjonsstĺl", "hřy") or refused.
        {"Norwegian",
         "Konstruksjonsst\xE5l for sveising, h\xF8y fasthet",
         "Konstruksjonsstål for sveising, høy fasthet",
         {}},
        // An ordinal is a number with its word's ending, not a grade.
        {"French ordinals",
         "1\xE8re et 2\xE8me passe, acier \xE0 haute r\xE9sistance",
         "1ère et 2ème passe, acier à haute résistance",
         {}},
        {"Swedish",
         "Konstruktionsst\xE5l f\xF6r svetsning, h\xF6g h\xE5llfasthet",
         "Konstruktionsstål för svetsning, hög hållfasthet",
         {}},
        {"Danish",
         "Konstruktionsst\xE5l til svejsning, h\xF8j styrke",
         "Konstruktionsstål til svejsning, høj styrke",
         {}},
        // Icelandic "ð" and "á" are Lithuanian "š" and "į" of code page 1257
        // ("Buršarstįl fyrir sušu, hįr"), as Lithuanian "aušinimo" reads
        // "auðinimo" in code page 1252: the text does not tell which.
        {"Icelandic",
         "Bur\xF0"
         "arst\xE1l fyrir su\xF0u, h\xE1r styrkur",
         nullptr,
         {"code page 1252", "code page 1257"}},
        // Polish of code page 1250: 1252 reads "ciœnieniowe, udarnoœæ".
        {"Polish of code page 1250", "Stal na zbiorniki ci\x9Cnieniowe, udarno\x9C\xE6", nullptr, {"code page 1250"}},
        // "08кп": code page 1251 reads KOI8 "08ЛР", code page 866 "08ЄЇ".
        {"the KOI8-R grade 08кп", "08\xCB\xD0", "08кп", {}},
        {"the code page 866 grade 08кп", "08\xAA\xAF", "08кп", {}},
        // Code page 437 "±5%": code page 1251 reads "с5%".
        {"a sign of code page 437",
         "HAZ properties, \xF1"
         "5%",
         nullptr,
         {"code page 437", "code page 850"}},
        // KOI8-U "Сталь / Ст3ї": code page 1251 reads "уФБМШ / уФ3§".
        {"a KOI8-U title",
         "\xF3\xD4\xC1\xCC\xD8 / \xF3\xD4"
         "3\xA7",
         nullptr,
         {"KOI8"}},
        // Mac OS Cyrillic: code page 1251 reads "‡она термического влиЯниЯ".
        {"Russian of the Mac",
         "\x87\xEE\xED\xE0 \xF2\xE5\xF0\xEC\xE8\xF7\xE5\xF1\xEA\xEE\xE3\xEE \xE2\xEB\xE8\xDF\xED\xE8\xDF",
         nullptr,
         {"Mac OS Cyrillic"}},
        // Belarusian of code page 1251, with "ў" and "і".
        {"Belarusian",
         "\xC7\xE2\xE0\xF0\xED\xE0\xFF \xF1\xF2\xE0\xEB\xFC \xE4\xEB\xFF \xEC\xE0\xF1\xF2\xEE\xA2 \xB3 "
         "\xF2\xF0\xF3\xE1",
         "Зварная сталь для мастоў і труб",
         {}},
        {"Belarusian beside Ukrainian",
         "\xD1\xF2\xE0\xEB\xFC \xE4\xEB\xFF \xEC\xEE\xF1\xF2\xB3\xE2, \xA2 \xB3",
         "Сталь для мостів, ў і",
         {}},
        // Czech of code page 1250, read; Turkish of code page 1254, refused
        // naming neither code page 1251 nor 1252, nor 1250 where "ı" is no
        // letter of its languages.
        {"Czech of code page 1250",
         "Tepeln\xEC ovlivn\xECn\xE1 oblast, \x9E\xEDh\xE1n\xED",
         "Tepelně ovlivněná oblast, žíhání",
         {}},
        {"Czech whose letters code page 1252 reads alike", "\x8E\xEDh\xE1n\xED", "Žíhání", {}},
        {"Turkish of code page 1254",
         "Is\xFDl i\xFElem g\xF6rm\xFC\xFE \xE7"
         "elik",
         nullptr,
         {"code page 1254"}},
        // A capital after a small letter is a run-together name or a unit
        // in a sound text of code page 1251: no page is taken for leaving
        // it out. "рН раствора" is KOI8-R "Пм ПЮЯРБНПЮ" as well; with a
        // capitalised word KOI8-R reads a capital after a small letter too.
        {"an institute's name of code page 1251",
         "\xD3\xEA\xF0\xCD\xC8\xC8\xF1\xEF\xE5\xF6\xF1\xF2\xE0\xEB\xFC",
         "УкрНИИспецсталь",
         {}},
        {"a university's name of code page 1251", "\xC2\xEE\xEB\xE3\xC3\xD2\xD3", "ВолгГТУ", {}},
        {"a unit of code page 1251", "\xC2\xF2/\xF1\xEC\xCA", "Вт/смК", {}},
        {"a company's name of code page 1251",
         "\xC0\xF0\xF1\xE5\xEB\xEE\xF0\xCC\xE8\xF2\xF2\xE0\xEB \xCA\xF0\xE8\xE2\xE8\xE9 \xD0\xB3\xE3",
         "АрселорМиттал Кривий Ріг",
         {}},
        {"a name of two capitalised words of code page 1251",
         "\xC4\xED\xE5\xEF\xF0\xEE\xD1\xEF\xE5\xF6\xD1\xF2\xE0\xEB\xFC",
         "ДнепроСпецСталь",
         {}},
        {"an acidity beside a capitalised word of code page 1251",
         "\xD1\xF2\xE0\xEB\xFC \xE4\xEB\xFF \xF1\xE2\xE0\xF0\xEA\xE8, \xF0\xCD 7",
         "Сталь для сварки, рН 7",
         {}},
        {"an acidity of code page 1251 alone",
         "\xF0\xCD \xF0\xE0\xF1\xF2\xE2\xEE\xF0\xE0 7",
         nullptr,
         {"code page 1251", "KOI8"}},
        // Mac OS Cyrillic "термического влияния": code page 1251 reads
        // "влиЯниЯ", whose capitals the Mac reads soundly.
        {"Russian of the Mac in small letters",
         "\xF2\xE5\xF0\xEC\xE8\xF7\xE5\xF1\xEA\xEE\xE3\xEE \xE2\xEB\xE8\xDF\xED\xE8\xDF",
         nullptr,
         {"Mac OS Cyrillic"}},
        // ISO 8859-5 "Предел прочности": code page 1251 reads "їаХФХЫ
        // ЯаЮзЭЮбвШ", a capital after a small letter, which leaves KOI8-R
        // not sure of its reading: both it and ISO 8859-5 are named.
        {"a Russian title of ISO 8859-5 in small letters",
         "\xBF\xE0\xD5\xD4\xD5\xDB \xDF\xE0\xDE\xE7\xDD\xDE\xE1\xE2\xD8",
         nullptr,
         {"KOI8", "ISO 8859-5"}},
        // German "ß" of code page 437 and 850 is "á" of code page 1252, a
        // letter German and French do not write; 1257 reads "į", 1250 "á".
        {"German of code page 437",
         "Schwei\xE1"
         "en",
         nullptr,
         {"code page 1250", "code page 1252", "code page 1257"}},
        {"German of code page 850", "Ma\xE1 20 mm", nullptr, {"code page 1250", "code page 1252", "code page 1257"}},
        {"a German compound of code page 437",
         "Gu\xE1"
         "eisen",
         nullptr,
         {"code page 1250", "code page 1252", "code page 1257"}},
        // Lithuanian "aušinimo" of code page 1257: 1252 reads Icelandic "ð".
        {"Lithuanian of code page 1257 with š",
         "Plieno au\xF0inimo greitis",
         nullptr,
         {"code page 1250", "code page 1252", "code page 1254", "code page 1257"}},
        // Belarusian "ў" stands after a vowel: code page 866 "твсх" reads
        // "вўбе" in 1251, Ukrainian "Ґрунт" of the Mac "ўрунт" (KZ-1048
        // reads "ұрунт"); "на ўсход" is sound.
        {"a word of code page 866 with в", "\xE2\xA2\xE1\xE5", nullptr, {"code page 866"}},
        {"Ukrainian of the Mac with Ґ", "\xA2\xF0\xF3\xED\xF2", nullptr, {"KZ-1048"}},
        {"Belarusian with ў at a word's start", "\xED\xE0 \xA2\xF1\xF5\xEE\xE4", "на ўсход", {}},
        {"a Turkish word that code page 1252 reads alike",
         "\xC7"
         "elik",
         nullptr,
         {"code page 1250", "code page 1254", "code page 1257"}},
    };
    for (const auto& c : cases) {
        const TextReading r = read_file_text(c.bytes);
        EXPECT_EQ(r.readable(), c.letters != nullptr) << c.name << ": " << r.doubt;
        EXPECT_EQ(r.text, c.letters ? c.letters : "") << c.name;
        if (!c.letters) {
            EXPECT_TRUE(names_exactly(r.doubt, c.pages)) << c.name;
        }
    }
}

// Inside a text a UTF-8 mark is a letter (U+FEFF), not a mark.
TEST(TextDetect, Utf8MarkOnlyAtTheStart) { EXPECT_EQ(read_file_text("A\xEF\xBB\xBF").text, "A\xEF\xBB\xBF"); }

// A text that no reader could decide alone (one letter, "Ä" or "Д", the same
// byte) takes the reading of another file of its steel, and is refused
// without one.
TEST(TextDetect, TextsWithoutEvidenceTakeTheSteelsReading)
{
    const std::string alone = "\xC4 0.5 700\r\n";
    EXPECT_FALSE(read_file_text(alone).readable());
    EXPECT_NE(read_file_text(alone).doubt.find("its text does not tell which"), std::string::npos);
    EXPECT_EQ(read_file_text(alone, TextCoding::cp1251).text, "Д 0.5 700\r\n");
    EXPECT_EQ(read_file_text(alone, TextCoding::cp1252).text, "Ä 0.5 700\r\n");
    EXPECT_EQ(read_file_text(alone, TextCoding::koi8r).text, "д 0.5 700\r\n");
    EXPECT_EQ(read_file_text(alone, TextCoding::cp1250).text, "Ä 0.5 700\r\n");
    EXPECT_EQ(read_file_text("\xC8 0.5 700\r\n", TextCoding::cp1250).text, "Č 0.5 700\r\n");
    // The file's own evidence goes before the steel's.
    EXPECT_EQ(read_file_text(cp1252("S 355 Ü"), TextCoding::cp1251).text, "S 355 Ü");
    EXPECT_EQ(read_file_text(cp1251("09Г2Д"), TextCoding::cp1252).text, "09Г2Д");
    // A grade that two pages read as grades of other letters ("40Е", "40Х")
    // gives no evidence: the steel's page decides.
    EXPECT_EQ(read_file_text("40\xC5", TextCoding::cp1251).text, "40Е");
    // Labels of KOI8-R: code page 1251 reads a capital after a small letter
    // ("бХУ", "нО"), which a unit shows too ("рН"): the steel's page decides.
    const std::string labels = old_code_page(U"Аус 1 2\r\nМн 3 4\r\n", TextCoding::koi8r);
    EXPECT_FALSE(read_file_text(labels).readable());
    EXPECT_EQ(read_file_text(labels, TextCoding::koi8r).text, "Аус 1 2\r\nМн 3 4\r\n");
    // The steel's page is taken only where it reads the file without a
    // fault: a judgement of one file does not carry a misreading to the next.
    EXPECT_EQ(read_file_text(cp1251("Сталь для мостов"), TextCoding::koi8r).text, "Сталь для мостов");
    EXPECT_EQ(read_file_text(cp1251("Сталь"), TextCoding::cp866).text, "Сталь");
    // "Зона термического влияния" of the Mac: code page 1251 reads "влиЯниЯ".
    const std::string mac =
        "\x87\xEE\xED\xE0 \xF2\xE5\xF0\xEC\xE8\xF7\xE5\xF1\xEA\xEE\xE3\xEE \xE2\xEB\xE8\xDF\xED\xE8\xDF";
    EXPECT_FALSE(read_file_text(mac, TextCoding::cp1251).readable());
    EXPECT_NE(read_file_text(mac, TextCoding::cp1251).doubt.find("Mac OS Cyrillic"), std::string::npos);
}

// A message joins UTF-8 text to the bytes of a path: the UTF-8 is kept, the
// stray bytes decoded in the code page they show.
TEST(TextDetect, MixedTextsBecomeValidUtf8)
{
    struct Mixed {
        std::string text;
        const char* shown;
    };
    const Mixed cases[] = {
        {"File /data/атлас/" + cp1251("НЕТУ.TX_") + " not exist... ", "File /data/атлас/НЕТУ.TX_ not exist... "},
        {"Файл /data/" + cp1252("Größe") + ".spl: 25 °C", "Файл /data/Größe.spl: 25 °C"},
        {"plain UTF-8 stays: Сталь Größe", "plain UTF-8 stays: Сталь Größe"},
        {std::string("cut \xD0"), "cut Р"},
    };
    for (const Mixed& c : cases)
        for (const Language language : {Language::english, Language::russian}) {
            set_language(language);
            const std::string out = valid_utf8_text(c.text);
            EXPECT_TRUE(is_utf8(out)) << c.shown;
            EXPECT_EQ(out, c.shown);
        }
    clear_language();
}
