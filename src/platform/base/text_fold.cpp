// Case folding needs the Unicode tables, which ICU carries.
#include "text_code.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

std::string folded(std::string_view utf8)
{
    // Simple (one code point for one) folding, so a name keeps its length in
    // characters; bytes that are not UTF-8 stay as they are.
    std::string out;
    out.reserve(utf8.size());
    const auto* s = reinterpret_cast<const uint8_t*>(utf8.data());
    const auto length = static_cast<int32_t>(utf8.size());
    for (int32_t i = 0; i < length;) {
        const int32_t start = i;
        UChar32 c = 0;
        U8_NEXT(s, i, length, c);
        if (c < 0) {
            out.append(utf8.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(i - start)));
            continue;
        }
        append_utf8(static_cast<char32_t>(u_foldCase(c, U_FOLD_CASE_DEFAULT)), out);
    }
    return out;
}

bool same_file_name(std::string_view wanted, std::string_view on_disk)
{
    if (wanted == on_disk) return true;
    const std::string disk = folded(file_text(on_disk, charset_cyrillic));
    if (folded(file_text(wanted, charset_cyrillic)) == disk) return true;
    return !is_utf8(wanted) && folded(file_text(wanted, charset_western)) == disk;
}
