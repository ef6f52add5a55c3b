#include "text_detect_internal.h"

#include <unicode/ucsdet.h>

#include <algorithm>
#include <limits>
#include <memory>

namespace text_detail {

namespace {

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
            : name == "windows-1254" || name == "ISO-8859-9" ? &c.of[page_index(TextCoding::cp1254)]
            : name == "KOI8-R"                               ? &c.of[page_index(TextCoding::koi8r)]
                                                             : nullptr;
        if (slot) *slot = std::max(*slot, confidence);
    }
    // Its KOI8-R model reads KOI8-U text too: the two share all but eight
    // letters.
    c.of[page_index(TextCoding::koi8u)] = c.of[page_index(TextCoding::koi8r)];
    return c;
}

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

// ---------------------------------------------------------------- the judgement

bool holds(const std::vector<TextCoding>& set, TextCoding c)
{
    return std::find(set.begin(), set.end(), c) != set.end();
}

constexpr std::array<TextCoding, 4> cyrillic_pages = {TextCoding::cp1251, TextCoding::koi8r, TextCoding::koi8u,
                                                      TextCoding::cp866};

std::string too_short(TextCoding coding)
{
    return "looks written in " + coding_name(coding) +
        ", but its text is too short to tell the code page for sure: save it as ANSI or UTF-8 text";
}

// Among the Cyrillic code pages still possible, the one whose capitals fall
// right; code page 1251 where it does as well as any. Another page that
// wins so is not sure: a capital after a small letter of code page 1251 may
// be a unit ("рН") as well as a capitalised word of KOI8-R ("уФБМШ" for
// "Сталь").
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

// Whether every byte of the upper half stands alone between blanks and
// signs: no word, no grade, no unit.
bool letters_stand_alone(std::string_view text)
{
    const auto joins = [&](std::size_t i) {
        const auto b = static_cast<unsigned char>(text[i]);
        return b >= 0x80 || is_ascii_letter(b) || is_digit(b);
    };
    for (std::size_t i = 0; i < text.size(); ++i)
        if (static_cast<unsigned char>(text[i]) >= 0x80 &&
            ((i > 0 && joins(i - 1)) || (i + 1 < text.size() && joins(i + 1))))
            return false;
    return true;
}

// The judgement of a text that more than one page reads without a fault:
// it is not sure and gives no reason where its letters stand alone.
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
    // A steel whose other files are Czech or Slovak of code page 1250.
    if (shape.cp1251 == shape.cp1252 && steel == TextCoding::cp1250 &&
        reading_fault(text, TextCoding::cp1250) == ReadingFault::none)
        return {TextCoding::cp1250, true, {}};
    // Letters standing alone ("Ж", "Ė") are evidence of no page: where no
    // file of the steel tells, the text does not tell.
    if (shape.cp1251 == shape.cp1252 && possible.size() > 1 && letters_stand_alone(text))
        return {possible.front(), false, {}};
    if (std::none_of(possible.begin(), possible.end(), is_cyrillic_page)) return {TextCoding::cp1252, true, {}};
    return cyrillic_page(text, possible, steel);
}

// ---------------------------------------------------------------- pages named

// The pages of DOS and the Mac: a file of them is rare among files of
// Windows, and the detector has no model of them. They are named only where
// no Windows page reads the text.
bool is_dos_or_mac(TextCoding c)
{
    return c == TextCoding::cp437 || c == TextCoding::cp850 || c == TextCoding::mac_roman ||
        c == TextCoding::mac_cyrillic;
}

// Whether page `a` reads as a letter some byte of the text that page `b`
// reads otherwise.
bool reads_other_letters(const ByteCounts& counts, TextCoding a, TextCoding b)
{
    for (unsigned x = 0x80; x < 256; ++x) {
        if (counts[x] == 0) continue;
        const char32_t c = letter_of(a, static_cast<unsigned char>(x));
        if (is_letter(c) && c != letter_of(b, static_cast<unsigned char>(x))) return true;
    }
    return false;
}

// Whether a page reads some upper-half byte of the text as a letter.
bool reads_a_letter(const ByteCounts& counts, TextCoding page)
{
    for (unsigned x = 0x80; x < 256; ++x)
        if (counts[x] != 0 && is_letter(letter_of(page, static_cast<unsigned char>(x)))) return true;
    return false;
}

// The named pages that read the text without a fault (code pages 1250,
// 1254 and 1257 in words of their languages) and show letters of their own
// beside every page of `readings` (with none, letters or signs of a text in
// the upper half); `alike` gets those that read the letters of a page of
// `readings`. The pages of DOS and the Mac count only where a Windows page
// reads letters of its own: one that reads a page's letters alike ("HŠrte"
// of code page 1250 and 1252, for "Härte" of the Mac) tells nothing against
// them.
std::vector<TextCoding> rivals(std::string_view text, const ByteCounts& counts, const std::vector<TextCoding>& readings,
                               std::vector<TextCoding>* alike = nullptr)
{
    const std::vector<ReadingFault> faults = reading_faults(text, named_pages);
    std::vector<TextCoding> found;
    bool windows = false;   // a Windows page reads letters of its own
    for (std::size_t p = 0; p < named_pages.size(); ++p) {
        const TextCoding c = named_pages[p];
        const bool own = readings.empty() ? reads_a_letter(counts, c) || odd_signs(counts, c) == 0
                                          : std::all_of(readings.begin(), readings.end(), [&](TextCoding r) {
                                                return reads_other_letters(counts, c, r);
                                            });
        // The Latin pages of Windows read what their languages write, a word each.
        const bool of_languages = c == TextCoding::cp1250 || c == TextCoding::cp1254 || c == TextCoding::cp1257;
        if (faults[p] != ReadingFault::none || (of_languages && foreign_reading(text, c, counts))) continue;
        windows = windows || (own && !is_dos_or_mac(c));
        if (own)
            found.push_back(c);
        else if (alike)
            alike->push_back(c);
    }
    if (windows) std::erase_if(found, is_dos_or_mac);
    if (windows && alike) std::erase_if(*alike, is_dos_or_mac);
    return found;
}

// Whether a text that code page 1250 reads without a fault is surely of
// that page: it shows a letter of Czech or Slovak that no other language
// writes ("ě", "ř", "ů", "ľ"), no other Windows page named reads it, it
// cannot be ISO 8859-2 read alike, and every page still read (`readings`)
// falls short of the detector's confidence in it.
bool czech_or_slovak_for_sure(std::string_view text, const ByteCounts& counts, TextCoding steel,
                              const std::vector<TextCoding>& others, const std::vector<TextCoding>& readings)
{
    if (steel == TextCoding::cp1250) return true;
    bool sure_letter = false, unix_like = false, windows_only = false;
    for (unsigned b = 0x80; b < 256; ++b) {
        if (counts[b] == 0) continue;
        const char32_t c = letter_of(TextCoding::cp1250, static_cast<unsigned char>(b));
        sure_letter = sure_letter || std::u32string_view(U"ěřčůľĺŕĚŘČŮĽĹŔ").find(c) != std::u32string_view::npos;
        // ISO 8859-2 has the control codes where code page 1250 has "š",
        // "ž", "ť", and from 0xA0 to 0xBF other letters ("ą" for "š").
        windows_only = windows_only || (b < 0xA0 && is_letter(c));
        unix_like = unix_like ||
            (b >= 0xA0 && b < 0xC0 && c != letter_of(TextCoding::iso8859_2, static_cast<unsigned char>(b)));
    }
    if (!sure_letter || (unix_like && !windows_only)) return false;
    if (std::any_of(others.begin(), others.end(),
                    [](TextCoding c) { return c != TextCoding::cp1250 && !is_dos_or_mac(c); }))
        return false;
    if (readings.empty()) return true;
    const Detected d = detect(text);
    const int central = d.confidence.of[page_index(TextCoding::cp1250)];
    return std::all_of(readings.begin(), readings.end(),
                       [&](TextCoding r) { return central >= d.confidence.of[page_index(r)] + detector_margin; });
}

// What a page is called in a refusal, with the languages written in it.
std::string page_description(TextCoding c)
{
    switch (c) {
    case TextCoding::cp1250: return coding_name(c) + " (Polish, Czech and other Central European languages)";
    case TextCoding::cp1251: return coding_name(c) + " (Russian, Ukrainian, Belarusian)";
    case TextCoding::cp1252: return coding_name(c) + " (German, French and other Western European languages)";
    case TextCoding::cp1254: return coding_name(c) + " (Turkish)";
    case TextCoding::kz1048: return coding_name(c) + " (Kazakh)";
    case TextCoding::iso8859_5: return coding_name(c) + " (Cyrillic on Unix)";
    case TextCoding::cp1257: return coding_name(c) + " (Lithuanian, Latvian, Estonian)";
    case TextCoding::cp437: return "code page 437 (DOS, English)";
    case TextCoding::cp850: return "code page 850 (DOS, Western European languages)";
    default: return coding_name(c);
    }
}

// A refusal naming the pages the text may be in, in the order of
// `code_pages`.
Judgement may_be_in(std::vector<TextCoding> pages)
{
    std::sort(pages.begin(), pages.end(), [](TextCoding a, TextCoding b) { return page_index(a) < page_index(b); });
    pages.erase(std::unique(pages.begin(), pages.end()), pages.end());
    if (pages.size() == 1) {
        const std::string where = pages.front() == TextCoding::cp1250
            ? "in which atlas files are read only where Czech or Slovak letters show it for sure"
            : "in which atlas files are not read";
        return {pages.front(), false,
                "looks written in " + page_description(pages.front()) + ", " + where + ": save it as UTF-8 text"};
    }
    std::string list;
    for (std::size_t i = 0; i < pages.size(); ++i)
        list += (i == 0 ? "" : i + 1 == pages.size() ? " or " : ", ") + page_description(pages[i]);
    // The coding given is the first page named that no reader reads: the
    // one the file's writer most likely used.
    const auto named = std::find_if(pages.begin(), pages.end(), [](TextCoding c) { return !holds(reading_pages, c); });
    const TextCoding first = named != pages.end() ? *named : pages.front();
    return {first, false, "looks written in " + list + ", and its text does not tell which: save it as UTF-8 text"};
}

// A text that no page files are read in reads without a fault.
Judgement none_read(std::string_view text, const ByteCounts& counts, TextCoding steel,
                    const std::vector<TextCoding>& candidates)
{
    const std::vector<TextCoding> named = rivals(text, counts, {});
    if (holds(named, TextCoding::cp1250) && czech_or_slovak_for_sure(text, counts, steel, named, {}))
        return {TextCoding::cp1250, true, {}};
    if (!named.empty()) return may_be_in(named);
    const TextCoding best = fewest_odd(counts, candidates).front();
    return {best, false,
            "holds bytes that no code page of atlas files reads as text (in " + coding_name(best) + " they show " +
                fault_words(reading_fault(text, best)) + "): save it as UTF-8 text"};
}

// The judgement `j` held against the named pages: a reading of a language
// atlas files do not come in, or one of an old page that only a label typed
// partly in the other alphabet lets through ("г Мr" for "Ł Śr" of code page
// 1250), stands where no named page reads the text too.
Judgement held_against_named_pages(Judgement j, std::string_view text, const ByteCounts& counts, TextCoding steel,
                                   bool by_elimination, const std::vector<TextCoding>& plausible, bool soft)
{
    const bool old_page =
        j.coding == TextCoding::koi8r || j.coding == TextCoding::koi8u || j.coding == TextCoding::cp866;
    const bool doubted = foreign_reading(text, j.coding, counts) ||
        (old_page && by_elimination && steel != j.coding && needs_label_allowance(text, j.coding));
    // A word that needs a letter of the North in code page 1252 is a
    // reading of a page whose letters stand at those bytes too: German "ß"
    // of code page 437 reads "Schweiáen", Lithuanian "š" of 1257 "auðinimo".
    const bool northern =
        j.coding == TextCoding::cp1252 && foreign_reading(text, j.coding, counts, Languages::german_and_french);
    if (!doubted && !soft && !northern) return j;
    std::vector<TextCoding> alike;   // named pages that read the letters of `j`
    std::vector<TextCoding> named = rivals(text, counts, plausible, &alike);
    // Against a reading doubted for those signs alone, a page counts where it
    // reads the text in one language of its own: Norwegian "stål", "høy" of
    // code page 1252 is no text of code page 1250 ("stĺl" is Slovak, "hřy"
    // Czech), nor Russian "АрселорМиттал" of 1251 one of the Mac ("јрселорћиттал").
    if (!doubted) {
        const auto mixed = [&](TextCoding c) { return !reads_in_one_language(c, counts); };
        std::erase_if(named, mixed);
        std::erase_if(alike, mixed);
    }
    if (named.empty()) return j;
    if (holds(named, TextCoding::cp1250) && czech_or_slovak_for_sure(text, counts, steel, named, plausible))
        return {TextCoding::cp1250, true, {}};
    // The page judged is named beside them where it reads the text in
    // words of a language written in it ("Gdañsk" is Spanish-like, a label
    // typed partly in the other alphabet aside): "udarnoœæ" is no reading
    // of code page 1252. Its
    // letters are named by the pages that read them alike ("Çelik" of code
    // page 1254 reads so in 1252, but "ç" stands before "e" only in Turkish).
    std::vector<TextCoding> pages = named;
    pages.insert(pages.end(), alike.begin(), alike.end());
    // A capital after a small letter where a page reads the text soundly is
    // that page's text ("БвРЫм" of 1251 is "Сталь" of ISO 8859-5).
    if (!soft && !foreign_reading(text, j.coding, counts, Languages::all)) pages.push_back(j.coding);
    return may_be_in(pages);
}

// The judgement `j` held against the other pages still possible: a reading
// with a capital after a small letter (`soft`) or with a word of no
// language of its page ("вўбе" for code page 866 "твсх") is doubtful, not
// wrong. Where another page reads the text with neither, the text does not
// tell which it is in; the page that reads it soundly is not taken by
// leaving the doubtful one out ("рН раствора" of code page 1251 is KOI8-R
// "Пм ПЮЯРБНПЮ"). The steel's page decides among those that read it soundly.
Judgement held_against_sound_readings(Judgement j, std::string_view text, const ByteCounts& counts, TextCoding steel,
                                      const std::vector<TextCoding>& possible, const std::vector<TextCoding>& soft)
{
    if (!j.sure) return j;
    const auto doubtful = [&](TextCoding c) { return holds(soft, c) || foreign_reading(text, c, counts); };
    if (!doubtful(j.coding)) return j;
    std::vector<TextCoding> sound;
    for (const TextCoding c : possible)
        if (c != j.coding && !doubtful(c)) sound.push_back(c);
    if (sound.empty()) return j;
    if (holds(sound, steel)) return {steel, true, {}};
    // A reading whose only doubt is a capital after a small letter is as
    // likely as the others.
    if (!foreign_reading(text, j.coding, counts)) sound.push_back(j.coding);
    if (sound.size() == 1) return {sound.front(), false, too_short(sound.front())};
    return may_be_in(sound);
}

// An old page judged for the order of its capitals alone is not sure; code
// page 1251 where it reads the text too ("рН раствора" is KOI8-R "Пм
// ПЮЯРБНПЮ"), and a page no file is read in that reads the text soundly in
// one language of its own, are named beside it ("Предел прочности" of ISO
// 8859-5, which code page 1251 reads with a capital after a small letter).
Judgement old_page_beside_named_pages(Judgement j, std::string_view text, const ByteCounts& counts,
                                      const std::vector<TextCoding>& possible)
{
    if ((j.coding != TextCoding::koi8r && j.coding != TextCoding::cp866) || j.doubt != too_short(j.coding)) return j;
    std::vector<TextCoding> named = rivals(text, counts, possible);
    std::erase_if(named,
                  [&](TextCoding c) { return !reads_in_one_language(c, counts) || foreign_reading(text, c, counts); });
    const bool windows = holds(possible, TextCoding::cp1251) && !foreign_reading(text, TextCoding::cp1251, counts);
    if (named.empty() && !windows) return j;
    const bool others = !named.empty();
    named.push_back(j.coding);
    if (windows) named.push_back(TextCoding::cp1251);
    Judgement r = may_be_in(named);
    // Among the pages read alone, the one the capitals favour.
    if (!others) r.coding = j.coding;
    return r;
}

// A page's rank where pages read a text's letters alike: a page files are
// read in is named before a page of Windows or Unix, and that before one of
// DOS or the Mac.
int naming_rank(TextCoding c) { return holds(reading_pages, c) ? 0 : is_dos_or_mac(c) ? 2 : 1; }

// The judgement `j` of a text of grades alone held against the other pages:
// a grade holds no word to judge a page by, so where another page reads
// the text as grades of other letters ("40Е" of code page 1251 is "40Х" of
// ISO 8859-5) the text is refused naming them, unless the steel's page is
// among them. A page that reads some grade as no grade ("09У2Ф") is out.
Judgement held_against_other_grades(Judgement j, std::string_view text, TextCoding steel)
{
    if (steel == j.coding || !reads_as_grades(text, j.coding)) return j;
    std::vector<TextCoding> pages = reading_pages;
    pages.insert(pages.end(), named_pages.begin(), named_pages.end());
    const std::vector<ReadingFault> faults = reading_faults(text, pages);
    const std::string own = decoded(text, j.coding);
    std::vector<std::pair<std::string, TextCoding>> others;   // letters, page
    for (std::size_t p = 0; p < pages.size(); ++p) {
        if (faults[p] != ReadingFault::none || !reads_as_grades(text, pages[p])) continue;
        std::string letters = decoded(text, pages[p]);
        if (letters != own) others.emplace_back(std::move(letters), pages[p]);
    }
    if (others.empty()) return j;
    if (holds(reading_pages, steel) &&
        std::any_of(others.begin(), others.end(), [&](const auto& o) { return o.second == steel; }))
        return {steel, true, {}};
    std::vector<TextCoding> named = {j.coding};
    for (const auto& page : others) {
        const bool better_alike = std::any_of(others.begin(), others.end(), [&](const auto& o) {
            return o.first == page.first && naming_rank(o.second) < naming_rank(page.second);
        });
        if (!better_alike) named.push_back(page.second);
    }
    return may_be_in(named);
}

}   // namespace

Judgement code_page_of(std::string_view text, TextCoding steel, const std::vector<TextCoding>& candidates,
                       bool name_others)
{
    const ByteCounts counts = count_bytes(text);
    // A reading with a fault (letters of two alphabets in a word, frame
    // signs among letters, small letters in a grade, ...) is no reading.
    std::vector<TextCoding> plausible;
    std::vector<TextCoding> weighed;
    for (const TextCoding c : candidates)
        // The Ukrainian letters of KOI8-U stand among the other KOI8 letters.
        if (c != TextCoding::koi8u || koi8_letters_around_ukrainian(counts)) weighed.push_back(c);
    // A capital after a small letter leaves a page among those weighed.
    std::vector<TextCoding> soft;
    const std::vector<ReadingFault> faults = reading_faults(text, weighed);
    for (std::size_t p = 0; p < weighed.size(); ++p) {
        if (faults[p] == ReadingFault::none || is_soft(faults[p])) plausible.push_back(weighed[p]);
        if (is_soft(faults[p])) soft.push_back(weighed[p]);
    }
    if (plausible.empty()) {
        if (name_others) return none_read(text, counts, steel, candidates);
        const TextCoding best = fewest_odd(counts, candidates).front();
        return {best, false, {}};
    }
    std::vector<TextCoding> possible = fewest_odd(counts, plausible);
    // KOI8-U reads as KOI8-R where the text holds none of its own letters.
    if (holds(possible, TextCoding::koi8r) && holds(possible, TextCoding::koi8u)) {
        possible.erase(std::find(possible.begin(), possible.end(), TextCoding::koi8u));
        if (steel == TextCoding::koi8u) steel = TextCoding::koi8r;
    }
    const bool by_elimination = possible.size() == 1;
    const Judgement j = held_against_sound_readings(
        confirmed(by_elimination ? Judgement{possible.front(), true, {}} : judged_by_evidence(text, steel, possible),
                  text, steel),
        text, counts, steel, possible, soft);
    if (!j.sure && j.doubt.empty()) {
        if (!name_others) return j;
        std::vector<TextCoding> pages = rivals(text, counts, possible);
        pages.insert(pages.end(), possible.begin(), possible.end());
        return may_be_in(pages);
    }
    if (!name_others) return j;
    if (!j.sure) return old_page_beside_named_pages(j, text, counts, possible);
    const Judgement graded = held_against_other_grades(j, text, steel);
    if (!graded.sure || graded.coding != j.coding) return graded;
    return held_against_named_pages(j, text, counts, steel, by_elimination, plausible, holds(soft, j.coding));
}

}   // namespace text_detail
