/*
 * Converts between UTF-8 and two single-byte code pages: 1251 for charset_cyrillic and 1252 for
 * any other charset. file_text keeps valid UTF-8 and otherwise re-encodes each byte through
 * code_page_letter and append_utf8. to_code_page goes back by searching the same mapping.
 */
#include "text_code.h"

#include <array>
#include <cstdint>

namespace {

// Bytes 0x80..0xFF of code page 1251 (Cyrillic).
constexpr std::array<std::uint16_t, 128> cp1251 = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A,
    0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0xFFFD, 0x2122,
    0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6,
    0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456,
    0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, 0x0410,
    0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, 0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D,
    0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429, 0x042A,
    0x042B, 0x042C, 0x042D, 0x042E, 0x042F, 0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F, 0x0440, 0x0441, 0x0442, 0x0443, 0x0444,
    0x0445, 0x0446, 0x0447, 0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

// Bytes 0x80..0x9F of code page 1252; from 0xA0 on it is Latin-1.
constexpr std::array<std::uint16_t, 32> cp1252 = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178,
};

// Bytes below 0x80 are the same in every charset. Without charset_cyrillic, bytes from 0xA0 on map
// to themselves; for example, 0xE9 becomes U+00E9.
char32_t code_page_letter(unsigned char b, int charset)
{
    if (b < 0x80) return b;
    if (charset == charset_cyrillic) return cp1251[b - 0x80u];
    if (b < 0xA0) return cp1252[b - 0x80u];
    return b;
}

}   // namespace

bool is_utf8(std::string_view s)
{
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b0 = static_cast<unsigned char>(s[i]);
        std::size_t len = 0;
        char32_t cp = 0;
        if (b0 < 0x80) {
            ++i;
            continue;
        }
        // Lead bytes 0xC0 and 0xC1 are refused because they could only start overlong forms. Bytes
        // above 0xF4 are refused because they would lead past 0x10FFFF.
        if (b0 >= 0xC2 && b0 <= 0xDF) {
            len = 2;
            cp = b0 & 0x1Fu;
        } else if (b0 >= 0xE0 && b0 <= 0xEF) {
            len = 3;
            cp = b0 & 0x0Fu;
        } else if (b0 >= 0xF0 && b0 <= 0xF4) {
            len = 4;
            cp = b0 & 0x07u;
        } else
            return false;
        // A sequence cut off by the end of the text makes the whole text not UTF-8.
        if (i + len > s.size()) return false;
        for (std::size_t k = 1; k < len; ++k) {
            const auto b = static_cast<unsigned char>(s[i + k]);
            if ((b & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (b & 0x3Fu);
        }
        // Three-byte forms must be at least 0x800 and must not be surrogates; four-byte forms must
        // lie between 0x10000 and 0x10FFFF.
        if (len == 3 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) return false;
        if (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) return false;
        i += len;
    }
    return true;
}

void append_utf8(char32_t cp, std::string& out)
{
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// A code-page text whose bytes happen to form valid UTF-8 is therefore kept unchanged. Otherwise
// every byte is converted; letters longer than two bytes simply grow the string past the
// reservation.
std::string file_text(std::string_view text, int charset)
{
    if (is_utf8(text)) return std::string(text);
    std::string out;
    out.reserve(text.size() * 2);
    for (const char c : text) append_utf8(code_page_letter(static_cast<unsigned char>(c), charset), out);
    return out;
}

std::string to_code_page(std::string_view utf8, int charset)
{
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        if (static_cast<unsigned char>(utf8[i]) < 0x80) {
            out.push_back(utf8[i++]);
            continue;
        }
        bool found = false;
        // The first byte whose letter matches at this position is taken, so a letter that appears
        // twice maps to the lower byte. Bytes whose letter is 0xFFFD are never matched.
        for (int b = 0x80; b <= 0xFF && !found; ++b) {
            std::string letter;
            append_utf8(code_page_letter(static_cast<unsigned char>(b), charset), letter);
            if (letter != "\xEF\xBF\xBD" && utf8.compare(i, letter.size(), letter) == 0) {
                out.push_back(static_cast<char>(b));
                i += letter.size();
                found = true;
            }
        }
        // A character outside the code page is copied as its raw UTF-8 bytes, one byte per pass.
        if (!found) out.push_back(utf8[i++]);
    }
    return out;
}
