#include "text_detect.h"

#include "text_code.h"

#include <unicode/ucsdet.h>

#include <algorithm>
#include <memory>

namespace {

constexpr std::string_view utf8_mark = "\xEF\xBB\xBF";

bool is_ascii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

struct Confidence {
    int cp1251 = 0;
    int cp1252 = 0;
};

// The detector's judgement, restricted to the two code pages an atlas file
// may be written in. Its Latin recognisers name code page 1252 "ISO-8859-1"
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
        if (name == "windows-1251") c.cp1251 = std::max(c.cp1251, confidence);
        if (name == "windows-1252" || name == "ISO-8859-1") c.cp1252 = std::max(c.cp1252, confidence);
    }
    return c;
}

bool is_ascii_letter(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Where frequencies say nothing: every run of upper-half bytes that holds a
// letter of both code pages (0xC0..0xFF) is part of a Latin word or a word
// of its own. German and French letters sit among Latin ones ("für"), and
// two of them make no word alone; Russian words are written in Cyrillic
// letters throughout, next to digits in a grade ("09Г2Д"), and rarely touch
// a Latin letter. A lone letter between blanks or digits is the weakest
// sign: Russian has words of one letter, French has "à".
Confidence word_shape(std::string_view text)
{
    Confidence c;
    std::size_t i = 0;
    while (i < text.size()) {
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        bool letter = false;
        for (; i < text.size() && static_cast<unsigned char>(text[i]) >= 0x80; ++i)
            letter = letter || static_cast<unsigned char>(text[i]) >= 0xC0;
        if (!letter) continue;
        const bool latin_before = start > 0 && is_ascii_letter(static_cast<unsigned char>(text[start - 1]));
        const bool latin_after = i < text.size() && is_ascii_letter(static_cast<unsigned char>(text[i]));
        if (latin_before || latin_after)
            c.cp1252 += 2;
        else
            c.cp1251 += i - start >= 2 ? 2 : 1;
    }
    return c;
}

// Detector confidences closer than this are no evidence either way.
constexpr int detector_margin = 10;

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

TextCoding code_page_of(std::string_view text, int fallback_charset)
{
    const Confidence detected = detector_confidence(words_with_upper_half(text));
    if (detected.cp1251 >= detected.cp1252 + detector_margin) return TextCoding::cp1251;
    if (detected.cp1252 >= detected.cp1251 + detector_margin) return TextCoding::cp1252;
    const Confidence shape = word_shape(text);
    if (shape.cp1251 > shape.cp1252) return TextCoding::cp1251;
    if (shape.cp1252 > shape.cp1251) return TextCoding::cp1252;
    return fallback_charset == charset_cyrillic ? TextCoding::cp1251 : TextCoding::cp1252;
}

int charset_of(TextCoding coding) { return coding == TextCoding::cp1251 ? charset_cyrillic : charset_western; }

// The length of the valid UTF-8 sequence at text[i], or 0.
std::size_t utf8_sequence_at(std::string_view text, std::size_t i)
{
    const auto b = static_cast<unsigned char>(text[i]);
    const std::size_t length = b < 0x80 ? 1 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : 2;
    if (i + length > text.size()) return 0;
    return is_utf8(text.substr(i, length)) ? length : 0;
}

}   // namespace

TextCoding detect_text_coding(std::string_view bytes, int fallback_charset)
{
    if (bytes.starts_with(utf8_mark)) bytes.remove_prefix(utf8_mark.size());
    if (is_ascii(bytes)) return TextCoding::ascii;
    if (is_utf8(bytes)) return TextCoding::utf8;
    return code_page_of(bytes, fallback_charset);
}

std::string decoded_file_text(std::string_view bytes, int fallback_charset)
{
    const TextCoding coding = detect_text_coding(bytes, fallback_charset);
    if (bytes.starts_with(utf8_mark)) bytes.remove_prefix(utf8_mark.size());
    if (coding == TextCoding::ascii || coding == TextCoding::utf8) return std::string(bytes);
    return file_text(bytes, charset_of(coding));
}

std::string valid_utf8_text(std::string_view text, int fallback_charset)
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
    const int charset = charset_of(code_page_of(stray, fallback_charset));
    std::string out;
    out.reserve(text.size() * 2);
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = utf8_sequence_at(text, i);
        if (n > 0) {
            out.append(text.substr(i, n));
            i += n;
        } else {
            out += file_text(text.substr(i, 1), charset);
            ++i;
        }
    }
    return out;
}
