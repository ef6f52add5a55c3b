#include "text_detect_internal.h"

#include <algorithm>
#include <iterator>

namespace text_detail {

namespace {

enum class Mix { none, label, mixed };

// Whether the letters of a token, read in a page, mix alphabets (Latin,
// Cyrillic, Greek) within a run: `label` where each such run is a label
// typed partly in the other alphabet, its first letter a look-alike of one
// alphabet and all the others of the other ("Cт3сп", "Аc3").
Mix mixed_alphabets(std::string_view token, const ClassTable& k, const PageTable& page)
{
    bool latin = false, cyrillic = false, greek = false, mixed = false;
    bool rest_cyrillic = true, rest_ascii = true;
    std::size_t letters = 0, first = 0;
    for (std::size_t i = 0; i <= token.size(); ++i) {
        const std::uint32_t f = i < token.size() ? k[static_cast<unsigned char>(token[i])] : 0;
        if ((f & is_letter_flag) == 0) {
            mixed = mixed || (latin && cyrillic) || (greek && (latin || cyrillic));
            latin = cyrillic = greek = false;
            continue;
        }
        if (letters++ == 0) {
            first = i;
        } else {
            rest_cyrillic = rest_cyrillic && (f & is_cyrillic_flag) != 0;
            rest_ascii = rest_ascii && (f & is_ascii_flag) != 0;
        }
        cyrillic = cyrillic || (f & is_cyrillic_flag) != 0;
        greek = greek || (f & is_greek_flag) != 0;
        latin = latin || (f & (is_cyrillic_flag | is_greek_flag)) == 0;
    }
    if (!mixed) return Mix::none;
    const char32_t c0 = page[static_cast<unsigned char>(token[first])];
    const bool label = (is_latin_look_alike(c0) && letters >= 3 && rest_cyrillic) ||
        (is_cyrillic_look_alike(c0) && letters >= 2 && rest_ascii);
    return label ? Mix::label : Mix::mixed;
}

// What the small letters after a grade's digits are.
enum class GradeTail {
    none,
    mark,   // a deoxidation mark ("Ст3сп", "ВСт3пс5") or a unit glued to its number ("10мм")
    // One letter: a unit ("5м"), the sign of a size ("1020х12"), an ordinal's
    // ending ("2я"); a grade's capital may read so in another page ("25Л").
    single_letter,
    other,
};

GradeTail grade_tail(std::u32string_view small)
{
    static constexpr std::u32string_view marks[] = {U"сп",  U"пс", U"кп", U"мм",  U"см",  U"дм", U"км",
                                                    U"мкм", U"кг", U"мг", U"мин", U"сек", U"мл", U"шт"};
    if (small.empty()) return GradeTail::none;
    if (std::find(std::begin(marks), std::end(marks), small) != std::end(marks)) return GradeTail::mark;
    if (small.size() == 1 && std::u32string_view(U"мгтсчлхйяе").find(small[0]) != std::u32string_view::npos)
        return GradeTail::single_letter;
    return GradeTail::other;
}

// The small letters ending a run of Cyrillic letters text[start, end) that
// follows a digit; `other` where a small letter stands before a capital.
GradeTail cyrillic_grade_tail(std::string_view text, std::size_t start, std::size_t end, const PageTable& page)
{
    std::u32string small;
    for (std::size_t i = start; i < end; ++i) {
        const char32_t c = page[static_cast<unsigned char>(text[i])];
        if (!is_cyrillic_capital(c))
            small.push_back(c);
        else if (!small.empty())
            return GradeTail::other;
    }
    return grade_tail(small);
}

// The fault of a run of letters token[start, end) read in a page.
// `any` and `all` are the flags of its letters or-ed and and-ed.
ReadingFault run_fault(std::string_view token, std::size_t start, std::size_t end, std::uint32_t any, std::uint32_t all,
                       const ClassTable& k, const PageTable& page)
{
    // A Latin word holds letters of the lower half: a run of three letters
    // or more of the upper half alone is a Cyrillic word read in a Latin
    // page ("Ñòàëü", "Ńňŕëü" for "Сталь").
    if (end - start >= 3 && (all & is_upper_letter_flag) && !(any & is_cyrillic_flag))
        return ReadingFault::word_without_ascii;
    if (start == 0 || !(k[static_cast<unsigned char>(token[start - 1])] & is_digit_flag)) return ReadingFault::none;
    // After a grade's digits stand its elements' capitals; small letters
    // only as its deoxidation mark or a unit ("10ио" is KOI8-R "10ХН" read
    // in code page 1251, "09ç2ä" KOI8-R "09Г2Д" in code page 1252).
    if ((any & is_ascii_flag) || !(any & is_lower_flag)) return ReadingFault::none;
    if ((all & is_cyrillic_flag) && cyrillic_grade_tail(token, start, end, page) != GradeTail::other)
        return ReadingFault::none;
    return ReadingFault::small_letters_in_grade;
}

// The fault of an upper-half sign at token[i] read in a page.
ReadingFault sign_fault(std::string_view token, std::size_t i, const ClassTable& k)
{
    const auto flags = [&](std::size_t j) { return k[static_cast<unsigned char>(token[j])]; };
    const auto letter = [&](std::size_t j) { return (flags(j) & is_letter_flag) != 0; };
    const std::uint32_t f = flags(i);
    const bool letter_before = i > 0 && letter(i - 1);
    const bool letter_after = i + 1 < token.size() && letter(i + 1);
    const bool digit_before = i > 0 && (flags(i - 1) & is_digit_flag);
    if (f & is_quote_flag) {
        // A quotation mark stands outside a word ("W„rme" is "Wärme" of
        // code page 437 read in code page 1252); an apostrophe inside one.
        if (letter_before && letter_after && !(f & is_apostrophe_flag)) return ReadingFault::quote_inside_word;
        // An opening mark glued to letters that run into a digit, and
        // no mark after them that closes it.
        std::size_t j = i + 1;
        while (j < token.size() && letter(j)) ++j;
        const bool grade = j > i + 1 && j < token.size() && (flags(j) & is_digit_flag) != 0;
        bool closed = false;
        for (std::size_t m = j; m < token.size() && !closed; ++m) closed = (flags(m) & is_quote_flag) != 0;
        return grade && !closed ? ReadingFault::quote_before_grade : ReadingFault::none;
    }
    // "¯uraw", "Oce¾": Polish "Żuraw" and Slovak "Oceľ" read in code page 1252.
    if ((f & is_accent_flag) && (letter_before || letter_after)) return ReadingFault::accent_beside_letter;
    // "³¹czniki": Polish "łączniki" read in code page 1252.
    if ((f & is_before_number_flag) && !letter_before && !digit_before) {
        std::size_t j = i;
        while (j < token.size() && (flags(j) & is_before_number_flag)) ++j;
        if (j < token.size() && letter(j)) return ReadingFault::sign_before_word;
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
    if ((f & is_no_number_flag) && digit_before) return ReadingFault::sign_after_number;
    return ReadingFault::none;
}

// The fault of one token (a run without blanks holding an upper-half byte)
// read in a page.
ReadingFault token_fault(std::string_view token, const ClassTable& k, const PageTable& page)
{
    for (char c : token) {
        const std::uint32_t f = k[static_cast<unsigned char>(c)];
        if (f & is_frame_flag) return ReadingFault::frame_sign;
        if (f & is_unknown_flag) return ReadingFault::undefined_byte;
    }
    if (mixed_alphabets(token, k, page) == Mix::mixed) return ReadingFault::cyrillic_in_latin_word;
    for (std::size_t i = 0; i < token.size(); ++i) {
        if (static_cast<unsigned char>(token[i]) < 0x80) continue;
        if (const ReadingFault fault = sign_fault(token, i, k); fault != ReadingFault::none) return fault;
    }
    for (std::size_t i = 0; i < token.size();) {
        if (!(k[static_cast<unsigned char>(token[i])] & is_letter_flag)) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        std::uint32_t any = 0, all = ~std::uint32_t{0};
        for (; i < token.size() && (k[static_cast<unsigned char>(token[i])] & is_letter_flag); ++i) {
            any |= k[static_cast<unsigned char>(token[i])];
            all &= k[static_cast<unsigned char>(token[i])];
        }
        if (const ReadingFault fault = run_fault(token, start, i, any, all, k, page); fault != ReadingFault::none)
            return fault;
    }
    return ReadingFault::none;
}

// Calls `visit(token)` for each run without blanks that holds an upper-half
// byte, while it returns true.
template <typename Visit> void for_each_upper_token(std::string_view text, Visit visit)
{
    std::size_t i = 0;
    while (i < text.size()) {
        if (is_space_byte(static_cast<unsigned char>(text[i]))) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        bool upper = false;
        for (; i < text.size() && !is_space_byte(static_cast<unsigned char>(text[i])); ++i)
            upper = upper || static_cast<unsigned char>(text[i]) >= 0x80;
        if (upper && !visit(text.substr(start, i - start))) return;
    }
}

bool is_german_or_french(char32_t c)
{
    return c < 0x80 ||
        std::u32string_view(U"äöüßÄÖÜàâæçéèêëîïôœùûÿÀÂÆÇÉÈÊËÎÏÔŒÙÛŸ").find(c) != std::u32string_view::npos;
}
bool is_russian_only(char32_t c) { return std::u32string_view(U"ёъыэЁЪЫЭ").find(c) != std::u32string_view::npos; }
bool is_ukrainian_only(char32_t c) { return std::u32string_view(U"єіїґЄІЇҐ").find(c) != std::u32string_view::npos; }

// Whether a run of letters read in a page holds a letter of no language of
// that page's atlas files, or Russian and Ukrainian letters together.
bool foreign_run(std::u32string_view run, bool latin_page)
{
    if (latin_page) {
        // "Ø" alone is the sign of a diameter ("Bar Ø 20", "Ø20").
        if (run.size() == 1 && (run[0] == U'Ø' || run[0] == U'ø')) return false;
        return std::any_of(run.begin(), run.end(), [](char32_t c) { return !is_german_or_french(c); });
    }
    bool russian = false, ukrainian = false;
    for (const char32_t c : run) {
        if (c < 0x80) continue;
        if (!is_russian_or_ukrainian(c)) return true;
        russian = russian || is_russian_only(c);
        ukrainian = ukrainian || is_ukrainian_only(c);
    }
    return russian && ukrainian;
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
        // its last digit as its deoxidation mark ("Ст3сп"). One letter glued
        // to a number ("5м", "100х20") counts against the reading too: a
        // grade's last capital reads so in another page ("25Л").
        if (start > 0 && is_digit(at(start - 1))) {
            const GradeTail tail = cyrillic_grade_tail(text, start, i, page);
            if (tail == GradeTail::other || tail == GradeTail::single_letter) ++faults;
        }
    }
    return faults;
}

std::string fault_words(ReadingFault fault)
{
    switch (fault) {
    case ReadingFault::cyrillic_in_latin_word: return "letters of two alphabets in one word";
    case ReadingFault::frame_sign: return "frame-drawing signs among its letters";
    case ReadingFault::quote_before_grade: return "a quotation mark glued to a letter before a digit";
    case ReadingFault::sign_inside_word: return "a sign inside a word";
    case ReadingFault::grave_inside_word: return "a grave accent inside a word";
    case ReadingFault::capital_inside_word: return "a capital inside a word";
    case ReadingFault::undefined_byte: return "a byte the code page leaves undefined";
    case ReadingFault::quote_inside_word: return "a quotation mark between letters";
    case ReadingFault::accent_beside_letter: return "an accent sign beside a letter";
    case ReadingFault::sign_before_word: return "a superscript or currency sign before a word";
    case ReadingFault::sign_after_number: return "a sign no number is written with after a number";
    case ReadingFault::small_letters_in_grade: return "small letters among the capitals of a grade";
    case ReadingFault::word_without_ascii: return "words of accented letters alone";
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
    for_each_upper_token(text, [&](std::string_view token) {
        for (std::size_t p = 0; p < pages.size(); ++p) {
            if (faults[p] != ReadingFault::none) continue;
            faults[p] = token_fault(token, *classes[p], *tables[p]);
            if (faults[p] != ReadingFault::none) --open;
        }
        return open > 0;
    });
    return faults;
}

ReadingFault reading_fault(std::string_view text, TextCoding coding) { return reading_faults(text, {coding}).front(); }

bool foreign_reading(std::string_view text, TextCoding coding, const ByteCounts& counts)
{
    const bool latin_page = coding == TextCoding::cp1252;
    // Most readings show no such letter at all: the text is gone through
    // only where one shows.
    bool outside = false, russian = false, ukrainian = false;
    for (unsigned b = 0x80; b < 256; ++b) {
        if (counts[b] == 0) continue;
        const char32_t c = letter_of(coding, static_cast<unsigned char>(b));
        if (!is_letter(c)) continue;
        outside = outside || (latin_page ? !is_german_or_french(c) : !is_russian_or_ukrainian(c));
        russian = russian || is_russian_only(c);
        ukrainian = ukrainian || is_ukrainian_only(c);
    }
    if (!outside && !(russian && ukrainian && !latin_page)) return false;
    const PageTable& page = table_of(coding);
    const ClassTable& k = classes_of(coding);
    bool foreign = false;
    for_each_upper_token(text, [&](std::string_view token) {
        std::u32string run;
        for (std::size_t i = 0; i <= token.size() && !foreign; ++i) {
            if (i < token.size() && (k[static_cast<unsigned char>(token[i])] & is_letter_flag)) {
                run.push_back(page[static_cast<unsigned char>(token[i])]);
                continue;
            }
            foreign = !run.empty() && foreign_run(run, latin_page);
            run.clear();
        }
        return !foreign;
    });
    return foreign;
}

bool needs_label_allowance(std::string_view text, TextCoding coding)
{
    const PageTable& page = table_of(coding);
    const ClassTable& k = classes_of(coding);
    bool label = false;
    for_each_upper_token(text, [&](std::string_view token) {
        label = mixed_alphabets(token, k, page) == Mix::label;
        return !label;
    });
    return label;
}

}   // namespace text_detail
