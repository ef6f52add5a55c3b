#include "text_detect_internal.h"

namespace text_detail {

namespace {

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

}   // namespace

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

}   // namespace text_detail
