// The windows after drawing that does not go through our canvas: a raw
// QPainter on a QImage (a fill, lines and texts with antialiasing, which
// Qt's raster engine draws with AVX where the processor has it) leaves the
// upper vector state as Qt leaves it. The canvas clears it on leaving every
// call, so rows after a canvas fill cannot see a computation that starts
// without the clear; these can. Rows "after_raw_qt/<window>/scheme:N", the
// window computed and drawn as in the other rows, and
// "after_raw_qt/command/<command>/scheme:N", the command sent to the main
// window procedure as a click on its menu item sends it, its dialog answered
// with OK at the start values, and the repaint that follows served. Rows
// "after_raw_qt_then_clear/..." clear the state after the drawing, to tell
// what the image costs the caches from what the vector state costs.
#include "window_bench.h"
#include "window_families.h"

#include "cycle_start_record.h"

#include <QImage>
#include <QPainter>
#include <QPen>

#include "app_runtime.h"
#include "commands.h"
#include "control_ids.h"
#include "dialog.h"
#include "dialog_driver.h"
#include "frame.h"
#include "gui_app.h"
#include "heatsource.h"
#include "scheme_at_dialog_values.h"
#include "scheme_views.h"
#include "temperature_windows.h"
#include "vector_state.h"
#include "window.h"

namespace {

constexpr int raw_schemes[] = {2, 10};

// What a window's repaint by Qt itself costs the thread's vector state.
void draw_with_raw_painter()
{
    static QImage image(1000, 700, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.fillRect(image.rect(), Qt::white);
    p.setPen(QPen(QColor(128, 0, 0), 1.5));
    for (int i = 0; i < 8; ++i) p.drawLine(QPointF(20.5, 30.5 + 80 * i), QPointF(980.5, 660.5 - 70 * i));
    for (int i = 0; i < 6; ++i)
        p.drawText(QPointF(40, 60 + 100 * i), QStringLiteral("T, °C = %1; w = %2 °C/s").arg(850 - 70 * i).arg(i * 3.7));
    p.end();
}

RowSetup scheme_at_start_values(int n)
{
    return {[n] {
                ensure_gui_app();
                return install_scheme_at_dialog_values(n);
            },
            "the scheme cannot be installed at its start values"};
}

// The drawing and then the clear a dispatch makes: what the image costs the
// caches alone, apart from the vector state.
void draw_with_raw_painter_then_clear()
{
    draw_with_raw_painter();
    clear_upper_vector_state();
}

void window_row(const std::string& window, int n, const WindowCall& call)
{
    const std::string scheme = "/scheme:" + std::to_string(n);
    register_window_row("after_raw_qt/" + window + scheme, scheme_at_start_values(n), draw_with_raw_painter, call);
    register_window_row("after_raw_qt_then_clear/" + window + scheme, scheme_at_start_values(n),
                        draw_with_raw_painter_then_clear, call);
}

// The main window once per program, started in English with the start-up
// dialogs answered OK, and nothing waiting for a user.
bool main_window_started()
{
    static const bool started = [] {
        ensure_gui_app();
        set_dialog_test_mode(true);
        const DialogHookScope scope;   // the start-up dialogs that do not open leave theirs
        for (int i = 0; i < 4; ++i)
            push_dialog_hook([](Window* dlg, const std::string& name) {
                if (name == "LANGUAGES") {
                    dialog_click(dlg, ctl::languages::english);
                    dialog_click(dlg, ctl::languages::ok);
                } else if (name.rfind("ABOUT", 0) == 0) {
                    dialog_click(dlg, ctl::about::ok);
                } else if (name.rfind("CAUTION", 0) == 0) {
                    dialog_click(dlg, id_ok);
                }
            });
        init_application("ENG");
        process_pending_messages();
        return main_window != nullptr;
    }();
    return started && main_window != nullptr;
}

// Sends the command with its dialog answered by OK at its start values;
// false when no dialog opened.
bool run_command(int command)
{
    bool opened = false;
    const DialogHookScope scope;
    push_dialog_hook([&opened](Window* dlg, const std::string&) {
        opened = true;
        dialog_click(dlg, ctl::velocity::ok);
    });
    send_message(main_window, Message{Msg::command, command});
    process_pending_messages();
    return opened;
}

void command_row(const std::string& name, int command, int n)
{
    const RowSetup setup{
        [command, n] { return main_window_started() && install_scheme_at_dialog_values(n) && run_command(command); },
        "the main window, the scheme or the command's dialog did not start"};
    register_window_row("after_raw_qt/command/" + name + "/scheme:" + std::to_string(n), setup, draw_with_raw_painter,
                        [command](Canvas&) { run_command(command); });
}

}   // namespace

void register_raw_qt_drawing()
{
    for (int n : raw_schemes) {
        window_row("thermal_cycle", n, [record = thermal_cycle_start_record(n)](Canvas& dc) {
            installed_view().cycle_routine(&record, 50, nullptr, dc, 0, 0);
            installed_view().cycle_routine(&record, 50, nullptr, dc, 1, 0);
        });
        window_row("cooling_rate", n, [](Canvas& dc) { cooling_rate_window(&velocity_start, 50, nullptr, dc, 0, 0); });
        window_row("isotherms_xy", n, [](Canvas& dc) {
            choose_isotherm_section(trace_isotherm_xy);
            isotherm_window(&isotherm_start, 40, nullptr, dc, 0, 0);
        });
    }
    for (int n : raw_schemes) {
        command_row("thermal_cycle", cmd::thermal_cycle, n);
        command_row("cooling_rate", cmd::cooling_rate, n);
    }
}
