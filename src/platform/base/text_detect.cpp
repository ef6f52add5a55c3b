#include "text_detect.h"

#include "text_code.h"

#include <unicode/ucsdet.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace {

constexpr std::string_view utf8_mark = "\xEF\xBB\xBF";

bool is_ascii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// ---------------------------------------------------------------- UTF-16

// A unit that a text file of the atlases may hold: line ends and tabs, the
// Latin, Greek and Cyrillic letters, dashes, quotes and the signs of units.
bool is_text_unit(unsigned unit)
{
    return unit == '\t' || unit == '\n' || unit == '\r' || (unit >= 0x20 && unit < 0x7F) ||
        (unit >= 0xA0 && unit < 0x530) || (unit >= 0x2013 && unit <= 0x2026) || unit == 0x2030 || unit == 0x20AC ||
        unit == 0x2116 || unit == 0x2122 || unit == 0x2212;
}

// UTF-16 without a byte-order mark: an even number of bytes that all read
// as such units in one byte order, with a NUL among them (the high byte of
// a letter of the first half); a text of one byte per letter holds no NUL.
bool looks_utf16(std::string_view bytes)
{
    if (bytes.size() < 2 || bytes.size() % 2 != 0 || bytes.find('\0') == std::string_view::npos) return false;
    for (const bool little_endian : {true, false}) {
        bool all = true;
        for (std::size_t i = 0; all && i < bytes.size(); i += 2) {
            const unsigned lo = static_cast<unsigned char>(bytes[little_endian ? i : i + 1]);
            const unsigned hi = static_cast<unsigned char>(bytes[little_endian ? i + 1 : i]);
            all = is_text_unit(lo | (hi << 8));
        }
        if (all) return true;
    }
    return false;
}

// ---------------------------------------------------------------- code pages

char32_t single_code_point(std::string_view utf8)
{
    const auto b = [&](std::size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(utf8[i])); };
    if (utf8.size() == 1) return b(0);
    if (utf8.size() == 2) return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
    return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
}

// The letter byte `b` stands for in a code page.
char32_t code_point(TextCoding coding, unsigned char b)
{
    if (b < 0x80) return b;
    switch (coding) {
    case TextCoding::koi8r: return koi8r_letter(b);
    case TextCoding::koi8u: return koi8u_letter(b);
    case TextCoding::cp866: return cp866_letter(b);
    case TextCoding::cp1250: return cp1250_letter(b);
    default: {
        const char byte = static_cast<char>(b);
        const int charset = coding == TextCoding::cp1251 ? charset_cyrillic : charset_western;
        return single_code_point(file_text(std::string_view(&byte, 1), charset));
    }
    }
}

// The code pages the detector weighs. KOI8-U is KOI8-R with eight Ukrainian
// letters in place of frame-drawing signs; code page 1250 is weighed only to
// name it (no reader decodes it).
constexpr std::array<TextCoding, 6> code_pages = {TextCoding::cp1251, TextCoding::cp1252, TextCoding::koi8r,
                                                  TextCoding::cp866,  TextCoding::koi8u,  TextCoding::cp1250};
// The pages a file is read in.
const std::vector<TextCoding> reading_pages = {TextCoding::cp1251, TextCoding::cp1252, TextCoding::koi8r,
                                               TextCoding::cp866, TextCoding::koi8u};

std::size_t page_index(TextCoding coding)
{
    return static_cast<std::size_t>(std::find(code_pages.begin(), code_pages.end(), coding) - code_pages.begin());
}

using PageTable = std::array<char32_t, 256>;

// Each page's letters, byte by byte, found once: a text is read through its
// table with no call per byte, so a text of many megabytes is judged in a
// few passes.
const PageTable& table_of(TextCoding coding)
{
    static const auto tables = [] {
        std::array<PageTable, code_pages.size() + 1> t{};
        for (std::size_t p = 0; p < code_pages.size(); ++p)
            for (unsigned b = 0; b < 256; ++b) t[p][b] = code_point(code_pages[p], static_cast<unsigned char>(b));
        for (unsigned b = 0; b < 256; ++b) t[code_pages.size()][b] = b;
        return t;
    }();
    return tables[std::min(page_index(coding), code_pages.size())];
}

char32_t letter_of(TextCoding coding, unsigned char b) { return table_of(coding)[b]; }

bool is_cyrillic(char32_t c) { return c >= 0x400 && c < 0x530; }
bool is_cyrillic_capital(char32_t c) { return (c >= 0x400 && c < 0x430) || (c >= 0x460 && c < 0x530 && c % 2 == 0); }
bool is_latin_letter(char32_t c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0xC0 && c <= 0xFF && c != 0xD7 && c != 0xF7) ||
        (c >= 0x100 && c < 0x180);
}
bool is_letter(char32_t c) { return is_latin_letter(c) || is_cyrillic(c); }
// Of the Latin letters: A to Z, the capitals of Latin-1 (but ß), and those of
// Latin Extended-A, which stand at even places before their small letters
// (but the few at odd places up to U+0148 and from U+0179).
bool is_latin_capital(char32_t c)
{
    if (c < 0x80) return c >= 'A' && c <= 'Z';
    if (c >= 0xC0 && c <= 0xDE) return c != 0xD7;
    if (c >= 0x100 && c < 0x138) return c % 2 == 0;
    if (c >= 0x139 && c < 0x149) return c % 2 == 1;
    if (c >= 0x14A && c < 0x178) return c % 2 == 0;
    if (c == 0x178) return true;
    if (c >= 0x179 && c < 0x17F) return c % 2 == 1;
    return false;
}
bool is_digit(char32_t c) { return c >= '0' && c <= '9'; }

// Letters that Russian and Ukrainian texts use.
bool is_russian_or_ukrainian(char32_t c)
{
    return (c >= 0x410 && c < 0x450) || c == 0x401 || c == 0x451 || c == 0x404 || c == 0x454 || c == 0x406 ||
        c == 0x456 || c == 0x407 || c == 0x457 || c == 0x490 || c == 0x491;
}

// The signs of the upper half a technical text holds.
bool is_text_sign(char32_t c)
{
    static constexpr char32_t signs[] = {0xA0,   0xA7,   0xA9,   0xAB,   0xAE,   0xB0,   0xB1,   0xB2,
                                         0xB3,   0xB5,   0xB7,   0xB9,   0xBB,   0xBC,   0xBD,   0xBE,
                                         0xD7,   0xF7,   0x2013, 0x2014, 0x2018, 0x2019, 0x201A, 0x201C,
                                         0x201D, 0x201E, 0x2022, 0x2026, 0x2030, 0x20AC, 0x2116, 0x2122};
    return std::find(std::begin(signs), std::end(signs), c) != std::end(signs);
}

using ByteCounts = std::array<std::size_t, 256>;

ByteCounts count_bytes(std::string_view text)
{
    ByteCounts counts{};
    for (char c : text) ++counts[static_cast<unsigned char>(c)];
    return counts;
}

// How many upper-half bytes a code page reads as something no atlas text
// holds: an undefined byte, a frame-drawing sign, a letter of neither the
// Latin alphabets nor Russian and Ukrainian ("Ђ", "ѓ", "Ѕ").
std::size_t odd_signs(const ByteCounts& counts, TextCoding coding)
{
    std::size_t odd = 0;
    for (unsigned b = 0x80; b < 256; ++b) {
        if (counts[b] == 0) continue;
        const char32_t c = letter_of(coding, static_cast<unsigned char>(b));
        const bool latin_page = coding == TextCoding::cp1252 || coding == TextCoding::cp1250;
        const bool fits = latin_page ? is_latin_letter(c) : is_russian_or_ukrainian(c);
        if (!fits && !is_text_sign(c)) odd += counts[b];
    }
    return odd;
}

// ---------------------------------------------------------------- the detector

struct Confidence {
    std::array<int, code_pages.size()> of{};
};

// The detector's confidence in each code page it knows (it has no model of
// code page 866). Its Latin recognisers name code page 1252 "ISO-8859-1"
// unless the text uses the bytes 0x80..0x9F; both are the same candidate.
Confidence detector_confidence(std::string_view text)
{
    Confidence c;
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UCharsetDetector, decltype(&ucsdet_close)> detector(ucsdet_open(&status), ucsdet_close);
    if (U_FAILURE(status)) return c;
    const auto length = static_cast<int32_t>(std::min<std::size_t>(text.size(), 1u << 20));
    ucsdet_setText(detector.get(), text.data(), length, &status);
    int32_t found = 0;
    const UCharsetMatch** matches = ucsdet_detectAll(detector.get(), &found, &status);
    if (U_FAILURE(status)) return c;
    for (int32_t i = 0; i < found; ++i) {
        UErrorCode s = U_ZERO_ERROR;
        const std::string_view name = ucsdet_getName(matches[i], &s);
        const int confidence = ucsdet_getConfidence(matches[i], &s);
        if (U_FAILURE(s)) continue;
        int* slot = name == "windows-1251"                   ? &c.of[page_index(TextCoding::cp1251)]
            : name == "windows-1252" || name == "ISO-8859-1" ? &c.of[page_index(TextCoding::cp1252)]
            : name == "windows-1250" || name == "ISO-8859-2" ? &c.of[page_index(TextCoding::cp1250)]
            : name == "KOI8-R"                               ? &c.of[page_index(TextCoding::koi8r)]
                                                             : nullptr;
        if (slot) *slot = std::max(*slot, confidence);
    }
    // Its KOI8-R model reads KOI8-U text too: the two share all but eight
    // letters.
    c.of[page_index(TextCoding::koi8u)] = c.of[page_index(TextCoding::koi8r)];
    return c;
}

bool is_ascii_letter(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The words that hold a byte of the upper half, each a run of letters of
// either half, one blank between them. The evidence lies in them alone: the
// detector's Latin recognisers would count the ASCII words of an English
// line beside a Cyrillic grade as evidence of code page 1252.
std::string words_with_upper_half(std::string_view text)
{
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto letter = [](unsigned char c) { return c >= 0x80 || is_ascii_letter(c); };
        if (!letter(static_cast<unsigned char>(text[i]))) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        bool upper = false;
        for (; i < text.size() && letter(static_cast<unsigned char>(text[i])); ++i)
            upper = upper || static_cast<unsigned char>(text[i]) >= 0x80;
        if (!upper) continue;
        if (!out.empty()) out.push_back(' ');
        out.append(text.substr(start, i - start));
    }
    return out;
}

// Detector confidences closer than this are no evidence either way.
constexpr int detector_margin = 10;
// The upper-half letters below which the detector's KOI8-R judgement counts
// for nothing.
constexpr std::ptrdiff_t detector_koi8_letters = 12;

// ---------------------------------------------------------------- word shapes

struct Shape {
    int cp1251 = 0;
    int cp1252 = 0;
};

// A byte is evidence between 1251 and 1252 where they read it differently;
// "°", "µ", "±", "«" read alike and are no evidence.
bool telling(unsigned char b)
{
    return b >= 0x80 && letter_of(TextCoding::cp1251, b) != letter_of(TextCoding::cp1252, b);
}

bool is_space_byte(unsigned char b) { return b == ' ' || (b >= '\t' && b <= '\r'); }

// Cyrillic capitals that look like Latin ones, and the reverse.
bool is_cyrillic_look_alike(char32_t c)
{
    return std::u32string_view(U"АВЕКМНОРСТХ").find(c) != std::u32string_view::npos;
}
bool is_latin_look_alike(char32_t c)
{
    return std::string_view("ABCEHKMOPTX").find(static_cast<char>(c)) != std::string_view::npos && c < 0x80;
}

// A short label typed partly in the other alphabet: its first letter a
// look-alike of that alphabet ("Аc3", "Мs" with a Cyrillic capital; "Cт3сп"
// with a Latin C), all its other letters in one alphabet. German and French
// words do not read so in code page 1251.
bool mixed_label(std::string_view token)
{
    if (token.size() > 7) return false;
    unsigned char first = 0;
    std::size_t letters = 0;
    bool rest_upper = true;   // every letter after the first of the upper half
    bool rest_ascii = true;
    for (char ch : token) {
        const auto b = static_cast<unsigned char>(ch);
        if (!is_ascii_letter(b) && !(telling(b) && is_letter(letter_of(TextCoding::cp1251, b)))) continue;
        if (letters++ == 0) {
            first = b;
            continue;
        }
        (b >= 0x80 ? rest_ascii : rest_upper) = false;
    }
    if (letters < 2) return false;
    if (first >= 0x80) return is_cyrillic_look_alike(letter_of(TextCoding::cp1251, first)) && rest_ascii;
    return is_latin_look_alike(first) && letters >= 3 && rest_upper;
}

// The evidence of one run of letters that holds upper-half bytes alone.
void lone_run(std::string_view text, std::size_t start, std::size_t end, bool latin_line, Shape& shape)
{
    if (end - start >= 2) {
        shape.cp1251 += 2;   // a word of its own: Russian words are Cyrillic throughout
        return;
    }
    const auto b = static_cast<unsigned char>(text[start]);
    const bool digit_before = start > 0 && is_digit(static_cast<unsigned char>(text[start - 1]));
    const bool digit_after = end < text.size() && is_digit(static_cast<unsigned char>(text[end]));
    const char32_t cyrillic = letter_of(TextCoding::cp1251, b);
    const char32_t western = letter_of(TextCoding::cp1252, b);
    // A letter of code page 1251 that code page 1252 reads as a sign of
    // numbers: "100×20", "10²", "Ø20".
    const bool number_sign = is_letter(cyrillic) && (!is_letter(western) || western == U'Ø' || western == U'ø');
    if (std::u32string_view(U"ЬьЪъЫы").find(cyrillic) != std::u32string_view::npos) {
        shape.cp1252 += 3;   // no Russian word is a soft or hard sign alone
    } else if ((digit_before || digit_after) && number_sign) {
        shape.cp1252 += 3;
    } else if (digit_before || digit_after) {
        shape.cp1251 += 1;   // a letter of a grade, "09Г2Д"
    } else if (latin_line &&
               std::u32string_view(U"ÐÞÝðþý").find(letter_of(TextCoding::cp1252, b)) == std::u32string_view::npos) {
        shape.cp1252 += 1;   // "Bar Ø 20", "S355 Ö", "Acier à grain fin"; not a letter of Icelandic alone
    }
}

Shape word_shape(std::string_view text)
{
    Shape shape;
    std::size_t line_start = 0;
    while (line_start < text.size()) {
        std::size_t line_end = text.find('\n', line_start);
        if (line_end == std::string_view::npos) line_end = text.size();
        const std::string_view line = text.substr(line_start, line_end - line_start);
        const bool latin_line = std::any_of(line.begin(), line.end(),
                                            [](char c) { return is_ascii_letter(static_cast<unsigned char>(c)); });
        std::size_t i = 0;
        while (i < line.size()) {
            if (is_space_byte(static_cast<unsigned char>(line[i]))) {
                ++i;
                continue;
            }
            std::size_t token_end = i;
            while (token_end < line.size() && !is_space_byte(static_cast<unsigned char>(line[token_end]))) ++token_end;
            const std::string_view token = line.substr(i, token_end - i);
            if (mixed_label(token)) {
                shape.cp1251 += 3;
                i = token_end;
                continue;
            }
            while (i < token_end) {
                const auto in_run = [&](std::size_t k) {
                    const auto b = static_cast<unsigned char>(line[k]);
                    return is_ascii_letter(b) || telling(b);
                };
                if (!in_run(i)) {
                    ++i;
                    continue;
                }
                const std::size_t start = i;
                bool latin = false;
                bool upper = false;
                for (; i < token_end && in_run(i); ++i)
                    (static_cast<unsigned char>(line[i]) >= 0x80 ? upper : latin) = true;
                if (upper && latin)
                    shape.cp1252 += 2;   // "für", "mm²", "Öl"
                else if (upper)
                    lone_run(line, start, i, latin_line, shape);
            }
        }
        line_start = line_end + 1;
    }
    return shape;
}

// How many Cyrillic words read with capitals and small letters in an order
// no Russian text writes: a small letter before a capital ("уФБМШ"), small
// letters of a grade ("09з2д", "10иуод").
int case_faults(std::string_view text, TextCoding coding)
{
    const PageTable& page = table_of(coding);
    const auto at = [&](std::size_t k) { return page[static_cast<unsigned char>(text[k])]; };
    int faults = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (static_cast<unsigned char>(text[i]) < 0x80 || !is_cyrillic(at(i))) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        std::ptrdiff_t capitals = 0;
        for (; i < text.size() && is_cyrillic(at(i)); ++i) capitals += is_cyrillic_capital(at(i)) ? 1 : 0;
        const auto length = static_cast<std::ptrdiff_t>(i - start);
        const bool capitalised = capitals == 1 && is_cyrillic_capital(at(start));
        if (capitals != 0 && capitals != length && !capitalised) ++faults;
        // A grade writes its elements in capitals; small letters stand after
        // the last digit, two of them ("Ст3сп").
        const bool after_digit = start > 0 && is_digit(at(start - 1));
        const bool before_digit = i < text.size() && is_digit(at(i));
        if (capitals == 0 && after_digit && (before_digit || length > 2)) ++faults;
    }
    return faults;
}

// ---------------------------------------------------------------- readings that are none

// What makes a reading no reading of a text, whatever the letters'
// frequencies say: such letters come from reading a text in the wrong page.
enum class ReadingFault {
    none,
    cyrillic_in_latin_word,   // "mostуw", "wpіywu" (code page 1250 read as 1251)
    frame_sign,   // "мост╕в" (KOI8-U read as KOI8-R)
    quote_before_grade,   // "‘в3" (code page 866 "Ст3" read as 1251)
    sign_inside_word,   // "wp³ywu" (code page 1250 read as 1252)
    grave_inside_word,   // "ovlivnìná" (code page 1250 read as 1252)
    capital_inside_word,   // "dŸwig" (code page 1250 read as 1252)
};

std::string fault_words(ReadingFault fault)
{
    switch (fault) {
    case ReadingFault::cyrillic_in_latin_word: return "Cyrillic letters inside Latin words";
    case ReadingFault::frame_sign: return "frame-drawing signs among its letters";
    case ReadingFault::quote_before_grade: return "a quotation mark glued to a letter before a digit";
    case ReadingFault::sign_inside_word: return "a sign inside a word";
    case ReadingFault::grave_inside_word: return "a grave accent inside a word";
    case ReadingFault::capital_inside_word: return "a capital inside a word";
    case ReadingFault::none: break;
    }
    return {};
}

bool is_frame_sign(char32_t c) { return (c >= 0x2500 && c <= 0x25A0) || c == 0x2320 || c == 0x2321; }
bool is_quote(char32_t c)
{
    return c == 0x2018 || c == 0x2019 || c == 0x201A || c == 0x201B || c == 0x201C || c == 0x201D || c == 0x201E ||
        c == 0xAB || c == 0xBB || c == 0x2039 || c == 0x203A;
}

// What each byte of a page reads as, for the faults below.
enum : std::uint16_t {
    is_letter_flag = 1,
    is_ascii_flag = 2,   // an ASCII letter
    is_cyrillic_flag = 4,
    is_digit_flag = 8,
    is_quote_flag = 16,
    is_frame_flag = 32,
    is_joiner_flag = 64,   // dashes and a soft hyphen, which may join words
    is_grave_flag = 128,   // ì, ò, ù
    is_capital_flag = 256,   // a Latin capital of the upper half ("Ÿ", "Ô")
    is_small_flag = 512,   // a small Latin letter
};
using ClassTable = std::array<std::uint16_t, 256>;

const ClassTable& classes_of(TextCoding coding)
{
    static const auto tables = [] {
        std::array<ClassTable, code_pages.size()> t{};
        for (std::size_t p = 0; p < code_pages.size(); ++p)
            for (unsigned b = 0; b < 256; ++b) {
                const char32_t c = letter_of(code_pages[p], static_cast<unsigned char>(b));
                std::uint16_t f = 0;
                if (is_letter(c)) f |= is_letter_flag;
                if (c < 0x80 && is_ascii_letter(static_cast<unsigned char>(c))) f |= is_ascii_flag;
                if (is_cyrillic(c)) f |= is_cyrillic_flag;
                if (is_digit(c)) f |= is_digit_flag;
                if (b >= 0x80 && is_quote(c)) f |= is_quote_flag;
                if (b >= 0x80 && is_frame_sign(c)) f |= is_frame_flag;
                if (c == 0x2013 || c == 0x2014 || c == 0xAD) f |= is_joiner_flag;
                if (c == 0xEC || c == 0xF2 || c == 0xF9 || c == 0xCC || c == 0xD2 || c == 0xD9) f |= is_grave_flag;
                if (b >= 0x80 && is_latin_letter(c) && is_latin_capital(c)) f |= is_capital_flag;
                if (is_latin_letter(c) && !is_latin_capital(c)) f |= is_small_flag;
                t[p][b] = f;
            }
        return t;
    }();
    return tables[std::min(page_index(coding), code_pages.size() - 1)];
}

// Whether the letters of a token, read in a page, mix Latin and Cyrillic
// within a run other than as a label typed partly in the other alphabet:
// its first letter a look-alike of one alphabet, all the others of the
// other ("Cт3сп", "Аc3").
bool mixes_alphabets(std::string_view token, const ClassTable& k, const PageTable& page)
{
    bool latin = false, cyrillic = false, mixed = false;
    bool rest_cyrillic = true, rest_ascii = true;
    std::size_t letters = 0, first = 0;
    for (std::size_t i = 0; i <= token.size(); ++i) {
        const std::uint16_t f = i < token.size() ? k[static_cast<unsigned char>(token[i])] : 0;
        if ((f & is_letter_flag) == 0) {
            mixed = mixed || (latin && cyrillic);
            latin = cyrillic = false;
            continue;
        }
        if (letters++ == 0) {
            first = i;
        } else {
            rest_cyrillic = rest_cyrillic && (f & is_cyrillic_flag) != 0;
            rest_ascii = rest_ascii && (f & is_ascii_flag) != 0;
        }
        latin = latin || (f & is_ascii_flag) != 0;
        cyrillic = cyrillic || (f & is_cyrillic_flag) != 0;
    }
    if (!mixed) return false;
    const char32_t c0 = page[static_cast<unsigned char>(token[first])];
    const bool label = (is_latin_look_alike(c0) && letters >= 3 && rest_cyrillic) ||
        (is_cyrillic_look_alike(c0) && letters >= 2 && rest_ascii);
    return !label;
}

// The fault of one token (a run without blanks holding an upper-half byte)
// read in a page.
ReadingFault token_fault(std::string_view token, const ClassTable& k, const PageTable& page)
{
    const auto flags = [&](std::size_t i) { return k[static_cast<unsigned char>(token[i])]; };
    const auto letter = [&](std::size_t i) { return (flags(i) & is_letter_flag) != 0; };
    for (char c : token)
        if (k[static_cast<unsigned char>(c)] & is_frame_flag) return ReadingFault::frame_sign;
    if (mixes_alphabets(token, k, page)) return ReadingFault::cyrillic_in_latin_word;
    for (std::size_t i = 0; i < token.size(); ++i) {
        if (static_cast<unsigned char>(token[i]) < 0x80) continue;
        const std::uint16_t f = flags(i);
        const bool letter_before = i > 0 && letter(i - 1);
        const bool letter_after = i + 1 < token.size() && letter(i + 1);
        if (f & is_quote_flag) {
            // An opening mark glued to letters that run into a digit, and
            // no mark after them that closes it.
            std::size_t j = i + 1;
            while (j < token.size() && letter(j)) ++j;
            const bool grade = j > i + 1 && j < token.size() && (flags(j) & is_digit_flag) != 0;
            bool closed = false;
            for (std::size_t m = j; m < token.size() && !closed; ++m) closed = (flags(m) & is_quote_flag) != 0;
            if (grade && !closed) return ReadingFault::quote_before_grade;
            continue;
        }
        // A grave accent on i, o or u stands at the end of an Italian or
        // French word ("così", "où"), never inside one: "ovlivnìná" is Czech
        // "ovlivněná" read in code page 1252.
        if ((f & is_grave_flag) && letter_after) return ReadingFault::grave_inside_word;
        // Nor does a capital stand between small letters ("dŸwig" is Polish
        // "dźwig" read in code page 1252, "óÔÁÌØ" KOI8-R "Сталь").
        if ((f & is_capital_flag) && i > 0 && i + 1 < token.size() && (flags(i - 1) & is_small_flag) &&
            (flags(i + 1) & is_small_flag))
            return ReadingFault::capital_inside_word;
        if (!(f & (is_letter_flag | is_joiner_flag)) && letter_before && letter_after)
            return ReadingFault::sign_inside_word;
    }
    return ReadingFault::none;
}

// The first fault of the text read in each page, every token read once.
std::vector<ReadingFault> reading_faults(std::string_view text, const std::vector<TextCoding>& pages)
{
    std::vector<ReadingFault> faults(pages.size(), ReadingFault::none);
    std::vector<const ClassTable*> classes;
    std::vector<const PageTable*> tables;
    for (const TextCoding c : pages) {
        classes.push_back(&classes_of(c));
        tables.push_back(&table_of(c));
    }
    std::size_t open = pages.size();   // pages still without a fault
    std::size_t i = 0;
    while (i < text.size() && open > 0) {
        if (is_space_byte(static_cast<unsigned char>(text[i]))) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        bool upper = false;
        for (; i < text.size() && !is_space_byte(static_cast<unsigned char>(text[i])); ++i)
            upper = upper || static_cast<unsigned char>(text[i]) >= 0x80;
        if (!upper) continue;
        const std::string_view token = text.substr(start, i - start);
        for (std::size_t p = 0; p < pages.size(); ++p) {
            if (faults[p] != ReadingFault::none) continue;
            faults[p] = token_fault(token, *classes[p], *tables[p]);
            if (faults[p] != ReadingFault::none) --open;
        }
    }
    return faults;
}

ReadingFault reading_fault(std::string_view text, TextCoding coding) { return reading_faults(text, {coding}).front(); }

// ---------------------------------------------------------------- the judgement

struct Judgement {
    TextCoding coding = TextCoding::cp1251;
    bool sure = true;
    std::string doubt;   // why it is not, after "File <path> "
};

bool holds(const std::vector<TextCoding>& set, TextCoding c)
{
    return std::find(set.begin(), set.end(), c) != set.end();
}

constexpr std::array<TextCoding, 4> cyrillic_pages = {TextCoding::cp1251, TextCoding::koi8r, TextCoding::koi8u,
                                                      TextCoding::cp866};

bool is_cyrillic_page(TextCoding c)
{
    return std::find(cyrillic_pages.begin(), cyrillic_pages.end(), c) != cyrillic_pages.end();
}

std::string too_short(TextCoding coding)
{
    return "looks written in " + coding_name(coding) +
        ", but its text is too short to tell the code page for sure: save it as ANSI or UTF-8 text";
}

// Among the Cyrillic code pages still possible, the one whose capitals fall
// right; code page 1251 where it does as well as any.
Judgement cyrillic_page(std::string_view text, const std::vector<TextCoding>& possible, TextCoding steel)
{
    TextCoding best = TextCoding::cp1251;
    int fewest = holds(possible, TextCoding::cp1251) ? case_faults(text, TextCoding::cp1251) : 1 << 30;
    for (const TextCoding c : {TextCoding::koi8r, TextCoding::koi8u, TextCoding::cp866}) {
        if (!holds(possible, c)) continue;
        const int faults = case_faults(text, c);
        if (faults < fewest) {
            fewest = faults;
            best = c;
        }
    }
    if (best == TextCoding::cp1251) return {TextCoding::cp1251, true, {}};
    if (steel == best) return {best, true, {}};
    return {best, false, too_short(best)};
}

// Whether another Cyrillic code page still possible reads the capitals
// right where `top` does not: the detector's models take short labels
// ("Аус", "Мн") for KOI8-R, and KOI8-R labels for code page 1251.
bool cyrillic_case_disagrees(std::string_view text, const std::vector<TextCoding>& possible, TextCoding top)
{
    if (top == TextCoding::cp1252) return false;
    const int faults = case_faults(text, top);
    for (const TextCoding c : cyrillic_pages)
        if (c != top && holds(possible, c) && case_faults(text, c) < faults) return true;
    return false;
}

// Whether the text holds a byte whose letter in code page 1250 is not the
// one of code page 1252 ("ł", "ě", "ż"): only such a byte tells the two apart.
bool has_central_european_letter(const ByteCounts& counts)
{
    for (unsigned b = 0x80; b < 256; ++b) {
        if (counts[b] == 0) continue;
        const char32_t c = letter_of(TextCoding::cp1250, static_cast<unsigned char>(b));
        if (is_latin_letter(c) && c != letter_of(TextCoding::cp1252, static_cast<unsigned char>(b))) return true;
    }
    return false;
}

Judgement central_european_reading()
{
    return {TextCoding::cp1250, false,
            "looks written in " + coding_name(TextCoding::cp1250) +
                " (Polish, Czech and other Central European languages), in which atlas files are not read: save "
                "it as UTF-8 text"};
}

struct Detected {
    Confidence confidence;
    std::ptrdiff_t upper_half = 0;   // letters of the upper half the detector saw
};

Detected detect(std::string_view text)
{
    const std::string words = words_with_upper_half(text);
    Detected d{detector_confidence(words), std::count_if(words.begin(), words.end(), [](char c) { return c & 0x80; })};
    // Its KOI8-R model takes a word or two of code page 1251 for KOI8-R
    // ("мартенсит"): on so little text that claim is no evidence.
    if (d.upper_half < detector_koi8_letters) {
        d.confidence.of[page_index(TextCoding::koi8r)] = 0;
        d.confidence.of[page_index(TextCoding::koi8u)] = 0;
    }
    return d;
}

// KOI8-U is read only where the detector is sure of KOI8 (or the steel's
// other files are KOI8-U): its Ukrainian letters alone would make a text of
// another page's frame signs into Ukrainian.
Judgement confirmed(Judgement j, std::string_view text, TextCoding steel)
{
    if (j.coding != TextCoding::koi8u || !j.sure || steel == TextCoding::koi8u) return j;
    const Detected d = detect(text);
    const int koi8 = d.confidence.of[page_index(TextCoding::koi8u)];
    const int others =
        std::max(d.confidence.of[page_index(TextCoding::cp1251)], d.confidence.of[page_index(TextCoding::cp1252)]);
    if (koi8 > 0 && koi8 >= others + detector_margin) return j;
    return {TextCoding::koi8u, false, too_short(TextCoding::koi8u)};
}

// Whether the bytes of KOI8 letters (0xC0 to 0xFF) outnumber those of the
// eight Ukrainian letters of KOI8-U: a sign such as "½" alone is no KOI8-U.
bool koi8_letters_around_ukrainian(const ByteCounts& counts)
{
    std::size_t letters = 0, ukrainian = 0;
    for (unsigned b = 0xC0; b < 256; ++b) letters += counts[b];
    for (unsigned b : {0xA4u, 0xA6u, 0xA7u, 0xADu, 0xB4u, 0xB6u, 0xB7u, 0xBDu}) ukrainian += counts[b];
    return ukrainian == 0 || letters > ukrainian;
}

// Among the candidates whose readings are readings at all, the pages under
// which the fewest bytes read as signs a text never holds.
std::vector<TextCoding> fewest_odd(const ByteCounts& counts, const std::vector<TextCoding>& pages)
{
    std::vector<TextCoding> possible;
    std::size_t fewest = std::numeric_limits<std::size_t>::max();
    for (const TextCoding c : pages) {
        const std::size_t odd = odd_signs(counts, c);
        if (odd < fewest) possible.clear();
        if (odd <= fewest) possible.push_back(c);
        fewest = std::min(fewest, odd);
    }
    return possible;
}

Judgement judged_by_evidence(std::string_view text, TextCoding steel, const std::vector<TextCoding>& possible)
{
    const Detected d = detect(text);
    TextCoding top = possible.front();
    int first = -1;
    int second = -1;
    for (const TextCoding c : possible) {
        const int v = d.confidence.of[page_index(c)];
        if (v > first) {
            second = first;
            first = v;
            top = c;
        } else {
            second = std::max(second, v);
        }
    }
    if (first >= second + detector_margin && !cyrillic_case_disagrees(text, possible, top)) return {top, true, {}};

    const Shape shape = word_shape(text);
    const bool latin_possible = holds(possible, TextCoding::cp1252);
    if (latin_possible && shape.cp1252 > shape.cp1251) return {TextCoding::cp1252, true, {}};
    if (shape.cp1251 == shape.cp1252 && holds(possible, steel)) return {steel, true, {}};
    if (std::none_of(possible.begin(), possible.end(), is_cyrillic_page)) return {TextCoding::cp1252, true, {}};
    return cyrillic_page(text, possible, steel);
}

Judgement code_page_of(std::string_view text, TextCoding steel, const std::vector<TextCoding>& candidates)
{
    const ByteCounts counts = count_bytes(text);
    // A reading that puts Cyrillic letters inside Latin words, frame signs
    // among letters or a quotation mark before a grade is no reading.
    std::vector<TextCoding> plausible;
    std::vector<TextCoding> weighed;
    for (const TextCoding c : candidates)
        // The Ukrainian letters of KOI8-U stand among the other KOI8 letters.
        if (c != TextCoding::koi8u || koi8_letters_around_ukrainian(counts)) weighed.push_back(c);
    const std::vector<ReadingFault> faults = reading_faults(text, weighed);
    for (std::size_t p = 0; p < weighed.size(); ++p)
        if (faults[p] == ReadingFault::none) plausible.push_back(weighed[p]);
    const bool central_european = has_central_european_letter(counts);
    if (plausible.empty()) {
        if (central_european && reading_fault(text, TextCoding::cp1250) == ReadingFault::none)
            return central_european_reading();
        const TextCoding best = fewest_odd(counts, candidates).front();
        return {best, false,
                "holds bytes that no code page of atlas files reads as text (in " + coding_name(best) + " they show " +
                    fault_words(reading_fault(text, best)) + "): save it as UTF-8 text"};
    }
    std::vector<TextCoding> possible = fewest_odd(counts, plausible);
    // KOI8-U reads as KOI8-R where the text holds none of its own letters.
    if (holds(possible, TextCoding::koi8r) && holds(possible, TextCoding::koi8u)) {
        possible.erase(std::find(possible.begin(), possible.end(), TextCoding::koi8u));
        if (steel == TextCoding::koi8u) steel = TextCoding::koi8r;
    }
    if (possible.size() == 1) return confirmed({possible.front(), true, {}}, text, steel);
    return confirmed(judged_by_evidence(text, steel, possible), text, steel);
}

// Each byte of a page as UTF-8, found once.
std::string decoded(std::string_view text, TextCoding coding)
{
    static const auto utf8 = [] {
        std::array<std::array<std::string, 256>, code_pages.size()> t;
        for (std::size_t p = 0; p < code_pages.size(); ++p)
            for (unsigned b = 0; b < 256; ++b)
                append_utf8(letter_of(code_pages[p], static_cast<unsigned char>(b)), t[p][b]);
        return t;
    }();
    const auto& page = utf8[std::min(page_index(coding), code_pages.size() - 1)];
    std::string out;
    out.reserve(text.size() * 2);
    for (char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80)
            out.push_back(c);
        else
            out += page[b];
    }
    return out;
}

// The length of the valid UTF-8 sequence at text[i], or 0.
std::size_t utf8_sequence_at(std::string_view text, std::size_t i)
{
    const auto b = static_cast<unsigned char>(text[i]);
    const std::size_t length = b < 0x80 ? 1 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : 2;
    if (i + length > text.size()) return 0;
    return is_utf8(text.substr(i, length)) ? length : 0;
}

bool has_upper_half(std::string_view text)
{
    return std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

// Whether a line that is not UTF-8 as a whole still holds words of UTF-8
// Cyrillic (a line of a code page where a UTF-8 editor wrote some words):
// three letters or more, and half its upper-half bytes. A line of code
// page 1251 holds such pairs of bytes only by chance ("СІ").
bool joins_utf8_letters(std::string_view line)
{
    std::size_t upper = 0, in_letters = 0, letters = 0;
    for (std::size_t i = 0; i < line.size();) {
        const auto b = static_cast<unsigned char>(line[i]);
        if (b < 0x80) {
            ++i;
            continue;
        }
        const std::size_t n = utf8_sequence_at(line, i);
        if (n == 2 && (b == 0xD0 || b == 0xD1)) {
            ++letters;
            in_letters += 2;
        }
        upper += n > 0 ? n : 1;
        i += n > 0 ? n : 1;
    }
    return letters >= 3 && 2 * in_letters >= upper;
}

// A text whose lines are some UTF-8 and some of a code page (a file of
// code page 1251 edited in a UTF-8 editor): each line read as it is
// written, the code-page lines judged together. False when no line is
// UTF-8 beside a line that is not.
bool read_line_by_line(std::string_view bytes, TextCoding steel, TextReading& r)
{
    struct Line {
        std::string_view text;
        bool utf8;
    };
    std::vector<Line> lines;
    std::string code_page_lines;
    bool utf8_lines = false;
    int number = 0;
    for (std::size_t start = 0; start < bytes.size();) {
        std::size_t end = bytes.find('\n', start);
        end = end == std::string_view::npos ? bytes.size() : end + 1;
        const std::string_view line = bytes.substr(start, end - start);
        start = end;
        ++number;
        const bool upper = has_upper_half(line);
        const bool utf8 = !upper || is_utf8(line);
        if (!utf8 && joins_utf8_letters(line)) {
            r.coding = TextCoding::utf8;
            r.sure = false;
            r.line = number;
            r.doubt = "it joins UTF-8 text and text in another code page on one line: save the file as UTF-8 text";
            return true;
        }
        utf8_lines = utf8_lines || (upper && utf8);
        if (!utf8) code_page_lines.append(line);
        lines.push_back({line, utf8});
    }
    if (!utf8_lines) return false;
    const Judgement j = code_page_of(code_page_lines, steel, reading_pages);
    r.coding = j.coding;
    r.sure = j.sure;
    r.doubt = j.doubt;
    if (!r.sure) return true;
    r.text.reserve(bytes.size() * 2);
    for (const Line& line : lines) {
        if (line.utf8)
            r.text.append(line.text);
        else
            r.text += decoded(line.text, j.coding);
    }
    return true;
}

}   // namespace

TextReading read_file_text(std::string_view bytes, TextCoding steel)
{
    TextReading r;
    if (bytes.starts_with(utf8_mark)) bytes.remove_prefix(utf8_mark.size());
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF") || looks_utf16(bytes)) {
        r.coding = TextCoding::utf16;
        return r;
    }
    if (is_ascii(bytes) || is_utf8(bytes)) {
        if (!is_ascii(bytes)) r.coding = TextCoding::utf8;
        r.text = std::string(bytes);
        return r;
    }
    if (read_line_by_line(bytes, steel, r)) return r;
    const Judgement j = code_page_of(bytes, steel, reading_pages);
    r.coding = j.coding;
    r.sure = j.sure;
    r.doubt = j.doubt;
    if (r.sure) r.text = decoded(bytes, j.coding);
    return r;
}

std::string coding_name(TextCoding coding)
{
    switch (coding) {
    case TextCoding::ascii: return "ASCII";
    case TextCoding::utf8: return "UTF-8";
    case TextCoding::cp1251: return "code page 1251";
    case TextCoding::cp1252: return "code page 1252";
    case TextCoding::koi8r: return "KOI8-R";
    case TextCoding::cp866: return "code page 866 (DOS)";
    case TextCoding::utf16: return "UTF-16";
    case TextCoding::koi8u: return "KOI8-U";
    case TextCoding::cp1250: return "code page 1250";
    }
    return {};
}

std::string valid_utf8_text(std::string_view text)
{
    if (is_utf8(text)) return std::string(text);
    // The stray bytes are judged together, among the ASCII text around them
    // (a letter of UTF-8 stands in as a blank).
    std::string stray;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = utf8_sequence_at(text, i);
        if (n == 0) {
            stray.push_back(text[i++]);
        } else {
            stray.push_back(n == 1 ? text[i] : ' ');
            i += n;
        }
    }
    const TextCoding coding =
        code_page_of(stray, TextCoding::ascii, {TextCoding::cp1251, TextCoding::cp1252}).coding == TextCoding::cp1252
        ? TextCoding::cp1252
        : TextCoding::cp1251;
    std::string out;
    out.reserve(text.size() * 2);
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = utf8_sequence_at(text, i);
        if (n > 0) {
            out.append(text.substr(i, n));
            i += n;
        } else {
            append_utf8(letter_of(coding, static_cast<unsigned char>(text[i])), out);
            ++i;
        }
    }
    return out;
}
