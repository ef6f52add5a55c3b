// The main() of every benchmark program. Run by hand, a program prints
// Google Benchmark's own table. When VELMARIN_BENCH_ROWS names a file, it
// appends one line per benchmark to that file instead, so that `make bench`
// can show the results of every program in one table (velmarin_bench_table).
// The lines, fields separated by tabs:
//
//     name  wall_ns  cpu_ns     the wall time and the CPU time of one iteration
//     name  error  reason       the benchmark could not run
//     name/what  wall_ns [cpu_ns]   a counter "<what>_seconds" (a time per
//                               iteration; its CPU time from "<what>_cpu_seconds")
//     name/what  count  n       a counter "<what>_count", a number
//     name/what  mb  n          a counter "<what>_mb", megabytes
//
// The CPU time is the benchmark's own (the calling thread's, or the whole
// process's where it is registered with MeasureProcessCPUTime), unless the
// benchmark reports it as the counter "cpu_seconds": the window benchmarks
// time one of two calls per iteration and take the process's CPU time around
// that call themselves.
#include "gui_app.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

class RowReporter : public benchmark::BenchmarkReporter {
public:
    explicit RowReporter(const char* path) : out_(path, std::ios::app) {}

    bool ok() const { return static_cast<bool>(out_); }

    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration) continue;
            out_ << run.benchmark_name() << '\t';
            if (run.error_occurred) {
                out_ << "error\t" << run.error_message << '\n';
            } else {
                write_times(run);
            }
            out_.flush();
            // A whole run takes minutes: show that it moves.
            if (isatty(STDERR_FILENO)) std::fprintf(stderr, "\r%d benchmarks run", ++count_);
        }
    }

    void Finalize() override
    {
        if (count_ > 0 && isatty(STDERR_FILENO)) std::fprintf(stderr, "\r%*s\r", 40, "");
    }

private:
    // The times of one iteration, and the rows of the run's counters.
    void write_times(const Run& run)
    {
        const auto counter = [&](const std::string& name) -> const benchmark::Counter* {
            const auto it = run.counters.find(name);
            return it == run.counters.end() ? nullptr : &it->second;
        };
        const double unit = benchmark::GetTimeUnitMultiplier(run.time_unit);
        const benchmark::Counter* own_cpu = counter("cpu_seconds");
        out_ << run.GetAdjustedRealTime() / unit * 1e9 << '\t'
             << (own_cpu != nullptr ? own_cpu->value : run.GetAdjustedCPUTime() / unit) * 1e9 << '\n';
        for (const auto& [name, value] : run.counters) {
            const std::string row = run.benchmark_name() + '/';
            if (name == "cpu_seconds" || ends_with(name, "_cpu_seconds")) continue;
            if (ends_with(name, "_seconds")) {
                const std::string what = name.substr(0, name.size() - 8);
                out_ << row << what << '\t' << value.value * 1e9;
                if (const benchmark::Counter* cpu = counter(what + "_cpu_seconds")) out_ << '\t' << cpu->value * 1e9;
                out_ << '\n';
            } else if (ends_with(name, "_count")) {
                out_ << row << name.substr(0, name.size() - 6) << "\tcount\t" << value.value << '\n';
            } else if (ends_with(name, "_mb")) {
                out_ << row << name.substr(0, name.size() - 3) << "\tmb\t" << value.value << '\n';
            }
        }
    }

    static bool ends_with(const std::string& name, const std::string& end)
    {
        return name.size() > end.size() && name.compare(name.size() - end.size(), end.size(), end) == 0;
    }

    std::ofstream out_;
    int count_ = 0;
};

}   // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    // Benchmarks that draw start the Qt application; it ends before main returns.
    GuiApp app{GuiApp::Start::on_demand};
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    const char* rows = std::getenv("VELMARIN_BENCH_ROWS");
    if (rows != nullptr && *rows != '\0') {
        RowReporter reporter(rows);
        if (!reporter.ok()) {
            std::fprintf(stderr, "cannot write the benchmark results to %s\n", rows);
            return 1;
        }
        benchmark::RunSpecifiedBenchmarks(&reporter);
    } else {
        benchmark::RunSpecifiedBenchmarks();
    }
    benchmark::Shutdown();
    return 0;
}
