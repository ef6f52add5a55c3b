// The heat-source windows at ordinary data, not only at the start values: a
// seeded table of data sets per scheme over the ranges the random-point
// tests cover (λ 0.1-4 W/(cm·°C), v 0.005-5 cm/s, q 300-1e5 W, plates
// 0.02-30 cm), each handed to the scheme as its data dialog's OK does; at
// each, the cooling time at a point (the cooling-rate window), the thermal
// cycle and one isotherm per section the scheme offers. Rows
// "ordinary/<window>/scheme:N/set:K"; the set's data are in its name's
// table in the program's output.
#include "window_bench.h"
#include "window_families.h"

#include "cycle_start_record.h"

#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "heatsource.h"
#include "modelchoice.h"
#include "scheme_at_dialog_values.h"
#include "scheme_views.h"
#include "temperature_windows.h"

namespace {

// The quantities a data set draws; every other field keeps its start text.
struct DataSet {
    double lambda, v, q, delta;
    std::string name;
};

// Which quantity a dialog's field holds, by the name its messages give it:
// "λ1, ..." and "λ2, ..." both scale with λ, as do q1 and q2, δ1, δ2 and δc.
enum class Role { other, lambda, v, q, delta };
Role role_of(const DataValue& value)
{
    const std::string name = value.name.en != nullptr ? value.name.en : "";
    auto starts = [&](const char* prefix) { return name.rfind(prefix, 0) == 0; };
    if (starts("λ")) return Role::lambda;
    if (starts("v,") || starts("vx,")) return Role::v;
    if (starts("q")) return Role::q;
    if (starts("δ")) return Role::delta;
    return Role::other;
}

// Scheme n installed with the data set: each field of a role scaled by the
// ratio of the set's value to the role's first field's start value, so that
// the ratios between plates, phases and powers stay as they start.
bool install_at(int n, const DataSet& set)
{
    current_model = HeatSourceModel{};
    install_start_scheme();
    if (!install_scheme(n)) return false;
    const DataDialog* dialog = find_data_dialog(n);
    if (dialog == nullptr) return false;
    double first[5] = {0, 0, 0, 0, 0};
    const double wanted[5] = {0, set.lambda, set.v, set.q, set.delta};
    for (const DataValue& value : dialog->values) {
        const auto r = static_cast<int>(role_of(value));
        if (r != 0 && first[r] == 0) first[r] = std::strtod(value.default_text, nullptr);
    }
    std::vector<std::string> texts;
    for (const DataValue& value : dialog->values) {
        const auto r = static_cast<int>(role_of(value));
        double x = std::strtod(value.default_text, nullptr);
        if (r != 0 && first[r] != 0) x *= wanted[r] / first[r];
        char text[40];
        std::snprintf(text, sizeof text, "%.6g", x);
        texts.emplace_back(text);
    }
    SchemeData data;
    if (!read_data_values(*dialog, texts, &data).empty()) return false;
    current_model.set_data(data);
    return true;
}

double log_uniform(std::mt19937_64& g, double lo, double hi)
{
    return std::exp(std::uniform_real_distribution<double>(std::log(lo), std::log(hi))(g));
}

// Three seeded sets per scheme, and for scheme 4 also the plates of an
// ordinary butt weld (2.47 cm thick, 10.8 and 14.6 cm wide at 1.71 cm/s and
// 8423 W with steel of λ 0.3).
std::vector<DataSet> data_sets(int n)
{
    std::mt19937_64 g(20261212 + n);
    std::vector<DataSet> sets;
    for (int k = 1; k <= 3; ++k) {
        DataSet s{log_uniform(g, 0.1, 4), log_uniform(g, 0.005, 5), log_uniform(g, 300, 1e5), log_uniform(g, 0.02, 30),
                  "set:" + std::to_string(k)};
        sets.push_back(s);
    }
    if (n == 4) sets.push_back({0.3, 1.71, 8423, 2.47, "set:butt_weld"});
    return sets;
}

void print_data_sets(int n)
{
    for (const DataSet& s : data_sets(n))
        std::printf("scheme %2d %-14s λ %-8.4g v %-8.4g q %-8.4g δ %-8.4g\n", n, s.name.c_str(), s.lambda, s.v, s.q,
                    s.delta);
}

void row(const std::string& window, int n, const DataSet& set, WindowCall call)
{
    register_window_row("ordinary/" + window + "/scheme:" + std::to_string(n) + "/" + set.name,
                        RowSetup{[n, set] { return install_at(n, set); }, "the data dialog refuses the data set"},
                        std::move(call));
}

WindowCall isotherm(IsothermTracer tracer)
{
    return [tracer](Canvas& dc) {
        choose_isotherm_section(tracer);
        isotherm_window(&isotherm_start, 40, nullptr, dc, 0, 0);
    };
}

}   // namespace

void register_ordinary_windows()
{
    for (int n : every_scheme) {
        print_data_sets(n);
        for (const DataSet& set : data_sets(n))
            row("thermal_cycle", n, set, [record = thermal_cycle_start_record(n)](Canvas& dc) {
                installed_view().cycle_routine(&record, 50, nullptr, dc, 0, 0);
                installed_view().cycle_routine(&record, 50, nullptr, dc, 1, 0);
            });
    }
    for (int n : point_schemes)
        for (const DataSet& set : data_sets(n)) {
            row("cooling_rate", n, set,
                [](Canvas& dc) { cooling_rate_window(&velocity_start, 50, nullptr, dc, 0, 0); });
            row("isotherms_xy", n, set, isotherm(trace_isotherm_xy));
        }
    for (int n : section_schemes)
        for (const DataSet& set : data_sets(n)) {
            row("isotherms_yz", n, set, isotherm(trace_isotherm_yz));
            row("isotherms_xz", n, set, isotherm(trace_isotherm_xz));
        }
}
