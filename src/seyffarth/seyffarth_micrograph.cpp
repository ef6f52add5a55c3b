// The micrograph of the chosen steel at the point's cooling time: the one
// tile of the steel's micrograph picture that belongs to t8/5, with the
// steel's lines, the composition table and the phase shares. Its colours do
// not follow the colour mode.
#include "seyffarth_frame.h"

#include "atlas_reports.h"
#include "kept_tile.h"
#include "msgbox.h"
#include "numfmt.h"
#include "picture.h"
#include "scheme_views.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr Rgb black{0, 0, 0};
constexpr Rgb white{255, 255, 255};

// The micrograph as the command computed it: the result, the steel, and the
// tile of the micrograph line's picture, cut on the command where the line
// gives the tile's place in it.
struct MicrographKept {
    SeyffarthMicrograph r;
    SteelChoice steel;
    bool line_gives_tile = false;
    SeyffarthTileGeometry source;   // the tile's place in the picture
    std::string path;   // the picture's file
    KeptTile tile;
};

// How far into the picture the tile reaches.
Size tile_reach(const SeyffarthTileGeometry& g) { return Size{g.source_x + g.source_w, g.source_y + g.source_h}; }

MicrographKept micrograph_kept(const PointRecord& record, const SteelChoice& steel)
{
    MicrographKept k;
    k.r = seyffarth_micrograph_at(record, steel.file_name);
    k.steel = steel;
    if (!k.r.point.reached() || !k.r.steel.descriptor_read.ok) return k;
    k.line_gives_tile = seyffarth_micrograph_source(k.r.line, k.r.fields, k.r.tile, k.source);
    if (!k.line_gives_tile) return k;
    k.path = seyffarth_atlas_file(steel.file_name, k.r.line.file);
    // The tile in the picture's own pixels: the descriptor's size is the
    // picture's as the tiles are laid out on it.
    k.tile = keep_tile(k.path, tile_reach(k.source), [&](Size picture) {
        const SeyffarthTileGeometry& g = k.source;
        const double kx = static_cast<double>(picture.cx) / k.r.line.width;
        const double ky = static_cast<double>(picture.cy) / k.r.line.height;
        const auto px = [](double v) { return static_cast<int>(std::lround(v)); };
        return Rect{px(g.source_x * kx), px(g.source_y * ky), px((g.source_x + g.source_w) * kx),
                    px((g.source_y + g.source_h) * ky)};
    });
    return k;
}

void report_micrograph(Window* window, const MicrographKept& k)
{
    const SeyffarthMicrograph& r = k.r;
    if (!seyffarth_point_usable(window, r.point) || !seyffarth_descriptor_usable(r.steel)) return;
    seyffarth_table_usable(window, r.steel, false);
    if (!k.line_gives_tile) {
        message_box(
            window,
            seyffarth_micrograph_line_fault(k.steel.file_name, r.steel.descriptor.micrograph_line, r.line, r.fields),
            message_caption());
    } else if (!k.tile.read) {
        AtlasReadResult failed;
        failed.ok = false;
        failed.missing = atlas_file_absent(k.path);
        failed.message = failed.missing ? " File not present " + k.path : k.tile.why;
        report_atlas_failure(window, failed);
    } else if (!tile_within(k.tile, tile_reach(k.source))) {
        const SeyffarthTileGeometry& g = k.source;
        message_box(window,
                    cformat("The micrograph %s is %d x %d pixels; the tile of this cooling time reaches to "
                            "(%d, %d) of the %u x %u the steel's descriptor gives",
                            k.path.c_str(), k.tile.size.cx, k.tile.size.cy, g.source_x + g.source_w,
                            g.source_y + g.source_h, r.line.width, r.line.height),
                    message_caption());
    } else if (!k.tile.no_room.empty()) {
        message_box(window, k.tile.no_room, message_caption());
    }
}

}   // namespace

std::string seyffarth_micrograph_line_fault(const std::string& descriptor_path, std::string_view line_text,
                                            const MicrographLine& line, int fields_read)
{
    if (fields_read < 9 || line.file.empty())
        return "File " + descriptor_path + ": its micrograph line \"" + std::string(line_text) +
            "\" does not give the picture's name, its width and height in pixels and six cooling times";
    return cformat("File %s: its micrograph line gives a picture of %u x %u pixels, too small for its six tiles "
                   "(three across, two down)",
                   descriptor_path.c_str(), line.width, line.height);
}

namespace {

void draw_micrograph(const MicrographKept& k, Window* window, Canvas& dc)
{
    const SeyffarthMicrograph& r = k.r;
    const SteelChoice& steel = k.steel;
    if (!r.point.reached() || !r.steel.descriptor_read.ok) return;
    const SteelDescriptor& descriptor = r.steel.descriptor;
    const SeyffarthPoint& point = r.point;
    const MicrographLine& micrograph = r.line;
    const bool have_table = seyffarth_table_present(r.steel);

    const SeyffarthPage page = seyffarth_page_setup(window, dc, 28);
    const Rect c = page.client;
    const int h = page.h;
    // A cooling time beyond the structure table's rows takes the end row's
    // shares, and a line above the model line says so; the picture gives up
    // its row, so the rows under it keep their places.
    const std::string end_line = have_table ? seyffarth_table_end_line(r.phases, point.t, r.reach) : std::string();
    const int end_row = seyffarth_end_line_room(dc, page, end_line);
    const Rect plot{c.left + c.width() / 5, c.top + 7 * h, c.right - c.width() / 8, c.bottom - 11 * h - end_row};

    // The tile goes first, and only the tile: the part of the picture that
    // holds it is drawn on the tile's place, so nothing of the rest of the
    // picture, not even its edge, reaches the texts around it.
    SeyffarthTileGeometry g;
    if (k.tile.part.valid() && seyffarth_micrograph_geometry(micrograph, r.fields, r.tile, plot.bottom - plot.top, g)) {
        const int x = plot.left + ((plot.right - plot.left) - g.dest_w) / 2;
        const int y = plot.top;
        dc.draw_picture(k.tile.part, Rect{x, y, x + g.dest_w, y + g.dest_h});
        // In a window too small for it the tile may reach over the
        // window's frame: the frame again.
        dc.save();
        dc.select_pen(Pen{PenStyle::solid, 1, black});
        dc.select_brush(Brush{BrushStyle::null, white});
        dc.rectangle(c.left, c.top, c.right, c.bottom);
        dc.restore();
    }

    seyffarth_draw_composition(dc, page, descriptor);

    seyffarth_font(dc, static_cast<int>(1.2 * page.H));
    dc.set_text_color({255, 0, 95});
    dc.text_out(c.left + 2 * h, static_cast<int>(c.top + 0.3 * h), pick(seyffarth_structure_title));

    seyffarth_font(dc, page.H);
    dc.set_text_color(black);
    dc.text_out(c.left + 2 * h, static_cast<int>(c.top + 1.5 * h),
                seyffarth_class_line(seyffarth_class_name(steel.filter_index)));
    dc.text_out(c.left + 2 * h, static_cast<int>(c.top + 2.7 * h), seyffarth_grade_line(descriptor.grade_line));

    char line1[heat_text_size] = {}, line2[heat_text_size] = {}, title[heat_text_size] = {};
    if (installed_view().summary != nullptr) installed_view().summary(line1, line2, title);
    seyffarth_draw_end_line(dc, page, end_line, static_cast<int>(c.bottom - 8.2 * h) - end_row);
    const std::string model = seyffarth_model_line(title);
    const LineInside at = line_inside(dc, model, plot.left, page.H * 4 / 3, c.left + 2, c.right - 2,
                                      [](Canvas& d, int height) { seyffarth_font(d, height); });
    dc.set_text_color(black);
    dc.text_out(at.x, static_cast<int>(c.bottom - 8.2 * h), model);

    seyffarth_font(dc, page.H);
    dc.set_text_color({120, 0, 95});
    seyffarth_draw_result_line(
        dc, page, plot.left, static_cast<int>(c.bottom - 7.0 * h),
        cformat(pick(seyffarth_result_format), point.cooling.T_from, point.cooling.T_to, point.y, point.z, point.t));
    // Without the structure table there are no shares to show.
    if (have_table) {
        const struct {
            const char* format;
            double value;
            Rgb colour;
        } fragments[] = {
            {pick(seyffarth_martensite_fragment), r.shares.martensite, {0, 127, 0}},
            {pick(seyffarth_ferrite_fragment), r.shares.ferrite, {255, 0, 255}},
            {pick(seyffarth_bainite_fragment), r.shares.bainite, {127, 127, 127}},
            {pick(seyffarth_pearlite_fragment), r.shares.pearlite, {127, 127, 127}},
        };
        // The shares as one line that ends inside the page: moved left, and
        // in a smaller font where the page is too narrow for it.
        std::string whole;
        for (const auto& f : fragments) whole += cformat(f.format, f.value);
        const LineInside at = line_inside(dc, whole, plot.left, page.H, c.left + 2, c.right - 2,
                                          [](Canvas& d, int height) { seyffarth_font(d, height); });
        int x = at.x;
        for (const auto& f : fragments) {
            const std::string text = cformat(f.format, f.value);
            dc.set_text_color(f.colour);
            dc.text_out(x, c.bottom - 6 * h, text);
            x += dc.text_extent(text).cx;
        }
    }

    seyffarth_font(dc, page.H);
    if (installed_view().draw_panel != nullptr) {
        installed_view().draw_panel(dc, c, 1, 1, 1, 1);
    } else {
        dc.set_text_color({127, 127, 127});
        dc.text_out(c.left + h, c.bottom - 6 * h, line1);
        dc.text_out(c.left + h, c.bottom - 5 * h, line2);
    }
}

}   // namespace

KeptWindow seyffarth_micrograph_window(const PointRecord* record, int, Window* window, Canvas& dc, int,
                                       SteelChoice steel, int)
{
    if (record == nullptr) return {};
    return show_and_keep(micrograph_kept(*record, steel), window, dc, draw_micrograph, report_micrograph);
}
