// Print and Help through the menu: the print dialog decides, the window now
// shown is drawn on the page (the micrograph as the screen shows it), a
// missing printer gives a PDF named after the window and a message; Help
// opens the pages of the language in use.
#include "frame_test_support.h"

#include "atlas_files.h"
#include "commands.h"
#include "control_ids.h"
#include "help.h"
#include "plot.h"
#include "print.h"
#include "recording_canvas.h"
#include "shorshorov_commands.h"
#include "text_cells.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>

namespace fs = std::filesystem;

namespace {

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

std::vector<fs::path> pdf_files(const fs::path& dir)
{
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().extension() == ".pdf") files.push_back(entry.path());
    return files;
}

class PrintAndHelp : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = fs::path(VELMARIN_TEST_OUTPUT_DIR) / "app_print" /
            ::testing::UnitTest::GetInstance()->current_test_info()->name();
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
        close_help();
        stop_program();
        print_pdf_only(false);
        unsetenv("VELMARIN_PDF_DIR");
        fs::current_path(previous_);
    }

    void thermal_cycle_at(const char* y, const char* z)
    {
        push_dialog_hook([y, z](Window* dlg, const std::string&) {
            dialog_type_text(dlg, ctl::thermal_cycle::y, y);
            dialog_type_text(dlg, ctl::thermal_cycle::z, z);
            dialog_click(dlg, ctl::thermal_cycle::ok);
        });
        run_menu_command(cmd::thermal_cycle);
        ASSERT_EQ(frame.current_paint, cycle_routine_on_paint);
    }

    fs::path dir_;
    fs::path previous_;
};

TEST_F(PrintAndHelp, PrintingTheThermalCycleWritesOnePageAndSaysWhere)
{
    thermal_cycle_at("0", "0.5");
    message_box_take_log();
    push_chooser_answer(ChooserAnswer{});   // OK in the print dialog
    run_menu_command(cmd::print);
    const std::vector<fs::path> files = pdf_files(dir_);
    ASSERT_EQ(files.size(), 1u);
    const std::string text = pdf_text(files[0]);
    EXPECT_NE(text.find("2. Welding of semiinfinite body"), std::string::npos) << text;
    EXPECT_EQ(text.find('\f'), text.rfind('\f'));   // one page
    const std::vector<MessageBoxRecord> boxes = message_box_take_log();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].text.find(files[0].string()), std::string::npos) << boxes[0].text;
    // the window on the screen is still the thermal cycle
    EXPECT_EQ(frame.current_paint, cycle_routine_on_paint);
}

// A page that does not fit into memory (Qt's PDF engine throws
// std::bad_alloc, as the page starts or as the document is finished):
// nothing is printed or written, an earlier page under the same name stays as
// it was, the user is told in the window's language, and the program goes
// on to print the next page.
TEST_F(PrintAndHelp, APageThatDoesNotFitIntoMemoryPrintsNothingAndSaysSo)
{
    thermal_cycle_at("0", "0.5");
    const fs::path earlier = dir_ / "velmarin-Thermocyclis.pdf";
    std::ofstream(earlier) << "an earlier page";
    const std::pair<Language, const char*> languages[] = {
        {Language::english,
         "There is not enough memory to print the page: nothing was printed and no file was written."},
        {Language::russian, "Недостаточно памяти, чтобы напечатать страницу: ничего не напечатано"},
        {Language::ukrainian, "Недостатньо пам'яті, щоб надрукувати сторінку: нічого не надруковано"},
        {Language::german, "Nicht genügend Speicher, um die Seite zu drucken: Es wurde nichts gedruckt"},
        {Language::french, "Mémoire insuffisante pour imprimer la page : rien n'a été imprimé"}};
    for (const auto& [language, words] : languages) {
        push_dialog_hook([radio = language_radio(language)](Window* dlg, const std::string&) {
            dialog_click(dlg, radio);
            dialog_click(dlg, ctl::languages::ok);
        });
        run_menu_command(cmd::language);
        for (const PrintAllocationFault stage : {PrintAllocationFault::page, PrintAllocationFault::document_end}) {
            SCOPED_TRACE(std::string(language_suffix()) + (stage == PrintAllocationFault::page ? " page" : " end"));
            message_box_take_log();
            print_inject_allocation_fault(stage);
            push_chooser_answer(ChooserAnswer{});
            run_menu_command(cmd::print);
            const std::vector<MessageBoxRecord> boxes = message_box_take_log();
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_NE(boxes[0].text.find(words), std::string::npos) << boxes[0].text;
            EXPECT_EQ(boxes[0].flags & 0xF0, mb_iconerror);
            EXPECT_EQ(pdf_files(dir_), std::vector<fs::path>{earlier});
        }
    }
    std::ifstream kept(earlier);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "an earlier page");
    EXPECT_EQ(frame.current_paint, cycle_routine_on_paint);
    push_chooser_answer(ChooserAnswer{});
    run_menu_command(cmd::print);
    EXPECT_EQ(pdf_files(dir_).size(), 2u);
}

TEST_F(PrintAndHelp, CancelInThePrintDialogPrintsNothing)
{
    thermal_cycle_at("0", "0.5");
    message_box_take_log();
    ChooserAnswer cancel;
    cancel.accept = false;
    push_chooser_answer(cancel);
    run_menu_command(cmd::print);
    EXPECT_TRUE(pdf_files(dir_).empty());
    EXPECT_TRUE(message_box_take_log().empty());
}

TEST_F(PrintAndHelp, TheIsothermsAndTheCoolingRatePrintToo)
{
    push_dialog_hook([](Window* dlg, const std::string&) { dialog_click(dlg, ctl::isotherms::ok); });
    run_menu_command(cmd::isotherm_xy);
    ASSERT_EQ(frame.current_paint, isotherm_window_on_paint);
    push_chooser_answer(ChooserAnswer{});
    run_menu_command(cmd::print);

    push_dialog_hook([](Window* dlg, const std::string&) {
        dialog_type_text(dlg, ctl::velocity::y, "0");
        dialog_type_text(dlg, ctl::velocity::z, "0.5");
        dialog_click(dlg, ctl::velocity::ok);
    });
    run_menu_command(cmd::cooling_rate);
    ASSERT_EQ(frame.current_paint, cooling_rate_window_on_paint);
    push_chooser_answer(ChooserAnswer{});
    run_menu_command(cmd::print);

    // Each page is named after its window; a second print of a window
    // takes the next free name.
    push_chooser_answer(ChooserAnswer{});
    run_menu_command(cmd::print);
    std::vector<fs::path> files = pdf_files(dir_);
    std::sort(files.begin(), files.end());
    ASSERT_EQ(files.size(), 3u);
    EXPECT_EQ(files[0].filename(), "velmarin-Cooling_velocity_and_time-2.pdf");
    EXPECT_EQ(files[1].filename(), "velmarin-Cooling_velocity_and_time.pdf");
    EXPECT_EQ(files[2].filename(), "velmarin-Isoterm_xy.pdf");
    for (const fs::path& file : files)
        EXPECT_NE(pdf_text(file).find("2. Welding of semiinfinite body"), std::string::npos) << file;
}

TEST_F(PrintAndHelp, ABlankWindowPrintsAnEmptyPage)
{
    thermal_cycle_at("0", "0.5");
    push_dialog_hook([](Window* dlg, const std::string&) { dialog_click(dlg, ctl::thermal_cycle::cancel); });
    run_menu_command(cmd::thermal_cycle);
    ASSERT_EQ(frame.current_paint, blank_on_paint);
    push_chooser_answer(ChooserAnswer{});
    run_menu_command(cmd::print);
    const std::vector<fs::path> files = pdf_files(dir_);
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(pdf_text(files[0]).find("Welding"), std::string::npos);
    EXPECT_EQ(files[0].filename(), "velmarin.pdf");   // after the program's own window
}

// The micrograph on paper is the screen's drawing grown onto the page: the
// tile as large against the texts as on the screen (it is a picture of
// fixed pixels, which grows as the page's font does), every text of the
// screen in its place scaled, and the picture's part alone drawn, so that
// no edge of the rest of the picture crosses the title or the chemistry
// table.
TEST_F(PrintAndHelp, TheMicrographPrintsAsTheScreenShowsIt)
{
    push_chooser_answer(ChooserAnswer{true, shorshorov_atlas_folder() + "/09G2S.301", 3, {}});
    push_dialog_hook([](Window* dlg, const std::string&) { dialog_click(dlg, ctl::point_range::ok); });
    run_menu_command(cmd::shorshorov_micrograph);
    ASSERT_EQ(frame.current_paint, shorshorov_micrograph_window_on_paint);
    ASSERT_TRUE(message_box_take_log().empty());

    RecordingCanvas screen;
    paint_window_on(main_window, screen);
    ASSERT_EQ(screen.pictures.size(), 1u);
    const Rect client = get_client_rect(main_window);
    const Rect tile = screen.pictures[0].dest;
    for (const auto& [w, h] : {std::pair{210, 297}, std::pair{297, 210}}) {
        SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h) + " mm");
        RecordingCanvas page = RecordingCanvas::printer_page(w, h, 300);
        draw_window_on_page(page);
        Rect plot;
        get_print_plot_rect(page, plot);
        // The page grows the window by its height: a place at (x, y) from
        // the client's top left on the screen stands at g (x, y) from the
        // plot's; the tile keeps the middle of the width.
        const double g = static_cast<double>(plot.height()) / client.height();
        const auto near = [&](double page_value, double screen_value, double tolerance) {
            return std::fabs(page_value - g * screen_value) <= tolerance;
        };
        const double slack = 0.015 * plot.height();
        ASSERT_EQ(page.pictures.size(), 1u);
        const Rect printed = page.pictures[0].dest;
        EXPECT_TRUE(near(printed.width(), tile.width(), 2)) << printed.width() << " against " << tile.width();
        EXPECT_TRUE(near(printed.height(), tile.height(), 2)) << printed.height() << " against " << tile.height();
        EXPECT_TRUE(near(printed.top - plot.top, tile.top - client.top, slack)) << printed.top;
        EXPECT_TRUE(near((printed.left + printed.right) / 2.0 - (plot.left + plot.right) / 2.0,
                         (tile.left + tile.right) / 2.0 - (client.left + client.right) / 2.0, 2))
            << printed.left;
        // Every text of the screen, in its row scaled; the title in its
        // place and font scaled too.
        ASSERT_EQ(page.texts.size(), screen.texts.size());
        for (std::size_t i = 0; i < page.texts.size(); ++i) {
            EXPECT_EQ(page.texts[i].text, screen.texts[i].text);
            EXPECT_TRUE(near(page.texts[i].y - plot.top, screen.texts[i].y - client.top, slack))
                << "\"" << page.texts[i].text << "\" at " << page.texts[i].y;
        }
        const auto* title = page.find_text("Microstructure under the atlas M.H. Shorshorov");
        const auto* shown = screen.find_text("Microstructure under the atlas M.H. Shorshorov");
        ASSERT_TRUE(title != nullptr && shown != nullptr);
        EXPECT_TRUE(near(title->x - plot.left, shown->x - client.left, slack)) << title->x;
        EXPECT_TRUE(near(std::abs(title->font.height), std::abs(shown->font.height), 2)) << title->font.height;
        // The picture's part alone: nothing of it under a text.
        for (const auto& t : page.texts) {
            const Rect cell = text_cell(t);
            EXPECT_FALSE(cell.left < printed.right && printed.left < cell.right && cell.top < printed.bottom &&
                         printed.top < cell.bottom)
                << "\"" << t.text << "\" on the picture";
        }
    }

    // Through the printer's path: the page holds the title whole.
    push_chooser_answer(ChooserAnswer{});
    run_menu_command(cmd::print);
    const std::vector<fs::path> files = pdf_files(dir_);
    ASSERT_EQ(files.size(), 1u);
    EXPECT_NE(pdf_text(files[0]).find("Microstructure under the atlas M.H. Shorshorov"), std::string::npos);
    EXPECT_EQ(files[0].filename(), "velmarin-CCT_atlas_by_Shorshorov-Mekhanical_properties.pdf");
    EXPECT_EQ(shown_window_name(), "CCT atlas by Shorshorov - Mekhanical properties");
    // In another language, the window is named in its words.
    push_dialog_hook([](Window* dlg, const std::string&) {
        dialog_click(dlg, ctl::languages::russian);
        dialog_click(dlg, ctl::languages::ok);
    });
    run_menu_command(cmd::language);
    EXPECT_EQ(shown_window_name(),
              "Атлас фазовых превращений и изменений свойств стали при сварке М.Х.Zoduzuruv - Механические свойства");
    push_chooser_answer(ChooserAnswer{});
    run_menu_command(cmd::print);
    EXPECT_TRUE(fs::exists(dir_ /
                           "velmarin-Атлас_фазовых_превращений_и_изменений_свойств_стали_при_сварке_М_Х_"
                           "Zoduzuruv-Механические_свойства.pdf"));
}

TEST_F(PrintAndHelp, HelpOpensTheContentsOfTheLanguageInUse)
{
    run_menu_command(cmd::help);
    EXPECT_TRUE(help_is_open());
    EXPECT_EQ(help_current_page(), "help/en/index.html");
    close_help();

    push_dialog_hook([](Window* dlg, const std::string&) {
        dialog_click(dlg, ctl::languages::russian);   // Russian
        dialog_click(dlg, ctl::languages::ok);
    });
    run_menu_command(cmd::language);
    run_menu_command(cmd::help);
    EXPECT_TRUE(help_is_open());
    EXPECT_EQ(help_current_page(), "help/ru/index.html");
}

}   // namespace
