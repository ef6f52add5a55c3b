#include "text_detect_internal.h"

#include <algorithm>
#include <iterator>
#include <span>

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
    // ending ("2я", "3ї"); a grade's capital may read so in another page ("25Л").
    single_letter,
    other,
};

GradeTail grade_tail(std::u32string_view small)
{
    static constexpr std::u32string_view marks[] = {U"сп",  U"пс", U"кп", U"мм",  U"см",  U"дм", U"км",
                                                    U"мкм", U"кг", U"мг", U"мин", U"сек", U"мл", U"шт"};
    if (small.empty()) return GradeTail::none;
    if (std::find(std::begin(marks), std::end(marks), small) != std::end(marks)) return GradeTail::mark;
    if (small.size() == 1 && std::u32string_view(U"мгтсчлхйяеї").find(small[0]) != std::u32string_view::npos)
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

// The capitals written beside a number: a grade's (the elements' letters,
// "Ст" of a steel of ordinary quality, "Л" of a casting, "У" of a tool
// steel, "Ш" of a bearing steel, "ЭИ" and "ЭП" of an experimental melt),
// and the "О" of oxygen in a formula typed in Cyrillic letters ("СО2" of
// the shielding gas, "Н2О"). None writes "Ё", "Ж", "З", "Й", "Щ", "Ъ",
// "Ы", "Ь", "Я" or a letter of another Cyrillic language.
bool is_capital_beside_number(char32_t c)
{
    return std::u32string_view(U"АБВГДЕИКЛМНОПРСТУФХЦЧШЭЮ").find(c) != std::u32string_view::npos;
}

// Whether a Cyrillic word that turns from small letters to a capital is a
// unit: a small prefix before a capitalised unit ("кДж", "мкВ", "кВт").
bool is_prefixed_unit(std::u32string_view word)
{
    for (const std::u32string_view prefix : {U"мк", U"к", U"м", U"н", U"п", U"г", U"д", U"с"}) {
        if (!word.starts_with(prefix) || word.size() == prefix.size()) continue;
        const std::u32string_view unit = word.substr(prefix.size());
        if (is_cyrillic_capital(unit[0]) &&
            std::none_of(unit.begin() + 1, unit.end(), [](char32_t c) { return is_cyrillic_capital(c); }))
            return true;
    }
    return false;
}

// Whether a run of letters that holds one of the upper half turns from a
// small letter to a capital inside it ("БвРЫм", "влиЯниЯ"); a word in
// capitals, a capitalised word, and a capital run before small letters
// ("ВСт", "MPa") do not.
bool capital_after_small(std::string_view token, std::size_t start, std::size_t end, const ClassTable& k,
                         const PageTable& page)
{
    bool turn = false;
    for (std::size_t i = start + 1; i < end && !turn; ++i) {
        const std::uint32_t before = k[static_cast<unsigned char>(token[i - 1])];
        const std::uint32_t here = k[static_cast<unsigned char>(token[i])];
        turn = (before & is_lower_flag) && !(here & is_lower_flag);
    }
    if (!turn) return false;
    std::u32string word;
    for (std::size_t i = start; i < end; ++i) word.push_back(page[static_cast<unsigned char>(token[i])]);
    return !is_prefixed_unit(word);
}

// A diaeresis marks a vowel spoken apart from the vowel before it ("Noël",
// "naïf", "België"): after a consonant or at a word's start it is some
// other letter read in the wrong page.
bool diaeresis_after_consonant(std::string_view token, std::size_t start, std::size_t end, const ClassTable& k)
{
    for (std::size_t i = start; i < end; ++i)
        if ((k[static_cast<unsigned char>(token[i])] & is_diaeresis_flag) &&
            (i == start || !(k[static_cast<unsigned char>(token[i - 1])] & is_vowel_flag)))
            return true;
    return false;
}

// Whether the token at `i` holds a digit.
bool digit_at(std::string_view token, std::size_t i, const ClassTable& k)
{
    return i < token.size() && (k[static_cast<unsigned char>(token[i])] & is_digit_flag) != 0;
}

// The fault of the letters of a run glued to a number ("09Г2Д", "Ст3сп",
// "Р6М5"): a grade's capitals, its small marks, a unit.
ReadingFault grade_fault(std::string_view token, std::size_t start, std::size_t end, std::uint32_t any,
                         std::uint32_t all, const ClassTable& k, const PageTable& page)
{
    const bool digit_before = start > 0 && digit_at(token, start - 1, k);
    for (std::size_t i = start; i < end; ++i) {
        const char32_t c = page[static_cast<unsigned char>(token[i])];
        // A letter of the upper half beside a number is a Cyrillic grade's
        // capital or a formula's, or the sign of a diameter ("Ø20"); "Ç5",
        // "40Å" are not.
        // Beside letters of the lower half it is a word's own letter: an
        // ordinal ("1ère", "2ème") is a number with its word's ending.
        const bool latin_upper = is_latin_letter(c) && c >= 0x80 && c != U'Ø' && c != U'ø' && !(any & is_ascii_flag);
        if (latin_upper || (is_cyrillic_capital(c) && !is_capital_beside_number(c)))
            return ReadingFault::not_a_grade_letter;
        // "Л" of a casting ends its grade ("110Г13Л"): "08ЛР" is KOI8-R
        // "08кп" read in code page 1251.
        if (c == U'Л' && (i + 1 < end || digit_at(token, end, k))) return ReadingFault::not_a_grade_letter;
    }
    // Small letters before a number stand as a unit before its power
    // ("мм2", "м3"); "с5%" is a sign of another page read as a letter.
    if (!digit_before) {
        const bool small_only = (all & is_lower_flag) && (all & is_cyrillic_flag);
        const bool power = (token[end] == '2' || token[end] == '3') && !digit_at(token, end + 1, k);
        if (small_only && !(power && cyrillic_grade_tail(token, start, end, page) != GradeTail::other))
            return ReadingFault::letters_before_number;
        return ReadingFault::none;
    }
    // After a grade's digits stand its elements' capitals; small letters
    // only as its deoxidation mark or a unit ("10ио" is KOI8-R "10ХН" read
    // in code page 1251, "09ç2ä" KOI8-R "09Г2Д" in code page 1252).
    if ((any & is_ascii_flag) || !(any & is_lower_flag)) return ReadingFault::none;
    if ((all & is_cyrillic_flag) && cyrillic_grade_tail(token, start, end, page) != GradeTail::other)
        return ReadingFault::none;
    return ReadingFault::small_letters_in_grade;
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
    if ((any & is_diaeresis_flag) && diaeresis_after_consonant(token, start, end, k))
        return ReadingFault::diaeresis_after_consonant;
    if ((start > 0 && digit_at(token, start - 1, k)) || digit_at(token, end, k))
        if (const ReadingFault fault = grade_fault(token, start, end, any, all, k, page); fault != ReadingFault::none)
            return fault;
    // A capitalised word read in the page that swaps small letters and
    // capitals (KOI8-R and code page 1251) shows one small letter, then
    // capitals alone; no word is written so but a unit's few ("рН", "кВА").
    if ((any & is_upper_letter_flag) && end - start >= 4 &&
        (k[static_cast<unsigned char>(token[start])] & is_lower_flag) &&
        std::none_of(token.begin() + static_cast<std::ptrdiff_t>(start) + 1,
                     token.begin() + static_cast<std::ptrdiff_t>(end),
                     [&](char c) { return (k[static_cast<unsigned char>(c)] & is_lower_flag) != 0; }))
        return ReadingFault::cases_swapped;
    // Last, as it is the one fault a sound text may show.
    if ((any & is_upper_letter_flag) && capital_after_small(token, start, end, k, page))
        return ReadingFault::capital_after_small;
    return ReadingFault::none;
}

// Whether the number just before token[i] is ten.
bool power_of_ten(std::string_view token, std::size_t i, const ClassTable& k)
{
    return i >= 2 && token[i - 2] == '1' && token[i - 1] == '0' && (i == 2 || !digit_at(token, i - 3, k));
}

// The fault of an upper-half sign at token[i] read in a page. With
// `lone_guillemet`, the reading holds one guillemet alone.
ReadingFault sign_fault(std::string_view token, std::size_t i, const ClassTable& k, bool lone_guillemet)
{
    const auto flags = [&](std::size_t j) { return k[static_cast<unsigned char>(token[j])]; };
    const auto letter = [&](std::size_t j) { return (flags(j) & is_letter_flag) != 0; };
    const std::uint32_t f = flags(i);
    const bool letter_before = i > 0 && letter(i - 1);
    const bool letter_after = i + 1 < token.size() && letter(i + 1);
    const bool digit_before = i > 0 && (flags(i - 1) & is_digit_flag);
    const bool digit_after = i + 1 < token.size() && (flags(i + 1) & is_digit_flag);
    // Guillemets come in pairs: one alone beside a number ("25»") is a
    // letter of another page.
    if ((f & is_guillemet_flag) && lone_guillemet && (digit_before || digit_after)) return ReadingFault::lone_guillemet;
    // A power stands after a unit's letter ("mm²", "m³") or on ten ("10²");
    // after another number ("65³") it is a letter of another page.
    if ((f & is_superscript_flag) && digit_before && !power_of_ten(token, i, k)) return ReadingFault::power_of_a_number;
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
    // A dagger or a pilcrow is glued to the end of what it marks, never to a
    // word's first letter: "‡она" is "Зона" of the Mac read in code page 1251.
    if ((f & is_dagger_flag) && !letter_before && letter_after) return ReadingFault::sign_before_word;
    return ReadingFault::none;
}

// The fault of one token (a run without blanks holding an upper-half byte)
// read in a page: a capital after a small letter only where it has no other.
ReadingFault token_fault(std::string_view token, const ClassTable& k, const PageTable& page, bool lone_guillemet)
{
    for (char c : token) {
        const std::uint32_t f = k[static_cast<unsigned char>(c)];
        if (f & is_frame_flag) return ReadingFault::frame_sign;
        if (f & is_unknown_flag) return ReadingFault::undefined_byte;
    }
    if (mixed_alphabets(token, k, page) == Mix::mixed) return ReadingFault::cyrillic_in_latin_word;
    for (std::size_t i = 0; i < token.size(); ++i) {
        if (static_cast<unsigned char>(token[i]) < 0x80) continue;
        if (const ReadingFault fault = sign_fault(token, i, k, lone_guillemet); fault != ReadingFault::none)
            return fault;
    }
    ReadingFault soft = ReadingFault::none;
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
        const ReadingFault fault = run_fault(token, start, i, any, all, k, page);
        if (is_soft(fault))
            soft = fault;
        else if (fault != ReadingFault::none)
            return fault;
    }
    return soft;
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

// The letters beyond ASCII of the languages whose files come in a page,
// each language's letters together: a word is written in one language. The
// Western European languages of code page 1252 are German, French and those
// of the North (Swedish, Norwegian and Danish, Icelandic); those of code
// page 1250 Polish, Czech, Slovak, Hungarian, the South Slavic languages,
// Romanian and Albanian; of 1254 Turkish; of 1257 Lithuanian, Latvian and
// Estonian; the Cyrillic pages' Russian, Ukrainian and Belarusian.
constexpr std::u32string_view western_languages[] = {
    U"äöüßÄÖÜ", U"àâçéèêëîïôœùûÿÀÂÇÉÈÊËÎÏÔŒÙÛŸ", U"åäöéÅÄÖÉ", U"æøåéÆØÅÉ", U"áðéíóúýþæöÁÐÉÍÓÚÝÞÆÖ",
};
// Those and the other languages of code page 1252 (Spanish, Portuguese,
// Italian, Catalan, Dutch), whose files no atlas comes in but whose words
// are a sensible reading of a text a refusal names the page for.
constexpr std::u32string_view all_western_languages[] = {
    U"äöüßÄÖÜ",
    U"àâçéèêëîïôœùûÿÀÂÇÉÈÊËÎÏÔŒÙÛŸ",
    U"åäöéÅÄÖÉ",
    U"æøåéÆØÅÉ",
    U"áðéíóúýþæöÁÐÉÍÓÚÝÞÆÖ",
    U"áéíóúüñÁÉÍÓÚÜÑ",
    U"áâãàçéêíóôõúÁÂÃÀÇÉÊÍÓÔÕÚ",
    U"àèéìíîòóùúÀÈÉÌÍÎÒÓÙÚ",
    U"àçèéíïòóúüÀÇÈÉÍÏÒÓÚÜ",
    U"áäéëïóöüèÁÄÉËÏÓÖÜÈ",
};
constexpr std::u32string_view central_european_languages[] = {
    U"ąćęłńóśźżĄĆĘŁŃÓŚŹŻ",
    U"áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ",
    U"áäčďéíĺľňóôŕšťúýžÁÄČĎÉÍĹĽŇÓÔŔŠŤÚÝŽ",
    U"áéíóöőúüűÁÉÍÓÖŐÚÜŰ",
    U"čćđšžČĆĐŠŽ",
    U"ăâîşţÂĂÎŞŢ",
    U"çëÇË",
};
constexpr std::u32string_view turkish_languages[] = {
    U"çğıöşüâîûÇĞİÖŞÜÂÎÛ",
};
constexpr std::u32string_view baltic_languages[] = {
    U"ąčęėįšųūžĄČĘĖĮŠŲŪŽ",
    U"āčēģīķļņšūžĀČĒĢĪĶĻŅŠŪŽ",
    U"äöõüšžÄÖÕÜŠŽ",
};
constexpr std::u32string_view east_slavic_languages[] = {
    U"абвгдежзийклмнопрстуфхцчшщъыьэюяё",
    U"абвгдежзийклмнопрстуфхцчшщьюяєіїґ",
    U"абвгдежзйклмнопрстуфхцчшыьэюяёіў",
};

char32_t cyrillic_small(char32_t c)
{
    if (c >= 0x410 && c < 0x430) return c + 0x20;
    if (c >= 0x400 && c < 0x410) return c + 0x50;
    if (c == 0x490) return 0x491;
    return c;
}

// Where a letter of a Western word may stand: "ç" before "a", "o" or "u" or
// at the word's end ("façon", "reçu"); "þ" at the start of an Icelandic
// word ("það"), "ð" never there ("suðu").
bool in_its_place(std::u32string_view run, std::size_t i)
{
    const char32_t c = run[i];
    if (c == U'ç' || c == U'Ç')
        return i + 1 == run.size() || std::u32string_view(U"aouAOU").find(run[i + 1]) != std::u32string_view::npos;
    if (c == U'þ' || c == U'Þ') return i == 0;
    if (c == U'ð' || c == U'Ð') return i > 0;
    return true;
}

bool is_belarusian_vowel(char32_t c) { return std::u32string_view(U"аеёіоуыэюя").find(c) != std::u32string_view::npos; }

// Belarusian "ў" stands after a vowel ("мастоў", "даўно"): at a word's
// start after a word that ends in one ("на ўсход"), `after_vowel`. A word
// of it alone is the preposition. "вўбе" is code page 866 "твсх", "ўрунт"
// Ukrainian "Ґрунт" of the Mac.
bool short_u_in_its_place(std::u32string_view run, std::size_t i, bool after_vowel)
{
    if (run.size() == 1) return true;
    return i == 0 ? after_vowel : is_belarusian_vowel(cyrillic_small(run[i - 1]));
}

bool written_in(std::u32string_view run, std::u32string_view language, TextCoding coding, bool after_vowel)
{
    const bool cyrillic = is_cyrillic_page(coding);
    for (std::size_t i = 0; i < run.size(); ++i) {
        if (run[i] < 0x80) continue;
        const char32_t c = cyrillic ? cyrillic_small(run[i]) : run[i];
        if (language.find(c) == std::u32string_view::npos) return false;
        if (coding == TextCoding::cp1252 && !in_its_place(run, i)) return false;
        if (cyrillic && c == U'ў' && !short_u_in_its_place(run, i, after_vowel)) return false;
    }
    return true;
}

std::span<const std::u32string_view> languages_of(TextCoding coding, Languages which)
{
    if (is_cyrillic_page(coding)) return east_slavic_languages;
    switch (coding) {
    case TextCoding::cp1250: return central_european_languages;
    case TextCoding::cp1254: return turkish_languages;
    case TextCoding::cp1257: return baltic_languages;
    default:
        if (which == Languages::all) return all_western_languages;
        if (which == Languages::german_and_french)
            return std::span<const std::u32string_view>(western_languages).first(2);
        return western_languages;
    }
}

// Whether a run of letters read in a page is written in no language of
// that page's atlas files: a letter none writes, letters of two languages
// together ("Svaøitelná", Russian "ы" beside Ukrainian "ї"), a letter out
// of its place ("Tçrauds", "iþlem").
bool foreign_run(std::u32string_view run, TextCoding coding, Languages which, bool after_vowel = true)
{
    const bool cyrillic = is_cyrillic_page(coding);
    // "Ø" alone is the sign of a diameter ("Bar Ø 20", "Ø20").
    if (!cyrillic && run.size() == 1 && (run[0] == U'Ø' || run[0] == U'ø')) return false;
    const std::span<const std::u32string_view> languages = languages_of(coding, which);
    return std::none_of(languages.begin(), languages.end(),
                        [&](std::u32string_view language) { return written_in(run, language, coding, after_vowel); });
}

// The capitals of the elements a grade names after its numbers ("Л" of a
// casting last among them).
constexpr std::u32string_view element_capitals = U"ХГНМФТСДЮРВБАКЦЛПЕ";

// Whether the letters glued before a grade's first digit name its class:
// a steel of ordinary quality ("Ст3", "ВСт3"), an experimental melt
// ("ЭИ835"), a tool or bearing steel ("У8", "ШХ15"), or an element that
// leads a grade of much carbon ("Х12МФ").
bool grade_class(std::u32string_view run)
{
    static constexpr std::u32string_view classes[] = {U"Ст", U"БСт", U"ВСт", U"ЭИ", U"ЭП"};
    if (std::find(std::begin(classes), std::end(classes), run) != std::end(classes)) return true;
    return std::all_of(run.begin(), run.end(), [](char32_t c) {
        return element_capitals.find(c) != std::u32string_view::npos || c == U'У' || c == U'Ш';
    });
}

// Whether the letters after a grade's digit are its elements' capitals,
// then at most a deoxidation mark; "Л" of a casting ends the grade. "У" and
// "Ш" stand only before the digits: "09У2Ф" is no grade.
bool grade_elements(std::u32string_view run, bool digit_after)
{
    std::size_t capitals = 0;
    while (capitals < run.size() && element_capitals.find(run[capitals]) != std::u32string_view::npos) ++capitals;
    const std::u32string_view mark = run.substr(capitals);
    if (!mark.empty() && mark != U"кп" && mark != U"пс" && mark != U"сп") return false;
    const std::size_t casting = run.find(U'Л');
    return casting == std::u32string_view::npos || (casting + 1 == capitals && mark.empty() && !digit_after);
}

// Whether a token's letters beyond ASCII are all those of grades.
bool grade_token(std::u32string_view token)
{
    std::size_t i = 0;
    while (i < token.size()) {
        if (!is_letter(token[i])) {
            if (token[i] >= 0x80) return false;
            ++i;
            continue;
        }
        const std::size_t start = i;
        bool cyrillic = false, other = false;
        for (; i < token.size() && is_letter(token[i]); ++i) (is_cyrillic(token[i]) ? cyrillic : other) = true;
        if (!cyrillic) {
            if (std::any_of(token.begin() + start, token.begin() + i, [](char32_t c) { return c >= 0x80; }))
                return false;
            continue;
        }
        const std::u32string_view run = token.substr(start, i - start);
        const bool digit_before = start > 0 && is_digit(token[start - 1]);
        const bool digit_after = i < token.size() && is_digit(token[i]);
        if (other || (digit_before ? !grade_elements(run, digit_after) : !(digit_after && grade_class(run))))
            return false;
    }
    return true;
}

}   // namespace

bool reads_as_grades(std::string_view text, TextCoding coding)
{
    const PageTable& page = table_of(coding);
    bool grades = true;
    for_each_upper_token(text, [&](std::string_view token) {
        std::u32string letters;
        for (char c : token) letters.push_back(page[static_cast<unsigned char>(c)]);
        grades = grade_token(letters);
        return grades;
    });
    return grades;
}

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
    case ReadingFault::capital_after_small: return "a capital after a small letter inside a word";
    case ReadingFault::not_a_grade_letter: return "a letter no grade is written with beside a number";
    case ReadingFault::letters_before_number: return "small letters glued before a number";
    case ReadingFault::diaeresis_after_consonant: return "a diaeresis after a consonant";
    case ReadingFault::lone_guillemet: return "a lone guillemet beside a number";
    case ReadingFault::power_of_a_number: return "a power of a number other than ten";
    case ReadingFault::cases_swapped: return "a word of one small letter before capitals";
    case ReadingFault::none: break;
    }
    return {};
}

std::vector<ReadingFault> reading_faults(std::string_view text, const std::vector<TextCoding>& pages)
{
    std::vector<ReadingFault> faults(pages.size(), ReadingFault::none);
    std::vector<const ClassTable*> classes;
    std::vector<const PageTable*> tables;
    std::vector<char> lone_guillemet;
    const ByteCounts counts = count_bytes(text);
    for (const TextCoding c : pages) {
        classes.push_back(&classes_of(c));
        tables.push_back(&table_of(c));
        std::size_t guillemets = 0;
        for (unsigned b = 0x80; b < 256; ++b)
            if (classes.back()->at(b) & is_guillemet_flag) guillemets += counts[b];
        lone_guillemet.push_back(guillemets == 1);
    }
    // A page whose reading shows the soft fault alone is read on: a fault
    // of another kind later in the text goes before it.
    std::size_t open = pages.size();   // pages still without a fault of another kind
    for_each_upper_token(text, [&](std::string_view token) {
        for (std::size_t p = 0; p < pages.size(); ++p) {
            if (faults[p] != ReadingFault::none && !is_soft(faults[p])) continue;
            const ReadingFault fault = token_fault(token, *classes[p], *tables[p], lone_guillemet[p] != 0);
            if (fault == ReadingFault::none) continue;
            if (!is_soft(fault)) --open;
            if (!is_soft(fault) || faults[p] == ReadingFault::none) faults[p] = fault;
        }
        return open > 0;
    });
    return faults;
}

ReadingFault reading_fault(std::string_view text, TextCoding coding) { return reading_faults(text, {coding}).front(); }

bool foreign_reading(std::string_view text, TextCoding coding, const ByteCounts& counts, Languages which)
{
    // Most readings show letters of one language alone, each where it may
    // stand: the text is gone through word by word only where they do not.
    std::u32string letters;
    for (unsigned b = 0x80; b < 256; ++b) {
        const char32_t c = letter_of(coding, static_cast<unsigned char>(b));
        if (counts[b] != 0 && is_letter(c)) letters.push_back(c);
    }
    const bool placed = coding == TextCoding::cp1252 ? letters.find_first_of(U"çÇþÞðÐ") == std::u32string::npos
                                                     : letters.find_first_of(U"ўЎ") == std::u32string::npos;
    if (placed && !foreign_run(letters, coding, which)) return false;
    const PageTable& page = table_of(coding);
    const ClassTable& k = classes_of(coding);
    // Whether the last letter before text[i], across blanks and signs, is a vowel.
    const auto after_vowel = [&](std::size_t i) {
        while (i > 0 && !(k[static_cast<unsigned char>(text[i - 1])] & is_letter_flag)) --i;
        return i > 0 && is_belarusian_vowel(cyrillic_small(page[static_cast<unsigned char>(text[i - 1])]));
    };
    bool foreign = false;
    for_each_upper_token(text, [&](std::string_view token) {
        std::u32string run;
        const auto offset = static_cast<std::size_t>(token.data() - text.data());
        for (std::size_t i = 0; i <= token.size() && !foreign; ++i) {
            if (i < token.size() && (k[static_cast<unsigned char>(token[i])] & is_letter_flag)) {
                run.push_back(page[static_cast<unsigned char>(token[i])]);
                continue;
            }
            foreign = !run.empty() && foreign_run(run, coding, which, after_vowel(offset + i - run.size()));
            run.clear();
        }
        return !foreign;
    });
    return foreign;
}

bool reads_in_one_language(TextCoding coding, const ByteCounts& counts)
{
    const bool cyrillic = is_cyrillic_page(coding);
    std::u32string letters;
    for (unsigned b = 0x80; b < 256; ++b) {
        const char32_t c = letter_of(coding, static_cast<unsigned char>(b));
        if (counts[b] != 0 && is_letter(c)) letters.push_back(cyrillic ? cyrillic_small(c) : c);
    }
    const std::span<const std::u32string_view> languages = languages_of(coding, Languages::of_atlases);
    return std::any_of(languages.begin(), languages.end(), [&](std::u32string_view language) {
        return std::all_of(letters.begin(), letters.end(),
                           [&](char32_t c) { return language.find(c) != std::u32string_view::npos; });
    });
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
