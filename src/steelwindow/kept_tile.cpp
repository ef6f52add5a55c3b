/*
 * Reads a picture file, records whether it could be read and its size, and cuts the tile only when
 * the picture reaches the tile's corner.
 */
#include "kept_tile.h"

#include "picture.h"

bool tile_within(const KeptTile& tile, Size reach)
{
    return tile.read && tile.size.cx >= reach.cx && tile.size.cy >= reach.cy;
}

KeptTile keep_tile(const std::string& path, Size reach, const std::function<Rect(Size)>& source)
{
    KeptTile k;
    const Picture picture = load_picture_file(path, k.why);
    k.read = picture.valid();
    k.size = Size{picture.width, picture.height};
    if (tile_within(k, reach)) k.part = picture_part(picture, source(k.size), k.no_room);
    return k;
}
