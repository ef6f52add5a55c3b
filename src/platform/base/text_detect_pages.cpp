/*
 * Builds per-byte tables for each code page in code_pages: the character a byte stands for
 * (table_of), that character's classes as bit flags (classes_of) and its UTF-8 form (decoded).
 * Each table is filled once, on the first call, through a function-local static. All three find a
 * coding's row through page_index. table_of keeps an extra identity row for codings outside the
 * list, while classes_of and decoded fall back to the last page. count_bytes and odd_signs score a
 * text's byte histogram against one page.
 */
#include "text_code.h"
#include "text_detect_internal.h"

#include <algorithm>
#include <iterator>

namespace text_detail {

namespace {

// Goes by length alone: the two bytes D0 96 give (0x10 << 6) | 0x16 = 0x416, "Ж".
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
    // Codings without a letter function go through file_text, Cyrillic only for cp1251 and western
    // for every other, and the one-character UTF-8 it returns is read back by single_code_point.
    default: {
        const char byte = static_cast<char>(b);
        const int charset = coding == TextCoding::cp1251 ? charset_cyrillic : charset_western;
        return single_code_point(file_text(std::string_view(&byte, 1), charset));
    }
    }
}

// Letters that Russian and Ukrainian texts use.
bool is_russian_or_ukrainian(char32_t c)
{
    // 0x410 to 0x44F are the 64 letters А to я; the rest are Ё, ё and the Ukrainian Є, є, І, і, Ї,
    // ї, Ґ, ґ.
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

bool is_frame_sign(char32_t c) { return (c >= 0x2500 && c <= 0x25A0) || c == 0x2320 || c == 0x2321; }
bool is_quote(char32_t c)
{
    return c == 0x2018 || c == 0x2019 || c == 0x201A || c == 0x201B || c == 0x201C || c == 0x201D || c == 0x201E ||
        c == 0xAB || c == 0xBB || c == 0x2039 || c == 0x203A;
}

}   // namespace

std::size_t page_index(TextCoding coding)
{
    // Yields code_pages.size(), one past the last page, for a coding not in the list; callers
    // clamp it.
    return static_cast<std::size_t>(std::find(code_pages.begin(), code_pages.end(), coding) - code_pages.begin());
}

const PageTable& table_of(TextCoding coding)
{
    // One row a page, from code_point, and a last row mapping each byte to its own value, which
    // any coding outside code_pages gets.
    static const auto tables = [] {
        std::array<PageTable, code_pages.size() + 1> t{};
        for (std::size_t p = 0; p < code_pages.size(); ++p)
            for (unsigned b = 0; b < 256; ++b) t[p][b] = code_point(code_pages[p], static_cast<unsigned char>(b));
        for (unsigned b = 0; b < 256; ++b) t[code_pages.size()][b] = b;
        return t;
    }();
    return tables[std::min(page_index(coding), code_pages.size())];
}

bool is_latin_capital(char32_t c)
{
    if (c < 0x80) return c >= 'A' && c <= 'Z';
    if (c >= 0xC0 && c <= 0xDE) return c != 0xD7;
    // In Latin Extended-A capitals and small letters alternate, and the parity of the capitals
    // changes at 0x139, 0x14A and 0x179: Ā is 0x100, even; Ĺ is 0x139, odd.
    if (c >= 0x100 && c < 0x138) return c % 2 == 0;
    if (c >= 0x139 && c < 0x149) return c % 2 == 1;
    if (c >= 0x14A && c < 0x178) return c % 2 == 0;
    if (c == 0x178) return true;
    if (c >= 0x179 && c < 0x17F) return c % 2 == 1;
    return false;
}

bool is_cyrillic_look_alike(char32_t c)
{
    return std::u32string_view(U"АВЕКМНОРСТХ").find(c) != std::u32string_view::npos;
}
bool is_latin_look_alike(char32_t c)
{
    // The test c < 0x80 is needed because the cast keeps only the low byte: U+0141 would become
    // 0x41, 'A'.
    return std::string_view("ABCEHKMOPTX").find(static_cast<char>(c)) != std::string_view::npos && c < 0x80;
}

ByteCounts count_bytes(std::string_view text)
{
    ByteCounts counts{};
    for (char c : text) ++counts[static_cast<unsigned char>(c)];
    return counts;
}

// Counts, by occurrence, the upper-half bytes whose character under `coding` is neither a letter
// of the page's script (Latin for cp1252 and cp1250, Russian or Ukrainian otherwise) nor a sign
// from is_text_sign.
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

const ClassTable& classes_of(TextCoding coding)
{
    // Built once like table_of, but with no identity row, so an unknown coding is clamped to the
    // last page.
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
                // Quote, frame and capital flags go only to upper-half bytes, so ASCII capitals
                // get none; the small flag also marks ASCII letters.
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

}   // namespace text_detail
