// Where the system gives the program no thread, or one, or too few open
// files, the application either starts and draws, or says in the program's
// words what is missing and ends with status 1: it never waits for a thread
// that cannot start (Qt's drawing hands the parts of a picture to threads
// and waits for them), GLib never aborts it, and none of Qt's own texts is
// shown. Each case starts this program again as a child under its limit,
// before the child's application starts (limited_child.h).
#include "gui_app.h"
#include "image_canvas.h"
#include "limited_child.h"
#include "picture.h"
#include "start_needs.h"

#include <QThread>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <sys/resource.h>

namespace {

constexpr const char* child_variable = "VELMARIN_START_LIMITS_CHILD";

// The first words of the refusal for too few open files, before its first
// number.
std::string descriptor_words()
{
    const std::string format = no_descriptor_room_format();
    return format.substr(0, format.find('%'));
}

void expect_no_words_of_qt(const ChildRun& run)
{
    EXPECT_EQ(run.output.find("QThread"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("GLib"), std::string::npos) << run.output;
}

// Limits of processes where the child, counted itself, finds no thread
// (0 and 1), one (2) or two (3).
TEST(StartLimits, WithNoThreadOrOneTheProgramDrawsOrSaysWhyNotAndNeverWaits)
{
    for (const int processes : {0, 1, 2, 3}) {
        SCOPED_TRACE("a limit of " + std::to_string(processes) + " processes");
        const ChildRun run =
            run_limited_child("StartLimitsChild.*", child_variable, ChildLimits{.processes = processes});
        if (run.unprivileged_cannot_run) GTEST_SKIP() << "the user \"nobody\" may not run this program here";
        ASSERT_FALSE(run.timed_out) << "the child still waited after 90 s: " << run.output;
        const bool drawn = run.status == 0 && run.output.find("micrograph drawn") != std::string::npos;
        const bool told = run.status == 1 && run.output.find(no_thread_text()) != std::string::npos;
        EXPECT_TRUE(drawn || told) << "status " << run.status << ": " << run.output;
        if (processes <= 1) {
            EXPECT_TRUE(told) << "status " << run.status << ": " << run.output;
        }
        // The drawing threads took what the limit left: the thread asked for
        // later is refused, in the program's words.
        if (drawn) {
            EXPECT_NE(run.output.find(thread_refused_later_text()), std::string::npos) << run.output;
        }
        expect_no_words_of_qt(run);
    }
}

// Too few open files and no room to raise the limit: the limit and what is
// needed are told. A soft limit below it with room under the hard one is
// raised, and the program starts.
TEST(StartLimits, TooFewOpenFilesAreToldAndALowSoftLimitIsRaised)
{
    const struct {
        int soft;
        int hard;
        bool starts;
    } cases[] = {{12, 12, false}, {14, 14, false}, {20, 4096, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE("soft " + std::to_string(c.soft) + ", hard " + std::to_string(c.hard));
        const ChildRun run =
            run_limited_child("StartLimitsChild.*", child_variable, ChildLimits{.files = c.soft, .files_hard = c.hard});
        ASSERT_FALSE(run.timed_out) << run.output;
        if (c.starts) {
            EXPECT_EQ(run.status, 0) << run.output;
            EXPECT_NE(run.output.find("micrograph drawn"), std::string::npos) << run.output;
        } else {
            EXPECT_EQ(run.status, 1) << run.output;
            EXPECT_NE(run.output.find(descriptor_words() + std::to_string(c.soft) + " "), std::string::npos)
                << run.output;
        }
        expect_no_words_of_qt(run);
    }
}

// The child: the Shorshorov micrograph's picture read and its tile drawn
// scaled, as the window draws it and larger, which Qt cuts into parts for
// its threads; the picture's first use starts the application.
TEST(StartLimitsChild, DrawsAMicrograph)
{
    if (std::getenv(child_variable) == nullptr) GTEST_SKIP() << "run by the StartLimits tests in a child";
    std::string why;
    const Picture micrograph = load_picture_file(VELMARIN_SOURCE_DATA_DIR "/Shorsorov CCT Atlas/09G2S.bmp", why);
    ASSERT_TRUE(micrograph.valid()) << why;
    const Picture tile = picture_part(micrograph, Rect{200, 400, 400, 600});
    ASSERT_TRUE(tile.valid());
    ImageCanvas image(1400, 1400);
    image.canvas().draw_picture(tile, Rect{0, 0, 200, 200});
    image.canvas().draw_picture(tile, Rect{0, 0, 1400, 1400});
    image.canvas().draw_picture(micrograph, Rect{0, 0, 1400, 1400});
    EXPECT_GT(drawing_threads(), 0);
    // A thread of the toolkit's asked for once the program runs, where the
    // limit leaves none: Qt goes on without it, and the program says so.
    QThread later;
    later.start();
    later.quit();
    later.wait();
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    std::printf("micrograph drawn on %d drawing threads, %d files open of %d\n", drawing_threads(), descriptors_open(),
                static_cast<int>(files.rlim_cur));
}

}   // namespace
