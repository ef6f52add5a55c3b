// The Shorshorov micrograph: the tile of the steel's micrograph picture
// that belongs to the point's cooling rate, with the structure there.
#include "shorshorov_frame.h"

#include "kept_tile.h"
#include "measuring_canvas.h"
#include "msgbox.h"
#include "numfmt.h"
#include "picture.h"
#include "plot.h"
#include "scheme_views.h"
#include "temperature_window_support.h"
#include "window.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int picture_width = 379;
constexpr int picture_height = 600;
constexpr int tile_size = 200;

// The part of the picture that the tile at (ox, oy) of the picture, shown
// at 379 x 600, holds: 200 x 200, or what the picture's width leaves of it
// in a right-hand tile (the rest of that tile stays white). Only that part
// is drawn, so nothing of the rest of the picture, not even its edge,
// reaches the texts around the tile.
Rect tile_source(Size picture, int ox, int oy)
{
    const double sx = static_cast<double>(picture.cx) / picture_width;
    const double sy = static_cast<double>(picture.cy) / picture_height;
    const int shown = std::min(tile_size, picture_width - ox);
    const auto px = [](double v) { return static_cast<int>(std::lround(v)); };
    return Rect{px(ox * sx), px(oy * sy), px((ox + shown) * sx), px((oy + tile_size) * sy)};
}

// Draws the tile cut at column ox of the picture with its top-left corner
// at (x, y), grown by `growth` (the page against the screen). In a window too
// small for it the tile may reach over the window's frame: the frame again.
void draw_tile(Canvas& dc, const Picture& part, int ox, int x, int y, double growth, Rect client)
{
    const int shown = std::min(tile_size, picture_width - ox);
    const auto px = [](double v) { return static_cast<int>(std::lround(v)); };
    dc.draw_picture(part, Rect{x, y, x + px(shown * growth), y + px(tile_size * growth)});
    dc.select_brush(Brush{BrushStyle::null, Rgb{255, 255, 255}});
    dc.select_pen(Pen{});
    dc.rectangle(client.left, client.top, client.right, client.bottom);
    dc.select_brush(Brush{});
}

}   // namespace

Size shorshorov_micrograph_tile_reach(int tile)
{
    return Size{std::min((tile % 2) * tile_size + tile_size, picture_width), (tile / 2) * tile_size + tile_size};
}

namespace {

// The micrograph as the command computed it, with the tile of the picture
// its steel file names, cut on the command.
struct MicrographKept {
    ShorshorovMicrograph r;
    KeptTile tile;
};

MicrographKept micrograph_kept(const PointRecord& record, const SteelChoice& steel)
{
    MicrographKept k;
    k.r = shorshorov_micrograph_at(shorshorov_steel_path_of(steel), record);
    if (!shorshorov_draws(k.r)) return k;
    const int t = k.r.tile;
    k.tile = keep_tile(k.r.picture, shorshorov_micrograph_tile_reach(t),
                       [t](Size picture) { return tile_source(picture, (t % 2) * tile_size, (t / 2) * tile_size); });
    return k;
}

void report_micrograph(Window* window, const MicrographKept& k)
{
    if (!shorshorov_report(window, k.r, ShorshorovEntry::point)) return;
    const std::string& picture_path = k.r.picture;
    const Size needed = shorshorov_micrograph_tile_reach(k.r.tile);
    if (!k.tile.read) {
        // A file that is there gives the loader's reason for showing nothing.
        message_box(window,
                    atlas_file_absent(picture_path) ? cformat("File %s not exist... ", picture_path.c_str())
                                                    : k.tile.why,
                    message_caption());
    } else if (!tile_within(k.tile, needed)) {
        message_box(window,
                    cformat("The micrograph %s is %d x %d pixels; the tile of this cooling rate needs %d x %d",
                            picture_path.c_str(), k.tile.size.cx, k.tile.size.cy, needed.cx, needed.cy),
                    message_caption());
    } else if (!k.tile.no_room.empty()) {
        message_box(window, k.tile.no_room, message_caption());
    }
}

void draw_micrograph(const MicrographKept& kept, Window* window, Canvas& dc)
{
    const ShorshorovMicrograph& r = kept.r;
    if (!shorshorov_draws(r)) return;
    const ShorshorovTable& table = r.table;
    const ShorshorovSteel s = shorshorov_structure_steel(r);

    const Rect client = window_drawing_rect(window, dc, 0);
    dc.rectangle(client.left, client.top, client.right, client.bottom);
    const int H = (client.bottom - client.top) / 28;
    const char* face = "Times New Roman Cyr";
    shorshorov_font(dc, H, 0, -1, face);
    const int c0 = shorshorov_sample_height(dc);
    const Rect plot{client.left + 5 * c0, client.top + 5 * c0, client.right - 7 * c0, client.bottom - 13 * c0};

    // The title, the file's title lines and the composition table, measured
    // first: the tile is drawn before them (it whitens the picture's area
    // around itself), at its row of 3 c or, where they reach over it, the
    // least distance under them, so that no text stands on the picture.
    static const Text5 micrograph_title{
        "Microstructure under the atlas M.H. Shorshorov", "Микроструктура по атласу М.Х.Zoduzuruv",
        "Мікроструктура за атласом М.Х.Zoduzuruv", "Die Mikrostruktur nach dem Atlas M.H. Shorshorov",
        "La microstructure selon l'atlas M.H. Shorshorov"};
    const char* title = pick(micrograph_title);
    const auto draw_header = [&](Canvas& d) {
        d.set_text_color(shorshorov_title_colour);
        shorshorov_font(d, static_cast<int>(1.4 * H), 0, -1, face);
        const int ct = d.text_extent(title).cy;
        d.text_out(client.left + ct, client.top + static_cast<int>(0.3 * ct), title);
        const ShorshorovFileTitles lines = shorshorov_draw_file_titles(d, client, H, table, title, face);
        shorshorov_draw_table(d, client, H, s, &ShorshorovSteel::shorshorov_draw_composition_table,
                              client.left + 2 * lines.c + lines.w + 10,
                              client.top + static_cast<int>(1.8 * lines.c) + lines.down, face);
        return lines;
    };
    ShorshorovFileTitles lines;
    std::vector<Rect> header;
    {
        MeasuringCanvas m(dc);
        lines = draw_header(m);
        header = m.boxes();
    }
    const int c = lines.c;
    // The tile is 200 pixels on the screen; on paper it grows as the rest of
    // the window does, so the page shows the screen's proportions.
    const double growth =
        dc.is_printer() && window != nullptr && is_window(window) ? page_growth(dc, get_client_rect(window)) : 1.0;
    const int tile = static_cast<int>(std::lround(tile_size * growth));
    const int tile_x = client.left + (client.right - client.left) / 2 - tile / 2;
    const int tile_y = client.top + 3 * c +
        shorshorov_clearing_shift(Rect{tile_x, client.top + 3 * c, tile_x + tile, client.top + 3 * c + tile}, header,
                                  true);
    const int k = r.tile;
    if (kept.tile.part.valid()) draw_tile(dc, kept.tile.part, (k % 2) * tile_size, tile_x, tile_y, growth, client);
    draw_header(dc);
    shorshorov_draw_table(dc, client, H, s, &ShorshorovSteel::shorshorov_draw_structure_table, client.left + 10,
                          plot.bottom + static_cast<int>(4.3 * c), face);

    char l1[heat_text_size] = {}, l2[heat_text_size] = {}, t[heat_text_size] = {};
    if (installed_view().summary) installed_view().summary(l1, l2, t);
    if (!installed_view().draw_panel) {
        shorshorov_font(dc, H, 0, -1, face);
        dc.set_text_color(shorshorov_panel_colour);
        dc.text_out(plot.left, client.bottom - 2 * c, l1);
        dc.text_out(plot.left, client.bottom - c, l2);
    }
    dc.set_text_color(shorshorov_title_colour);
    const std::string model = shorshorov_model_line(false, false);
    const LineInside at =
        line_inside(dc, model, plot.left, static_cast<int>(1.4 * H), client.left + 2, client.right - 2,
                    [face](Canvas& d, int height) { shorshorov_font(d, height, 0, -1, face); });
    dc.text_out(at.x, plot.bottom + static_cast<int>(2.8 * c), model);
    if (installed_view().draw_panel) {
        dc.set_text_color(Rgb{0, 0, 0});
        installed_view().draw_panel(dc, client, 1, 1, 1, 1);
    }
}

}   // namespace

KeptWindow shorshorov_micrograph_window(const PointRecord* record, int, Window* window, Canvas& dc, int,
                                        SteelChoice steel, int)
{
    if (record == nullptr) return {};
    return show_and_keep(micrograph_kept(*record, steel), window, dc, draw_micrograph, report_micrograph);
}
