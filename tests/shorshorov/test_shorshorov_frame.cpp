// The report of a result a Shorshorov window cannot draw: one message, in
// the words of its window.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "cooling_reports.h"
#include "shorshorov_frame.h"
#include "shorshorov_test_support.h"

namespace {

// The result a window of `entry` computes at the record's point on the
// sample steel (a sweep: over the preheat, or the thickness when asked).
ShorshorovOpening result_for(ShorshorovEntry entry, const PointRecord* record, const std::string& path,
                             bool thickness = false)
{
    switch (entry) {
    case ShorshorovEntry::point: return shorshorov_structure_at(path, *record);
    case ShorshorovEntry::haz_profile: return shorshorov_haz_profile(path, *record, 50);
    case ShorshorovEntry::sweep: break;
    }
    const PointRecord sweep{.y = record->y,
                            .z = record->z,
                            .T_from = record->T_from,
                            .T_to = record->T_to,
                            .swept_min = thickness ? 0.1 : 100.0,
                            .swept_max = thickness ? 3.0 : 400.0};
    return shorshorov_sweep(path, thickness ? RegimeSweep::thickness : RegimeSweep::preheat, sweep, 50);
}

// A point not reached: one message, in the windows' own words for a peak
// below the interval; a sweep stops only for that, at the regime entered.
// A file that cannot be read, or a thickness sweep on a body, is said first.
TEST(ShorshorovReport, WhatKeepsAResultFromBeingDrawnIsSaidOnceInTheWordsOfItsWindow)
{
    const std::string sample = sample_shorshorov_steel().file_name;
    struct Case {
        const char* what;
        PointRecord record;
        ShorshorovEntry entry;
        bool draws;
        const char* text_start;   // nullptr: no message
        const char* caption;
        std::string path;
        bool thickness;
    } cases[] = {
        {"cold, at a point",
         {.y = 50, .z = 0, .T_from = 850, .T_to = 500},
         ShorshorovEntry::point,
         false,
         "You are fault with temperature ... ",
         "  Message!",
         sample,
         false},
        {"cold, HAZ profile",
         {.y = 50, .z = 0, .T_from = 850, .T_to = 500},
         ShorshorovEntry::haz_profile,
         false,
         "Maximum temperature=",
         "You are fault with temperature ... ",
         sample,
         false},
        {"cold, sweep",
         {.y = 50, .z = 0, .T_from = 850, .T_to = 500},
         ShorshorovEntry::sweep,
         false,
         "You are fault with temperature ... ",
         "  Message!",
         sample,
         false},
        {"never cools, at a point",
         {.y = 0.5, .z = 0.5, .T_from = 850, .T_to = 10},
         ShorshorovEntry::point,
         false,
         "The point (y=0.5 z=0.5 [cm]) does not cool to 10 [C deg.]",
         "  Message!",
         sample,
         false},
        {"never cools, HAZ profile",
         {.y = 0.5, .z = 0.5, .T_from = 850, .T_to = 10},
         ShorshorovEntry::haz_profile,
         false,
         "The point (y=0.5 z=0.5 [cm]) does not cool to 10 [C deg.]",
         "  Message!",
         sample,
         false},
        {"never cools, sweep",
         {.y = 0.5, .z = 0.5, .T_from = 850, .T_to = 10},
         ShorshorovEntry::sweep,
         true,
         nullptr,
         "",
         sample,
         false},
        {"missing file",
         {.y = 0.5, .z = 0.5, .T_from = 850, .T_to = 500},
         ShorshorovEntry::point,
         false,
         "File ",
         "  Message!",
         sample + ".gone",
         false},
        {"thickness sweep on a body",
         {.y = 0.5, .z = 0.5, .T_from = 850, .T_to = 500},
         ShorshorovEntry::sweep,
         false,
         no_thickness_text(),
         "  Message!",
         sample,
         true},
    };
    for (const Case& c : cases) {
        reset_program_state();
        const ShorshorovOpening result = result_for(c.entry, &c.record, c.path, c.thickness);
        EXPECT_EQ(shorshorov_report(nullptr, result, c.entry), c.draws) << c.what;
        EXPECT_TRUE(std::isnan(result.point.W) || !c.draws) << c.what;
        const auto boxes = message_box_take_log();
        if (c.text_start == nullptr) {
            EXPECT_TRUE(boxes.empty()) << c.what;
            continue;
        }
        ASSERT_EQ(boxes.size(), 1u) << c.what;
        EXPECT_EQ(boxes[0].text.rfind(c.text_start, 0), 0u) << c.what << ": " << boxes[0].text;
        EXPECT_EQ(boxes[0].caption, c.caption) << c.what;
    }
}

// A file of which some rows were read soundly is reported, and the result
// on those rows is drawn.
TEST(ShorshorovReport, AFileReadInPartIsReportedAndDrawn)
{
    reset_program_state();
    const std::string path = write_steel_file("part.301",
                                              "0.1 100 0 300 0 0 0\n"
                                              "1000 500 50 1500 90 100 100\n"
                                              "1 150 30 500 60 20 0\n"
                                              "100 400 10 1100 40 95 80\n"
                                              "200 410\n");
    const ShorshorovStructure r = shorshorov_structure_at(path, {.y = 0.5, .z = 0.5, .T_from = 850, .T_to = 500});
    EXPECT_FALSE(r.read.ok);
    EXPECT_EQ(r.status, ShorshorovStatus::computed);
    EXPECT_TRUE(shorshorov_report(nullptr, r, ShorshorovEntry::point));
    const auto boxes = message_box_take_log();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].text.find(path), std::string::npos) << boxes[0].text;
}

}   // namespace
