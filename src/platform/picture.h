// Pictures: the scheme pictures and the About pictures from the program's
// resources, and bitmaps from files (the digitizer's picture, the atlas
// micrographs). A picture that cannot be found or read comes back invalid
// (Picture::valid() is false); the caller reports it.
#pragma once

#include "canvas.h"

#include <cstddef>
#include <string>
#include <string_view>

// By resource name ("PprBmp_1", "ATLAS_E"), matched without regard to case:
// resources/pictures/<Name>.svg or .png (also .bmp), first from the program's
// embedded resources (":/velmarin/pictures/..."), then from the source tree's
// resources folder.
Picture load_picture_resource(std::string_view name);

// From a file on disk: BMP, PNG, or any image format Qt reads, SVG too, and
// PCX through our own reader (pcx_picture.h), by the name's extension .pcx or
// by the file's first bytes. The second form gives in `why` the reason a file
// gives no picture, naming the file.
//
// The file is read once through the one opening of files (file_read.h): a
// pipe, device, folder or link loop is refused without waiting on it, and a
// file larger than picture_max_file_size is refused before it is read. A BMP
// that does not hold all the pixel rows its header announces is refused, not
// shown with a black remainder. Every picture within the program's limits
// (picture_check.h: up to 64 Mpixels, a 600-dpi A4 scan among them) is read,
// in any format; one beyond them is refused in the limits' words, from its
// header where the format gives its size first, and one that memory cannot
// hold is told so.
inline constexpr std::size_t picture_max_file_size = std::size_t{256} << 20;
Picture load_picture_file(const std::string& path);
Picture load_picture_file(const std::string& path, std::string& why);

// The part `source` of a picture (in its own pixels; clipped to it) as a
// picture of its own, for a canvas to draw that part alone: nothing of the
// rest then reaches past it, not even an edge on a page. A drawing is
// rendered at its own size first. Invalid when nothing of `source` lies in
// the picture, or when memory cannot hold the part: the second form then
// says so in `why` ("File ...: there is not enough memory to hold its 200 x
// 200 pixels", in the current language), for the window to tell.
Picture picture_part(const Picture& picture, const Rect& source);
Picture picture_part(const Picture& picture, const Rect& source, std::string& why);
