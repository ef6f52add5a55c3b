#include "text_detect.h"

#include "text_code.h"
#include "text_detect_internal.h"

#include <algorithm>

using namespace text_detail;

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

}   // namespace

bool is_utf16_text(std::string_view bytes)
{
    if (bytes.starts_with(utf8_mark)) bytes.remove_prefix(utf8_mark.size());
    return bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF") || looks_utf16(bytes);
}

TextReading read_file_text(std::string_view bytes, TextCoding steel)
{
    TextReading r;
    if (is_utf16_text(bytes)) {
        r.coding = TextCoding::utf16;
        return r;
    }
    if (bytes.starts_with(utf8_mark)) bytes.remove_prefix(utf8_mark.size());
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
    case TextCoding::iso8859_2: return "ISO 8859-2";
    case TextCoding::cp1254: return "code page 1254";
    case TextCoding::kz1048: return "code page KZ-1048";
    case TextCoding::cp437: return "code page 437 (DOS)";
    case TextCoding::cp850: return "code page 850 (DOS)";
    case TextCoding::mac_roman: return "Mac OS Roman";
    case TextCoding::mac_cyrillic: return "Mac OS Cyrillic";
    case TextCoding::iso8859_5: return "ISO 8859-5";
    case TextCoding::cp1257: return "code page 1257";
    }
    return {};
}
