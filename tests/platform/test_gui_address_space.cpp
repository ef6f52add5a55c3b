// Where the address space is nearly full (ulimit -v reached): no drawing
// waits on a thread that cannot be made, for Qt's drawing hands its parts to
// threads made when the application started; a picture that memory cannot
// hold is told with its name. (The help window, which hung there too, draws
// through the same threads.)
#include "address_space_child.h"
#include "gui_app.h"
#include "image_canvas.h"
#include "pcx_test_support.h"
#include "picture.h"
#include "thread_room.h"

#include <QImage>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

TEST(AddressSpace, TheDrawingThreadsAreMadeWhenTheApplicationStarts)
{
    EXPECT_GT(drawing_threads(), 0);
    EXPECT_EQ(drawing_threads(), QThreadPool::globalInstance()->maxThreadCount());
    EXPECT_EQ(QThreadPool::globalInstance()->expiryTimeout(), -1);
}

TEST(AddressSpace, NearlyFullNothingWaitsAndWhatDoesNotFitIsTold)
{
    if (VELMARIN_UNDER_SANITIZER) {
        GTEST_SKIP() << "the sanitizers hold address space beyond any small limit";
    }
    const fs::path log = fs::path(VELMARIN_TEST_OUTPUT_DIR) / "address_space_child.log";
    EXPECT_EQ(run_in_child("AddressSpaceChild.*", "VELMARIN_ADDRESS_SPACE_CHILD", log), 0) << "see " << log;
}

TEST(AddressSpaceChild, NearlyFull)
{
    if (!in_child("VELMARIN_ADDRESS_SPACE_CHILD")) {
        GTEST_SKIP() << "run by AddressSpace.NearlyFullNothingWaitsAndWhatDoesNotFitIsTold";
    }
    // A drawing that waited for ever ends the child instead.
    alarm(60);
    const fs::path folder = fs::path(VELMARIN_TEST_OUTPUT_DIR) / "address_space_child";
    pcx_test::Pixels pixels = pcx_test::blank(1600, 1600);
    for (int i = 0; i < 1600; ++i) pixels.set(i, i, 0x000000);
    const fs::path bmp = folder / "diagonal.bmp";
    pcx_test::write_file(bmp, pcx_test::encode_bmp(pixels));
    const Picture picture = load_picture_file(bmp.string());
    ASSERT_TRUE(picture.valid());
    // A small file of many pixels, and a drawing of as many.
    const fs::path png = folder / "white.png";
    QImage white(2000, 2000, QImage::Format_RGB32);
    white.fill(Qt::white);
    ASSERT_TRUE(white.save(QString::fromStdString(png.string())));
    white = QImage();
    const fs::path svg = folder / "large.svg";
    pcx_test::write_file(svg, "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"2000\" height=\"2000\"/>");
    const Picture drawing = load_picture_file(svg.string());
    ASSERT_TRUE(drawing.valid());
    ImageCanvas image(700, 700);

    // Room for no thread, however small its stack.
    ASSERT_TRUE(limit_address_space(std::uint64_t{512} << 10));
    ASSERT_FALSE(thread_can_start());
    // Smoothly scaled, 700 rows: Qt cuts such a drawing into parts for its
    // threads.
    image.canvas().draw_picture(picture, Rect{0, 0, 700, 700});
    EXPECT_EQ(image.pixel(10, 300), (Rgb{255, 255, 255}));
    EXPECT_LT(image.pixel(350, 350).r, 128);

    std::string why;
    EXPECT_FALSE(load_picture_file(png.string(), why).valid());
    EXPECT_EQ(why, "File " + png.string() + ": there is not enough memory to hold its 2000 x 2000 pixels");
    EXPECT_FALSE(picture_part(drawing, Rect{0, 0, 100, 100}, why).valid());
    EXPECT_EQ(why, "File " + svg.string() + ": there is not enough memory to hold its 2000 x 2000 pixels");
}

}   // namespace
