// Every result window as the user first sees it: each family at the start
// values of its dialogs, for every scheme that serves it (each scheme at its
// data dialog's start values), in all five languages, on a 1024 x 768 client.
// No text over another or closer to it than a pixel, none outside the
// window, none crossed by an axis, a table rule or a label's ellipse, no
// curve or grid line outside its plot, and no word of another language
// (the atlases' own data aside), except the cases kept below, where the
// window's own coordinates put two things in one place.
//
// Every family is strict at every surface (the default window, 1024 x 768,
// maximized, the A4 page both ways round; the digitizer's view in its
// dialog): it is drawn there in every run, and nothing passes but a line
// that only grazes a text, and texts that only touch where a kept case puts
// them together: a kept case that takes a finding where ink is covered is a
// failure. At every surface numbers (axis labels) stand upright, each legend
// label of the structure curves has a sample line beside it, and the raised
// zero of a °C stands just after its C.
//
// English, Russian and German pictures of every family (all schemes for the
// temperature windows, the start scheme or the first one served for the
// others; all five languages with VELMARIN_LAYOUT_PICTURES=all) go to
// VELMARIN_TEST_OUTPUT_DIR/layout/windows/ to be looked at.
#include "kept_cases.h"
#include "layout_check.h"
#include "window_families.h"

#include "ascii.h"
#include "atlas_files.h"
#include "composition_dialog_start.h"
#include "fonts.h"
#include "heatsource.h"
#include "image_canvas.h"
#include "lang.h"
#include "msgbox.h"
#include "plot.h"
#include "program_state.h"
#include "recording_listing.h"
#include "result_tables.h"
#include "scheme_views.h"
#include "stored_recording.h"
#include "temperature_window_support.h"
#include "text_code.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <regex>
#include <string>
#include <tuple>
#include <vector>

namespace {

// VELMARIN_LAYOUT_PICTURES=all: the pictures in all five languages, not
// only English, Russian and German.
bool every_language_pictured()
{
    const char* which = std::getenv("VELMARIN_LAYOUT_PICTURES");
    return which != nullptr && std::string(which) == "all";
}

// The kept cases are measured on the 1024 x 768 client. The other rows of
// the table draw the lenient families too, for VELMARIN_LAYOUT_FINDINGS to
// count what each size shows: VELMARIN_LAYOUT_SURFACES=all runs them. A
// family runs at the surfaces where it is strict in every run.
std::vector<Surface> surfaces()
{
    const char* which = std::getenv("VELMARIN_LAYOUT_SURFACES");
    if (which != nullptr && std::string(which) == "all") return all_surfaces;
    return {all_surfaces[1]};
}

// Each family at the surfaces where it is strict, and at the lenient rows
// asked for.
std::vector<std::tuple<Family, Surface>> rows()
{
    std::vector<std::tuple<Family, Surface>> out;
    const std::vector<Surface> asked = surfaces();
    for (const Family& f : families())
        for (const Surface& s : all_surfaces) {
            const bool is_asked = std::any_of(asked.begin(), asked.end(),
                                              [&](const Surface& a) { return std::string(a.name) == s.name; });
            if (f.strict_at(s) || is_asked) out.emplace_back(f, s);
        }
    return out;
}

// ---------------------------------------------------------------------------
// Kept cases

// The first case that fits a finding takes it, so each subsystem's narrow
// cases come before the parameter panel's, and its broad ones after.
const std::vector<KeptWindowCase>& kept_window_cases()
{
    static const std::vector<KeptWindowCase> cases = [] {
        std::vector<KeptWindowCase> all;
        for (const auto* part :
             {&steel_model_cases_before_panel(), &seyffarth_cases_before_panel(), &shorshorov_cases_before_panel(),
              &temperature_cases_before_panel(), &digitizer_cases(), &panel_cases_schemes_1_to_5(),
              &panel_cases_schemes_6_to_14(), &steel_model_cases_after_panel(), &seyffarth_cases_after_panel(),
              &shorshorov_cases_after_panel(), &temperature_cases_after_panel()})
            all.insert(all.end(), part->begin(), part->end());
        return all;
    }();
    return cases;
}

// The rows of a finding's texts: their ink, or an opaque text's cell.
std::pair<int, int> finding_rows(const LayoutFinding& f)
{
    int top = f.first.ink.top, bottom = f.first.ink.top;
    const auto take = [&](int row) {
        top = std::min(top, row);
        bottom = std::max(bottom, row);
    };
    if (f.kind == LayoutFindingKind::overlap || f.kind == LayoutFindingKind::touching) take(f.second.ink.top);
    if (f.kind == LayoutFindingKind::covered) take(f.second.cell.top);
    return {top, bottom};
}

// A case names a family ("thermal_cycle") or some of its drawings
// ("thermal_cycle/(3|4)/(de|fr)": scheme column, then language).
bool applies(const KeptWindowCase& c, const std::string& family, const std::string& variant)
{
    const std::regex names(c.families);
    return std::regex_match(family, names) || std::regex_match(family + "/" + variant, names);
}

// A kept case's rows are those of a 1024 x 768 client and are read there
// alone.
bool fits(const KeptWindowCase& c, const std::string& family, const std::string& variant, const LayoutFinding& f,
          bool at_1024)
{
    if (!applies(c, family, variant)) return false;
    if (!std::regex_search(finding_kind_name(f.kind), std::regex(c.kinds))) return false;
    if (*c.first != '\0' && !std::regex_search(f.first.text, std::regex(c.first))) return false;
    if (*c.second != '\0' && !std::regex_search(f.second.text, std::regex(c.second))) return false;
    const auto [top, bottom] = finding_rows(f);
    if (at_1024 && c.band_top != 0 && top < c.band_top) return false;
    if (at_1024 && c.band_bottom != 0 && bottom >= c.band_bottom) return false;
    if (c.rule_width != 0 && f.kind == LayoutFindingKind::crosses && f.rule.width != c.rule_width) return false;
    if (c.turned && f.first.escapement == 0 && f.second.escapement == 0) return false;
    return true;
}

// ---------------------------------------------------------------------------
// The check

constexpr Language languages[] = {Language::english, Language::russian, Language::ukrainian, Language::german,
                                  Language::french};

// Everything the sample atlases hold, as the windows read it: the files'
// texts in the Cyrillic code page, and the files' names.
const std::string& atlas_data_text()
{
    static const std::string corpus = [] {
        std::string all;
        for (const std::string& folder : {seyffarth_atlas_folder(), shorshorov_atlas_folder()}) {
            for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
                all += entry.path().filename().string() + "\n";
                if (!entry.is_regular_file()) continue;
                std::string ext = entry.path().extension().string();
                ext = ascii_lower(ext);
                if (ext == ".bmp" || ext == ".jpg" || ext == ".png" || ext == ".gif") continue;
                std::ifstream in(entry.path(), std::ios::binary);
                const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
                all += file_text(bytes, 204) + "\n";
            }
        }
        return all;
    }();
    return corpus;
}

// A drawn text whose words of another language are the atlas's own data (a
// grade, a class, a title line the steel's file gives): from the first such
// word to the last, as it stands in the data. A unit of one letter is data
// only in a text the data holds whole: the letter alone stands anywhere.
bool foreign_part_is_atlas_data(std::string_view text, const std::vector<std::string>& words)
{
    if (std::any_of(words.begin(), words.end(), [](const std::string& w) { return w.size() == 1; })) {
        const std::size_t from = text.find_first_not_of(' ');
        const std::size_t to = text.find_last_not_of(' ');
        return from != std::string_view::npos &&
            atlas_data_text().find(text.substr(from, to - from + 1)) != std::string::npos;
    }
    std::size_t first = std::string_view::npos, last = 0;
    for (const std::string& w : words) {
        const std::size_t at = text.find(w);
        if (at == std::string_view::npos) return false;
        first = std::min(first, at);
        last = std::max(last, text.rfind(w) + w.size());
    }
    if (first == std::string_view::npos) return true;
    return atlas_data_text().find(text.substr(first, last - first)) != std::string::npos;
}

// VELMARIN_RECORDINGS=<folder>: every drawing, as its listing and the boxes
// it showed, written to <folder>/<surface>/<family>/<scheme>_<language>.txt,
// so that two builds can be compared drawing for drawing (diff -r).
void keep_recording(const Surface& surface, const std::string& family, std::string variant, const RecordingCanvas& dc,
                    const std::vector<MessageBoxRecord>& boxes)
{
    const char* folder = std::getenv("VELMARIN_RECORDINGS");
    if (folder == nullptr || *folder == 0) return;
    std::replace(variant.begin(), variant.end(), '/', '_');
    const std::filesystem::path dir = std::filesystem::path(folder) / surface.name / family;
    std::filesystem::create_directories(dir);
    std::ofstream(dir / (variant + ".txt")) << with_places_named(recording_listing(dc)) << message_listing(boxes);
}

class WindowLayout : public ::testing::TestWithParam<std::tuple<Family, Surface>> {
protected:
    void SetUp() override
    {
        message_box_set_record_mode(true);
        message_box_take_log();
        previous_directory = std::filesystem::current_path();
        // The cooling-rate window writes its file into the current directory.
        const std::filesystem::path dir = std::filesystem::path(VELMARIN_TEST_OUTPUT_DIR) / "layout" / "cwd";
        std::filesystem::create_directories(dir);
        std::filesystem::current_path(dir);
    }
    void TearDown() override
    {
        std::filesystem::current_path(previous_directory);
        set_language(Language::english);
        init_fonts();
        current_model = HeatSourceModel{};
        install_start_scheme();
        message_box_take_log();
        message_box_set_record_mode(false);
    }
    std::filesystem::path previous_directory;
};

TEST_P(WindowLayout, NoTextOverAnotherOrOutsideTheWindow)
{
    const auto& [family, surface] = GetParam();
    const bool strict = family.strict_at(surface);
    // The digitizer's view is drawn in its dialog, whatever the main window's size.
    if (family.frame != nullptr && std::string(surface.name) != "screen1024") GTEST_SKIP();
    const Rect frame = family.frame != nullptr ? *family.frame : surface.frame();
    const bool at_1024 = std::string(surface.name) == "screen1024";
    const std::filesystem::path shots =
        std::filesystem::path(VELMARIN_TEST_OUTPUT_DIR) / "layout" / "windows" / surface.name;
    std::filesystem::create_directories(shots);
    std::vector<int> used(kept_window_cases().size(), 0), named(kept_window_cases().size(), 0);
    int drawn = 0;
    // VELMARIN_LAYOUT_FINDINGS=<file>: every finding, and the kept case (by its
    // index in kept_window_cases()) that took it, appended one per line, for
    // tracing them to their causes.
    std::ofstream findings;
    if (const char* path = std::getenv("VELMARIN_LAYOUT_FINDINGS")) findings.open(path, std::ios::app);
    // The program starts with scheme 2; the thickness windows take the first scheme they serve.
    const bool serves_start = std::find(family.schemes.begin(), family.schemes.end(), 2) != family.schemes.end();
    const int picture_scheme = serves_start ? 2 : family.schemes.front();
    for (int scheme : columns(family.schemes)) {
        set_language(Language::english);
        init_fonts();
        ASSERT_TRUE(install_at_dialog_values(scheme)) << scheme;
        if (family.compute) {
            RecordingCanvas scratch = surface.canvas();
            family.compute(scheme == scheme5_program_start ? 5 : scheme, scratch);
        }
        for (Language language : languages) {
            set_language(language);
            init_fonts();
            const std::string variant = column_name(scheme) + "/" + language_tag(language);
            const std::string where = family.name + "/" + variant;
            for (std::size_t k = 0; k < kept_window_cases().size(); ++k)
                if (applies(kept_window_cases()[k], family.name, variant)) ++named[k];
            RecordingCanvas dc = surface.canvas();
            prepare_canvas(dc, family);
            family.draw(dc);
            const std::vector<MessageBoxRecord> boxes = message_box_take_log();
            if (!dc.texts.empty()) ++drawn;
            keep_recording(surface, family.name, variant, dc, boxes);
            // A window shows only its own language, but in the atlas's own
            // data: an English, German or French one no Cyrillic letter, a
            // Russian or Ukrainian one no word of the program's English texts.
            const std::vector<PlacedText> texts = placed_texts(dc);
            for (const PlacedText& t : texts) {
                if (t.curve_mark) continue;
                const std::vector<std::string> words = foreign_words_of(t, texts, language);
                if (!words.empty() && !foreign_part_is_atlas_data(t.text, words))
                    ADD_FAILURE() << surface.name << " " << where << ": a text of another language: " << t.text << " ("
                                  << words.front() << ")";
            }
            // Curves and grid lines stay inside their plots.
            for (const std::string& line : drawn_outside_plots(dc))
                ADD_FAILURE() << surface.name << " " << where << ": " << line;
            // A cell's text keeps a blank pixel from its rulings.
            for (const std::string& line : texts_on_cell_borders(dc, frame))
                ADD_FAILURE() << surface.name << " " << where << ": " << line;
            for (const LayoutFinding& f : check_layout(dc, frame)) {
                // Two texts stand at least a pixel apart, but a script at its
                // letters and where a kept case puts them together; a line
                // may graze a text.
                const bool two_texts =
                    (f.kind == LayoutFindingKind::overlap || f.kind == LayoutFindingKind::touching) &&
                    !pieces_of_one_line(f);
                const bool touching = only_touching(f);
                bool kept = false;
                for (std::size_t k = 0; k < kept_window_cases().size() && !kept; ++k) {
                    if (!fits(kept_window_cases()[k], family.name, variant, f, at_1024)) continue;
                    kept = true;
                    ++used[k];
                    if (findings)
                        findings << surface.name << "\t" << where << "\tkept " << k << "\t" << f.describe()
                                 << (touching ? "\ttouching\n" : "\n");
                    if (strict && !touching)
                        ADD_FAILURE() << surface.name << " " << where
                                      << ": a kept case covers ink: " << kept_window_cases()[k].layout << "\n"
                                      << f.describe();
                }
                if (!kept) {
                    if (!(strict && touching && !two_texts))
                        ADD_FAILURE() << surface.name << " " << where << ": " << f.describe();
                    if (findings)
                        findings << surface.name << "\t" << where << "\tUNKEPT\t" << f.describe()
                                 << (touching ? "\ttouching\n" : "\n");
                }
            }
            // Axis labels stand upright, every legend label of the structure
            // curves has its sample line beside it, and the raised zero of a
            // °C stands just after its C.
            static const std::regex share_legend("(M|P\\+B|F|П\\+Б|Ф), %");
            for (const std::string& t : turned_numbers(dc))
                ADD_FAILURE() << surface.name << " " << where << ": a number drawn turned: " << t;
            for (const std::string& t : labels_without_sample_line(dc, share_legend))
                ADD_FAILURE() << surface.name << " " << where << ": a legend label with no sample line: " << t;
            for (const std::string& t : degree_marks_astray(dc))
                ADD_FAILURE() << surface.name << " " << where << ": a degree mark away from its C: " << t;
            const bool picture = !surface.page &&
                (every_language_pictured() || language == Language::english || language == Language::russian ||
                 language == Language::german) &&
                (family.compute || scheme == picture_scheme);
            if (picture) {
                ImageCanvas image(frame.right, frame.bottom);
                prepare_canvas(image.canvas(), family);
                family.draw(image.canvas());
                message_box_take_log();
                image.save_png(
                    (shots / (family.name + "_" + column_name(scheme) + "_" + language_tag(language) + ".png"))
                        .string());
            }
        }
    }
    EXPECT_GT(drawn, 0) << "the family drew nothing at its start values";
    for (std::size_t k = 0; k < kept_window_cases().size(); ++k) {
        const KeptWindowCase& c = kept_window_cases()[k];
        if (named[k] == 0 || !at_1024) continue;
        EXPECT_GT(used[k], 0) << "kept case no longer seen: " << c.layout;
    }
}

// The rules of the check itself: a curve or a grid line beyond its plot, and
// two texts with no blank pixel between them.
TEST(WindowLayoutRules, CurvesOutsideTheirPlotAndTextsWithinAPixel)
{
    const Rect plot{100, 100, 300, 200};
    const WorldBox box{0, 10, 10, 0};
    const std::vector<double> xs{0, 5, 10, 11}, ys{0, 10, 5, 5};
    RecordingCanvas inside_plot;
    draw_polyline(inside_plot, 2, xs, ys, 2, plot, box);
    draw_horizontal_grid(inside_plot, plot, box, 1, std::vector<double>{0, 10});
    EXPECT_EQ(drawn_outside_plots(inside_plot), std::vector<std::string>{});
    // The toolkit cuts its curves and grids at the plot's edges, so what
    // lies beyond is recorded by hand here: a curve to x = 11 (320) and a
    // grid line at y = 12 (80).
    RecordingCanvas beyond;
    beyond.enter_plot(plot);
    beyond.polyline({{100, 200}, {200, 100}, {300, 150}, {320, 150}});
    beyond.move_to(100, 80);
    beyond.line_to(300, 80);
    beyond.leave_plot();
    EXPECT_EQ(drawn_outside_plots(beyond).size(), 2u);
    RecordingCanvas cut;
    draw_polyline(cut, 3, xs, ys, 1, plot, box);
    draw_horizontal_grid(cut, plot, box, 1, std::vector<double>{0, 12});
    EXPECT_EQ(drawn_outside_plots(cut), std::vector<std::string>{});
    // A line drawn outside any plot is not a curve.
    RecordingCanvas frame;
    frame.move_to(0, 0);
    frame.line_to(500, 0);
    EXPECT_EQ(drawn_outside_plots(frame), std::vector<std::string>{});

    const auto findings = [](int gap) {
        RecordingCanvas dc;
        select_window_font(dc, 24);
        dc.text_out(100, 100, "AB");
        const Rect first = placed_texts(dc).front().ink;
        RecordingCanvas probe;
        select_window_font(probe, 24);
        probe.text_out(0, 100, "CD");
        const int left = placed_texts(probe).front().ink.left;
        dc.text_out(first.right + gap - left, 100, "CD");
        std::vector<LayoutFindingKind> kinds;
        for (const LayoutFinding& f : check_layout(dc, Rect{0, 0, 1024, 768})) kinds.push_back(f.kind);
        return kinds;
    };
    EXPECT_EQ(findings(-1), std::vector<LayoutFindingKind>{LayoutFindingKind::overlap});
    EXPECT_EQ(findings(0), std::vector<LayoutFindingKind>{LayoutFindingKind::touching});
    EXPECT_EQ(findings(1), std::vector<LayoutFindingKind>{});
}

// The contents of a full analysis the composition table does not show: an
// element whose symbol is not drawn inside the frame with its value under
// it, in the symbol's column, on one of the next two rows.
std::vector<std::string> contents_not_shown(const RecordingCanvas& dc, const CompositionRecord& c, Rect frame)
{
    const std::vector<PlacedText> texts = placed_texts(dc);
    const auto inside = [&](const Rect& r) {
        return r.left >= frame.left && r.right <= frame.right && r.top >= frame.top && r.bottom <= frame.bottom;
    };
    std::vector<std::string> out;
    for (int e = 0; e < composition_size; ++e) {
        const std::string symbol = element_symbols[static_cast<std::size_t>(e)];
        const std::string value = format_table_value(c[e]);
        const bool shown = std::any_of(texts.begin(), texts.end(), [&](const PlacedText& label) {
            if (label.text != symbol || label.escapement != 0 || !inside(label.cell)) return false;
            const int middle = (label.cell.left + label.cell.right) / 2;
            const int row = label.cell.height();
            return std::any_of(texts.begin(), texts.end(), [&](const PlacedText& v) {
                return v.text == value && inside(v.cell) && v.cell.left < middle && middle < v.cell.right &&
                    v.cell.top > label.cell.top && v.cell.top <= label.cell.top + 2 * row;
            });
        });
        if (!shown) out.push_back(symbol + " " + value);
    }
    return out;
}

// A full analysis: every one of its sixteen contents stands in the
// composition table of every Ion and Kasatkin-Seyffarth window, inside the
// window on the 1024 x 768 screen and maximized and inside the A4 page either
// way round, in all five languages (what overlaps the table the layout
// check above finds).
TEST(FullAnalysis, EveryContentStandsInTheTable)
{
    message_box_set_record_mode(true);
    int checked = 0;
    for (const Family& family : families()) {
        if (!family.name.ends_with(full_analysis_suffix)) continue;
        for (const Surface& surface : all_surfaces) {
            ASSERT_TRUE(install_at_dialog_values(family.schemes.front()));
            for (Language language : languages) {
                set_language(language);
                init_fonts();
                RecordingCanvas dc = surface.canvas();
                prepare_canvas(dc, family);
                family.draw(dc);
                message_box_take_log();
                for (const std::string& missing : contents_not_shown(dc, full_analysis(), surface.frame()))
                    ADD_FAILURE() << family.name << " " << surface.name << " " << language_tag(language)
                                  << ": not shown: " << missing;
                ++checked;
            }
        }
    }
    set_language(Language::english);
    init_fonts();
    current_model = HeatSourceModel{};
    install_start_scheme();
    message_box_take_log();
    message_box_set_record_mode(false);
    EXPECT_EQ(checked, 15 * 5 * static_cast<int>(all_surfaces.size()));
}

std::string test_name(const ::testing::TestParamInfo<std::tuple<Family, Surface>>& info)
{
    return std::get<0>(info.param).name + "_" + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(EveryFamily, WindowLayout, ::testing::ValuesIn(rows()), test_name);

}   // namespace
