/*
 * Runs the digitizing dialog: the user loads a BMP or PCX picture, calibrates its axes with three
 * clicks and the axis dialog, then clicks curve points, labels or structure points, which go into
 * the shared `digitizer` record through digitized_data and are saved to files from here.
 * pcx_dialog_proc sends init, paint, click and command messages to the handlers below. on_click
 * reads the radio buttons each time to choose the mode: axes input goes to click_axes, and every
 * other mode turns the pixel into diagram values with capture_point. Stores and labels only set
 * `store_pending` or `labels_pending` and invalidate, so the next on_paint draws them over the
 * picture. Closing passes through may_close, which offers to save whatever unsaved_work reports.
 */
#include "digitizer_dialog.h"

#include "control_ids.h"
#include "curve_set.h"
#include "dialog.h"
#include "digitized_data.h"
#include "digitizer_inputs.h"
#include "digitizer_state.h"
#include "frame_globals.h"
#include "lang.h"
#include "msgbox.h"
#include "numfmt.h"
#include "picture.h"
#include "statusbar.h"
#include "window.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

namespace {

// Time ticks in seconds on the fixed ln 1 .. ln 400 time axis of draw_grid. For example, with a
// 600-pixel-wide rect, sx = 600/5.991 ≈ 100.1, so 20 s (ln ≈ 2.996) lands about 300 pixels right
// of the left edge.
constexpr double grid_times[12] = {1, 2, 4, 6, 8, 10, 20, 40, 60, 100, 200, 400};
// Ticks of the time_temperature grid; the first and last values set the vertical scale, 0 at the
// bottom and 900 at the top.
constexpr double temperature_values[10] = {0, 100, 200, 300, 400, 500, 600, 700, 800, 900};
// Ticks of the time_property grid, 80 to 440 in steps of 30; draw_time_property_grid trims them to
// the axis's bottom value.
constexpr double property_values[13] = {80, 110, 140, 170, 200, 230, 260, 290, 320, 350, 380, 410, 440};

// Every warning in the dialog goes through here: an OK-only box with the warning icon under the
// program's message caption.
void tell(Window* owner, const std::string& text)
{
    message_box(owner, text, message_caption(), mb_ok | mb_iconwarning);
}

// Draws one dotted line per value with a short solid tick and a label, then the fixed time lines,
// then the time axis itself. values.front() maps to the bottom edge and values.back() to the top.
// It draws nothing when the rect has no width or height or there are no values.
void draw_grid(Canvas& dc, Rect rect, Rgb colour, std::span<const double> values)
{
    const int left = rect.left, top = rect.top, right = rect.right, bottom = rect.bottom;
    if (right - left == 0 || bottom - top == 0 || values.empty()) return;
    const double v_first = values.front(), v_last = values.back();
    dc.set_text_color(colour);
    // Pixels per unit of ln t. ln 1 is 0, so the time axis always starts at the left edge,
    // whatever the diagram's own axes are.
    const double sx = std::abs(right - left) / (std::log(400.0) - std::log(1.0));
    const double sy = std::abs(bottom - top) / std::fabs(v_first - v_last);
    const Pen dotted{PenStyle::dot, 1, colour};
    const Pen tick{PenStyle::solid, 2, colour};
    for (double v : values) {
        // The line's y is measured down from the top. Example: values 0..900 on a 450-pixel-high
        // rect give sy = 0.5, so 300 lies at top + (900 − 300)·0.5 = top + 300.
        const int y = static_cast<int>(top + (v_last - v) * sy);
        dc.select_pen(dotted);
        dc.move_to(left, y);
        dc.line_to(right, y);
        dc.select_pen(tick);
        dc.move_to(left, y);
        dc.line_to(left + 6, y);
        const std::string label = cformat("%g", v);
        const Size e = dc.text_extent(label, true);
        // Measured up from the bottom, this is the same height as the line at y. The label's right
        // end touches the left edge and the label is centred on the line.
        dc.text_out(left - e.cx, static_cast<int>(bottom - (v - v_first) * sy - e.cy / 2.0), label);
    }
    for (double t : grid_times) {
        const int x = static_cast<int>(left + (std::log(t) - std::log(1.0)) * sx);
        dc.select_pen(dotted);
        dc.move_to(x, bottom);
        dc.line_to(x, top);
        dc.select_pen(tick);
        dc.move_to(x, bottom);
        dc.line_to(x, bottom + 6);
        const std::string label = cformat("%g", t);
        const Size e = dc.text_extent(label, true);
        // Time labels are centred under their tick, 0.8 of the text height below the axis.
        dc.text_out(x - e.cx / 2, static_cast<int>(bottom + 0.8 * e.cy), label);
    }
    // The solid 2-pixel pen draws the time axis along the bottom edge last, over the dotted lines.
    dc.select_pen(tick);
    dc.move_to(left, bottom);
    dc.line_to(right, bottom);
}

// A 6×6-pixel outline with a null brush, so the picture under the clicked point stays visible.
void circle(Canvas& dc, Point p, const Pen& pen)
{
    dc.select_pen(pen);
    dc.select_brush(Brush{BrushStyle::null, {}});
    dc.ellipse(p.x - 3, p.y - 3, p.x + 3, p.y + 3);
}

// Draws at once on a window canvas outside a paint and does nothing when no canvas is obtained.
// The circle is not recorded; in axes input on_paint redraws only the one at `last_click`.
void circle_now(Window* dlg, Point p, const Pen& pen)
{
    auto dc = get_dc(dlg);
    if (dc) circle(*dc, p, pen);
}

// Starts from the current mode and takes the mode of each checked radio in list order, so the last
// checked pair wins. Absent controls are skipped, and the mode stays as it was when no listed
// radio is checked.
int mode_from_radios(Window* dlg, std::initializer_list<std::pair<int, int>> order)
{
    int mode = digitizer.digitizer_mode;
    for (auto [id, m] : order)
        if (has_item(dlg, id) && is_button_checked(dlg, id)) mode = m;
    return mode;
}

// The parts follow their texts: a fixed share of the width cut "temperature:
// 599." short.
void status_parts(Window* dlg, int n) { status_bar_fit_parts(dlg, n); }

// Fills four parts of an n-part bar: pixel x and y, the captured cooling time in seconds and the
// value read on the value axis.
void status_point(Window* dlg, int n, int px, int py, const CapturedPoint& p)
{
    status_parts(dlg, n);
    status_bar_set_text(dlg, 0, cformat(" x =  %u", static_cast<unsigned>(px)));
    status_bar_set_text(dlg, 1, cformat(" y =  %u", static_cast<unsigned>(py)));
    status_bar_set_text(dlg, 2,
                        cformat(pick(Text5{" cooling time: %g", " время охлаждения: %g", " час охолодження: %g",
                                           " Kühlzeit: %g", " temps de refroidissement: %g"}),
                                p.t));
    status_bar_set_text(dlg, 3,
                        cformat(pick(Text5{" temperature: %g", " температура: %g", " температура: %g",
                                           " Temperatur: %g", " température: %g"}),
                                p.y));
}

// A cancelled chooser returns before anything changes. Otherwise the choice and path are kept and
// the picture is replaced by whatever loads; when that is not valid, on_paint skips the picture
// and the user is told why.
void take_picture(Window* dlg)
{
    FileDialogRequest r;
    if (!choose_picture_file(dlg, r)) return;   // a cancel keeps the picture shown
    digitizer.picture_choice = r;
    digitizer.picture_path = r.file_name;
    std::string why;
    digitizer.digitizer_picture = load_picture_file(digitizer.picture_path, why);
    if (!digitizer.digitizer_picture.valid())
        tell(dlg,
             cformat(pick(Text5{"The picture cannot be read; choose a BMP or PCX file.\n%s",
                                "Рисунок не читается; выберите BMP- или PCX-файл.\n%s",
                                "Малюнок не читається; виберіть BMP- або PCX-файл.\n%s",
                                "Das Bild ist nicht lesbar; wählen Sie eine BMP- oder PCX-Datei.\n%s",
                                "L'image est illisible ; choisissez un fichier BMP ou PCX.\n%s"}),
                     why.c_str()));
}

// Runs on every opening. The colours go back to black axes, red curves and green text, and the
// curve set is emptied with its unsaved count. Labels stay in `label_table` across openings. The
// points in progress and the click counter are cleared, and a picture is asked for, only on the
// first opening.
void on_init(Window* dlg)
{
    digitizer.axes_colour = Rgb{0, 0, 0};
    digitizer.curve_colour = Rgb{255, 0, 0};
    digitizer.text_colour = Rgb{0, 255, 0};
    reset_digitized_curves();
    digitizer.unsaved_curves = 0;
    if (!digitizer.opened_before) {
        digitizer.opened_before = true;
        digitizer.curve_count = 0;
        digitizer.curve_xs.clear();
        digitizer.curve_ys.clear();
        digitizer.axes_click = 0;
        take_picture(dlg);
    }
    // With axes listed last in mode_from_radios, checking this radio makes every opening start in
    // axes input (mode 3).
    check_button(dlg, ctl::digitizer::input_axes, true);
    digitizer.digitizer_mode = mode_from_radios(
        dlg, {{ctl::digitizer::input_curves, 1}, {ctl::digitizer::input_labels, 2}, {ctl::digitizer::input_axes, 3}});
    // The axis-end fields and buttons are disabled when the template has them; has_item keeps
    // templates without them working.
    for (int id : {ctl::digitizer::x_left, ctl::digitizer::x_right, ctl::digitizer::y_bottom, ctl::digitizer::y_top,
                   ctl::digitizer::x_log, ctl::digitizer::y_log, ctl::digitizer::build_axes})
        if (has_item(dlg, id)) enable_item(dlg, id, false);
}

// Ends the curve being entered: its points become a record of the curve
// set at once, so that a save made before the next paint holds them; the
// next paint shows the set.
void store_curve(Window* dlg)
{
    // Callers store only after points were clicked. append_digitized_curve also refuses zero
    // points, and the message below speaks only of space.
    const int p = static_cast<int>(digitizer.curve_xs.size());
    // The record carries the curve colour as a 24-bit number, `curve_hardness`, the axes' box in
    // stored units (stored_box) and whether the value axis is logarithmic, so a window can redraw
    // the curve on the axes it was taken from.
    if (!append_digitized_curve(digitizer.curve_xs, digitizer.curve_ys, colour_number(digitizer.curve_colour),
                                digitizer.curve_hardness, p, stored_box(digitizer.diagram_axes),
                                digitizer.diagram_axes.y_log != 0)) {
        tell(dlg,
             pick(Text5{"The curve does not fit into the curve set any more: save the curves with "
                        "\"Save spline as ...\" and start a new set.",
                        "Кривая больше не помещается в набор: сохраните кривые (\"Save spline as ...\").",
                        "Крива більше не вміщується в набір: збережіть криві (\"Save spline as ...\").",
                        "Die Kurve passt nicht mehr in den Kurvensatz: speichern Sie die Kurven mit "
                        "\"Save spline as ...\" und beginnen Sie einen neuen Satz.",
                        "La courbe n'entre plus dans le jeu de courbes : enregistrez les courbes avec "
                        "\"Save spline as ...\" et commencez un nouveau jeu."}));
        // On refusal the points stay in curve_xs and curve_ys; unsaved_work still counts them as
        // the curve being entered.
        return;
    }
    // curve_count counts curves stored since the first opening, unsaved_curves those since the
    // last written spline file.
    digitizer.curve_count += 1;
    digitizer.unsaved_curves += 1;
    digitizer.curve_xs.clear();
    digitizer.curve_ys.clear();
    // The 100-point warning may appear once more for the next curve.
    digitizer.point_limit_told = false;
    // The invalidation with erase brings the paint that draws the whole set because store_pending
    // is set.
    digitizer.store_pending = 1;
    invalidate_window(dlg, true);
}

// Shown by the Spline button when the curve has no clicked point yet.
void tell_no_points(Window* dlg)
{
    tell(dlg,
         pick(Text5{"The curve has no points yet: click its points on the diagram, then press \"Spline\".",
                    "У кривой ещё нет точек: отметьте её точки на диаграмме, затем нажмите \"Сплайн\".",
                    "Крива ще не має точок: позначте її точки на діаграмі, потім натисніть \"Сплайн\".",
                    "Die Kurve hat noch keine Punkte: klicken Sie ihre Punkte im Diagramm an und drücken Sie "
                    "dann \"Spline\".",
                    "La courbe n'a pas encore de points : cliquez ses points sur le diagramme, puis appuyez "
                    "sur \"Spline\"."}));
}

// The count in the message is label_table_max, the capacity the label reader takes from one file.
void tell_labels_full(Window* dlg)
{
    tell(dlg,
         cformat(pick(Text5{"The label table is full (%d labels): save it with \"Save text as ...\".",
                            "Таблица надписей заполнена (%d): сохраните её (\"Save text as ...\").",
                            "Таблиця написів заповнена (%d): збережіть її (\"Save text as ...\").",
                            "Die Beschriftungstabelle ist voll (%d Beschriftungen): speichern Sie sie mit "
                            "\"Save text as ...\".",
                            "La table des étiquettes est pleine (%d étiquettes) : enregistrez-la avec \"Save "
                            "text as ...\"."}),
                 label_table_max));
}

// The grid of the diagram's axes where they are the atlas's; other axes
// get none, since its numbers would not be the picture's.
void draw_axes_grid(Canvas& dc)
{
    // Only the atlas's two grids are drawn; AxisGrid::none draws nothing.
    if (digitizer.diagram_axes.grid == AxisGrid::time_temperature)
        draw_time_temperature_grid(dc, digitizer.calibration_rect, digitizer.axes_colour);
    if (digitizer.diagram_axes.grid == AxisGrid::time_property)
        draw_time_property_grid(dc, digitizer.calibration_rect, digitizer.axes_colour,
                                digitizer.diagram_axes.value_bottom);
}

// The stored curves and labels in the axes' own scales, so that the preview
// lies over the picture on a logarithmic value axis or a linear time axis
// too.
std::vector<double> preview_curves()
{
    // Works on a copy up to spline_end, so the stored numbers keep their file units while the
    // preview is converted.
    std::vector<double> set(digitizer.spline_buffer.begin(), digitizer.spline_buffer.begin() + digitizer.spline_end);
    // Records start at curve_set_header. Each record holds last point index n, the colour, n+1 x-y
    // pairs and the hardness. Example: a record at 25 with n = 2 has points at 27..32, hardness at
    // 33, and the next record at 34.
    std::size_t p = curve_set_header;
    while (p + 1 < set.size()) {
        const int n = static_cast<int>(set[p]);
        // A negative count stops the walk; the records after it are left unconverted.
        if (n < 0) break;
        const std::size_t first = p + 2;
        const std::size_t end = first + 2 * static_cast<std::size_t>(n + 1);
        // The >= keeps the record's hardness, at index end, inside the copy too.
        if (end >= set.size()) break;
        // Each pair goes back into the scale of the axes on screen, to match preview_box.
        for (std::size_t i = first; i < end; i += 2) preview_point(digitizer.diagram_axes, set[i], set[i + 1]);
        p = end + 1;
    }
    return set;
}

// Copies the labels and converts only the copy's positions, so the table keeps what the label file
// writes.
std::vector<LabelRecord> preview_labels()
{
    std::vector<LabelRecord> labels = digitizer.label_table;
    for (LabelRecord& l : labels) preview_point(digitizer.diagram_axes, l.x, l.y);
    return labels;
}

// Draws the picture, then either the last axes click (axes input) or the grid, then the stored
// curves and labels only when their flags are set. The flags are cleared after drawing, so a later
// paint without a new flag shows neither.
void on_paint(Window* dlg)
{
    Canvas* dc = begin_paint(dlg);
    if (!dc) {
        end_paint(dlg);
        return;
    }
    // Transparent text mode lets labels and grid numbers lie over the picture without a box behind
    // them.
    dc->set_background_mode(BackgroundMode::transparent);
    dc->set_text_color(Rgb{128, 0, 0});
    if (digitizer.digitizer_picture.valid()) dc->draw_picture(digitizer.digitizer_picture, digitizer_picture_rect);
    const Pen axes_pen{PenStyle::solid, 2, digitizer.axes_colour};
    // In axes input only the circle of the last click is redrawn; the grid is drawn in the other
    // modes.
    if (digitizer.digitizer_mode == 3) {
        circle(*dc, digitizer.last_click, axes_pen);
    } else {
        draw_axes_grid(*dc);
        // Leaves the axes pen selected for the curve set drawn next.
        dc->select_pen(axes_pen);
    }
    if (digitizer.store_pending) {
        // Drawn against preview_box and the calibrated rectangle, in the same scales
        // preview_curves converted the points to.
        draw_curve_set(*dc, preview_curves(), digitizer.preview_box, digitizer.calibration_rect);
        digitizer.store_pending = 0;
    }
    if (digitizer.labels_pending) {
        draw_labels(*dc, preview_labels(), digitizer.calibration_rect, digitizer.preview_box);
        digitizer.labels_pending = 0;
    }
    end_paint(dlg);
}

// The axis dialog refuses ends it cannot use, so the values it accepted give
// the axes; a dialog closed without them keeps the axes set before.
void axes_done(Window* dlg)
{
    // Cleared first so that an acceptance left over from an earlier dialog does not count for this
    // one.
    last_dialog.dialog_accepted = 0;
    show_axis_dialog();
    DiagramAxes axes;
    std::string message;
    // Axes are replaced only when the axis dialog was accepted and axis_preview accepts its
    // values; the message it fills is not shown here.
    if (last_dialog.dialog_accepted == 1 &&
        axis_preview(digitizer.axis_values.data(), digitizer.x_log, digitizer.y_log, axes, message))
        digitizer.diagram_axes = axes;
    // preview_box follows the axes in force, new or kept.
    digitizer.preview_box = digitizer.diagram_axes.box;
    // The grid is drawn at once on a window canvas, without waiting for a paint.
    if (auto dc = get_dc(dlg)) draw_axes_grid(*dc);
}

// Three clicks in turn: the top of the value axis, the right end of the time axis, the origin.
// Each click sets its edges of calibration_rect, and the third, once accepted, opens the axis
// dialog.
void click_axes(Window* dlg, Point p)
{
    digitizer.last_click = p;
    status_parts(dlg, 8);
    status_bar_set_text(
        dlg, 0, pick(Text5{" Axes input", " Ввод осей", " Введення осей", " Eingabe der Achsen", " Saisie des axes"}));
    status_bar_set_text(dlg, 1, cformat(" x =  %u", static_cast<unsigned>(p.x)));
    status_bar_set_text(dlg, 2, cformat(" y =  %u", static_cast<unsigned>(p.y)));
    // A counter out of 0..2 starts the sequence over at the first click.
    if (digitizer.axes_click < 0 || digitizer.axes_click > 2) digitizer.axes_click = 0;
    bool refused = false;
    switch (digitizer.axes_click) {
    case 0:
        // Saved so that a refused third click can bring back the calibration in force before the
        // sequence.
        digitizer.rect_before_axes = digitizer.calibration_rect;
        digitizer.axes_points[0] = p;
        // The first click fixes only the top edge, from its y.
        digitizer.calibration_rect.top = p.y;
        status_bar_set_text(dlg, 3,
                            cformat(pick(Text5{"enter 0,X > (%u)", "введите 0,X > (%u)", "введіть 0,X > (%u)",
                                               "0,X eingeben > (%u)", "entrez 0,X > (%u)"}),
                                    0u));
        break;
    case 1:
        digitizer.axes_points[1] = p;
        // The second click fixes only the right edge, from its x.
        digitizer.calibration_rect.right = p.x;
        status_bar_set_text(dlg, 3,
                            cformat(pick(Text5{"enter 0,0 > (%u)", "введите 0,0 > (%u)", "введіть 0,0 > (%u)",
                                               "0,0 eingeben > (%u)", "entrez 0,0 > (%u)"}),
                                    1u));
        break;
    // The third click gives the left and bottom edges; the rectangle is checked before it replaces
    // the calibration.
    default: {
        digitizer.axes_points[2] = p;
        Rect candidate = digitizer.calibration_rect;
        candidate.left = p.x;
        candidate.bottom = p.y;
        std::string why = calibration_refusal(candidate);
        if (!why.empty()) {
            // The earlier calibration stays; the three clicks start again.
            digitizer.calibration_rect = digitizer.rect_before_axes;
            tell(dlg, why);
            refused = true;
            break;
        }
        digitizer.calibration_rect = candidate;
        // The tilt of the line from the origin to the right end of the time axis, in radians;
        // screen y grows downward, so a rise to the right is positive. Example: origin (100, 104),
        // right end (500, 100) give atan2(4, 400) ≈ 0.01 rad ≈ 0.57°.
        const double phi = std::atan2(digitizer.axes_points[2].y - digitizer.axes_points[1].y,
                                      digitizer.axes_points[1].x - digitizer.axes_points[2].x);
        const double phi_deg = 180.0 / M_PI * phi;
        // The axis dialog opens only after the rectangle was accepted, and before the angle is
        // shown.
        axes_done(dlg);
        status_bar_set_text(dlg, 3, cformat(" phi = %g", phi));
        status_bar_set_text(dlg, 4, cformat(" phiDeg = %g", phi_deg));
        status_bar_set_text(dlg, 5, cformat(" phi[Deg] = %g", phi_deg));
        break;
    }
    }
    // Every click gets its circle, refused ones too.
    circle_now(dlg, p, Pen{PenStyle::solid, 2, digitizer.axes_colour});
    // After a refusal the counter restarts and the dialog stays in axes input.
    if (refused) {
        digitizer.axes_click = 0;
        return;
    }
    digitizer.axes_click += 1;
    // After the third click the dialog switches to curve input and drops any points in progress,
    // so a new curve starts on the new axes.
    if (digitizer.axes_click > 2) {
        check_button(dlg, ctl::digitizer::input_curves, true);
        check_button(dlg, ctl::digitizer::input_labels, false);
        check_button(dlg, ctl::digitizer::input_axes, false);
        digitizer.digitizer_mode = 1;
        digitizer.curve_xs.clear();
        digitizer.curve_ys.clear();
    }
}

void on_click(Window* dlg, Point p)
{
    // The radios are read again on each click, the structure radio included; axes input, listed
    // last, wins when checked.
    digitizer.digitizer_mode = mode_from_radios(dlg,
                                                {{ctl::digitizer::input_curves, 1},
                                                 {ctl::digitizer::input_labels, 2},
                                                 {ctl::digitizer::input_structure, 4},
                                                 {ctl::digitizer::input_axes, 3}});
    if (digitizer.digitizer_mode == 3) {
        click_axes(dlg, p);
        return;
    }
    // Later previews are drawn in the box of the axes in force at this click.
    digitizer.preview_box = digitizer.diagram_axes.box;
    CapturedPoint w;
    // False outside the calibrated rectangle, edges included, or when it has no width or height;
    // then nothing is captured.
    const bool inside = capture_point(digitizer.calibration_rect, p.x, p.y, w, digitizer.diagram_axes);
    const Pen thin{PenStyle::solid, 1, digitizer.curve_colour};
    if (digitizer.digitizer_mode == 1) {
        // While the curve has at most one point, the previous click's circle is drawn again in the
        // thin curve pen.
        if (digitizer.curve_xs.size() <= 1) circle_now(dlg, digitizer.last_click, thin);
        digitizer.last_click = p;
        // A click outside the rectangle still moves last_click but stores nothing and clears the
        // status bar.
        if (!inside) {
            status_bar_clear(dlg);
            return;
        }
        // The 101st click is refused; point_limit_told keeps the warning to once per curve.
        if (digitizer.curve_xs.size() >= static_cast<size_t>(digitized_curve_max_points)) {
            if (!digitizer.point_limit_told)
                tell(dlg,
                     pick(Text5{"A curve holds at most 100 points: store it with \"Spline\" and go on "
                                "with a new curve.",
                                "Кривая содержит не более 100 точек: сохраните её кнопкой \"Сплайн\".",
                                "Крива містить не більше 100 точок: збережіть її кнопкою \"Сплайн\".",
                                "Eine Kurve fasst höchstens 100 Punkte: speichern Sie sie mit \"Spline\" und "
                                "beginnen Sie eine neue Kurve.",
                                "Une courbe contient au plus 100 points : enregistrez-la avec \"Spline\" et "
                                "commencez une nouvelle courbe."}));
            digitizer.point_limit_told = true;
            return;
        }
        circle_now(dlg, p, thin);
        // capture_point gives x as ln t on either kind of time axis, which is what the curve set
        // stores.
        digitizer.curve_xs.push_back(w.x);
        digitizer.curve_ys.push_back(w.y);
        status_point(dlg, 8, p.x, p.y, w);
        status_bar_set_text(dlg, 4,
                            cformat(pick(Text5{" Points: %u", " Число точек: %u", " Кількість точок: %u", " Punkte: %u",
                                               " Points : %u"}),
                                    static_cast<unsigned>(digitizer.curve_xs.size())));
        return;
    }
    // Labels and structure points share the circle, the cancel rule and the final repaint.
    digitizer.last_click = p;
    if (!inside) return;
    circle_now(dlg, p, thin);
    // A dialog ended by its Cancel adds nothing; the repaint takes the
    // circle away again.
    last_dialog.dialog_accepted = 0;
    // A full table gets its own message; any other failure of add_label is explained with
    // label_text_refusal.
    if (digitizer.digitizer_mode == 2) {
        show_txt_dialog();
        if (last_dialog.dialog_accepted == 1) {
            if (digitizer.label_table.size() >= static_cast<size_t>(label_table_max)) {
                tell_labels_full(dlg);
            } else if (!add_label(digitizer.label_text, w.x, w.y)) {
                tell(dlg, label_text_refusal(digitizer.label_text));
            } else {
                // may_close uses this count to drop exactly the labels added since the last label
                // file was written.
                digitizer.unsaved_labels += 1;
                if (auto dc = get_dc(dlg)) {
                    dc->set_text_color(digitizer.text_colour);
                    dc->set_background_mode(BackgroundMode::transparent);
                    // The typed text is drawn at once, with a leading blank, at the click; the
                    // stored label is the cut, one-token form that the next paint shows centred.
                    dc->text_out(p.x, p.y, cformat(" %s", digitizer.label_text.c_str()));
                }
                digitizer.labels_pending = 1;
            }
        }
    } else {
        // Any mode other than curves, labels and axes takes a structure point.
        show_txt2_dialog();
        if (last_dialog.dialog_accepted == 1) {
            // A list is created here when none is open, for example after a save.
            if (!digitizer.structure_list) init_structure_list();   // after a save: a new list
            // The order is time t in seconds, then structure_texts[1], [0], [2] and [3] as
            // ferrite, bainite, pearlite and hardness, each read with leading_number.
            if (!add_structure_record(
                    w.t, leading_number(digitizer.structure_texts[1]), leading_number(digitizer.structure_texts[0]),
                    leading_number(digitizer.structure_texts[2]), leading_number(digitizer.structure_texts[3])))
                tell(dlg,
                     pick(Text5{"A structure table holds at most 39 points: save it with \"Save text2 as "
                                "...\".",
                                "Таблица структуры содержит не более 39 точек: сохраните её (\"Save text2 as "
                                "...\").",
                                "Таблиця структури містить не більше 39 точок: збережіть її (\"Save text2 as "
                                "...\").",
                                "Eine Gefügetabelle fasst höchstens 39 Punkte: speichern Sie sie mit \"Save "
                                "text2 as ...\".",
                                "Une table de structure contient au plus 39 points : enregistrez-la avec "
                                "\"Save text2 as ...\"."}));
        }
    }
    // The repaint removes the click circle; the status bar then shows the point in five parts.
    invalidate_window(dlg, true);
    status_point(dlg, 5, p.x, p.y, w);
}

// Only failures are reported; a written file shows no message.
void report_write(Window* dlg, const WriteOutcome& w)
{
    if (!w.ok) message_box(dlg, w.message, message_caption(), mb_ok | mb_iconerror);
}

// The file the chooser names, written by `write` and its outcome reported;
// true when it was written.
template <class Write> bool save_to_chosen_file(Window* dlg, bool (*choose)(Window*, FileDialogRequest&), Write write)
{
    // False on a cancelled chooser or a failed write. save_path keeps the last name chosen either
    // way.
    FileDialogRequest r;
    if (!choose(dlg, r)) return false;
    digitizer.save_path = r.file_name;
    const WriteOutcome w = write(digitizer.save_path);
    report_write(dlg, w);
    return w.ok;
}

// The three saves; each is true when its file was written.
bool save_curves(Window* dlg)
{
    // The unsaved count is cleared only after the file was written.
    if (!save_to_chosen_file(dlg, choose_spline_file, write_spline_file)) return false;
    digitizer.unsaved_curves = 0;
    return true;
}

bool save_labels(Window* dlg)
{
    if (!save_to_chosen_file(dlg, choose_text_file, write_label_file)) return false;
    digitizer.unsaved_labels = 0;
    return true;
}

bool save_structure(Window* dlg)
{
    // structure_list is empty when structure input was never chosen or the last list was saved.
    if (!digitizer.structure_list) {
        tell(dlg,
             pick(Text5{"There are no structure points to save: choose the input of structure points "
                        "and click the points first.",
                        "Нет точек структуры: выберите \"Ввод текста  2\" и отметьте точки.",
                        "Немає точок структури: виберіть введення точок структури і позначте точки.",
                        "Es gibt keine Gefügepunkte zum Speichern: wählen Sie die Eingabe der Gefügepunkte "
                        "und klicken Sie zuerst die Punkte an.",
                        "Il n'y a aucun point de structure à enregistrer : choisissez la saisie des points "
                        "de structure et cliquez d'abord les points."}));
        return false;
    }
    // The list stays for another try until it is written.
    const auto write = [](const std::string& path) { return write_structure_file(path, *digitizer.structure_list); };
    if (!save_to_chosen_file(dlg, choose_text_file, write)) return false;
    // After writing, the list is closed; the next structure click (on_click) opens a new one.
    digitizer.structure_list.reset();
    return true;
}

// What closing would lose, as "curves: 2, labels: 1"; empty when nothing.
std::string unsaved_work()
{
    // Each kind with a zero count is left out, so nothing unsaved gives an empty string.
    std::string out;
    auto add = [&](const Text5& name, std::size_t count) {
        if (count == 0) return;
        if (!out.empty()) out += ", ";
        out += cformat("%s: %zu", pick(name), count);
    };
    add(Text5{"curves", "кривые", "криві", "Kurven", "courbes"}, static_cast<std::size_t>(digitizer.unsaved_curves));
    add(Text5{"points of the curve being entered", "точки вводимой кривой", "точки кривої, що вводиться",
              "Punkte der eingegebenen Kurve", "points de la courbe en cours"},
        digitizer.curve_xs.size());
    add(Text5{"labels", "надписи", "написи", "Beschriftungen", "étiquettes"},
        static_cast<std::size_t>(digitizer.unsaved_labels));
    add(Text5{"structure points", "точки структуры", "точки структури", "Gefügepunkte", "points de structure"},
        digitizer.structure_list ? digitizer.structure_list->size() : 0);
    return out;
}

// Before the dialog closes with work not saved, the user says whether to
// save it (every file asked for in turn), to drop it, or to stay. True when
// the dialog may close.
bool may_close(Window* dlg)
{
    // Nothing unsaved closes at once without a question.
    const std::string work = unsaved_work();
    if (work.empty()) return true;
    const int answer = message_box(
        dlg,
        cformat(pick(Text5{"Not saved yet: %s.\nSave them before the digitization closes?",
                           "Не сохранено: %s.\nСохранить перед закрытием оцифровки?",
                           "Не збережено: %s.\nЗберегти перед закриттям оцифрування?",
                           "Noch nicht gespeichert: %s.\nVor dem Schließen der Digitalisierung speichern?",
                           "Pas encore enregistré : %s.\nLes enregistrer avant de fermer la numérisation ?"}),
                work.c_str()),
        pick(Text5{"Digitization", "Оцифровка", "Оцифровка", "Digitization", "Digitization"}),
        mb_yesnocancel | mb_iconquestion);
    // No drops the unsaved work. The last unsaved_labels labels are removed, capped at the table
    // size: 5 labels with 2 unsaved keep 3. The curve counter is cleared; the set itself is
    // emptied at the next opening (on_init).
    if (answer == id_no) {
        digitizer.unsaved_curves = 0;
        const std::size_t dropped =
            std::min(digitizer.label_table.size(), static_cast<std::size_t>(digitizer.unsaved_labels));
        digitizer.label_table.resize(digitizer.label_table.size() - dropped);
        digitizer.unsaved_labels = 0;
        digitizer.structure_list.reset();
        digitizer.curve_xs.clear();
        digitizer.curve_ys.clear();
        return true;
    }
    // Cancel, or any answer other than Yes and No, keeps the dialog open.
    if (answer != id_yes) return false;
    // A chooser cancelled or a file not written keeps the dialog open with
    // everything not yet saved.
    if (!digitizer.curve_xs.empty()) {
        show_vickershardness_dialog();
        store_curve(dlg);
        if (!digitizer.curve_xs.empty()) return false;
    }
    // Saves run in order, curves, labels, structure, and the first one not written keeps the
    // dialog open.
    if (digitizer.unsaved_curves > 0 && !save_curves(dlg)) return false;
    if (digitizer.unsaved_labels > 0 && !save_labels(dlg)) return false;
    if (digitizer.structure_list && !digitizer.structure_list->empty() && !save_structure(dlg)) return false;
    return true;
}

// Handles button commands; the radios set the mode directly.
void on_command(Window* dlg, int id)
{
    switch (id) {
    case ctl::digitizer::input_curves: digitizer.digitizer_mode = 1; break;
    case ctl::digitizer::input_labels: digitizer.digitizer_mode = 2; break;
    case ctl::digitizer::input_axes: digitizer.digitizer_mode = 3; break;
    case ctl::digitizer::input_structure:
        digitizer.digitizer_mode = 4;
        // Each choice of structure input emplaces a fresh, empty list in place of any list already
        // open.
        init_structure_list();
        break;
    case ctl::digitizer::spline:
        // Spline with no points only warns; nothing is stored and the hardness dialog is not
        // shown.
        if (digitizer.curve_xs.empty()) {
            tell_no_points(dlg);
            break;
        }
        show_vickershardness_dialog();
        store_curve(dlg);
        break;
    case ctl::digitizer::choose_colour: {
        Rgb c;
        if (!choose_colour(dlg, c)) break;   // a cancelled chooser changes nothing
        if (digitizer.digitizer_mode == 1) {
            // A new colour ends the curve entered since the last store, in
            // that new colour.
            digitizer.curve_colour = c;
            // In curve input the new colour ends the curve in progress only once at least one
            // curve has been stored, and does so without asking for its hardness.
            if (digitizer.curve_count > 0 && !digitizer.curve_xs.empty()) store_curve(dlg);
        } else if (digitizer.digitizer_mode == 2) {
            digitizer.text_colour = c;
        } else if (digitizer.digitizer_mode == 3) {
            digitizer.axes_colour = c;
        }
        break;
    }
    // A new picture drops the curve in progress, restarts the axes clicks and cancels a pending
    // curve preview.
    case ctl::digitizer::choose_picture:
        digitizer.curve_xs.clear();
        digitizer.curve_ys.clear();
        digitizer.axes_click = 0;
        digitizer.store_pending = 0;
        take_picture(dlg);
        invalidate_window(dlg, true);
        break;
    case ctl::digitizer::save_curves: save_curves(dlg); break;
    case ctl::digitizer::save_labels: save_labels(dlg); break;
    case ctl::digitizer::save_structure: save_structure(dlg); break;
    // OK and Cancel both close only through may_close, ending the dialog with 1.
    case ctl::digitizer::ok:
    case id_cancel:
        if (may_close(dlg)) end_dialog(dlg, 1);
        break;
    default: break;
    }
}

}   // namespace

// The header box in stored units: x as ln t, whether the axes' box holds logs already (x_log) or
// seconds. The values are the typed ends, not logs, placed in the same order as digitizer_box:
// value_top second and value_bottom fourth.
WorldBox stored_box(const DiagramAxes& axes)
{
    const WorldBox& b = axes.box;
    return WorldBox{axes.x_log ? b.x_min : std::log(b.x_min), axes.value_top, axes.x_log ? b.x_max : std::log(b.x_max),
                    axes.value_bottom};
}

// Maps the pixel linearly into the axes' box, with y counted up from the bottom edge. Example:
// rect 100..700 wide, box 0..5.991, px = 400 gives u ≈ 2.996, so x = 2.996 and t ≈ 20 s on a log
// time axis. A log value axis turns v back into the value with exp.
bool capture_point(Rect rect, int px, int py, CapturedPoint& out, const DiagramAxes& axes)
{
    if (rect.right - rect.left == 0 || rect.bottom - rect.top == 0) return false;
    if (px < rect.left || px > rect.right || py < rect.top || py > rect.bottom) return false;
    const WorldBox& b = axes.box;
    const double sx = (b.x_max - b.x_min) / (rect.right - rect.left);
    const double sy = (b.y_max - b.y_min) / (rect.bottom - rect.top);
    const double u = b.x_min + (px - rect.left) * sx;
    const double v = b.y_min + (rect.bottom - py) * sy;
    out.x = axes.x_log ? u : std::log(u);
    out.t = axes.x_log ? std::exp(u) : u;
    out.y = axes.y_log ? std::exp(v) : v;
    return true;
}

// Undoes the stored units for display: x back to seconds on a linear time axis, y to its logarithm
// on a log value axis. A y of 0 or below goes to the box's y_min.
void preview_point(const DiagramAxes& axes, double& x, double& y)
{
    if (!axes.x_log) x = std::exp(x);
    if (axes.y_log) y = y > 0 ? std::log(y) : axes.box.y_min;
}

// Empty when the rectangle has a positive width and height; otherwise the text asking for the
// three clicks again.
std::string calibration_refusal(Rect rect)
{
    if (rect.right > rect.left && rect.bottom > rect.top) return {};
    return pick(Text5{"The axes cannot be calibrated: the origin must lie left of the right end of the time axis "
                      "and below the top of the value axis. Click the three points again: the top of the value "
                      "axis, the right end of the time axis, the origin.",
                      "Оси не построены: начало координат должно лежать левее конца оси времени и ниже верха "
                      "оси значений. Отметьте три точки снова.",
                      "Осі не побудовані: початок координат має лежати лівіше кінця осі часу і нижче верху осі "
                      "значень. Позначте три точки знову.",
                      "Die Achsen lassen sich nicht kalibrieren: der Ursprung muss links vom rechten Ende der "
                      "Zeitachse und unter dem oberen Ende der Werteachse liegen. Klicken Sie die drei Punkte erneut: "
                      "das obere Ende der Werteachse, das rechte Ende der Zeitachse, den Ursprung.",
                      "Les axes ne peuvent pas être calibrés : l'origine doit se trouver à gauche de l'extrémité "
                      "droite de l'axe du temps et sous le haut de l'axe des valeurs. Cliquez de nouveau les trois "
                      "points : le haut de l'axe des valeurs, l'extrémité droite de l'axe du temps, l'origine."});
}

// Turns the four typed ends (time left, time right, value bottom, value top) into axes, or returns
// false with a message. Checks run in order: finite ends, rising ends, a time start above 0, a log
// value start above 0, a finite difference and ends drawable to six figures.
bool axis_preview(const double values[4], int xlog, int ylog, DiagramAxes& axes, std::string& message)
{
    axes = DiagramAxes{};
    const double a1 = values[0], a2 = values[1], a3 = values[2], a4 = values[3];
    // The atlas's own ends skip every check, a time start of 0 included. With a top of 900 the
    // default-constructed axes are returned; with 440 they get the time_property grid on 0..440.
    if (a1 == 0 && a2 == 400 && a3 == 0 && xlog && !ylog && (a4 == 900 || a4 == 440)) {
        if (a4 == 440) {
            // The ends as typed: a diagram whose hardness axis starts at 0
            // is read on 0 .. 440, its points where the picture has them.
            axes.grid = AxisGrid::time_property;
            axes.box.y_min = axes.value_bottom = a3;
            axes.box.y_max = axes.value_top = a4;
        }
        return true;
    }
    for (double v : {a1, a2, a3, a4})
        if (!std::isfinite(v)) {
            message = pick(Text5{"The ends of the axes must be numbers.", "Концы осей должны быть числами.",
                                 "Кінці осей мають бути числами.", "Die Enden der Achsen müssen Zahlen sein.",
                                 "Les extrémités des axes doivent être des nombres."});
            return false;
        }
    if (!(a2 > a1) || !(a4 > a3)) {
        message = pick(Text5{"The right end of the time axis must lie above its left end, and the top of the value "
                             "axis above its bottom.",
                             "Правый конец оси времени должен быть больше левого, верх оси значений больше низа.",
                             "Правий кінець осі часу має бути більшим за лівий, верх осі значень більшим за низ.",
                             "Das rechte Ende der Zeitachse muss über dem linken liegen, das obere Ende der "
                             "Werteachse über dem unteren.",
                             "L'extrémité droite de l'axe des temps doit dépasser la gauche, et le haut de l'axe "
                             "des valeurs son bas."});
        return false;
    }
    // Required on a linear time axis too, since capture_point keeps ln t of every point.
    if (!(a1 > 0)) {
        message = pick(Text5{"The time axis must begin above 0 s: the points keep the logarithm of the time.",
                             "Ось времени должна начинаться выше 0 с: точки хранят логарифм времени.",
                             "Вісь часу має починатися вище 0 с: точки зберігають логарифм часу.",
                             "Die Zeitachse muss über 0 s beginnen: die Punkte halten den Logarithmus der Zeit.",
                             "L'axe des temps doit commencer au-dessus de 0 s : les points gardent le logarithme "
                             "du temps."});
        return false;
    }
    if (ylog && !(a3 > 0)) {
        message = pick(Text5{"A logarithmic value axis needs ends above 0.",
                             "Для логарифмической оси значений концы должны быть больше 0.",
                             "Для логарифмічної осі значень кінці мають бути більше 0.",
                             "Eine logarithmische Werteachse braucht Enden über 0.",
                             "Un axe des valeurs logarithmique demande des extrémités au-dessus de 0."});
        return false;
    }
    // Ends whose difference no number holds map every pixel to the same
    // infinite step; ends alike to six figures (logarithms alike among them)
    // stretch a sliver of the values over the whole picture.
    if (!std::isfinite(a2 - a1) || !std::isfinite(a4 - a3)) {
        message = pick(Text5{"The ends of an axis lie farther apart than a number holds: no picture maps that axis.",
                             "Концы оси отстоят дальше, чем вмещает число: такую ось не отображает ни один рисунок.",
                             "Кінці осі віддалені більше, ніж вміщує число: таку вісь не відображає жоден рисунок.",
                             "Die Enden einer Achse liegen weiter auseinander, als eine Zahl fasst: kein Bild bildet "
                             "diese Achse ab.",
                             "Les extrémités d'un axe sont plus éloignées qu'un nombre ne peut le contenir : aucune "
                             "image ne représente cet axe."});
        return false;
    }
    if (!axis_ends_drawable(a1, a2) || !axis_ends_drawable(a3, a4)) {
        message = pick(Text5{"The ends of an axis read alike to six figures: they lie too close together to draw.",
                             "Концы оси совпадают в шести знаках: они слишком близки, чтобы построить ось.",
                             "Кінці осі збігаються в шести знаках: вони надто близькі, щоб побудувати вісь.",
                             "Die Enden einer Achse stimmen in sechs Stellen überein: sie liegen zu nah "
                             "beieinander, um sie zu zeichnen.",
                             "Les extrémités d'un axe sont identiques sur six chiffres : elles sont trop proches "
                             "pour tracer l'axe."});
        return false;
    }
    axes.x_log = xlog ? 1 : 0;
    axes.y_log = ylog ? 1 : 0;
    axes.grid = AxisGrid::none;
    // The box is in plotting units, logs on a logarithmic axis, while value_bottom and value_top
    // keep the ends as typed. Example: a log time axis from 1 to 1000 s gives a box of 0..6.908.
    axes.box.x_min = xlog ? std::log(a1) : a1;
    axes.box.x_max = xlog ? std::log(a2) : a2;
    axes.box.y_min = ylog ? std::log(a3) : a3;
    axes.box.y_max = ylog ? std::log(a4) : a4;
    axes.value_bottom = a3;
    axes.value_top = a4;
    return true;
}

// The ten temperature ticks, 0 at the bottom and 900 at the top.
void draw_time_temperature_grid(Canvas& dc, Rect rect, Rgb colour) { draw_grid(dc, rect, colour, temperature_values); }

// Keeps the property ticks at or above value_bottom and puts value_bottom first when it lies below
// 80. Example: a bottom of 0 gives 0, 80, 110, …, 440, which draw_grid spreads from bottom to top.
void draw_time_property_grid(Canvas& dc, Rect rect, Rgb colour, double value_bottom)
{
    std::vector<double> values;
    if (value_bottom < property_values[0]) values.push_back(value_bottom);
    for (double v : property_values)
        if (v >= value_bottom) values.push_back(v);
    draw_grid(dc, rect, colour, values);
}

// Returns 1 for the init, paint and click messages; commands are handled only when their
// notification code is 0 and return 0, like every other message.
std::intptr_t pcx_dialog_proc(Window* dlg, const Message& m)
{
    switch (m.msg) {
    case Msg::init_dialog: on_init(dlg); return 1;
    case Msg::paint: on_paint(dlg); return 1;
    case Msg::lbutton_down: on_click(dlg, m.point); return 1;
    case Msg::command:
        if (m.code == 0) on_command(dlg, m.id);
        return 0;
    default: return 0;
    }
}

// Opens the dialog modally over the main window, from the template named after the interface
// language.
void show_pcx_dialog() { dialog_box(std::string("PCX_DIALOG") + language_suffix(), main_window, pcx_dialog_proc); }

// Makes the next paint draw both the stored curve set and the labels.
void show_collected_at_next_paint()
{
    digitizer.store_pending = 1;
    digitizer.labels_pending = 1;
}
