#include "text_detect.h"

#include "text_code.h"

#include <unicode/ucsdet.h>

#include <algorithm>
#include <array>
#include <cstdint>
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
    case TextCoding::cp866: return cp866_letter(b);
    default: {
        const char byte = static_cast<char>(b);
        const int charset = coding == TextCoding::cp1251 ? charset_cyrillic : charset_western;
        return single_code_point(file_text(std::string_view(&byte, 1), charset));
    }
    }
}

// The four code pages, each byte's letter found once.
constexpr std::array<TextCoding, 4> code_pages = {TextCoding::cp1251, TextCoding::cp1252, TextCoding::koi8r,
                                                  TextCoding::cp866};

std::size_t page_index(TextCoding coding)
{
    return static_cast<std::size_t>(std::find(code_pages.begin(), code_pages.end(), coding) - code_pages.begin());
}

char32_t letter_of(TextCoding coding, unsigned char b)
{
    static const auto tables = [] {
        std::array<std::array<char32_t, 256>, code_pages.size()> t{};
        for (std::size_t p = 0; p < code_pages.size(); ++p)
            for (unsigned b = 0; b < 256; ++b) t[p][b] = code_point(code_pages[p], static_cast<unsigned char>(b));
        return t;
    }();
    const std::size_t page = page_index(coding);
    return page < tables.size() ? tables[page][b] : b;
}

std::u32string read_in(std::string_view text, TextCoding coding)
{
    std::u32string out;
    out.reserve(text.size());
    for (char c : text) out.push_back(letter_of(coding, static_cast<unsigned char>(c)));
    return out;
}

bool is_cyrillic(char32_t c) { return c >= 0x400 && c < 0x530; }
bool is_cyrillic_capital(char32_t c) { return (c >= 0x400 && c < 0x430) || (c >= 0x460 && c < 0x530 && c % 2 == 0); }
bool is_latin_letter(char32_t c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0xC0 && c <= 0xFF && c != 0xD7 && c != 0xF7) ||
        c == 0x152 || c == 0x153 || c == 0x160 || c == 0x161 || c == 0x178 || c == 0x17D || c == 0x17E;
}
bool is_letter(char32_t c) { return is_latin_letter(c) || is_cyrillic(c); }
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

// How many upper-half bytes a code page reads as something no atlas text
// holds: an undefined byte, a frame-drawing sign, a letter of neither the
// Latin alphabets nor Russian and Ukrainian ("Ђ", "ѓ", "Ѕ").
int odd_signs(std::string_view text, TextCoding coding)
{
    int odd = 0;
    for (char ch : text) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x80) continue;
        const char32_t c = letter_of(coding, b);
        const bool fits = coding == TextCoding::cp1252 ? is_latin_letter(c) : is_russian_or_ukrainian(c);
        if (!fits && !is_text_sign(c)) ++odd;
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
            : name == "KOI8-R"                               ? &c.of[page_index(TextCoding::koi8r)]
                                                             : nullptr;
        if (slot) *slot = std::max(*slot, confidence);
    }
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
    std::vector<unsigned char> letters;
    for (char ch : token) {
        const auto b = static_cast<unsigned char>(ch);
        if (is_ascii_letter(b) || (telling(b) && is_letter(letter_of(TextCoding::cp1251, b)))) letters.push_back(b);
    }
    if (token.size() > 7 || letters.size() < 2) return false;
    const auto rest_all = [&](auto test) { return std::all_of(letters.begin() + 1, letters.end(), test); };
    if (letters[0] >= 0x80)
        return is_cyrillic_look_alike(letter_of(TextCoding::cp1251, letters[0])) &&
            rest_all([](unsigned char b) { return b < 0x80; });
    return is_latin_look_alike(letters[0]) && letters.size() >= 3 &&
        rest_all([](unsigned char b) { return b >= 0x80; });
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
int case_faults(const std::u32string& text)
{
    int faults = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (!is_cyrillic(text[i])) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < text.size() && is_cyrillic(text[i])) ++i;
        const auto capitals = std::count_if(text.begin() + static_cast<std::ptrdiff_t>(start),
                                            text.begin() + static_cast<std::ptrdiff_t>(i), is_cyrillic_capital);
        const auto length = static_cast<std::ptrdiff_t>(i - start);
        const bool capitalised = capitals == 1 && is_cyrillic_capital(text[start]);
        if (capitals != 0 && capitals != length && !capitalised) ++faults;
        // A grade writes its elements in capitals; small letters stand after
        // the last digit, two of them ("Ст3сп").
        const bool after_digit = start > 0 && is_digit(text[start - 1]);
        const bool before_digit = i < text.size() && is_digit(text[i]);
        if (capitals == 0 && after_digit && (before_digit || length > 2)) ++faults;
    }
    return faults;
}

// ---------------------------------------------------------------- the judgement

struct Judgement {
    TextCoding coding = TextCoding::cp1251;
    bool sure = true;
};

bool holds(const std::vector<TextCoding>& set, TextCoding c)
{
    return std::find(set.begin(), set.end(), c) != set.end();
}

// Among the Cyrillic code pages still possible, the one whose capitals fall
// right; code page 1251 where it does as well as any.
Judgement cyrillic_page(std::string_view text, const std::vector<TextCoding>& possible, TextCoding steel)
{
    TextCoding best = TextCoding::cp1251;
    int fewest = holds(possible, TextCoding::cp1251) ? case_faults(read_in(text, TextCoding::cp1251)) : 1 << 30;
    for (const TextCoding c : {TextCoding::koi8r, TextCoding::cp866}) {
        if (!holds(possible, c)) continue;
        const int faults = case_faults(read_in(text, c));
        if (faults < fewest) {
            fewest = faults;
            best = c;
        }
    }
    if (best == TextCoding::cp1251) return {TextCoding::cp1251, true};
    return {best, steel == best};
}

// Whether another Cyrillic code page still possible reads the capitals
// right where `top` does not: the detector's models take short labels
// ("Аус", "Мн") for KOI8-R, and KOI8-R labels for code page 1251.
bool cyrillic_case_disagrees(std::string_view text, const std::vector<TextCoding>& possible, TextCoding top)
{
    if (top == TextCoding::cp1252) return false;
    const int faults = case_faults(read_in(text, top));
    for (const TextCoding c : {TextCoding::cp1251, TextCoding::koi8r, TextCoding::cp866})
        if (c != top && holds(possible, c) && case_faults(read_in(text, c)) < faults) return true;
    return false;
}

Judgement code_page_of(std::string_view text, TextCoding steel, const std::vector<TextCoding>& candidates)
{
    std::vector<TextCoding> possible;
    int fewest = 1 << 30;
    for (const TextCoding c : candidates) {
        const int odd = odd_signs(text, c);
        if (odd < fewest) possible.clear();
        if (odd <= fewest) possible.push_back(c);
        fewest = std::min(fewest, odd);
    }
    if (possible.size() == 1) return {possible.front(), true};

    const std::string words = words_with_upper_half(text);
    Confidence detected = detector_confidence(words);
    // Its KOI8-R model takes a word or two of code page 1251 for KOI8-R
    // ("мартенсит"): on so little text that claim is no evidence.
    const auto upper_half = std::count_if(words.begin(), words.end(), [](char c) { return c & 0x80; });
    if (upper_half < detector_koi8_letters) detected.of[page_index(TextCoding::koi8r)] = 0;
    TextCoding top = possible.front();
    int first = -1;
    int second = -1;
    for (const TextCoding c : possible) {
        const int v = detected.of[page_index(c)];
        if (v > first) {
            second = first;
            first = v;
            top = c;
        } else {
            second = std::max(second, v);
        }
    }
    if (first >= second + detector_margin && !cyrillic_case_disagrees(text, possible, top)) return {top, true};

    const Shape shape = word_shape(text);
    const bool latin_possible = holds(possible, TextCoding::cp1252);
    if (latin_possible && shape.cp1252 > shape.cp1251) return {TextCoding::cp1252, true};
    if (shape.cp1251 == shape.cp1252 && holds(possible, steel)) return {steel, true};
    if (!holds(possible, TextCoding::cp1251) && !holds(possible, TextCoding::koi8r) &&
        !holds(possible, TextCoding::cp866))
        return {TextCoding::cp1252, true};
    return cyrillic_page(text, possible, steel);
}

std::string decoded(std::string_view text, TextCoding coding)
{
    std::string out;
    out.reserve(text.size() * 2);
    for (char c : text) append_utf8(letter_of(coding, static_cast<unsigned char>(c)), out);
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
    const Judgement j = code_page_of(bytes, steel, {code_pages.begin(), code_pages.end()});
    r.coding = j.coding;
    r.sure = j.sure;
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
    const TextCoding coding = code_page_of(stray, TextCoding::ascii, {TextCoding::cp1251, TextCoding::cp1252}).coding;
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
