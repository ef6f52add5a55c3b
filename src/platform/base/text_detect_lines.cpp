#include "text_code.h"
#include "text_detect_internal.h"

#include <algorithm>

using namespace text_detail;

namespace text_detail {

namespace {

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

}   // namespace

std::size_t utf8_sequence_at(std::string_view text, std::size_t i)
{
    const auto b = static_cast<unsigned char>(text[i]);
    const std::size_t length = b < 0x80 ? 1 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : 2;
    if (i + length > text.size()) return 0;
    return is_utf8(text.substr(i, length)) ? length : 0;
}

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

}   // namespace text_detail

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
        code_page_of(stray, TextCoding::ascii, {TextCoding::cp1251, TextCoding::cp1252}, false).coding ==
            TextCoding::cp1252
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
