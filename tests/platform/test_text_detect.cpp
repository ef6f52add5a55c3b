// The code page of a file's text, judged from the text: short texts such as
// a grade alone, in either code page, whatever the window's language.
#include "text_code.h"
#include "text_detect.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Sample {
    const char* name;
    const char* letters;   // as the file shows them
    TextCoding written;   // how the file holds them
};

// Every sample is written in its coding and read back under both fallbacks:
// the file's evidence decides, not the window's language.
const Sample samples[] = {
    {"a grade alone", "09Г2Д", TextCoding::cp1251},
    {"a grade with a blank after it", "15ХСНД ", TextCoding::cp1251},
    {"a grade of capitals and digits", "12Х18Н10Т", TextCoding::cp1251},
    {"a Russian title", "Сталь 09Г2Д для мостов", TextCoding::cp1251},
    {"a Ukrainian title", "Зварювання сталі", TextCoding::cp1251},
    {"an English line above a Russian grade", "Sample steel (made-up data)\r\n09Г2Д\r\n", TextCoding::cp1251},
    {"label texts", "Аус 1 2\r\nМн 3 4\r\nF 5 6\r\n", TextCoding::cp1251},
    {"a German title", "Stahl für Brücken", TextCoding::cp1252},
    {"German label texts, one a letter alone", "Zwö 0.25 867\rÜ 0.14 323\r", TextCoding::cp1252},
    {"a German word alone", "Größe", TextCoding::cp1252},
    {"a German grade", "Stähle", TextCoding::cp1252},
    {"a French title", "Acier à grain fin, soudé", TextCoding::cp1252},
    {"UTF-8 Cyrillic", "09Г2Д", TextCoding::utf8},
    {"UTF-8 umlauts", "Größe", TextCoding::utf8},
    {"ASCII", "S355J2", TextCoding::ascii},
};

std::string written(const Sample& s)
{
    switch (s.written) {
    case TextCoding::cp1251: return to_code_page(s.letters, charset_cyrillic);
    case TextCoding::cp1252: return to_code_page(s.letters, charset_western);
    default: return s.letters;
    }
}

}   // namespace

TEST(TextDetect, ShortTextsAreReadInTheCodePageTheyShow)
{
    for (const Sample& s : samples) {
        const std::string bytes = written(s);
        for (const int fallback : {charset_western, charset_cyrillic}) {
            EXPECT_EQ(detect_text_coding(bytes, fallback), s.written) << s.name << ", fallback " << fallback;
            EXPECT_EQ(decoded_file_text(bytes, fallback), s.letters) << s.name << ", fallback " << fallback;
        }
    }
}

TEST(TextDetect, Utf8ByteOrderMarkIsDropped)
{
    EXPECT_EQ(detect_text_coding("\xEF\xBB\xBF"
                                 "09Г2Д",
                                 charset_western),
              TextCoding::utf8);
    EXPECT_EQ(decoded_file_text("\xEF\xBB\xBF"
                                "09Г2Д\r\n",
                                charset_western),
              "09Г2Д\r\n");
    EXPECT_EQ(decoded_file_text("\xEF\xBB\xBF"
                                "S355",
                                charset_cyrillic),
              "S355");
    // Only at the start: inside a text the bytes are a letter (U+FEFF).
    EXPECT_EQ(decoded_file_text("A\xEF\xBB\xBF", charset_western), "A\xEF\xBB\xBF");
}

// Where the bytes give no evidence either way, the window's code page reads
// them; both code pages agree on most such bytes anyway.
TEST(TextDetect, TextsWithoutEvidenceTakeTheFallback)
{
    EXPECT_EQ(detect_text_coding("\xA5", charset_cyrillic), TextCoding::cp1251);
    EXPECT_EQ(detect_text_coding("\xA5", charset_western), TextCoding::cp1252);
    EXPECT_EQ(decoded_file_text("20 \xB0"
                                "C",
                                charset_western),
              "20 °C");
    EXPECT_EQ(decoded_file_text("20 \xB0"
                                "C",
                                charset_cyrillic),
              "20 °C");
}

// A message joins UTF-8 text to the bytes of a path: the UTF-8 is kept, the
// stray bytes decoded in the code page they show.
TEST(TextDetect, MixedTextsBecomeValidUtf8)
{
    struct Case {
        std::string text;
        const char* shown;
    };
    const Case cases[] = {
        {"File /data/атлас/" + to_code_page("НЕТУ.TX_", charset_cyrillic) + " not exist... ",
         "File /data/атлас/НЕТУ.TX_ not exist... "},
        {"Файл /data/" + to_code_page("Größe", charset_western) + ".spl: 25 °C", "Файл /data/Größe.spl: 25 °C"},
        {"plain UTF-8 stays: Сталь Größe", "plain UTF-8 stays: Сталь Größe"},
        {std::string("cut \xD0"), "cut Р"},
    };
    for (const Case& c : cases)
        for (const int fallback : {charset_western, charset_cyrillic}) {
            const std::string out = valid_utf8_text(c.text, fallback);
            EXPECT_TRUE(is_utf8(out)) << c.shown;
            EXPECT_EQ(out, c.shown) << "fallback " << fallback;
        }
}
