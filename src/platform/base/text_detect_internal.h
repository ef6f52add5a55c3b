// Inside the platform's base only: what the sources of text detection share.
// text_detect.cpp reads a file's text (byte-order marks, UTF-16, UTF-8, a
// code page), text_detect_pages.cpp holds each code page's letters and what
// they are, text_detect_faults.cpp finds what makes a reading no reading,
// text_detect_judge.cpp weighs the readings left, and text_detect_lines.cpp
// reads texts whose lines are some UTF-8 and some of a code page.
#pragma once

#include "text_detect.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace text_detail {

// ---------------------------------------------------------------- code pages

// The code pages the detector weighs. KOI8-U is KOI8-R with eight Ukrainian
// letters in place of frame-drawing signs. The pages from code page 1250 on
// are weighed to name them where a file looks written in one (code page
// 1250 is read where Czech or Slovak letters show it for sure).
inline constexpr std::array<TextCoding, 15> code_pages = {
    TextCoding::cp1251, TextCoding::cp1252,    TextCoding::koi8r,        TextCoding::cp866,     TextCoding::koi8u,
    TextCoding::cp1250, TextCoding::iso8859_2, TextCoding::cp1254,       TextCoding::kz1048,    TextCoding::cp437,
    TextCoding::cp850,  TextCoding::mac_roman, TextCoding::mac_cyrillic, TextCoding::iso8859_5, TextCoding::cp1257};
// The pages a file is read in.
inline const std::vector<TextCoding> reading_pages = {TextCoding::cp1251, TextCoding::cp1252, TextCoding::koi8r,
                                                      TextCoding::cp866, TextCoding::koi8u};
// The pages a file is not read in (code page 1250 aside, where it is sure)
// but which a refusal names. ISO 8859-2 is weighed only to tell whether a
// text of code page 1250 could be of it.
inline const std::vector<TextCoding> named_pages = {
    TextCoding::cp1250,    TextCoding::cp1254,       TextCoding::kz1048,    TextCoding::cp437, TextCoding::cp850,
    TextCoding::mac_roman, TextCoding::mac_cyrillic, TextCoding::iso8859_5, TextCoding::cp1257};

std::size_t page_index(TextCoding coding);

using PageTable = std::array<char32_t, 256>;

// Each page's letters, byte by byte, found once: a text is read through its
// table with no call per byte, so a text of many megabytes is judged in a
// few passes.
const PageTable& table_of(TextCoding coding);

inline char32_t letter_of(TextCoding coding, unsigned char b) { return table_of(coding)[b]; }

inline bool is_cyrillic(char32_t c) { return c >= 0x400 && c < 0x530; }
inline bool is_cyrillic_capital(char32_t c)
{
    return (c >= 0x400 && c < 0x430) || (c >= 0x460 && c < 0x530 && c % 2 == 0);
}
inline bool is_latin_letter(char32_t c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0xC0 && c <= 0xFF && c != 0xD7 && c != 0xF7) ||
        (c >= 0x100 && c < 0x180);
}
inline bool is_greek(char32_t c) { return c >= 0x391 && c <= 0x3C9 && c != 0x3A2; }
inline bool is_letter(char32_t c) { return is_latin_letter(c) || is_cyrillic(c) || is_greek(c); }
// Of the Latin letters: A to Z, the capitals of Latin-1 (but ß), and those of
// Latin Extended-A, which stand at even places before their small letters
// (but the few at odd places up to U+0148 and from U+0179).
bool is_latin_capital(char32_t c);
inline bool is_digit(char32_t c) { return c >= '0' && c <= '9'; }
inline bool is_ascii_letter(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
inline bool is_space_byte(unsigned char b) { return b == ' ' || (b >= '\t' && b <= '\r'); }

// Letters that Russian, Ukrainian and Belarusian texts use.
bool is_east_slavic(char32_t c);

// Whether a page's letters of the upper half are Cyrillic.
bool is_cyrillic_page(TextCoding coding);

// Cyrillic capitals that look like Latin ones, and the reverse.
bool is_cyrillic_look_alike(char32_t c);
bool is_latin_look_alike(char32_t c);

using ByteCounts = std::array<std::size_t, 256>;

ByteCounts count_bytes(std::string_view text);

// How many upper-half bytes a code page reads as something no atlas text
// holds: an undefined byte, a frame-drawing sign, a letter of neither the
// Latin alphabets nor Russian and Ukrainian ("Ђ", "ѓ", "Ѕ").
std::size_t odd_signs(const ByteCounts& counts, TextCoding coding);

// What each byte of a page reads as, for the faults of a reading.
enum : std::uint32_t {
    is_letter_flag = 1,   // a Latin, Cyrillic or Greek letter
    is_ascii_flag = 2,   // an ASCII letter
    is_cyrillic_flag = 4,
    is_digit_flag = 8,
    is_quote_flag = 16,
    is_frame_flag = 32,
    is_joiner_flag = 64,   // dashes and a soft hyphen, which may join words
    is_grave_flag = 128,   // ì, ò, ù
    is_capital_flag = 256,   // a Latin capital of the upper half ("Ÿ", "Ô")
    is_small_flag = 512,   // a small Latin letter
    is_unknown_flag = 1u << 10,   // a byte the page leaves undefined
    is_accent_flag = 1u << 11,   // a spacing accent ("¯", "¸") or a fraction ("¾")
    is_apostrophe_flag = 1u << 12,   // ’, which stands between letters ("l’acier", "м’який")
    is_before_number_flag = 1u << 13,   // a superscript or a currency sign
    is_no_number_flag = 1u << 14,   // a sign no number is written with ("•", "†", "¶")
    is_greek_flag = 1u << 15,
    is_lower_flag = 1u << 16,   // a small letter of any alphabet
    is_upper_letter_flag = 1u << 17,   // a letter of the upper half
    is_guillemet_flag = 1u << 18,   // « or »
    is_diaeresis_flag = 1u << 19,   // ë, ï: a vowel spoken apart from the vowel before it
    is_vowel_flag = 1u << 20,   // a Latin vowel, accented or not
    is_dagger_flag = 1u << 21,   // †, ‡, ¶, ¦, ¬: signs set after what they mark
    is_superscript_flag = 1u << 22,   // ¹, ², ³
};
using ClassTable = std::array<std::uint32_t, 256>;

const ClassTable& classes_of(TextCoding coding);

// The text read in a page, as UTF-8.
std::string decoded(std::string_view text, TextCoding coding);

// ---------------------------------------------------------------- readings that are none

// How many Cyrillic words read with capitals and small letters in an order
// no Russian text writes: a small letter before a capital ("уФБМШ"), small
// letters of a grade ("09з2д", "10иуод").
int case_faults(std::string_view text, TextCoding coding);

// What makes a reading no reading of a text, whatever the letters'
// frequencies say: such letters come from reading a text in the wrong page.
enum class ReadingFault {
    none,
    cyrillic_in_latin_word,   // "mostуw", "wpіywu" (code page 1250 read as 1251), "æΓ3"
    frame_sign,   // "мост╕в" (KOI8-U read as KOI8-R)
    quote_before_grade,   // "‘в3" (code page 866 "Ст3" read as 1251)
    sign_inside_word,   // "wp³ywu" (code page 1250 read as 1252)
    grave_inside_word,   // "ovlivnìná" (code page 1250 read as 1252)
    capital_inside_word,   // "dŸwig" (code page 1250 read as 1252)
    undefined_byte,   // "oblas\uFFFD" (Slovak "oblasť" of code page 1250 read as 1252)
    quote_inside_word,   // "W„rme" (code page 437 read as 1252)
    accent_beside_letter,   // "¯uraw" (code page 1250 read as 1252)
    sign_before_word,   // "³¹czniki" (code page 1250 read as 1252)
    sign_after_number,   // "40•" (code page 866 "40Х" read as 1251)
    small_letters_in_grade,   // "10ио" (KOI8-R "10ХН" read as 1251)
    word_without_ascii,   // "Ńňŕëü" (code page 1251 "Сталь" read as 1250)
    capital_after_small,   // "БвРЫм" (ISO 8859-5 "Сталь" read as 1251), "влиЯниЯ"
    not_a_grade_letter,   // "08ЄЇ" (code page 866 "08кп" read as 1251), "ñ5%"
    letters_before_number,   // "с5%" (code page 437 "±5%" read as 1251)
    diaeresis_after_consonant,   // "slëginiams" (Lithuanian "slėginiams" of code page 1257 read as 1252)
    lone_guillemet,   // "25»" (ISO 8859-5 "25Л" read as 1251)
    power_of_a_number,   // "65³" (ISO 8859-5 "65Г" read as 1252); "10²" is sound
    cases_swapped,   // "уФБМШ" (KOI8-R "Сталь" read as 1251): one small letter, then three capitals or more
};

// A capital after a small letter is the one fault a sound text shows too:
// a run-together name ("УкрНИИспецсталь", "АрселорМиттал") or a unit ("рН",
// "Вт/смК"). It counts against a page only weighed against a rival that
// reads the text without it, never to leave another page alone.
inline bool is_soft(ReadingFault fault) { return fault == ReadingFault::capital_after_small; }

// The fault as a message names it.
std::string fault_words(ReadingFault fault);

// The first fault of the text read in each page, every token read once; a
// soft fault only where the reading shows no other.
std::vector<ReadingFault> reading_faults(std::string_view text, const std::vector<TextCoding>& pages);
ReadingFault reading_fault(std::string_view text, TextCoding coding);

// Whether a reading holds a word written in no language of its page: in
// code page 1252 German, French, Swedish, Norwegian, Danish and Icelandic
// ("Svaøitelná", "görmüþ", "udarnoœæ", "Tçrauds"), in code page 1250 the
// Central European languages, in 1254 Turkish, in 1257 Lithuanian, Latvian
// and Estonian, in a Cyrillic page Russian, Ukrainian
// and Belarusian (Kazakh read in code page 1251): a reading of a language
// atlas files do not come in, which another page may read better.
// With Languages::all, code page 1252 counts every language written in it
// (Spanish, Portuguese, Italian, ...): whether a page may be named at all;
// with Languages::german_and_french, only those two: whether a word needs
// a letter of the North. Belarusian "ў" stands after a vowel: inside a word
// after its own, at a word's start after the last letter of the word before;
// a word of it alone is the preposition.
enum class Languages { of_atlases, all, german_and_french };
bool foreign_reading(std::string_view text, TextCoding coding, const ByteCounts& counts,
                     Languages which = Languages::of_atlases);

// Whether every letter of the upper half a page reads in the text belongs
// to one language of its atlas files: a text is written in one language.
bool reads_in_one_language(TextCoding coding, const ByteCounts& counts);

// Whether a page reads every token that holds an upper-half byte as Russian
// grades alone ("09Г2Д", "ВСт3сп", "40Х 65Г"): element capitals after a
// number, a deoxidation mark after the last digit, a class's letters
// before the first. A text of such tokens holds no word to judge a page by.
bool reads_as_grades(std::string_view text, TextCoding coding);

// Whether the reading takes a word for a label typed partly in the other
// alphabet ("Мs" with a Cyrillic М).
bool needs_label_allowance(std::string_view text, TextCoding coding);

// ---------------------------------------------------------------- the judgement

struct Judgement {
    TextCoding coding = TextCoding::cp1251;
    bool sure = true;
    std::string doubt;   // why it is not, after "File <path> "
};

// The code page among `candidates` a text of no UTF-8 is written in. With
// `name_others`, a reading that may be of another page (`named_pages`) is
// doubted and the pages named, and code page 1250 read where it is sure.
Judgement code_page_of(std::string_view text, TextCoding steel, const std::vector<TextCoding>& candidates,
                       bool name_others = true);

// ---------------------------------------------------------------- mixed texts

// The length of the valid UTF-8 sequence at text[i], or 0.
std::size_t utf8_sequence_at(std::string_view text, std::size_t i);

// A text whose lines are some UTF-8 and some of a code page (a file of
// code page 1251 edited in a UTF-8 editor): each line read as it is
// written, the code-page lines judged together. False when no line is
// UTF-8 beside a line that is not.
bool read_line_by_line(std::string_view bytes, TextCoding steel, TextReading& r);

}   // namespace text_detail
