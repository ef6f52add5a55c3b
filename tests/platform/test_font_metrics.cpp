// Font metrics against the font files themselves: the expected numbers are
// computed here from the TrueType tables, independently of the platform code.
#include "fonts.h"
#include "recording_canvas.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

// Just enough of a TrueType reader: head, OS/2, hhea, hmtx and a format-4 cmap.
struct TrueTypeFile {
    // Whole file contents; stays empty when the file cannot be opened, which leaves `tables` empty
    // too.
    std::vector<unsigned char> bytes;
    // Maps each four-byte table tag from the table directory to that table's byte offset in
    // `bytes`.
    std::map<std::string, std::uint32_t> tables;

    explicit TrueTypeFile(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
        // A file shorter than the 12-byte header yields no tables; the tests check
        // `tables.empty()` before reading anything.
        if (bytes.size() < 12) return;
        // numTables is at offset 4. Directory records are 16 bytes each from offset 12 (tag,
        // checksum, offset, length), so the offset sits at record + 8.
        const int count = u16(4);
        for (int i = 0; i < count; ++i) {
            const std::uint32_t rec = 12 + 16 * static_cast<std::uint32_t>(i);
            tables[std::string(reinterpret_cast<const char*>(&bytes[rec]), 4)] = u32(rec + 8);
        }
    }
    // Big-endian reads. `bytes.at` throws std::out_of_range when an offset runs past the file, so
    // a truncated font fails loudly.
    int u16(std::uint32_t off) const { return (bytes.at(off) << 8) | bytes.at(off + 1); }
    std::uint32_t u32(std::uint32_t off) const { return (std::uint32_t(u16(off)) << 16) | std::uint32_t(u16(off + 2)); }

    // unitsPerEm in head; usWinAscent and usWinDescent in OS/2.
    int units_per_em() const { return u16(tables.at("head") + 18); }
    int win_ascent() const { return u16(tables.at("OS/2") + 74); }
    int win_descent() const { return u16(tables.at("OS/2") + 76); }
    // hhea + 34 holds numberOfHMetrics. hmtx has that many 4-byte (advance, lsb) records, and
    // glyphs beyond them reuse the last advance. With n = 3, glyph 5 reads the record at hmtx + 8.
    int advance(int glyph) const
    {
        const int n = u16(tables.at("hhea") + 34);
        return u16(tables.at("hmtx") + 4 * std::uint32_t(glyph < n ? glyph : n - 1));
    }
    // Finds the platform 3 / encoding 1 subtable and reads it as format 4; glyph 0 means the code
    // has no glyph.
    int glyph(int code) const
    {
        const std::uint32_t cmap = tables.at("cmap");
        const int n = u16(cmap + 2);
        for (int i = 0; i < n; ++i) {
            const std::uint32_t rec = cmap + 4 + 8 * std::uint32_t(i);
            if (u16(rec) != 3 || u16(rec + 2) != 1) continue;
            const std::uint32_t sub = cmap + u32(rec + 4);
            // segCountX2 is at sub + 6. The endCode array starts at sub + 14, and a 2-byte pad
            // precedes startCode, then idDelta and idRangeOffset follow.
            const int segs = u16(sub + 6) / 2;
            const std::uint32_t ends = sub + 14, starts = ends + 2 * segs + 2, deltas = starts + 2 * segs,
                                ranges = deltas + 2 * segs;
            for (int s = 0; s < segs; ++s) {
                // Segments are sorted by end code, so the first segment ending at or after `code`
                // is the only candidate; a code below its start is unmapped.
                if (code > u16(ends + 2 * s)) continue;
                if (code < u16(starts + 2 * s)) return 0;
                const int delta = u16(deltas + 2 * s), range = u16(ranges + 2 * s);
                // The delta is added modulo 65536; for example, code 0x41 with delta 0xFFE3 gives
                // (0x41 + 0xFFE3) & 0xFFFF = 0x24.
                if (range == 0) return (code + delta) & 0xFFFF;
                // idRangeOffset is measured from its own slot in the array, so the glyphIdArray
                // entry lies `range` bytes past that slot plus two bytes per code from the segment
                // start.
                const std::uint32_t at = ranges + 2 * s + range + 2 * (code - u16(starts + 2 * s));
                const int g = u16(at);
                return g == 0 ? 0 : (g + delta) & 0xFFFF;
            }
        }
        // Reached when there is no (3,1) subtable or no segment ends at or above `code`.
        return 0;
    }
};

const char* const serif_file = "/usr/share/fonts/truetype/liberation/LiberationSerif-Regular.ttf";

// Rounds half up for non-negative values: num = 7, den = 2 gives (14 + 2) / 4 = 4.
long long round_div(long long num, long long den) { return (2 * num + den) / (2 * den); }

// Only face and height are set; every other field keeps FontRecord's defaults.
FontRecord times(int height)
{
    FontRecord f;
    f.face = "Times New Roman";
    f.height = height;
    return f;
}

}   // namespace

TEST(FontMetrics, WidthIsTheSumOfWholePixelAdvancesFromTheFontFile)
{
    const TrueTypeFile ttf(serif_file);
    ASSERT_FALSE(ttf.tables.empty()) << "Liberation Serif is needed for this test";
    // A positive height is the whole cell, winAscent + winDescent in font units, so the em is
    // scaled down from it.
    const int cell_units = ttf.win_ascent() + ttf.win_descent();
    const long long em = round_div(24LL * ttf.units_per_em(), cell_units);
    long long width = 0;
    // Each advance is rounded to whole pixels before summing, so the total can differ from
    // rounding the summed units once.
    for (char c : std::string("Temperature")) width += round_div(ttf.advance(ttf.glyph(c)) * em, ttf.units_per_em());

    const Size size = measure_text(times(24), "Temperature");
    EXPECT_EQ(size.cx, width);
    EXPECT_EQ(size.cy, 24);
    const FontCellMetrics m = font_cell_metrics(times(24));
    EXPECT_EQ(m.em, em);
    EXPECT_EQ(m.cell, 24);
    EXPECT_EQ(m.ascent, round_div(24LL * ttf.win_ascent(), cell_units));

    // The pieces add up: no kerning between "T" and "e".
    EXPECT_EQ(measure_text(times(24), "T").cx + measure_text(times(24), "emperature").cx, size.cx);
}

// A negative height gives the em directly, and ascent and descent scale by unitsPerEm rather than
// by the cell.
TEST(FontMetrics, NegativeHeightIsTheEm)
{
    const TrueTypeFile ttf(serif_file);
    ASSERT_FALSE(ttf.tables.empty());
    const FontCellMetrics m = font_cell_metrics(times(-30));
    EXPECT_EQ(m.em, 30);
    EXPECT_EQ(m.ascent, round_div(30LL * ttf.win_ascent(), ttf.units_per_em()));
    EXPECT_EQ(m.descent, round_div(30LL * ttf.win_descent(), ttf.units_per_em()));
    // The text height is the two separately rounded parts added, not the height rounded once.
    EXPECT_EQ(measure_text(times(-30), "x").cy, m.ascent + m.descent);
}

// The `true` flag measures a terminating zero, which adds the advance of glyph 0.
TEST(FontMetrics, TerminatingZeroAddsTheDefaultGlyph)
{
    const TrueTypeFile ttf(serif_file);
    ASSERT_FALSE(ttf.tables.empty());
    const FontCellMetrics m = font_cell_metrics(times(24));
    EXPECT_EQ(m.nul_advance, round_div(ttf.advance(0) * m.em, ttf.units_per_em()));
    EXPECT_GT(m.nul_advance, 0);
    EXPECT_EQ(measure_text(times(24), "  100", true).cx, measure_text(times(24), "  100").cx + m.nul_advance);
    EXPECT_EQ(measure_text(times(24), "", true).cx, m.nul_advance);
    EXPECT_EQ(measure_text(times(24), "").cx, 0);
}

// Names not in the table fall back by pitch_and_family: 18 gives the serif family, 0 the sans, as
// the empty-face cases show.
TEST(FontMetrics, FacesMapToMetricCompatibleFonts)
{
    struct Case {
        const char* face;
        int pitch_and_family;
        const char* family;
    };
    const Case cases[] = {
        {"Times New Roman", 18, "Liberation Serif"},
        {"Times New Roman Cyr", 18, "Liberation Serif"},
        {"Arial", 0, "Liberation Sans"},
        {"Arial Cyr", 0, "Liberation Sans"},
        {"Courier New", 0, "Liberation Mono"},
        {"Tahoma", 0, "DejaVu Sans"},
        {"MS Sans Serif", 0, "DejaVu Sans"},
        {"Symbol", 2, "Liberation Serif"},
        {"Zapfdingbats BT", 2, "DejaVu Sans"},
        {"", 18, "Liberation Serif"},
        {"", 0, "Liberation Sans"},
    };
    for (const Case& c : cases) {
        FontRecord f;
        f.face = c.face;
        f.pitch_and_family = c.pitch_and_family;
        // Streams the face so a failing case names itself.
        EXPECT_EQ(mapped_font_family(f), c.family) << c.face;
    }
}

TEST(FontMetrics, SansCellUsesItsOwnWindowsMetrics)
{
    FontRecord arial;
    arial.face = "Arial";
    arial.height = 24;
    // Liberation Sans: unitsPerEm 2048, winAscent + winDescent 2288.
    EXPECT_EQ(font_cell_metrics(arial).em, 21);   // 24 * 2048 / 2288 = 21.48
    // Liberation Serif rounds to 22 where Liberation Sans rounds to 21, so each family's cell uses
    // its own win metrics.
    EXPECT_EQ(font_cell_metrics(times(24)).em, 22);   // 24 * 2048 / 2268 = 21.67
}

TEST(FontMetrics, BoldIsWiderThanNormal)
{
    FontRecord bold = times(24);
    bold.weight = 700;
    EXPECT_GT(measure_text(bold, "Temperature").cx, measure_text(times(24), "Temperature").cx);
}

// Expected maps run both ways: Symbol turns Latin letters and some Latin-1 characters into Greek
// and math signs, while digits and Cyrillic pass through unchanged.
TEST(FontMetrics, CharacterMapsOfSymbolAndDingbats)
{
    FontRecord symbol;
    symbol.face = "Symbol";
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"l", "λ"},      {"a", "α"},      {"b", "β"},    {"c", "χ"},      {"d", "δ"},      {"D", "Δ"},
        {"e", "ε"},      {"g", "γ"},      {"k", "κ"},    {"m", "μ"},      {"p", "π"},      {"r", "ρ"},
        {"s", "σ"},      {"t", "τ"},      {"w", "ω"},    {"-", "\u2212"}, {"W", "Ω"},      {"1", "1"},
        {"\u00B0", "°"}, {"\u00B4", "×"}, {"\xB4", "×"}, {"\u00A3", "≤"}, {"\u00D6", "√"}, {"Дж", "Дж"},
    };
    for (const Case& c : cases) EXPECT_EQ(font_text_to_unicode(symbol, c.in), c.out) << c.in;

    FontRecord zapf;
    zapf.face = "Zapfdingbats BT";
    zapf.charset = 2;
    EXPECT_EQ(font_text_to_unicode(zapf, "\u00C0"), "\u2780");
    // The raw single byte maps to the same dingbat as its UTF-8 form.
    EXPECT_EQ(font_text_to_unicode(zapf, "\xC0"), "\u2780");
    EXPECT_EQ(font_text_to_unicode(zapf, "\u00C6"), "\u2786");
    // A non-symbol face leaves the text untouched.
    EXPECT_EQ(font_text_to_unicode(times(24), "l-"), "l-");
    // The circled digits are real glyphs, not empty boxes of the same width.
    zapf.height = 20;
    EXPECT_GT(measure_text(zapf, "\u00C0").cx, 0);
}

TEST(FontMetrics, RecordingCanvasMeasuresWithTheRealFont)
{
    RecordingCanvas canvas;
    canvas.select_font(times(24));
    // The recording canvas must agree with `measure_text`, the terminating-zero flag included.
    EXPECT_EQ(canvas.text_extent("Temperature"), measure_text(times(24), "Temperature"));
    EXPECT_EQ(canvas.text_extent("1000", true), measure_text(times(24), "1000", true));
}

TEST(FontMetrics, SharedRecordsStartAsTheProgramSetsThemUp)
{
    // `init_fonts` fills the shared records. The out_precision check at 225 must come before
    // `set_fonts_truetype_only`, which sets all three records to 7.
    init_fonts();
    EXPECT_EQ(text_font.face, "Times New Roman");
    EXPECT_EQ(text_font.height, 24);
    EXPECT_EQ(text_font.weight, 400);
    EXPECT_EQ(text_font.quality, 2);
    EXPECT_EQ(text_font.pitch_and_family, 18);
    EXPECT_EQ(text_font.charset, 0);
    EXPECT_EQ(symbol_font.face, "Symbol");
    EXPECT_EQ(symbol_font.height, 20);
    EXPECT_EQ(symbol_font.pitch_and_family, 2);
    EXPECT_EQ(symbol_font.quality, 2);
    EXPECT_EQ(chosen_font.face, "Times New Roman");
    EXPECT_EQ(chosen_font.height, 17);
    EXPECT_EQ(chosen_font.pitch_and_family, 18);
    EXPECT_EQ(text_font.out_precision, 0);
    set_fonts_truetype_only();
    EXPECT_EQ(text_font.out_precision, 7);
    EXPECT_EQ(symbol_font.out_precision, 7);
    EXPECT_EQ(chosen_font.out_precision, 7);
}
