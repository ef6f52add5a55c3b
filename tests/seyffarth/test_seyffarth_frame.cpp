// The shared steps of the Seyffarth windows: class names and text lines, the
// cooling time at the point and its failures, and the reports of the steel's
// files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "changed_record.h"
#include "curve_set.h"
#include "dialog_start_records.h"
#include "seyffarth_point_test_support.h"
#include "seyffarth_sweeps.h"

using namespace seyffarth_test;

// Each case pairs a class index with a language and the exact name, leading space included; index
// 0 and index 16 expect an empty string, so an index outside the table gives "" rather than a
// failure.
TEST(SeyffarthFrame, ClassNamesByLanguageAndIndex)
{
    struct Case {
        int index;
        Language language;
        std::string name;
    } cases[] = {
        {1, Language::english, " 1.General-application building steels"},
        {6, Language::english, " 6.Corrosion-resistant steel"},   // a Latin C, not a Cyrillic Es
        {14, Language::english, " 14. Metal built-up by an electrode in protective gas"},
        {6, Language::german, " 6.Korrosionsbeständiger Stahl"},
        {14, Language::german, " 14.MAG-Schweißgut"},
        {1, Language::french, " 1.Aciers de construction d'usage général"},
        {14, Language::french, " 14.Métal déposé sous gaz de protection, électrode fusible"},
        {3, Language::russian, " 3.Термически улучшеные стали"},
        {7, Language::ukrainian, " 7.Модель C-Mn стали"},
        {15, Language::ukrainian, " 15.Метал наплавлений під флюсом"},
        {0, Language::english, ""},
        {16, Language::russian, ""},
    };
    // The index is streamed into the message so a failing case says which class it was.
    for (const Case& c : cases) EXPECT_EQ(seyffarth_class_name(c.index, c.language), c.name) << c.index;
}

TEST(SeyffarthFrame, TextLinesOfTheCurrentLanguage)
{
    // The line builders read the current language at each call, so every set_language below
    // changes only the results that follow it.
    set_language(Language::english);
    EXPECT_EQ(seyffarth_class_line("X"), "Class of steel: \"X\"");
    // The grade is quoted exactly as given, its trailing space kept, and the line itself ends in
    // two spaces.
    EXPECT_EQ(seyffarth_grade_line("S355J2 "), "The grade of steel: \"S355J2 \"  ");
    // The grade as its reader decoded it, whatever the language.
    EXPECT_EQ(seyffarth_grade_line("15ХСНД"), "The grade of steel: \"15ХСНД\"  ");
    set_language(Language::german);
    // In German the same Cyrillic grade passes through unchanged; only the words around it change.
    EXPECT_EQ(seyffarth_grade_line("15ХСНД"), "Die Marke wurden: \"15ХСНД\"  ");
    set_language(Language::french);
    EXPECT_EQ(seyffarth_model_line("M"), "Le compte selon le modèle: \"M\"");
    set_language(Language::russian);
    EXPECT_EQ(seyffarth_class_line("K"), "Класс стали: \"K\"");
    // The language is global program state, so it is set back to English for the tests that run
    // after this one.
    set_language(Language::english);
}

// With equal temperatures the interval would be empty; the point's own copy of the interval gets
// an upper bound 5 degrees higher (500 gives 505), while the caller's record is left alone.
TEST(SeyffarthFrame, EqualInterval_RaisesTheUpperTemperatureInTheCopyOnly)
{
    reset_program_state();
    const PointRecord record{.y = 0.05, .z = 0.0, .T_from = 500.0, .T_to = 500.0};
    const SeyffarthPoint p = seyffarth_point_at(record);
    ASSERT_EQ(p.cooling.status, CoolingStatus::reached);
    EXPECT_DOUBLE_EQ(p.cooling.T_from, 505.0);
    // The record was passed by reference, yet still holds 500: only the copy inside the result was
    // raised.
    EXPECT_EQ(record.T_from, 500.0);
    EXPECT_GT(p.t, 0.0);
    // L holds the natural logarithm of the cooling time t.
    EXPECT_DOUBLE_EQ(p.L, std::log(p.t));
}

// Each way a point can fail to give a cooling time, through every window at
// a point: one message, in the window's own words for a peak below the
// interval and the cooling procedure's otherwise, and nothing drawn.
TEST(SeyffarthFrame, UnreachedPoint_OneMessageAndNothingDrawnInEveryPointWindow)
{
    struct Case {
        const char* what;
        PointRecord record;
        double speed;   // 0: the start regime's
        // The status that seyffarth_point_at is expected to report for this case.
        CoolingStatus status;
        // Only the start of the message is compared, through rfind(text_start, 0) == 0 below.
        std::string text_start;
        // An empty caption means the caption is not checked (see the test on it below).
        std::string caption;
    } cases[] = {
        {"peak below",
         {.y = 30.0, .z = 0.0, .T_from = 850.0, .T_to = 500.0},
         0,
         CoolingStatus::peak_below,
         "You are fault with temperature ... ",
         "  Message!"},
        // Below the initial temperature the metal never gets.
        {"never cools to T to",
         {.y = 0.05, .z = 0.0, .T_from = 850.0, .T_to = 10.0},
         0,
         CoolingStatus::not_cooled,
         "The point (y=0.05 z=0 [cm]) does not cool to 10 [C deg.] within 8000 cm",
         "  Message!"},
        {"speed not positive",
         {.y = 0.05, .z = 0.0, .T_from = 850.0, .T_to = 500.0},
         -0.2,
         CoolingStatus::speed_not_positive,
         "The welding speed must be positive: v=-0.2",
         ""},
    };
    // Every case runs through each of these four point windows, so all of them must fail in the
    // same way.
    const SeyffarthWindowRoutine windows[] = {seyffarth_structure_at_point_window, seyffarth_cct_at_point_window,
                                              seyffarth_properties_at_point_window, seyffarth_micrograph_window};
    for (const Case& c : cases) {
        for (SeyffarthWindowRoutine window : windows) {
            // The state is reset for each window, so a regime changed by the speed case and any
            // messages already logged cannot carry into the next pair.
            reset_program_state();
            // Only the speed is replaced; power, initial temperature and thickness are read back
            // from the current model so that they stay as they were.
            if (c.speed != 0)
                current_model.set_regime(c.speed, current_model.power(), current_model.initial_temperature(),
                                         current_model.thickness());
            const SeyffarthPoint p = seyffarth_point_at(c.record);
            EXPECT_EQ(p.cooling.status, c.status) << c.what;
            // A point that gives no cooling time holds NaN as its time.
            EXPECT_TRUE(std::isnan(p.t)) << c.what;
            RecordingCanvas dc;
            window(&c.record, 50, nullptr, dc, 0, sample_seyffarth_steel(), 0);
            // The recording canvas must hold no text, shape or polyline: the window stops before
            // it draws anything.
            EXPECT_TRUE(dc.texts.empty()) << c.what;
            EXPECT_TRUE(dc.shapes.empty()) << c.what;
            EXPECT_TRUE(dc.polylines.empty()) << c.what;
            // Exactly one box must have been shown, however many steps the window went through.
            const auto boxes = shown_boxes();
            ASSERT_EQ(boxes.size(), 1u) << c.what;
            // rfind with position 0 returns 0 only when the text begins with the expected start.
            EXPECT_EQ(boxes[0].text.rfind(c.text_start, 0), 0u) << c.what << ": " << boxes[0].text;
            // The speed case leaves its caption empty, so only the other two check theirs.
            if (!c.caption.empty()) {
                EXPECT_EQ(boxes[0].caption, c.caption) << c.what;
            }
        }
    }
}

TEST(SeyffarthFrame, DepthChangesTheCoolingTime)
{
    reset_program_state();
    const PointRecord surface{.y = 0.05, .z = 0.0, .T_from = 850.0, .T_to = 500.0};
    const PointRecord deeper{.y = 0.05, .z = 0.5, .T_from = 850.0, .T_to = 500.0};
    const SeyffarthPoint a = seyffarth_point_at(surface);
    const SeyffarthPoint b = seyffarth_point_at(deeper);
    // Both points must be reached first: with NaN times the comparison NaN != NaN would pass
    // without testing anything.
    ASSERT_TRUE(a.reached() && b.reached());
    EXPECT_NE(a.t, b.t);
}

TEST(SeyffarthFrame, MissingTableIsReportedNamingTheTable)
{
    reset_program_state();
    const fs::path dir = fixture_dir("missing");
    const SteelChoice steel = fixture_steel(dir, "", false);
    const SeyffarthSteelData data = seyffarth_steel_data(steel.file_name, {.structure = true});
    ASSERT_TRUE(seyffarth_descriptor_usable(data));
    // The failing table check shows one message that names struct.tx_, says that it does not
    // exist, and carries the usual caption.
    EXPECT_FALSE(seyffarth_table_usable(nullptr, data));
    const auto boxes = shown_boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].text.find("struct.tx_"), std::string::npos) << boxes[0].text;
    EXPECT_NE(boxes[0].text.find("not exist"), std::string::npos);
    EXPECT_EQ(boxes[0].caption, "  Message!");

    EXPECT_FALSE(seyffarth_table_usable(nullptr, data, false));
    EXPECT_TRUE(shown_boxes().empty());
}

TEST(SeyffarthFrame, MalformedTableKeepsTheSoundRowsAndSaysWhich)
{
    reset_program_state();
    const fs::path dir = fixture_dir("malformed");
    // The table text has a header line "h", two rows of numbers and a third row holding "x" in
    // place of a number.
    const SteelChoice steel = fixture_steel(dir, "h\n1 10 20 30 300\n2 10 20 30 300\n3 10 x 30 300\n");
    const SeyffarthSteelData data = seyffarth_steel_data(steel.file_name, {.structure = true});
    // The table stays usable despite the bad row, and one message naming struct.tx_ reports the
    // problem.
    EXPECT_TRUE(seyffarth_table_usable(nullptr, data));
    EXPECT_EQ(seyffarth_phases(data.rows).n, 1);
    const auto boxes = shown_boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].text.find("struct.tx_"), std::string::npos) << boxes[0].text;
}

// A descriptor that cannot be read stops every Seyffarth window after one
// message naming it: nothing follows from names it did not give.
TEST(SeyffarthFrame, UnreadableDescriptorStopsEveryWindowWithOneMessage)
{
    const fs::path dir = fixture_dir("descriptor");
    // short.sp0 holds only three lines; gone.sp0 is never written, so the two paths cover an
    // absent descriptor and a short one.
    write_file(dir / "short.sp0", "cct.spl prop.spl labels.txt struct.tx_\nFixture steel\n0.2 0.3 1.2\n");
    const std::string paths[] = {(dir / "gone.sp0").string(), (dir / "short.sp0").string()};
    const PointRecord point = preheat_start;
    const PointRecord* const energy = &energy_start;
    const PointRecord* const thickness = &thickness_start;
    struct Window {
        const char* name;
        SeyffarthWindowRoutine routine;
        const PointRecord* record;
        int selector;
        // Set for the thickness windows, which install scheme 1 before they run.
        bool thin_plate;
    } windows[] = {
        {"structure at point", seyffarth_structure_at_point_window, &point, 0, false},
        {"structure diagram", seyffarth_structure_diagram_window, &point, 0, false},
        {"CCT at point", seyffarth_cct_at_point_window, &point, 0, false},
        {"CCT diagram", seyffarth_cct_diagram_window, &point, 0, false},
        {"properties at point", seyffarth_properties_at_point_window, &point, 0, false},
        {"properties diagram", seyffarth_properties_diagram_window, &point, 0, false},
        {"micrograph", seyffarth_micrograph_window, &point, 0, false},
        {"structure vs energy", seyffarth_structure_vs_energy_window, energy, 0, false},
        {"properties vs energy", seyffarth_properties_vs_energy_window, energy, 0, false},
        {"structure vs preheat", seyffarth_structure_vs_preheat_window, &point, 0, false},
        {"properties vs preheat", seyffarth_properties_vs_preheat_window, &point, 0, false},
        {"structure vs thickness", seyffarth_structure_vs_thickness_window, thickness, 0, true},
        {"properties vs thickness", seyffarth_properties_vs_thickness_window, thickness, 0, true},
        {"HAZ cooling time", seyffarth_haz_profile_window, &point, 0, false},
        {"HAZ hardness", seyffarth_haz_profile_window, &point, 1, false},
    };
    for (const std::string& path : paths) {
        for (const Window& w : windows) {
            reset_program_state();
            if (w.thin_plate) {
                ASSERT_TRUE(install_scheme(1));
            }
            // The steel is built by hand so that its file name is exactly the unreadable path that
            // the message must quote.
            SteelChoice steel;
            steel.file_name = path;
            steel.filter_index = 1;
            RecordingCanvas dc;
            w.routine(w.record, 50, nullptr, dc, w.selector, steel, 0);
            const auto boxes = shown_boxes();
            // One box per window and path, and it must quote the path itself; no curve may be
            // drawn after it.
            ASSERT_EQ(boxes.size(), 1u) << w.name << " " << path;
            EXPECT_NE(boxes[0].text.find(path), std::string::npos) << w.name << ": " << boxes[0].text;
            EXPECT_TRUE(dc.polylines.empty()) << w.name;
        }
    }
}

// The result line of a window at a point ends with the cooling time. Where
// its x would put that end past the right edge (the French line, about
// 1006 px in font 25 from 128 or 125; the micrograph's Russian line, about
// 860 px in font 27 from 1024 / 5 = 204) it moves left and ends two pixels
// inside the frame; a line that fits keeps its x.
TEST(SeyffarthFrame, ResultLineEndsInsideTheWindow)
{
    const PointRecord point{.y = 0.05, .z = 0.0, .T_from = 850.0, .T_to = 500.0};
    const PointRecord cct_point{.y = 0.5, .z = 0.5, .T_from = 850.0, .T_to = 500.0};
    RecordingCanvas probe;
    // 768 / 30 is 25 in integer arithmetic; the probe's height h gives the properties window's x
    // of 5 * h.
    const int h = seyffarth_font(probe, 768 / 30);
    struct Case {
        const char* window;
        SeyffarthWindowRoutine routine;
        const PointRecord* record;
        Language language;
        const char* start;
        int x;   // where it stands when it fits; -1: moved to end at 1022
    } cases[] = {
        {"structure", seyffarth_structure_at_point_window, &point, Language::english, "In a range: ", 1024 / 8},
        {"structure", seyffarth_structure_at_point_window, &point, Language::french, "Dans la gamme : ", -1},
        {"CCT", seyffarth_cct_at_point_window, &cct_point, Language::english, "In a range: ", 1024 / 8},
        {"CCT", seyffarth_cct_at_point_window, &cct_point, Language::french, "Dans la gamme : ", -1},
        {"properties", seyffarth_properties_at_point_window, &point, Language::english, "In a range: ", 5 * h},
        {"properties", seyffarth_properties_at_point_window, &point, Language::french, "Dans la gamme : ", -1},
        {"micrograph", seyffarth_micrograph_window, &point, Language::english, "In a range: ", 1024 / 5},
        {"micrograph", seyffarth_micrograph_window, &point, Language::french, "Dans la gamme : ", -1},
    };
    for (const Case& c : cases) {
        reset_program_state(c.language);
        RecordingCanvas dc;
        c.routine(c.record, 50, nullptr, dc, 0, sample_seyffarth_steel(), 0);
        // The loop keeps the last text that begins with the case's start, which is taken to be the
        // result line.
        const RecordingCanvas::TextCall* line = nullptr;
        for (const auto& t : dc.texts)
            if (t.text.rfind(c.start, 0) == 0) line = &t;
        ASSERT_NE(line, nullptr) << c.window << " " << c.start;
        // The width is measured in the line's own font, so that x plus the width is where the
        // drawn line ends.
        probe.select_font(line->font);
        const int width = probe.text_extent(line->text).cx;
        // A line that fits must stand at its own x and end no later than 1022.
        if (c.x >= 0) {
            EXPECT_EQ(line->x, c.x) << c.window;
            EXPECT_LE(line->x + width, 1022) << c.window;
        } else {
            // A moved line must end exactly at 1022, two pixels inside the 1024 px width, and must
            // still start at x 2 or more.
            EXPECT_EQ(line->x + width, 1022) << c.window << " " << line->text;
            EXPECT_GE(line->x, 2) << c.window;
        }
    }
    // The state is reset once more, because the loop left the last case's language in force.
    reset_program_state();
}
