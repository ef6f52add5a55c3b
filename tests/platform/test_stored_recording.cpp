// How a drawing is held against its stored recording: coordinates may move by
// one pixel, nothing else may change.
#include "stored_recording.h"

#include "atlas_files.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Six stored lines, one of each kind a recording holds; the cases below number them 1 to 6 in this
// order.
const std::string text_line = "text 692 511 '  360' font 27 0 0 0 400 0 0 0 'Times New Roman' colour 128,0,0 bk 0\n";
const std::string line_line = "line 10 20 30 40 pen 0 1 0,0,0\n";
const std::string polyline_line = "polyline pen 0 2 128,0,0 10,20 11,25 12,31\n";
const std::string shape_line = "shape 1 100 200 140 240 0,0 0,0 pen 0 1 0,0,0 brush 1 255,255,160 colour 0,0,0\n";
const std::string picture_line = "picture 'atlas pictures/F1.BMP' 1 870 60 1290 340\n";
const std::string box_line = "box '  Attention!' 48 'Given isotherm t=1500 > Maximal temperature =1310.87'\n";
// The whole recording: each case is compared against this.
const std::string stored = text_line + line_line + polyline_line + shape_line + picture_line + box_line;

struct Case {
    const char* what;
    std::string drawn;
    // The number of the line the comparison should report as the first difference.
    int differing_line;   // 0: the two agree
};

TEST(StoredRecording, CoordinatesMayMoveByOnePixelAndNothingElseMayChange)
{
    // Builds the recording with its n-th line (counted from 1) swapped for `line`: with(x, 2)
    // gives text_line, x, then the other four unchanged.
    const auto with = [](std::string line, int n) {
        std::string all;
        const std::string lines[] = {text_line, line_line, polyline_line, shape_line, picture_line, box_line};
        // i + 1 turns the 0-based index into the 1-based line number the cases use.
        for (int i = 0; i < 6; ++i) all += i + 1 == n ? line : lines[i];
        return all;
    };
    const Case cases[] = {
        {"the same", stored, 0},
        {"a text a pixel aside",
         with("text 693 510 '  360' font 27 0 0 0 400 0 0 0 'Times New Roman' colour 128,0,0 bk 0\n", 1), 0},
        {"a text two pixels aside",
         with("text 694 511 '  360' font 27 0 0 0 400 0 0 0 'Times New Roman' colour 128,0,0 bk 0\n", 1), 1},
        {"another text",
         with("text 692 511 '  361' font 27 0 0 0 400 0 0 0 'Times New Roman' colour 128,0,0 bk 0\n", 1), 1},
        {"a font a pixel taller",
         with("text 692 511 '  360' font 28 0 0 0 400 0 0 0 'Times New Roman' colour 128,0,0 bk 0\n", 1), 1},
        {"a line's end a pixel aside", with("line 10 20 31 39 pen 0 1 0,0,0\n", 2), 0},
        {"a wider pen", with("line 10 20 30 40 pen 0 2 0,0,0\n", 2), 2},
        {"a polyline's points a pixel aside", with("polyline pen 0 2 128,0,0 11,19 11,25 13,31\n", 3), 0},
        {"a polyline with a point more", with("polyline pen 0 2 128,0,0 10,20 11,25 12,31 13,36\n", 3), 3},
        {"a shape's box a pixel aside",
         with("shape 1 101 199 140 241 0,0 0,0 pen 0 1 0,0,0 brush 1 255,255,160 colour 0,0,0\n", 4), 0},
        {"a shape of another brush",
         with("shape 1 100 200 140 240 0,0 0,0 pen 0 1 0,0,0 brush 1 255,255,161 colour 0,0,0\n", 4), 4},
        {"a picture a pixel aside", with("picture 'atlas pictures/F1.BMP' 1 871 60 1290 341\n", 5), 0},
        {"another picture", with("picture 'atlas pictures/F2.BMP' 1 870 60 1290 340\n", 5), 5},
        {"another box", with("box '  Attention!' 48 'Given isotherm t=1400 > Maximal temperature =1310.87'\n", 6), 6},
        {"a line more", stored + line_line, 7},
        {"a line less", text_line + line_line, 3},
    };
    for (const Case& c : cases) {
        // An empty result means the two recordings agree; otherwise the text starts with "line
        // N:".
        const std::string difference = first_recording_difference(stored, c.drawn);
        // rfind with position 0 only matches the prefix at the start of the difference.
        if (c.differing_line == 0)
            EXPECT_EQ(difference, "") << c.what;
        else
            EXPECT_EQ(difference.rfind("line " + std::to_string(c.differing_line) + ":", 0), 0u)
                << c.what << ": " << difference;
    }
}

// A recording names a picture's file from the data folder or the tests'
// output folder, wherever they stand; any other text stays as drawn.
TEST(StoredRecording, PicturesAreNamedFromTheDataAndTheOutputFolder)
{
    // One picture under the atlas folder, one under the test output folder, and one relative path.
    const std::string drawn = "picture '" + seyffarth_atlas_folder() + "/s355j2/micro.bmp' 1 409 -93 1255 471\n" +
        "picture '" + VELMARIN_TEST_OUTPUT_DIR + "/layout/scanned_cct.bmp' 1 20 20 660 500\n" +
        "picture 'atlas pictures/F1.BMP' 1 870 60 1290 340\n";
    // The first two prefixes become <data> and <output>, and the atlas folder's own name stays
    // after <data>. The relative path is unchanged.
    EXPECT_EQ(with_places_named(drawn),
              "picture '<data>/Seyffarth CCT Atlas/s355j2/micro.bmp' 1 409 -93 1255 471\n"
              "picture '<output>/layout/scanned_cct.bmp' 1 20 20 660 500\n"
              "picture 'atlas pictures/F1.BMP' 1 870 60 1290 340\n");
}

}   // namespace
