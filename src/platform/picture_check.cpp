/*
 * Checks a picture file's bytes before any decoder reads them. For a BMP it compares the header's
 * sizes with the program's limits and the pixel rows with the file's length. For a PNG, JPEG or
 * GIF it asks whether the file reaches its format's end. The small readers at the top fetch
 * little-endian and big-endian 32-bit numbers and single bytes; each format's walk returns a
 * sentence naming the fault, or an empty string. picture_fault runs the BMP check first, then the
 * end check, which picks its walk by the file's first bytes.
 */
#include "picture_check.h"

#include <cstdint>

namespace {

// Fields of a BMP header are little-endian; the caller makes sure the four bytes lie within b.
std::uint32_t le32(std::string_view b, std::size_t at)
{
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
        static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
        static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
        static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

// PNG chunk lengths are big-endian.
std::uint32_t be32(std::string_view b, std::size_t at)
{
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) << 24 |
        static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 16 |
        static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 8 |
        static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3]));
}

unsigned byte_at(std::string_view b, std::size_t at) { return static_cast<unsigned char>(b[at]); }

std::string png_fault(std::string_view b)
{
    // Each chunk is a 4-byte length, a 4-byte type, the data and a 4-byte CRC, so a chunk of
    // length 13 at 8 ends at 8 + 12 + 13 = 33. The caller has matched the 8-byte signature, so
    // `at` never passes the size here.
    std::size_t at = 8;   // the signature
    while (true) {
        if (b.size() - at < 12) return "it is cut short: it ends before its end chunk (IEND)";
        // The sum is kept in 64 bits, so a length near 2^32 cannot wrap past the size test.
        const std::uint64_t length = be32(b, at);
        const std::string_view type = b.substr(at + 4, 4);
        const std::uint64_t next = at + 12 + length;
        if (next > b.size())
            return "it is cut short: its chunk " + std::string(type) + " needs " + std::to_string(next) +
                " bytes, the file holds " + std::to_string(b.size());
        if (type == "IEND") return {};
        at = static_cast<std::size_t>(next);
    }
}

std::string jpeg_fault(std::string_view b)
{
    const std::string cut = "it is cut short: it ends before its end marker (EOI)";
    std::size_t at = 2;   // the start marker
    while (true) {
        if (at >= b.size()) return cut;
        if (byte_at(b, at) != 0xFF) {
            // Entropy-coded data after a scan header: a 0xFF in it is
            // followed by 0x00 or a restart marker, anything else is the next
            // segment's marker.
            ++at;
            continue;
        }
        while (at < b.size() && byte_at(b, at) == 0xFF) ++at;
        if (at >= b.size()) return cut;
        const unsigned marker = byte_at(b, at++);
        if (marker == 0xD9) return {};
        // A stuffed 0x00, marker 0x01 and the restart markers D0 to D7 carry no length field.
        if (marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;
        if (b.size() - at < 2) return cut;
        // The length counts its own two bytes, so a segment whose length bytes stand at 4 with
        // length 16 ends at 20; a length below 2 cannot be.
        const std::size_t length = byte_at(b, at) << 8 | byte_at(b, at + 1);
        if (length < 2 || length > b.size() - at)
            return "it is cut short: a segment needs " + std::to_string(at + length) + " bytes, the file holds " +
                std::to_string(b.size());
        at += length;
    }
}

std::string gif_fault(std::string_view b)
{
    // A GIF ends with its trailer byte; blocks of zeros written after it to
    // pad the file are allowed.
    std::size_t end = b.size();
    while (end > 6 && b[end - 1] == '\0') --end;
    // Trailing zero bytes are dropped, stopping at the 6-byte signature, and the last byte left
    // must be the trailer ';'.
    if (end > 6 && b[end - 1] == ';') return {};
    return "it is cut short: it ends before its trailer";
}

}   // namespace

std::string picture_size_fault(std::int64_t width, std::int64_t height)
{
    // The product is only reached when both sides are at most 16384, so it stays within 2^28.
    // 16384 x 4097 gives 67,125,248, above 2^26 = 67,108,864, and so is a fault.
    if (width <= picture_max_side && height <= picture_max_side && width * height <= picture_max_pixels) return {};
    return "its header gives " + std::to_string(width) + " x " + std::to_string(height) +
        " pixels; a picture may have at most " + std::to_string(picture_max_side) + " pixels either way and " +
        std::to_string(picture_max_pixels) + " in all";
}

std::string picture_head_fault(std::string_view b)
{
    if (b.substr(0, 2) != "BM" || b.size() < 18) return {};
    const std::uint32_t info_size = le32(b, 14);
    // An info header of 12 bytes is the OS/2 one.
    if (info_size == 12 && b.size() >= 22) {
        // The old OS/2 header: sides of 16 bits.
        const unsigned w = byte_at(b, 18) | byte_at(b, 19) << 8;
        const unsigned h = byte_at(b, 20) | byte_at(b, 21) << 8;
        return picture_size_fault(w, h);
    }
    if (info_size < 40 || b.size() < 26) return {};
    // Headers of 40 bytes or more keep signed 32-bit sides at 18 and 22, which is why
    // picture_head_bytes is 26.
    const auto width = static_cast<std::int32_t>(le32(b, 18));
    const auto height = static_cast<std::int32_t>(le32(b, 22));
    // A negative height stands for rows from the top down.
    return picture_size_fault(width, height < 0 ? -static_cast<std::int64_t>(height) : height);
}

std::string bmp_fault(std::string_view b)
{
    constexpr std::size_t file_header = 14;
    if (b.substr(0, 2) != "BM") return {};
    if (b.size() < file_header + 4) return "it ends inside its header";
    const std::uint32_t info_size = le32(b, 14);
    // Only the size is checked for the OS/2 header.
    if (info_size == 12 && b.size() >= file_header + 12) return picture_head_fault(b);   // Qt checks the rest
    if (info_size < 40) return {};
    if (b.size() < file_header + 40) return "it ends inside its header";
    if (std::string fault = picture_head_fault(b); !fault.empty()) return fault;
    const std::uint32_t offset = le32(b, 10);
    const auto width = static_cast<std::int32_t>(le32(b, 18));
    const auto height = static_cast<std::int32_t>(le32(b, 22));
    const unsigned bits =
        static_cast<unsigned char>(b[28]) | static_cast<unsigned>(static_cast<unsigned char>(b[29])) << 8;
    const std::uint32_t compression = le32(b, 30);
    // Compression 0 (plain rows) and 3 (bit-field masks) both store rows of fixed size.
    if (compression != 0 && compression != 3) return {};   // run-length rows have no fixed size
    if (width <= 0 || bits == 0 || bits > 32) return {};
    // Each row is padded to a whole number of 4-byte words: 3 pixels of 24 bits take 72 bits, and
    // (72 + 31) / 32 * 4 gives 12 bytes.
    const std::uint64_t row = (static_cast<std::uint64_t>(width) * bits + 31) / 32 * 4;
    const std::uint64_t rows = static_cast<std::uint64_t>(height < 0 ? -static_cast<std::int64_t>(height) : height);
    // The pixel rows begin at the offset stored at byte 10.
    const std::uint64_t needed = static_cast<std::uint64_t>(offset) + row * rows;
    if (needed <= b.size()) return {};
    return "it is cut short: its " + std::to_string(width) + " by " + std::to_string(rows) + " pixels need " +
        std::to_string(needed) + " bytes, the file holds " + std::to_string(b.size());
}

std::string picture_end_fault(std::string_view b)
{
    if (b.substr(0, 8) == std::string_view("\x89PNG\r\n\x1a\n", 8)) return png_fault(b);
    if (b.size() >= 3 && byte_at(b, 0) == 0xFF && byte_at(b, 1) == 0xD8 && byte_at(b, 2) == 0xFF) return jpeg_fault(b);
    if (b.substr(0, 6) == "GIF87a" || b.substr(0, 6) == "GIF89a") return gif_fault(b);
    return {};
}

std::string picture_fault(std::string_view b)
{
    // bmp_fault is empty for any file not starting "BM", so the end check then decides.
    if (std::string fault = bmp_fault(b); !fault.empty()) return fault;
    return picture_end_fault(b);
}
