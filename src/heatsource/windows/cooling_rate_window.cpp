// Cooling time and mean cooling rate between two temperatures at a point,
// shown as text with the scheme's summary and written to "velocity.txt".
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "cooling_reports.h"
#include "file_write.h"
#include "numfmt.h"
#include "scheme_views.h"
#include "temperature_window_support.h"
#include "temperature_windows.h"

namespace {

// The last result reached, which every repaint draws and writes.
KeptRate& stored = temperature_windows.rate;

// The two result lines, which the window draws and "velocity.txt" keeps in
// the window's language, as it keeps the scheme's summary.
const Text5 range_line{"In the temperature range (%g,%g) [C deg.] at point:(y=%g, z=%g)",
                       "В интервале температур (%g,%g) [°C] в точке:(y=%g, z=%g)",
                       "В інтервалі температур (%g,%g) [°C] у точці:(y=%g, z=%g)",
                       "Im Temperaturbereich (%g,%g) [°C] im Punkt:(y=%g, z=%g)",
                       "Dans l'intervalle de températures (%g,%g) [°C] au point:(y=%g, z=%g)"};
// The rate and the time each with as many figures as are right, three at
// most; where not even one is right, a line that says so in their place.
const Text5 rate_line{"cooling rate equals to %-.*lg [C deg./sec]; cooling time=%-.*lg",
                      "скорость охлаждения равна %-.*lg [°C/с]; время охлаждения=%-.*lg",
                      "швидкість охолодження дорівнює %-.*lg [°C/с]; час охолодження=%-.*lg",
                      "die Abkühlgeschwindigkeit beträgt %-.*lg [°C/s]; die Abkühlzeit=%-.*lg",
                      "la vitesse de refroidissement vaut %-.*lg [°C/s]; le temps de refroidissement=%-.*lg"};
const Text5 rate_unknown_line{
    "cooling rate and cooling time not known to one figure: the field's accuracy moves the crossings too far",
    "скорость и время охлаждения не известны даже до одной цифры: точность поля слишком сдвигает пересечения",
    "швидкість і час охолодження не відомі навіть до однієї цифри: точність поля надто зсуває перетини",
    "Abkühlgeschwindigkeit und Abkühlzeit nicht auf eine Ziffer bekannt: die Genauigkeit des Feldes verschiebt "
    "die Schnittpunkte zu weit",
    "vitesse et temps de refroidissement inconnus à un chiffre près : la précision du champ déplace trop les "
    "croisements"};
constexpr int shown_figures = 3;

// The rate as the file's first line writes it: the figures that are right
// (figures_right), six at most as "%g" writes them. Where not even one is,
// the rate is not a number, and the file writes it as "%g" writes one
// ("nan"), which a reader of the number tells from any rate.
std::string written_rate(double rate, double relative_error)
{
    const int figures = figures_right(rate, relative_error);
    return figures > 0 ? cformat("%.*g", figures, rate) : cformat("%g", std::nan(""));
}

std::string range_text(const char* format) { return cformat(format, stored.T_from, stored.T_to, stored.y, stored.z); }
std::string rate_text(const Text5& format)
{
    const int rate_figures = std::min(figures_right(stored.rate, stored.relative_error), shown_figures);
    const int time_figures = std::min(figures_right(stored.time, stored.relative_error), shown_figures);
    if (rate_figures == 0 || time_figures == 0) return pick(rate_unknown_line);
    return cformat(pick(format), rate_figures, stored.rate, time_figures, stored.time);
}

bool compute(const PointRecord* record, Window* window)
{
    const double y = record->y;
    const PointCooling r = cooling_rate_at(*record);
    if (r.no_field) return false;
    // A depth beyond the plate is told and taken at the plate's lower face,
    // as the thermal cycle takes it; a point beside a plate's edge is
    // refused, and the window keeps its last result, as it does for every
    // failure.
    report_point_outside(window, r.place, r.body, y, record->z);
    if (r.refused) return false;
    const double z = r.z;
    const CoolingTime& c = r.cooling;
    switch (c.status) {
    case CoolingStatus::reached: break;
    case CoolingStatus::speed_not_positive: check_welding_speed(window, c.v); return false;
    default:
        // The peak below the interval in the window's own words; any other
        // reason in the words every window uses; then the fault line, with
        // what would reach the interval where the peak is too low.
        show_window_message(window, cooling_failure_text(c, y, z), message_caption());
        show_window_message(window, c.status == CoolingStatus::peak_below ? peak_fault_text(c) : peak_fault_caption(),
                            message_caption());
        return false;
    }
    stored.valid = 1;
    stored.y = y;
    stored.z = z;
    stored.T_from = c.T_from;
    stored.T_to = c.T_to;
    stored.v = c.v;
    stored.x_peak = r.x_peak;
    stored.T_max = r.T_max;
    stored.x1 = c.x_from;
    stored.x2 = c.x_to;
    stored.rate = r.rate;
    stored.time = r.time;
    stored.relative_error = r.relative_error;
    return true;
}

// The text as rows no wider than `room` in the selected font, broken at
// blanks; a word wider than the room stands alone in its row.
std::vector<std::string> broken_at_blanks(Canvas& dc, const std::string& text, int room)
{
    if (dc.text_extent(text).cx <= room) return {text};
    std::vector<std::string> rows;
    std::string row;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find(' ', at + 1);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(at, end - at);
        if (!row.empty() && dc.text_extent(row + word).cx > room) {
            rows.push_back(row);
            const std::size_t first = word.find_first_not_of(' ');
            row = first == std::string::npos ? std::string() : word.substr(first);
        } else {
            row += word;
        }
        at = end;
    }
    if (!row.empty()) rows.push_back(row);
    return rows;
}

void draw(Window* window, Canvas& dc, int print_flag)
{
    dc.set_background_mode(BackgroundMode::opaque);
    const Rect r = window_drawing_rect(window, dc, print_flag);
    dc.rectangle(r.left, r.top, r.right, r.bottom);
    const int H = (r.bottom - r.top) / 28;
    select_window_font(dc, H);
    const Size cell = dc.text_extent("Привет   ", true);
    const int L = r.left + cell.cx;
    // The last row's cell ends a quarter of a row above the frame's bottom
    // line: its descenders stay off the frame on the screen and on paper,
    // where the face's descenders reach to the cell's last rows.
    const int h = cell.cy;
    const int B = r.bottom - 5 * h - std::max(1, h / 4);

    const Rgb remembered = dc.text_color();
    dc.set_text_color(rgb(128, 0, 0));
    char line1[heat_text_size] = {};
    char line2[heat_text_size] = {};
    char title[heat_text_size] = {};
    if (installed_view().summary) installed_view().summary(line1, line2, title);
    // The four lines stand in rows B + h to B + 4h. A line wider than the
    // window (the scheme's summary in a narrow window, or on a page) breaks
    // at blanks, and the rows above it move up by the rows it takes, so the
    // block keeps its bottom and nothing runs past the frame.
    std::vector<std::string> rows;
    const std::string line_a = stored.valid ? range_text(pick(range_line)) : std::string();
    const std::string line_b = stored.valid ? rate_text(rate_line) : std::string();
    for (const std::string& line : {line_a, line_b, std::string(line1), std::string(line2)})
        for (std::string& row : broken_at_blanks(dc, line, r.right - L - (L - r.left))) rows.push_back(std::move(row));
    // The rows are one cell apart, and on a page the descenders of this face
    // reach a row below the cell: an opaque cell would blank them.
    dc.set_background_mode(BackgroundMode::transparent);
    int y = B + (5 - static_cast<int>(rows.size())) * h;
    for (const std::string& row : rows) {
        dc.text_out(L, y, row);
        y += h;
    }
    dc.set_background_mode(BackgroundMode::opaque);
    const int title_x = r.left + 2 * (L - r.left);
    select_fitting_font(dc, title, H, title_x, r.right);
    // Three pixels below the frame's top line on the screen; on paper, whose
    // rows are two and three times taller, an eighth of a row, so that the
    // title's tallest letters keep as clear of the line there.
    dc.text_out(title_x, r.top + std::max(3, h / 8), title);
    dc.set_text_color(remembered);

    // The file follows every drawing, with the summary of the scheme
    // installed now; before the first result there is nothing to write. A
    // failed or refused write leaves the earlier file as it was.
    if (!stored.valid) return;
    const std::string contents =
        written_rate(stored.rate, stored.relative_error) + "\n" + line_a + "\n" + line_b + "\n" + line1 + "\n" + line2;
    const WriteOutcome w = write_file_whole(cooling_rate_file_name, contents);
    if (!w.ok) show_window_message(window, w.message, message_caption());
}

}   // namespace

void cooling_rate_window(const PointRecord* record, int /*steps*/, Window* window, Canvas& dc, int phase,
                         int print_flag)
{
    if (phase == 0) {
        if (!record) return;
        if (!compute(record, window)) return;
    }
    draw(window, dc, print_flag);
}
