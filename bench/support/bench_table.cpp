// Prints the results that the benchmark programs appended to one file (see
// bench_main.cpp) as one table: a row per benchmark, a column per heat-source
// scheme for the benchmarks run once per scheme ("name/scheme:N"), and one
// column for those that have no scheme; each column holds the wall time and
// the CPU time side by side (or a count, or megabytes).
//
//     velmarin_bench_table ROWS_FILE
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A column: the text after "scheme:" in the name ("5", "5'"), or "" for the
// benchmarks without a scheme; ordered by the scheme's number.
struct Column {
    int number = 0;
    std::string text;
    bool operator<(const Column& o) const { return number != o.number ? number < o.number : text < o.text; }
};

// What a row shows in a column: the wall time and the CPU time, or a count,
// megabytes or "error" in the first place and nothing in the second.
struct Cell {
    std::string first;
    std::string cpu;
};

struct Row {
    std::string name;
    std::map<std::string, Cell> cells;   // column text -> cell
};

std::string format_time(double ns);

// A row of the table at the ends of every range ("range_ends/<window>/
// scheme:N/<setting>"): its times and its count of field evaluations.
struct EndRow {
    std::string window, scheme, setting;
    double wall = NAN, cpu = NAN, evaluations = NAN;
};

// Keeps a line of a "range_ends/" row; false for any other line.
bool take_end_row(const std::string& name, const std::string& scheme, const std::string& value,
                  std::map<std::string, EndRow>& rows)
{
    const std::string prefix = "range_ends/";
    if (name.rfind(prefix, 0) != 0) return false;
    std::string rest = name.substr(prefix.size());
    const bool count = rest.size() > 12 && rest.compare(rest.size() - 12, 12, "/evaluations") == 0;
    if (count) rest.resize(rest.size() - 12);
    EndRow& row = rows[rest + "@" + scheme];
    const std::size_t slash = rest.find('/');
    row.window = rest.substr(0, slash);
    row.setting = slash == std::string::npos ? "" : rest.substr(slash + 1);
    row.scheme = scheme;
    if (count) {
        if (value.rfind("count\t", 0) == 0) row.evaluations = std::atof(value.c_str() + 6);
    } else if (value.rfind("error", 0) != 0 && value.rfind("count", 0) != 0 && value.rfind("mb", 0) != 0) {
        row.wall = std::atof(value.c_str());
        const std::size_t cpu = value.find('\t');
        if (cpu != std::string::npos) row.cpu = std::atof(value.c_str() + cpu + 1);
    }
    return true;
}

// The rows at the ends of every range, by their CPU time, the slowest last.
void print_end_rows(const std::map<std::string, EndRow>& rows)
{
    if (rows.empty()) return;
    std::vector<EndRow> sorted;
    for (const auto& [key, row] : rows) sorted.push_back(row);
    std::stable_sort(sorted.begin(), sorted.end(), [](const EndRow& a, const EndRow& b) {
        const double ca = std::isnan(a.cpu) ? HUGE_VAL : a.cpu, cb = std::isnan(b.cpu) ? HUGE_VAL : b.cpu;
        return ca < cb;
    });
    std::size_t setting_width = 7;
    for (const EndRow& r : sorted) setting_width = std::max(setting_width, r.setting.size());
    std::printf("\nAt the ends of every range: each window as its command runs it (computed and drawn) at each end\n"
                "of each range of its scheme's data dialog (the other fields at their start texts), and the\n"
                "thick plate, the narrow and fast weaves and the pulsed cycles at the data named with them\n"
                "(case=...). cpu: the process's CPU time of the call; evaluations: the field's values it took.\n"
                "The slowest last.\n\n");
    std::printf("%-14s %6s  %-*s %9s %9s %12s\n", "window", "scheme", static_cast<int>(setting_width), "setting",
                "wall", "cpu", "evaluations");
    for (const EndRow& r : sorted) {
        char evaluations[32] = "?";
        if (!std::isnan(r.evaluations)) std::snprintf(evaluations, sizeof evaluations, "%.0f", r.evaluations);
        std::printf("%-14s %6s  %-*s %9s %9s %12s\n", r.window.c_str(), r.scheme.c_str(),
                    static_cast<int>(setting_width), r.setting.c_str(), format_time(r.wall).c_str(),
                    format_time(r.cpu).c_str(), evaluations);
    }
}

// 3 significant digits in the unit that suits the time.
std::string format_time(double ns)
{
    char text[32];
    if (!std::isfinite(ns)) return "?";
    if (ns < 1e3)
        std::snprintf(text, sizeof text, "%.3gns", ns);
    else if (ns < 1e6)
        std::snprintf(text, sizeof text, "%.3gus", ns / 1e3);
    else if (ns < 1e9)
        std::snprintf(text, sizeof text, "%.3gms", ns / 1e6);
    else
        std::snprintf(text, sizeof text, "%.3gs", ns / 1e9);
    return text;
}

// Splits "family/scheme:5/real_time" into "family" and "5", and
// "family/scheme:5/manual_time/clean" into "family/clean" and "5"; the
// settings that Google Benchmark appends to a name are dropped.
void split_name(const std::string& full, std::string& name, std::string& scheme)
{
    name.clear();
    scheme.clear();
    std::stringstream parts(full);
    std::string part;
    while (std::getline(parts, part, '/')) {
        if (part.rfind("scheme:", 0) == 0) {
            scheme = part.substr(7);
            continue;
        }
        if (part == "real_time" || part == "manual_time" || part == "process_time" || part.rfind("min_time:", 0) == 0 ||
            part.rfind("iterations:", 0) == 0 || part.rfind("repeats:", 0) == 0)
            continue;
        if (!name.empty()) name += '/';
        name += part;
    }
}

}   // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: velmarin_bench_table ROWS_FILE\n");
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    std::vector<Row> rows;
    std::map<std::string, std::size_t> index;
    std::set<Column> columns;
    std::map<std::string, EndRow> end_rows;
    std::string line;
    while (std::getline(in, line)) {
        const std::size_t tab = line.find('\t');
        if (tab == std::string::npos) continue;
        std::string name;
        std::string scheme;
        split_name(line.substr(0, tab), name, scheme);
        const std::string value = line.substr(tab + 1);
        if (take_end_row(name, scheme, value, end_rows)) continue;
        Cell cell;
        if (value.rfind("error", 0) == 0) {
            cell.first = "error";
        } else if (value.rfind("count\t", 0) == 0) {
            char text[32];
            std::snprintf(text, sizeof text, "%.3g", std::atof(value.c_str() + 6));
            cell.first = text;
        } else if (value.rfind("mb\t", 0) == 0) {
            char text[32];
            std::snprintf(text, sizeof text, "%.3gMB", std::atof(value.c_str() + 3));
            cell.first = text;
        } else {
            cell.first = format_time(std::atof(value.c_str()));
            const std::size_t cpu = value.find('\t');
            if (cpu != std::string::npos) cell.cpu = format_time(std::atof(value.c_str() + cpu + 1));
        }
        auto [it, added] = index.emplace(name, rows.size());
        if (added) rows.push_back(Row{name, {}});
        rows[it->second].cells[scheme] = cell;
        columns.insert(Column{scheme.empty() ? 1000 : std::atoi(scheme.c_str()), scheme});
    }
    if (rows.empty() && end_rows.empty()) {
        std::fprintf(stderr, "no benchmark results in %s\n", argv[1]);
        return 1;
    }

    std::size_t name_width = 9;
    for (const Row& r : rows) name_width = std::max(name_width, r.name.size());
    // A column: the wall time, then the CPU time.
    const int part_width = 8;

    std::printf("Wall time and CPU time of one call. Windows: compute and draw into a 1000x700 image, at the\n"
                "start values of the scheme's data dialog and of the window's own dialog.\n\n");
    std::printf("%-*s", static_cast<int>(name_width), "benchmark");
    for (const Column& c : columns)
        std::printf("%*s%*s", part_width, c.text.empty() ? "-" : ("s" + c.text).c_str(), part_width, "");
    std::printf("\n%-*s", static_cast<int>(name_width), "");
    for (std::size_t i = 0; i < columns.size(); ++i) std::printf("%*s%*s", part_width, "wall", part_width, "cpu");
    std::printf("\n");
    for (const Row& r : rows) {
        std::printf("%-*s", static_cast<int>(name_width), r.name.c_str());
        for (const Column& c : columns) {
            auto it = r.cells.find(c.text);
            if (it == r.cells.end())
                std::printf("%*s%*s", part_width, ".", part_width, "");
            else
                std::printf("%*s%*s", part_width, it->second.first.c_str(), part_width, it->second.cpu.c_str());
        }
        std::printf("\n");
    }
    std::printf("\nsN: heat-source scheme N installed; s5': scheme 5 with the block the program starts with (its\n"
                "data dialog's values leave the dialogs' start point below 850 C); temperature and t85_at_point\n"
                "also run on the blocks the program starts with; -: no scheme; .: the scheme does not serve it.\n"
                "A row ending in /evaluations is a count: the field evaluations per t8/5 where it is reached.\n"
                "A window row times each call right after drawing on the same thread, as the program runs it;\n"
                "its /clean row the call made next to it with the vector state that drawing leaves cleared first.\n"
                "wall: what a user waits; cpu: the CPU time of the whole process (the sweep workers' too) for the\n"
                "windows, the sweep points, the mended windows and the long run, of the calling thread for the\n"
                "others, which compute on it alone. On a busy machine wall exceeds cpu by the time spent waiting\n"
                "for a core; on an idle one, cpu exceeds wall where workers share a sweep.\n"
                "long_run/rss_*: the resident memory after the first and the last round, and the growth between.\n");
    print_end_rows(end_rows);
    return 0;
}
