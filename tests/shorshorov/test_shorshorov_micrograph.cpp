// The micrograph window: the tile chosen by the cooling rate, the picture
// drawn, and a missing picture reported by name while the rest is drawn.
#include <gtest/gtest.h>

#include <algorithm>

#include "shorshorov_frame.h"
#include "shorshorov_test_support.h"
#include "text_cells.h"

namespace {

const PointRecord property_defaults{.y = 0.5, .z = 0.5, .T_from = 850.0, .T_to = 500.0};

TEST(ShorshorovMicrograph, DrawsThePictureTitleAndStructureTable)
{
    reset_program_state();
    RecordingCanvas dc;
    shorshorov_micrograph_window(&property_defaults, 50, nullptr, dc, 0, sample_shorshorov_steel(), 0);
    EXPECT_TRUE(message_box_take_log().empty());
    ASSERT_EQ(dc.pictures.size(), 1u);
    EXPECT_TRUE(dc.pictures[0].valid);
    // The tile alone: 200 pixels high, and a right-hand tile as wide as the
    // 379 pixels of the picture leave it.
    EXPECT_EQ(dc.pictures[0].dest.height(), 200);
    EXPECT_EQ(dc.pictures[0].dest.width(), 179);
    const auto has_title = [](const RecordingCanvas& c, const char* text) {
        return std::any_of(c.texts.begin(), c.texts.end(),
                           [&](const auto& t) { return t.text == text && t.font.face == "Times New Roman Cyr"; });
    };
    EXPECT_TRUE(has_title(dc, "Microstructure under the atlas M.H. Shorshorov"));
    // Each language its own title; Russian keeps the atlas's.
    const std::pair<Language, const char*> titles[] = {
        {Language::russian, "Микроструктура по атласу М.Х.Zoduzuruv"},
        {Language::ukrainian, "Мікроструктура за атласом М.Х.Zoduzuruv"},
        {Language::german, "Die Mikrostruktur nach dem Atlas M.H. Shorshorov"},
        {Language::french, "La microstructure selon l'atlas M.H. Shorshorov"},
    };
    for (const auto& [language, text] : titles) {
        reset_program_state(language);
        RecordingCanvas other;
        shorshorov_micrograph_window(&property_defaults, 50, nullptr, other, 0, sample_shorshorov_steel(), 0);
        EXPECT_TRUE(has_title(other, text)) << text;
    }
    reset_program_state();
}

TEST(ShorshorovMicrograph, MissingPictureIsNamedAndTheRestIsDrawn)
{
    reset_program_state();
    const std::string path = write_steel_file("nopicture.301",
                                              "0.1 100 0 300 0 0 0\n"
                                              "1000 500 50 1500 90 100 100\n"
                                              "1 150 30 500 60 20 0\n"
                                              "100 400 10 1100 40 95 80\n");
    SteelChoice steel;
    steel.file_name = path;
    RecordingCanvas dc;
    shorshorov_micrograph_window(&property_defaults, 50, nullptr, dc, 0, steel, 0);
    const auto boxes = message_box_take_log();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].text.find("F1.BMP"), std::string::npos);
    EXPECT_TRUE(dc.pictures.empty());
    EXPECT_FALSE(dc.texts.empty());
}

// A picture smaller than the tile it should show is refused: stretched to its
// frame it would show some other part of itself.
TEST(ShorshorovMicrograph, PictureSmallerThanItsTileIsRefused)
{
    const std::pair<int, Size> reach[] = {{0, {200, 200}}, {1, {379, 200}}, {4, {200, 600}}, {5, {379, 600}}};
    for (const auto& [k, size] : reach) {
        EXPECT_EQ(shorshorov_micrograph_tile_reach(k).cx, size.cx) << k;
        EXPECT_EQ(shorshorov_micrograph_tile_reach(k).cy, size.cy) << k;
    }
    reset_program_state();
    // A folder of its own, so that its picture is no other test's.
    std::filesystem::create_directories(std::filesystem::path(VELMARIN_TEST_OUTPUT_DIR) / "shorshorov_fixtures" /
                                        "small_picture");
    const std::string path = write_steel_file("small_picture/steel.301",
                                              "0.1 100 0 300 0 0 0\n"
                                              "1000 500 50 1500 90 100 100\n"
                                              "1 150 30 500 60 20 0\n"
                                              "100 400 10 1100 40 95 80\n");
    // A picture of 150 x 150 pixels: short of every tile.
    ImageCanvas small(150, 150);
    small.save_png((std::filesystem::path(path).parent_path() / "F1.BMP").string());
    SteelChoice steel;
    steel.file_name = path;
    RecordingCanvas dc;
    shorshorov_micrograph_window(&property_defaults, 50, nullptr, dc, 0, steel, 0);
    const auto boxes = message_box_take_log();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].text.find("is 150 x 150 pixels; the tile of this cooling rate needs"), std::string::npos)
        << boxes[0].text;
    EXPECT_TRUE(dc.pictures.empty());
    EXPECT_FALSE(dc.texts.empty());
}

// The tile alone is drawn, at 3 lines of the title lines' font or under the
// title lines and the composition table where they reach over it: no text
// stands on the picture, for a steel with wide title lines too, at every
// window size.
TEST(ShorshorovMicrograph, NoTextStandsOnTheTile)
{
    for (const char* file : {"09G2S.301", "15ХСНД.307"})
        for (const auto& [w, h] : {std::pair{992, 693}, std::pair{1024, 768}, std::pair{1280, 1000}}) {
            reset_program_state();
            set_language(Language::german);
            const SteelChoice steel = sample_shorshorov_steel(file, 3);
            ShorshorovTable table;
            AtlasReadResult read;
            ASSERT_TRUE(load_shorshorov_table(steel.file_name, table, read)) << file;
            const int k =
                shorshorov_micrograph_tile(table.file.thresholds, shorshorov_cooling_rate(0.5, 0.5, 850.0, 500.0).rate);
            RecordingCanvas dc = surface_canvas(w, h);
            dc.set_background_mode(BackgroundMode::transparent);
            shorshorov_micrograph_window(&property_defaults, 50, nullptr, dc, 0, steel, 0);
            ASSERT_EQ(dc.pictures.size(), 1u) << file;
            const Rect& part = dc.pictures[0].dest;
            const Rect tile{part.left, part.top, part.left + 200, part.top + 200};
            EXPECT_EQ(part.width(), k % 2 == 0 ? 200 : 179) << file;
            for (const auto& t : dc.texts) {
                const Rect cell = text_cell(t);
                const bool on_tile = cell.left < tile.right && tile.left < cell.right && cell.top < tile.bottom &&
                    tile.top < cell.bottom;
                EXPECT_FALSE(on_tile) << file << " " << w << "x" << h << ": \"" << t.text << "\" on the tile";
            }
        }
    set_language(Language::english);
}

TEST(ShorshorovMicrograph, PicturesInEnglishAndRussian)
{
    for (Language lang : {Language::english, Language::russian}) {
        reset_program_state();
        set_language(lang);
        render_shorshorov_window(shorshorov_micrograph_window, &property_defaults, 0, sample_shorshorov_steel(),
                                 std::string("micrograph_") + (lang == Language::english ? "en" : "ru"));
        EXPECT_TRUE(message_box_take_log().empty());
    }
    set_language(Language::english);
}

}   // namespace
