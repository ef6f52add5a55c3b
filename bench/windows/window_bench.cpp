#include "window_bench.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <time.h>
#include <vector>

#include "fonts.h"
#include "heatsource.h"
#include "image_canvas.h"
#include "lang.h"
#include "modelchoice.h"
#include "msgbox.h"
#include "program_state.h"
#include "scheme_at_dialog_values.h"
#include "scheme_views.h"
#include "vector_state.h"

namespace {

constexpr int image_width = 1000;
constexpr int image_height = 700;
constexpr Rgb window_text_colour{128, 0, 0};

// Once per program: the cooling-rate window writes its file into the
// current directory.
void start_program()
{
    static const bool started = [] {
        const auto folder = std::filesystem::temp_directory_path() / "velmarin_bench_windows";
        std::filesystem::create_directories(folder);
        std::filesystem::current_path(folder);
        // VELMARIN_BENCH_WORKERS=n: sweep points on n workers (1: in turn),
        // to see what a machine of fewer cores waits.
        if (const char* workers = std::getenv("VELMARIN_BENCH_WORKERS")) set_point_workers(std::atoi(workers));
        return true;
    }();
    (void)started;
}

// The process's CPU time so far (every thread: the sweeps' workers too).
double process_cpu_seconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// What one call of the window took: the wall clock and the process's CPU.
struct CallTime {
    double wall = 0;
    double cpu = 0;
};

// One call of the window, right after `before` ran on the same thread.
template <class Before> CallTime timed_call(const WindowCall& call, Canvas& dc, Before before)
{
    before();
    const double cpu_start = process_cpu_seconds();
    const auto start = std::chrono::steady_clock::now();
    call(dc);
    benchmark::ClobberMemory();
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return CallTime{wall, process_cpu_seconds() - cpu_start};
}

// Every iteration calls the window twice on the same thread: right after
// drawing (the image filled white, as the frame draws the blank window
// before a command), which is the iteration's time, and with the vector
// state cleared instead, the counter "clean_seconds". The two calls take
// turns at going first, and a busy machine slows both alike, so their ratio
// is what drawing costs the computation after it. The CPU time of each call
// (the process's, with the sweeps' workers) goes to the counters
// "cpu_seconds" and "clean_cpu_seconds": on a busy machine the wall clock
// also counts the time the call waited for a core.
void run_set_up(benchmark::State& state, const RowSetup& setup, const WindowCall& call, const BeforeCall& before = {})
{
    start_program();
    // Each row from the state the program starts in, whatever the rows
    // before it left.
    reset_program_state();
    if (!setup.install()) {
        state.SkipWithError(setup.why.c_str());
        return;
    }
    ImageCanvas image(image_width, image_height);
    Canvas& dc = image.canvas();
    dc.set_text_color(window_text_colour);
    const Rect whole{0, 0, image_width, image_height};
    const auto draw = [&] {
        if (before)
            before();
        else
            dc.fill_rect(whole, Rgb{255, 255, 255});
    };
    const auto nothing = [] { clear_upper_vector_state(); };
    CallTime clean, after_drawing_total;
    bool drawn_first = true;
    for (auto _ : state) {
        CallTime after_drawing, without;
        if (drawn_first) {
            after_drawing = timed_call(call, dc, draw);
            without = timed_call(call, dc, nothing);
        } else {
            without = timed_call(call, dc, nothing);
            after_drawing = timed_call(call, dc, draw);
        }
        drawn_first = !drawn_first;
        clean.wall += without.wall;
        clean.cpu += without.cpu;
        after_drawing_total.cpu += after_drawing.cpu;
        state.SetIterationTime(after_drawing.wall);
    }
    state.counters["cpu_seconds"] = benchmark::Counter(after_drawing_total.cpu, benchmark::Counter::kAvgIterations);
    state.counters["clean_seconds"] = benchmark::Counter(clean.wall, benchmark::Counter::kAvgIterations);
    state.counters["clean_cpu_seconds"] = benchmark::Counter(clean.cpu, benchmark::Counter::kAvgIterations);
    message_box_take_log();
}

void run(benchmark::State& state, const Column& column, const WindowCall& call)
{
    const RowSetup setup{[column] {
                             // Scheme 5 with the block the program starts with: unlike the
                             // data dialog's values, these heat the dialogs' start point past
                             // 850 °C, so its sweeps compute every point.
                             if (column == Column::scheme5_program_start) return install_scheme(5);
                             return column.scheme == 0 || install_scheme_at_dialog_values(column.scheme);
                         },
                         "the scheme cannot be installed at its start values"};
    run_set_up(state, setup, call);
}

void settings(benchmark::internal::Benchmark* b)
{
    // Sweeps may run on several threads: the wall clock is what a user
    // waits, timed by the benchmark itself around the call after drawing.
    b->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(0.2);
}

}   // namespace

void register_window(const std::string& family, std::span<const int> schemes, WindowCall call)
{
    std::vector<Column> columns;
    for (int s : schemes) {
        columns.push_back(Column{s});
        if (s == 5) columns.push_back(Column::scheme5_program_start);
    }
    for (const Column& c : columns) {
        settings(benchmark::RegisterBenchmark((family + "/scheme:" + c.name()).c_str(),
                                              [c, call](benchmark::State& state) { run(state, c, call); }));
    }
}

void register_window(const std::string& family, WindowCall call)
{
    settings(
        benchmark::RegisterBenchmark(family.c_str(), [call](benchmark::State& state) { run(state, Column{0}, call); }));
}

void register_repaint(const std::string& family, std::span<const int> schemes, KeepCall command)
{
    const bool serves_start = std::find(schemes.begin(), schemes.end(), 2) != schemes.end();
    const int scheme = serves_start ? 2 : schemes.empty() ? 0 : schemes.front();
    const auto kept = std::make_shared<KeptWindow>();
    const RowSetup setup{[scheme, command, kept] {
                             if (scheme != 0 && !install_scheme_at_dialog_values(scheme)) return false;
                             ImageCanvas scratch(image_width, image_height);
                             *kept = command(scratch.canvas());
                             return static_cast<bool>(*kept);
                         },
                         "the window's command keeps nothing to draw"};
    register_window_row(family + "/repaint", setup, [kept](Canvas& dc) { kept->draw(nullptr, dc); });
}

void register_window_row(const std::string& name, RowSetup setup, WindowCall call)
{
    settings(benchmark::RegisterBenchmark(name.c_str(),
                                          [setup, call](benchmark::State& state) { run_set_up(state, setup, call); }));
}

void register_window_row(const std::string& name, RowSetup setup, BeforeCall before, WindowCall call)
{
    settings(benchmark::RegisterBenchmark(
        name.c_str(), [setup, before, call](benchmark::State& state) { run_set_up(state, setup, call, before); }));
}
