// Printing one window of every family through the main window: on a printer
// page the window lays out on the page's plot rectangle, every text and table
// ruling inside it, no table text across a ruling, and the page (A4, upright
// and across) is the one stored in recordings/pages/ (stored_recording.h), in
// each of the five languages (switched as the user does, the window kept);
// and the page printed through the real printer path (a PDF where there is
// no printer) holds the window's texts on one page.
#include "frame_test_support.h"

#include "atlas_files.h"
#include "commands.h"
#include "control_ids.h"
#include "dialog_driver.h"
#include "layout_check.h"
#include "plot.h"
#include "print.h"
#include "recording_canvas.h"
#include "recording_listing.h"
#include "seyffarth_commands.h"
#include "seyffarth_sweep_commands.h"
#include "shorshorov_commands.h"
#include "steel_choice.h"
#include "steel_commands.h"
#include "stored_recording.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Answer = std::function<void(Window*)>;

Answer press(int id)
{
    return [id](Window* dlg) { dialog_click(dlg, id); };
}

// The thermal-cycle and point dialogs: y and z, then OK.
static_assert(ctl::thermal_cycle::y == ctl::velocity::y && ctl::thermal_cycle::z == ctl::velocity::z &&
                  ctl::thermal_cycle::ok == ctl::velocity::ok,
              "the thermal-cycle and point dialogs number y, z and OK alike");
Answer at_point(const char* y, const char* z)
{
    return [=](Window* dlg) {
        dialog_type_text(dlg, ctl::velocity::y, y);
        dialog_type_text(dlg, ctl::velocity::z, z);
        dialog_click(dlg, ctl::velocity::ok);
    };
}

struct PrintCase {
    const char* window;   // the window printed, as its stored pages are named
    int command;
    std::vector<Answer> answers;   // each dialog the command opens, in order
    int steel_class;   // 0: no steel chooser; else the file's filter index
    const char* steel_file;   // under the atlas folder of the command
    bool seyffarth;   // which atlas the steel is in
    PaintCallback paint;
    const char* shown;   // a text the printed window shows
};

void PrintTo(const PrintCase& c, std::ostream* out) { *out << c.window; }

std::vector<PrintCase> print_cases()
{
    return {
        {"thermal_cycle",
         cmd::thermal_cycle,
         {at_point("0", "0.5")},
         0,
         "",
         false,
         cycle_routine_on_paint,
         "2. Welding of semiinfinite body"},
        {"isotherms_xy",
         cmd::isotherm_xy,
         {press(ctl::isotherms::ok)},
         0,
         "",
         false,
         isotherm_window_on_paint,
         "The sizes of isotermes:"},
        {"cooling_rate",
         cmd::cooling_rate,
         {at_point("0", "0.5")},
         0,
         "",
         false,
         cooling_rate_window_on_paint,
         "2. Welding of semiinfinite body"},
        {"kasatkin_properties_at_point",
         cmd::kasatkin_properties_at_point,
         {press(id_ok), at_point("0.5", "0.3")},
         0,
         "",
         false,
         kasatkin_properties_at_point_window_on_paint,
         "Cooling time, s"},
        {"ion_hardness_at_point",
         cmd::ion_hardness_at_point,
         {press(id_ok), at_point("0.5", "0.3")},
         0,
         "",
         false,
         ion_hardness_at_point_window_on_paint,
         "Cooling time, s"},
        {"seyffarth_properties_at_point",
         cmd::seyffarth_properties_at_point,
         {press(ctl::point_range::ok)},
         1,
         "S355J2.sp0",
         true,
         seyffarth_properties_at_point_window_on_paint,
         "composition, %"},
        {"shorshorov_structure_at_point",
         cmd::shorshorov_structure_at_point,
         {press(ctl::point_range::ok)},
         3,
         "09G2S.301",
         false,
         shorshorov_structure_at_point_window_on_paint,
         "Cooling speed, C/s"},
        {"shorshorov_micrograph",
         cmd::shorshorov_micrograph,
         {press(ctl::point_range::ok)},
         3,
         "09G2S.301",
         false,
         shorshorov_micrograph_window_on_paint,
         "Microstructure under the atlas M.H. Shorshorov"},
        {"seyffarth_haz_profile_2",
         cmd::seyffarth_haz_first + 2,
         {press(ctl::point_range::ok)},
         1,
         "S355J2.sp0",
         true,
         seyffarth_haz_profile_window_on_paint,
         "composition, %"},
    };
}

std::string box(const Rect& r)
{
    std::ostringstream out;
    out << "(" << r.left << "," << r.top << ")-(" << r.right << "," << r.bottom << ")";
    return out.str();
}

bool inside(const Rect& inner, const Rect& outer)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
        inner.bottom <= outer.bottom;
}

// Table rulings: solid black one-pixel lines (the clearing frame is a
// rectangle, not a line).
bool is_table_rule(const RecordingCanvas::LineCall& line)
{
    return line.pen == Pen{PenStyle::solid, 1, Rgb{0, 0, 0}} && !(line.from == line.to);
}

Rect span_of(const RecordingCanvas::LineCall& line)
{
    return Rect{std::min(line.from.x, line.to.x), std::min(line.from.y, line.to.y),
                std::max(line.from.x, line.to.x) + 1, std::max(line.from.y, line.to.y) + 1};
}

Rect joined(const Rect& a, const Rect& b)
{
    return Rect{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                std::max(a.bottom, b.bottom)};
}

// The tables of the page: rulings that meet one another, with the box they
// span. A text inside such a box is a text of that table.
struct Table {
    Rect box;
    std::vector<RecordingCanvas::LineCall> rulings;
};

std::vector<Table> tables_of(const RecordingCanvas& page)
{
    std::vector<Table> tables;
    for (const RecordingCanvas::LineCall& line : page.lines) {
        if (!is_table_rule(line)) continue;
        Table joined_table{span_of(line), {line}};
        // Every table this ruling touches merges into one.
        for (auto it = tables.begin(); it != tables.end();) {
            const Rect grown{it->box.left - 1, it->box.top - 1, it->box.right + 1, it->box.bottom + 1};
            if (boxes_meet(grown, span_of(line))) {
                joined_table.box = joined(joined_table.box, it->box);
                joined_table.rulings.insert(joined_table.rulings.end(), it->rulings.begin(), it->rulings.end());
                it = tables.erase(it);
            } else {
                ++it;
            }
        }
        tables.push_back(std::move(joined_table));
    }
    return tables;
}

// What on the page breaks the layout: a text or a table ruling outside the
// plot rectangle, a text whose ink comes within a pixel of the rectangle's
// edge, where the windows draw their frame (no blank row or column between
// them), a ruling through the ink of a text of its table.
std::vector<std::string> page_faults(const RecordingCanvas& page, const Rect& plot)
{
    std::vector<std::string> faults;
    const std::vector<PlacedText> texts = placed_texts(page);
    for (const PlacedText& t : texts) {
        if (t.cell.width() > 0 && !inside(t.cell, plot))
            faults.push_back("text \"" + t.text + "\" in " + box(t.cell) + " outside");
        else if (t.ink.width() > 0 &&
                 (t.ink.top < plot.top + 2 || t.ink.left < plot.left + 2 || t.ink.bottom > plot.bottom - 2 ||
                  t.ink.right > plot.right - 2))
            faults.push_back("text \"" + t.text + "\" with its ink " + box(t.ink) + " on the frame " + box(plot));
    }
    for (const Table& table : tables_of(page)) {
        if (!inside(table.box, plot)) faults.push_back("table " + box(table.box) + " outside");
        for (const PlacedText& t : texts) {
            if (!inside(t.cell, table.box)) continue;
            for (const RecordingCanvas::LineCall& line : table.rulings)
                if (rule_crosses(DrawnRule{0, line.from, line.to, 1, false}, t.ink))
                    faults.push_back("ruling " + box(span_of(line)) + " through \"" + t.text + "\"");
        }
    }
    return faults;
}

std::string pdf_text(const fs::path& pdf)
{
    const std::string command = "pdftotext -layout '" + pdf.string() + "' -";
    std::string out;
    FILE* p = popen(command.c_str(), "r");
    if (p == nullptr) return out;
    std::array<char, 4096> buffer{};
    std::size_t n = 0;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), p)) > 0) out.append(buffer.data(), n);
    pclose(p);
    return out;
}

// A page whose first text colour set, the one a window finds, is replaced
// by a mark.
class ColourMarkingPage : public RecordingCanvas {
public:
    static constexpr Rgb mark{1, 2, 3};
    explicit ColourMarkingPage(RecordingCanvas page) : RecordingCanvas(std::move(page)) {}
    void set_text_color(Rgb color) override
    {
        RecordingCanvas::set_text_color(first_ ? mark : color);
        first_ = false;
    }

private:
    bool first_ = true;
};

class PrintedPages : public ::testing::TestWithParam<PrintCase> {
protected:
    void SetUp() override
    {
        dir_ = fs::path(VELMARIN_TEST_OUTPUT_DIR) / "print_pages" / GetParam().window;
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        setenv("VELMARIN_PDF_DIR", dir_.c_str(), 1);
        print_pdf_only(true);
        previous_ = fs::current_path();
        fs::current_path(dir_);   // the cooling-rate window writes its file here
        start_program("ENG");
        ASSERT_NE(main_window, nullptr);
    }
    void TearDown() override
    {
        stop_program();
        print_pdf_only(false);
        unsetenv("VELMARIN_PDF_DIR");
        fs::current_path(previous_);
    }

    void show(const PrintCase& c)
    {
        if (c.steel_class != 0) {
            const std::string folder = c.seyffarth ? seyffarth_atlas_folder() : shorshorov_atlas_folder();
            push_chooser_answer(ChooserAnswer{true, folder + "/" + c.steel_file, c.steel_class, {}});
        }
        const DialogHookScope scope;
        for (const Answer& answer : c.answers)
            push_dialog_hook([answer](Window* dlg, const std::string&) { answer(dlg); });
        run_menu_command(c.command);
    }

    fs::path dir_;
    fs::path previous_;
};

// The user's choice of `language` in the Languages dialog.
void choose_language(Language language)
{
    push_dialog_hook([language](Window* dlg, const std::string&) {
        dialog_click(dlg, language_radio(language));
        dialog_click(dlg, ctl::languages::ok);
    });
    run_menu_command(cmd::language);
}

TEST_P(PrintedPages, TheWindowLaysOutOnThePlotRectangleOfThePage)
{
    const PrintCase& c = GetParam();
    show(c);
    ASSERT_EQ(frame.current_paint, c.paint);
    EXPECT_TRUE(message_box_take_log().empty());
    // The screen, for a person to set beside the printed page.
    save_window_image(main_window, (dir_ / "screen.png").string());

    for (Language language :
         {Language::english, Language::russian, Language::ukrainian, Language::german, Language::french}) {
        if (language != Language::english) choose_language(language);
        const std::string tag = language_tag(language);
        SCOPED_TRACE(tag);
        // Portrait and landscape A4 at 300 dpi: the plot rectangle takes the
        // width of the one and the height of the other.
        for (const auto& [w, h] : {std::pair{210, 297}, std::pair{297, 210}}) {
            SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h) + " mm");
            RecordingCanvas page = RecordingCanvas::printer_page(w, h, 300);
            draw_window_on_page(page);
            // The page as stored: a change of any text, font, colour or line
            // on paper names the window, the page, the language and the line.
            const std::string sheet = w < h ? "portrait" : "landscape";
            const std::string difference = compare_with_stored_recording(
                fs::path(VELMARIN_TEST_SOURCE_DIR) / "recordings" / "pages" /
                    (std::string(c.window) + "_" + sheet + "_" + tag + ".txt"),
                std::string(c.window) + " printed " + sheet, tag, recording_listing(page));
            EXPECT_TRUE(difference.empty()) << difference;
            Rect plot;
            get_print_plot_rect(page, plot);
            if (language == Language::english) {
                ASSERT_NE(page.find_text(c.shown), nullptr) << page.all_text();
            }
            // The texts the window draws in the colour it finds (dark red on
            // the screen) are black on paper: on a page whose first colour,
            // the one the window finds, is a mark, they are the marked ones.
            ColourMarkingPage marked(RecordingCanvas::printer_page(w, h, 300));
            draw_window_on_page(marked);
            ASSERT_EQ(marked.texts.size(), page.texts.size());
            for (std::size_t i = 0; i < page.texts.size(); ++i) {
                if (marked.texts[i].color == ColourMarkingPage::mark) {
                    EXPECT_EQ(page.texts[i].color, (Rgb{0, 0, 0})) << "\"" << page.texts[i].text << "\"";
                }
            }
            for (const std::string& fault : page_faults(page, plot)) ADD_FAILURE() << fault;
            // In the canvas state the window painted with on the screen: a
            // line's opaque cell blanks no ink of the line above it on paper
            // either.
            const DeviceCaps caps = page.caps();
            for (const LayoutFinding& f : check_layout(page, Rect{0, 0, caps.horz_res, caps.vert_res}))
                if (!only_touching(f)) ADD_FAILURE() << f.describe();
            // Laid out on the page, not at the screen's size in its corner.
            int lowest = 0;
            for (const PlacedText& t : placed_texts(page)) lowest = std::max(lowest, t.cell.bottom);
            EXPECT_GT(lowest, plot.top + plot.height() * 3 / 4);
        }
    }
    choose_language(Language::english);
    message_box_take_log();

    // Through the real printer path: one page that shows the window.
    push_chooser_answer(ChooserAnswer{});
    run_menu_command(cmd::print);
    std::vector<fs::path> pdfs;
    for (const auto& entry : fs::directory_iterator(dir_))
        if (entry.path().extension() == ".pdf") pdfs.push_back(entry.path());
    ASSERT_EQ(pdfs.size(), 1u);
    const std::string text = pdf_text(pdfs[0]);
    EXPECT_NE(text.find(c.shown), std::string::npos) << text;
    EXPECT_EQ(text.find('\f'), text.rfind('\f'));   // one page
    EXPECT_EQ(frame.current_paint, c.paint);
}

INSTANTIATE_TEST_SUITE_P(EveryFamily, PrintedPages, ::testing::ValuesIn(print_cases()),
                         [](const ::testing::TestParamInfo<PrintCase>& info) {
                             return std::string(info.param.window);
                         });

}   // namespace
