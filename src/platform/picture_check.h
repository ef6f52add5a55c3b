// Checks of a picture file's bytes that come before any decoder sees them.
// Plain C++ (the fuzz targets run it without Qt).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The largest picture the program reads, whatever its format: a side of at
// most 16384 pixels and 64 Mpixels in all (256 MB as 32-bit pixels, which
// is as much as the image decoders allocate).
inline constexpr std::int64_t picture_max_side = 16384;
inline constexpr std::int64_t picture_max_pixels = std::int64_t{1} << 26;

// For a picture of width x height pixels beyond those limits, the fault
// ("its header gives 20000 x 20000 pixels; a picture may have at most ...");
// empty for one within them.
std::string picture_size_fault(std::int64_t width, std::int64_t height);

// The first bytes of a file that tell a BMP's size, and the fault of a BMP
// whose header gives more pixels than the limits above, told as bmp_fault
// tells it; empty for any other file and for a head too short to tell. A
// file is judged by it before it is read whole (a 16384 x 4097 BMP of 24-bit
// pixels holds 192 MB).
inline constexpr std::size_t picture_head_bytes = 26;
std::string picture_head_fault(std::string_view head);

// A BMP (bytes beginning "BM") larger than the limits above (its size told
// as PCX tells it), or whose pixel rows the file does not hold whole: Qt reads such a file as far as it goes and fills the rest with
// black, so it is refused before Qt sees it. Returns the fault ("it is cut
// short: ..."), or empty for a file that holds its rows, or whose size
// cannot be told from its header (compressed rows, the old OS/2 header).
std::string bmp_fault(std::string_view bytes);

// A PNG, JPEG or GIF that the file does not hold to its end: the decoders
// give back the rows they reached and leave the rest blank, with no more
// than a warning, so such a file is refused before a decoder sees it. A PNG
// must hold every chunk its lengths announce up to its end chunk (IEND), a
// JPEG every segment up to its end marker (EOI), a GIF its trailer byte.
// Returns the fault, or empty for a whole file or one of another format.
std::string picture_end_fault(std::string_view bytes);

// Every check above for one file's bytes: the first fault found, or empty.
std::string picture_fault(std::string_view bytes);
