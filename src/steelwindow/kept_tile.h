// The tile of an atlas micrograph as a window keeps it: the picture is read
// and the tile cut from it at the window's command, and only the tile is
// kept, so that a repaint reads no file and a large scan is not held for as
// long as the window shows.
#pragma once

#include "canvas.h"

#include <functional>
#include <string>

struct KeptTile {
    bool read = false;   // whether the picture could be read
    std::string why;   // why it could not
    Size size;   // the picture's, as read
    Picture part;   // the tile; not valid where none was cut
    std::string no_room;   // where memory could not hold the tile
};

// Reads the picture at `path` and, where it reaches the tile's corner
// `reach` (stretched up, a smaller picture would show some other part of
// itself as the tile), cuts the tile `source(picture size)` from it.
KeptTile keep_tile(const std::string& path, Size reach, const std::function<Rect(Size)>& source);

// Whether the picture was read and reaches `reach`.
bool tile_within(const KeptTile& tile, Size reach);
