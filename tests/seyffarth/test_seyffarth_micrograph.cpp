// The micrograph window: the tile chosen by the cooling time, its place and
// size, the Russian texts in every language, failures, and PNG renders.
#include <gtest/gtest.h>

#include <string>

#include "captions.h"
#include "image_canvas.h"
#include "numfmt.h"
#include "seyffarth_point_test_support.h"

using namespace seyffarth_test;

TEST(SeyffarthMicrograph, TextsInTheWindowsLanguageTileCentredAndShares)
{
    // The record's interval is 850 to 500 °C at y = 0.05 cm, z = 0. It is the same record in every
    // test here except the far point further down.
    const PointRecord record{.y = 0.05, .z = 0.0, .T_from = 850.0, .T_to = 500.0};
    reset_program_state(Language::russian);
    // The cooling time comes from seyffarth_micrograph_at before any window is drawn. The expected
    // chill-time line can then be built from p.t with the window's own %-.3g format rather than
    // from a fixed number.
    const SeyffarthMicrograph r = seyffarth_micrograph_at(record, sample_seyffarth_steel().file_name);
    ASSERT_EQ(r.status, SeyffarthStatus::reached);
    const SeyffarthPoint& p = r.point;
    {
        // The Russian drawing is checked inside its own scope. Its canvas is discarded before the
        // language changes, and the English window is drawn on a fresh canvas.
        RecordingCanvas ru;
        seyffarth_micrograph_window(&record, 50, nullptr, ru, 0, sample_seyffarth_steel(), 0);
        EXPECT_NE(ru.find_text(" Структура по атласу П. Daverurud"), nullptr);
        EXPECT_NE(ru.find_text(cformat("В диапазоне: (850,500), [°C] в точке (y=0.05, см; z=0, см) время охлаждения: "
                                       "%-.3g, сек;",
                                       p.t)),
                  nullptr);
        // The share's value depends on the steel's curves, so only the prefix is matched.
        // rfind(prefix, 0) == 0 is true just when the text starts with it.
        bool share = false;
        for (const auto& t : ru.texts)
            if (t.text.rfind("Мартенсит = ", 0) == 0) share = true;
        EXPECT_TRUE(share);
    }
    reset_program_state(Language::english);
    RecordingCanvas dc;
    seyffarth_micrograph_window(&record, 50, nullptr, dc, 0, sample_seyffarth_steel(), 0);
    // An empty box list means the English drawing raised no message.
    EXPECT_TRUE(shown_boxes().empty());
    ASSERT_NE(dc.find_text(" Structure under the atlas P. Seyffarth"), nullptr);
    ASSERT_NE(dc.find_text("Class of steel: \" 1.General-application building steels\""), nullptr);
    ASSERT_NE(
        dc.find_text(cformat("In a range: (850,500), [C] at point (y=0.05, cm; z=0, cm) chill time: %-.3g, s;", p.t)),
        nullptr);
    bool share = false;
    for (const auto& t : dc.texts)
        if (t.text.rfind("Martensite = ", 0) == 0) share = true;
    EXPECT_TRUE(share);

    // One picture, the record's tile alone (the sample picture is 600 x 400:
    // tiles of 200 x 200), drawn square between the grade line and the model
    // line; nothing of the rest of the picture is drawn, so nothing is made
    // white again around it.
    ASSERT_EQ(dc.pictures.size(), 1u);
    EXPECT_TRUE(dc.pictures[0].valid);
    const Rect& tile = dc.pictures[0].dest;
    // The sample tile is 200 x 200. A width above 100 with equal height shows it was scaled but
    // kept square.
    EXPECT_GT(tile.width(), 100);
    EXPECT_EQ(tile.width(), tile.height());
    for (const auto& shape : dc.shapes) EXPECT_NE(shape.kind, RecordingCanvas::ShapeKind::fill_rect);
    const auto* grade = text_starting(dc, "The grade of steel");
    const auto* model = text_starting(dc, " Account on model");
    ASSERT_NE(grade, nullptr);
    ASSERT_NE(model, nullptr);
    // The tile's top must lie below the grade line's full height (its y plus its measured cy). Its
    // bottom must lie above the model line's y.
    EXPECT_GT(tile.top, grade->y + measure_text(grade->font, grade->text).cy);
    EXPECT_LT(tile.bottom, model->y);
}

// The fixture steel here yields a window with no picture and no share lines. Exactly one box is
// raised, yet the atlas title is still drawn.
TEST(SeyffarthMicrograph, MissingTableAndPictureStillDrawTheRest)
{
    reset_program_state();
    const fs::path dir = fixture_dir("micro");
    const SteelChoice steel = fixture_steel(dir, "", false);
    const PointRecord record{.y = 0.05, .z = 0.0, .T_from = 850.0, .T_to = 500.0};
    RecordingCanvas dc;
    seyffarth_micrograph_window(&record, 50, nullptr, dc, 0, steel, 0);
    const auto boxes = shown_boxes();
    ASSERT_EQ(boxes.size(), 1u);   // the picture, named; the table is skipped quietly
    EXPECT_NE(boxes[0].text.find("micro.bmp"), std::string::npos);
    EXPECT_TRUE(dc.pictures.empty());
    bool share = false;
    // A Martensite line could only come from the table's data, so none may appear here.
    for (const auto& t : dc.texts)
        if (t.text.rfind("Martensite", 0) == 0) share = true;
    EXPECT_FALSE(share);
    EXPECT_NE(dc.find_text(" Structure under the atlas P. Seyffarth"), nullptr);
}

// A micrograph line that gives no tile, or a picture too small for the tile
// it should show, is named in a message; the texts are drawn without a tile.
TEST(SeyffarthMicrograph, LineOrPictureWithoutTheTileIsReported)
{
    const PointRecord record{.y = 0.05, .z = 0.0, .T_from = 850.0, .T_to = 500.0};
    // Each case writes its own micrograph line as the fourth line of steel.sp0. The single box
    // shown must contain that case's expected words.
    struct Case {
        const char* name;
        std::string line;
        const char* expected;
    } cases[] = {
        {"no sizes", "micro.bmp", "does not give the picture's name, its width and height"},
        {"one pixel high", "micro.bmp 600 1 3 8 20 50 150 400", "gives a picture of 600 x 1 pixels, too small"},
        {"picture smaller", "micro.bmp 3600 2400 3 8 20 50 150 400", "is 150 x 100 pixels"},
    };
    for (const Case& c : cases) {
        // The reset sits inside the loop so every case starts with an empty box list. Otherwise
        // boxes.size() would count earlier cases' messages.
        reset_program_state();
        const fs::path dir = fixture_dir("micro_line");
        fixture_steel(dir, "h\n1 10 20 30 300\n400 10 20 30 300\n");
        write_file(dir / "steel.sp0",
                   "cct.spl prop.spl labels.txt struct.tx_\nFixture steel\n0.2 0.3 1.2\n" + c.line + "\nFIX1\n");
        // The saved picture is always 150 x 100. The third case's line names 3600 x 2400, so the
        // file is smaller than the line asks, and the message quotes the real 150 x 100.
        ImageCanvas picture(150, 100);
        picture.save_png((dir / "micro.bmp").string());
        SteelChoice steel;
        steel.file_name = (dir / "steel.sp0").string();
        steel.filter_index = 1;
        RecordingCanvas dc;
        seyffarth_micrograph_window(&record, 50, nullptr, dc, 0, steel, 0);
        const auto boxes = shown_boxes();
        ASSERT_EQ(boxes.size(), 1u) << c.name;
        EXPECT_NE(boxes[0].text.find(c.expected), std::string::npos) << c.name << ": " << boxes[0].text;
        EXPECT_TRUE(dc.pictures.empty()) << c.name;
        EXPECT_NE(dc.find_text(" Structure under the atlas P. Seyffarth"), nullptr) << c.name;
    }
}

TEST(SeyffarthMicrograph, PeakBelowTheIntervalDrawsNothing)
{
    reset_program_state();
    // At y = 30 cm the window draws no text at all, and exactly one box is raised instead.
    const PointRecord far{.y = 30.0, .z = 0.0, .T_from = 850.0, .T_to = 500.0};
    RecordingCanvas dc;
    seyffarth_micrograph_window(&far, 50, nullptr, dc, 0, sample_seyffarth_steel(), 0);
    EXPECT_TRUE(dc.texts.empty());
    EXPECT_EQ(shown_boxes().size(), 1u);
}

TEST(SeyffarthMicrographPictures, EnglishAndRussian)
{
    const PointRecord record{.y = 0.05, .z = 0.0, .T_from = 850.0, .T_to = 500.0};
    // Each language resets the program state before rendering through render_window under the base
    // name micrograph. The only assertion is that no box was raised during the render.
    for (Language language : {Language::english, Language::russian}) {
        reset_program_state(language);
        render_window(seyffarth_micrograph_window, &record, sample_seyffarth_steel(), "micrograph");
        EXPECT_TRUE(shown_boxes().empty());
    }
}
