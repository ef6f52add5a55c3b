// Every temperature window of every scheme at each end of each range its
// data dialog takes (every other field at its start text), and the three
// costly families at ordinary and extreme data: the thick plate of scheme 3,
// the narrow and fast weaves of schemes 7 and 8, the pulsed cycles of 11 to
// 13, the joints of scheme 5 whose conductivities lie at both ends of their
// range. Each row is one call of the window as its command runs it (computed
// and drawn), its CPU time (the process's, the sweep workers' too) and its
// count of field evaluations. Beside them the steel and atlas windows, each
// family's sweeps at their widest records, at ordinary sets of every
// material and at a slow weld. Rows "range_ends/<window>/scheme:N/<field>=<value>"
// and "range_ends/<window>/scheme:N/case=<what>"; the table prints them
// apart, the slowest last.
#include "window_bench.h"
#include "window_families.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <time.h>
#include <utility>
#include <vector>

#include "composition_dialog_start.h"
#include "cycle_start_record.h"
#include "dialog_start_records.h"
#include "heatsource.h"
#include "image_canvas.h"
#include "ion_windows.h"
#include "kasatkin_windows.h"
#include "modelchoice.h"
#include "program_state.h"
#include "quantities.h"
#include "sample_steels.h"
#include "scheme_at_dialog_values.h"
#include "scheme_views.h"
#include "seyffarth_frame.h"
#include "seyffarth_sweeps.h"
#include "shorshorov.h"
#include "sweep_sums.h"
#include "temperature_windows.h"

namespace {

// The field evaluations of one call: the installed scheme's temperature
// functions, wrapped.
std::atomic<long long> evaluations{0};
double (*field)(double, double, double) = nullptr;
double (*pulse_field)(double, double, double, double) = nullptr;
double counted_field(double x, double y, double z)
{
    evaluations.fetch_add(1, std::memory_order_relaxed);
    return field(x, y, z);
}
double counted_pulse_field(double x, double y, double z, double t)
{
    evaluations.fetch_add(1, std::memory_order_relaxed);
    return pulse_field(x, y, z, t);
}

void count_evaluations()
{
    field = current_model.temperature;
    pulse_field = current_model.pulse_temperature;
    if (field != nullptr) current_model.temperature = counted_field;
    if (pulse_field != nullptr) current_model.pulse_temperature = counted_pulse_field;
}

double process_cpu_seconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// A field's value: the member of the scheme's record it fills and the value
// it takes.
struct Setting {
    SchemeDataMember member;
    double value;
};

// Scheme n at its data dialog's start texts with the settings made, the
// evaluations counted. A pulse longer than its cycle (which the dialog
// refuses) is cut to half the cycle, its offset to a quarter.
bool install_with(int n, const std::vector<Setting>& settings)
{
    current_model = HeatSourceModel{};
    install_start_scheme();
    if (!install_scheme(n)) return false;
    const DataDialog* dialog = find_data_dialog(n);
    if (dialog == nullptr) return false;
    SchemeData data = record_of(dialog->values.front().member);
    for (const DataValue& value : dialog->values)
        set_member(data, value.member, std::strtod(value.default_text, nullptr));
    for (const Setting& s : settings) set_member(data, s.member, s.value);
    if (PulseData* pulse = std::get_if<PulseData>(&data); pulse != nullptr && pulse->pulse_time > pulse->cycle_time) {
        pulse->pulse_time = 0.5 * pulse->cycle_time;
        pulse->time_in_cycle = std::min(pulse->time_in_cycle, 0.25 * pulse->cycle_time);
    }
    current_model.set_data(data);
    count_evaluations();
    return true;
}

using Call = void (*)(Canvas&, const PointRecord&);

void cycle(Canvas& dc, const PointRecord& record);

// Once per program, untimed, before the first row: the thermal cycle of the
// scheme installed at start-up. The program has drawn its main window and
// a first window by the time a user sets a field to the end of its range;
// without this the first row timed, whichever it is, counts the process's
// start as its own (the fonts loaded, 14 to 43 ms, and the point workers
// started, 4 to 8 ms, on a shared machine), so that a pulsed cycle of
// 3 to 10 ms read as 40 to 90 when its row ran first.
void start_like_the_program()
{
    static const bool started = [] {
        reset_program_state();
        install_start_scheme();
        ImageCanvas image(1000, 700);
        cycle(image.canvas(), thermal_cycle_start_record(2));
        reset_program_state();
        current_model = HeatSourceModel{};
        return true;
    }();
    (void)started;
}

void run_row(benchmark::State& state, int n, std::vector<Setting> settings, Call call, PointRecord record)
{
    start_like_the_program();
    reset_program_state();
    if (!install_with(n, settings)) {
        state.SkipWithError("the scheme cannot be installed");
        return;
    }
    ImageCanvas image(1000, 700);
    Canvas& dc = image.canvas();
    double cpu = 0;
    long long count = 0;
    for (auto _ : state) {
        dc.fill_rect(Rect{0, 0, 1000, 700}, Rgb{255, 255, 255});
        evaluations = 0;
        const double cpu_start = process_cpu_seconds();
        const auto start = std::chrono::steady_clock::now();
        call(dc, record);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        cpu += process_cpu_seconds() - cpu_start;
        count += evaluations.load();
    }
    state.counters["cpu_seconds"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
    state.counters["evaluations_count"] =
        benchmark::Counter(static_cast<double>(count), benchmark::Counter::kAvgIterations);
    current_model = HeatSourceModel{};
}

void cycle(Canvas& dc, const PointRecord& record)
{
    installed_view().cycle_routine(&record, 50, nullptr, dc, 0, 0);
    installed_view().cycle_routine(&record, 50, nullptr, dc, 1, 0);
}
void cooling_rate(Canvas& dc, const PointRecord&) { cooling_rate_window(&velocity_start, 50, nullptr, dc, 0, 0); }
void isotherms_xy(Canvas& dc, const PointRecord&)
{
    choose_isotherm_section(trace_isotherm_xy);
    isotherm_window(&isotherm_start, 40, nullptr, dc, 0, 0);
}
void isotherms_yz(Canvas& dc, const PointRecord&)
{
    choose_isotherm_section(trace_isotherm_yz);
    isotherm_window(&isotherm_start, 40, nullptr, dc, 0, 0);
}
void isotherms_xz(Canvas& dc, const PointRecord&)
{
    choose_isotherm_section(trace_isotherm_xz);
    isotherm_window(&isotherm_start, 40, nullptr, dc, 0, 0);
}
// The HAZ profile of hardness on the sample Seyffarth steel.
void haz_profile(Canvas& dc, const PointRecord&)
{
    seyffarth_haz_profile_window(&properties_start, 50, nullptr, dc, 1, sample_seyffarth_steel(), 0);
}

struct WindowKind {
    const char* name;
    Call call;
    bool (*serves)(int scheme);
};
bool any(int) { return true; }
bool at_points(int n) { return n <= 6 || n == 9 || n == 10; }
bool in_sections(int n) { return n == 2 || n == 3 || n == 6 || n == 9 || n == 10; }
const WindowKind windows[] = {
    {"thermal_cycle", cycle, any},
    {"cooling_rate", cooling_rate, at_points},
    {"isotherms_xy", isotherms_xy, at_points},
    {"isotherms_yz", isotherms_yz, in_sections},
    {"isotherms_xz", isotherms_xz, in_sections},
    {"haz_profile", haz_profile, at_points},
};

void add_row(const std::string& window, Call call, int n, const std::string& what, std::vector<Setting> settings,
             PointRecord record)
{
    const std::string name = "range_ends/" + window + "/scheme:" + std::to_string(n) + "/" + what;
    benchmark::RegisterBenchmark(name.c_str(), run_row, n, std::move(settings), call, std::move(record))
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->UseManualTime();
}

// The ends the dialogs take, with the ends the fields are widened to:
// lengths from 0.0001 cm, speeds to 500 cm/s, cross speeds to 2000 cm/s.
void range_ends(double& low, double& high, bool& low_taken, Quantity q)
{
    const QuantityRange& r = quantity_range(q);
    low = r.low;
    high = r.high;
    low_taken = r.low_taken;
    if (q == Quantity::length) low = std::min(low, 0.0001);
    if (q == Quantity::speed) high = std::max(high, 500.0);
    if (q == Quantity::cross_speed) high = std::max(high, 2000.0);
}

std::string short_text(double v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

void add_ends()
{
    for (int n : every_scheme) {
        const DataDialog* dialog = find_data_dialog(n);
        if (dialog == nullptr) continue;
        for (const DataValue& field : dialog->values) {
            double low = 0, high = 0;
            bool low_taken = true;
            range_ends(low, high, low_taken, field.quantity);
            const std::string painter = field.painter != nullptr ? field.painter : "field";
            const std::string field_name = painter.rfind("legend_", 0) == 0 ? painter.substr(7) : painter;
            for (const double end : {low, high}) {
                if (end == low && !low_taken) continue;
                const std::string what = field_name + "=" + short_text(end);
                for (const WindowKind& w : windows)
                    if (w.serves(n))
                        add_row(w.name, w.call, n, what, {{field.member, end}}, thermal_cycle_start_record(n));
            }
        }
    }
}

PointRecord surface_point(double y) { return PointRecord{.y = y}; }

// The three families at the data named with them.
void add_cases()
{
    // Scheme 3: the heavy plate (λ 2.33, v 0.018, q 635, δ 3.5) and the
    // start data on plates 20 to 10000 cm thick.
    const std::vector<Setting> heavy{{&Ppr3Data::conductivity, 2.33},
                                     {&Ppr3Data::speed, 0.018},
                                     {&Ppr3Data::thickness, 3.5},
                                     {&Ppr3Data::power, 635}};
    for (const WindowKind& w : windows)
        if (w.serves(3)) add_row(w.name, w.call, 3, "case=heavy_plate_3.5cm", heavy, thermal_cycle_start_record(3));
    for (const double delta : {20.0, 30.0, 100.0, 10000.0})
        for (const WindowKind& w : windows)
            if (w.serves(3))
                add_row(w.name, w.call, 3, "case=start_delta_" + short_text(delta) + "cm",
                        {{&Ppr3Data::thickness, delta}}, thermal_cycle_start_record(3));
    // Scheme 5: both conductivities at the ends of their range, plate 2 a
    // million times as diffusive as plate 1 and the other way round, at the
    // start point and 10 cm aside (where the field lives on wavenumbers of
    // the order of a1/a2).
    for (const auto& [lambda1, lambda2] : {std::pair{0.0001, 100.0}, std::pair{100.0, 0.0001}}) {
        const std::string what = "case=lambda_" + short_text(lambda1) + "_beside_" + short_text(lambda2);
        const std::vector<Setting> joint{{&Ppr5Data::conductivity_1, lambda1}, {&Ppr5Data::conductivity_2, lambda2}};
        for (const WindowKind& w : windows)
            if (w.serves(5)) add_row(w.name, w.call, 5, what, joint, thermal_cycle_start_record(5));
        PointRecord aside = thermal_cycle_start_record(5);
        aside.y = lambda1 < lambda2 ? 10 : -10;
        add_row("thermal_cycle", cycle, 5, what + "_10cm_aside", joint, aside);
    }
    // Schemes 7 and 8: weaves from 1 cm to 1 µm, and fast ones; narrow
    // weaves over the top of their cycle (the source passes the point 62 s
    // into the dialog's 60 to 75 s, at 0.28 cm/s); the cooling 8 m behind
    // the source; a foil of 1.3 µm over four days of cooling; a slow
    // copper weld, too slow to settle within 100 m.
    for (const int n : {7, 8}) {
        const SchemeDataMember width = n == 7 ? SchemeDataMember{&Ppr10Data::amplitude} : &Ppr11Data::amplitude;
        const SchemeDataMember cross = n == 7 ? SchemeDataMember{&Ppr10Data::cross_speed} : &Ppr11Data::cross_speed;
        for (const double a : {1.0, 0.3, 0.1, 0.01, 0.001, 0.0001})
            add_row("thermal_cycle", cycle, n, "case=width_" + short_text(a) + "cm", {{width, a}},
                    thermal_cycle_start_record(n));
        for (const double a : {0.3, 0.1, 0.01, 0.001, 0.0001}) {
            PointRecord over_the_top = thermal_cycle_start_record(n);
            over_the_top.x = 0.28 * 62 - oscillation_point(0.28 * a / 7, 0);
            add_row("thermal_cycle", cycle, n, "case=width_" + short_text(a) + "cm_over_the_top", {{width, a}},
                    over_the_top);
        }
        for (const double vy : {1000.0, 2000.0})
            add_row("thermal_cycle", cycle, n, "case=cross_speed_" + short_text(vy), {{cross, vy}},
                    thermal_cycle_start_record(n));
        PointRecord behind = thermal_cycle_start_record(n);
        behind.t1 = 3000;
        behind.t2 = 3100;
        add_row("thermal_cycle", cycle, n, "case=cooling_8m_behind", {}, behind);
        const auto copper = [n](double Ppr10Data::*seven, double Ppr11Data::*eight) {
            return n == 7 ? SchemeDataMember{seven} : SchemeDataMember{eight};
        };
        add_row("thermal_cycle", cycle, n, "case=copper_v_0.01",
                {{copper(&Ppr10Data::conductivity, &Ppr11Data::conductivity), 3.9},
                 {copper(&Ppr10Data::specific_heat, &Ppr11Data::specific_heat), 0.385},
                 {copper(&Ppr10Data::density, &Ppr11Data::density), 8.9},
                 {copper(&Ppr10Data::speed, &Ppr11Data::speed), 0.01}},
                thermal_cycle_start_record(n));
    }
    PointRecord four_days = thermal_cycle_start_record(7);
    four_days.t1 = 347426;
    four_days.t2 = 0;
    add_row("thermal_cycle", cycle, 7, "case=foil_1.3um_four_days", {{&Ppr10Data::thickness, 0.00013}}, four_days);
    // The pulsed schemes.
    add_row("thermal_cycle", cycle, 12, "case=lambda_0.104_v_4.31_q1_36.7kW_delta_0.78_y_0.3",
            {{&PulseData::conductivity, 0.104},
             {&PulseData::speed, 4.31},
             {&PulseData::pulse_power, 36700},
             {&PulseData::thickness, 0.78}},
            surface_point(0.3));
    add_row("thermal_cycle", cycle, 11, "case=lambda_0.111_v_4.44_q1_489_delta_15.3",
            {{&PulseData::conductivity, 0.111},
             {&PulseData::speed, 4.44},
             {&PulseData::pulse_power, 489},
             {&PulseData::thickness, 15.3}},
            thermal_cycle_start_record(11));
    for (const int n : {11, 12, 13}) {
        add_row("thermal_cycle", cycle, n, "case=v_200", {{&PulseData::speed, 200}}, thermal_cycle_start_record(n));
        add_row("thermal_cycle", cycle, n, "case=cycle_1000s", {{&PulseData::cycle_time, 1000}},
                thermal_cycle_start_record(n));
        add_row("thermal_cycle", cycle, n, "case=pulse_1000s",
                {{&PulseData::cycle_time, 1000}, {&PulseData::pulse_time, 1000}}, thermal_cycle_start_record(n));
    }
}

// ---- The steel and atlas windows

// The sweep dialogs' widest records: plates 0.02 to 30 cm, 300 W to 100 kW
// at 0.005 to 5 cm/s, preheat from 20 to 700 °C; the point 0.05 cm aside on
// the surface, cooling from 850 to 500 °C.
constexpr PointRecord widest_thickness{
    .y = 0.05, .z = 0.0, .T_from = 850.0, .T_to = 500.0, .swept_min = 0.02, .swept_max = 30.0};
constexpr PointRecord widest_energy{.y = 0.05,
                                    .z = 0.0,
                                    .T_from = 850.0,
                                    .T_to = 500.0,
                                    .swept_min = 300.0,
                                    .swept_max = 100000.0,
                                    .speed_min = 0.005,
                                    .speed_max = 5.0};
constexpr PointRecord widest_preheat{
    .y = 0.05, .z = 0.0, .T_from = 850.0, .T_to = 500.0, .swept_min = 20.0, .swept_max = 700.0};

template <SteelWindowRoutine routine> void steel_model(Canvas& dc, const PointRecord& record)
{
    routine(&record, 50, nullptr, dc, 0, composition_dialog_start(), 0);
}

using AtlasRoutine = KeptWindow (*)(const PointRecord*, int, Window*, Canvas&, int, SteelChoice, int);
constexpr int haz_hardness = 1;
template <AtlasRoutine routine, int selector = 0> void seyffarth(Canvas& dc, const PointRecord& record)
{
    routine(&record, 50, nullptr, dc, selector, sample_seyffarth_steel(), 0);
}
template <AtlasRoutine routine, int selector = 0> void shorshorov(Canvas& dc, const PointRecord& record)
{
    routine(&record, 50, nullptr, dc, selector, sample_shorshorov_steel(), 0);
}

struct SteelWindow {
    const char* name;
    Call call;
    const PointRecord* record;
    bool against_thickness;   // served by the schemes with a plate thickness of their own
};
const SteelWindow steel_windows[] = {
    {"seyffarth_properties_vs_thickness", seyffarth<seyffarth_properties_vs_thickness_window>, &widest_thickness, true},
    {"seyffarth_structure_vs_thickness", seyffarth<seyffarth_structure_vs_thickness_window>, &widest_thickness, true},
    {"shorshorov_properties_vs_thickness", shorshorov<shorshorov_properties_vs_thickness_window>, &widest_thickness,
     true},
    {"kasatkin_properties_vs_thickness", steel_model<kasatkin_properties_vs_thickness_window>, &widest_thickness, true},
    {"ion_hardness_vs_thickness", steel_model<ion_hardness_vs_thickness_window>, &widest_thickness, true},
    {"seyffarth_properties_vs_energy", seyffarth<seyffarth_properties_vs_energy_window>, &widest_energy, false},
    {"shorshorov_properties_vs_energy", shorshorov<shorshorov_properties_vs_energy_window>, &widest_energy, false},
    {"kasatkin_properties_vs_energy", steel_model<kasatkin_properties_vs_energy_window>, &widest_energy, false},
    {"ion_hardness_vs_energy", steel_model<ion_hardness_vs_energy_window>, &widest_energy, false},
    {"seyffarth_properties_vs_preheat", seyffarth<seyffarth_properties_vs_preheat_window>, &widest_preheat, false},
    {"shorshorov_properties_vs_preheat", shorshorov<shorshorov_properties_vs_preheat_window>, &widest_preheat, false},
    {"kasatkin_properties_vs_preheat", steel_model<kasatkin_properties_vs_preheat_window>, &widest_preheat, false},
    {"ion_hardness_vs_preheat", steel_model<ion_hardness_vs_preheat_window>, &widest_preheat, false},
    {"kasatkin_properties_at_point", steel_model<kasatkin_properties_at_point_window>, &velocity_start, false},
    {"seyffarth_cct_at_point", seyffarth<seyffarth_cct_at_point_window>, &property_start, false},
    {"seyffarth_haz_profile", seyffarth<seyffarth_haz_profile_window, haz_hardness>, &properties_start, false},
    {"shorshorov_haz_profile", shorshorov<shorshorov_haz_profile_window, haz_hardness>, &property_start, false},
};

// A material, or a weld, by the dialog fields it sets: a painter's name
// ("lambda" sets λ, and λ1 and λ2 of two plates) and the value.
struct Material {
    const char* name;
    std::vector<std::pair<std::string, double>> fields;
};
const Material materials[] = {
    {"steel", {{"lambda", 0.4}, {"c", 0.65}, {"gamma", 7.8}}},
    {"stainless_steel", {{"lambda", 0.2}, {"c", 0.6}, {"gamma", 7.9}}},
    {"aluminium", {{"lambda", 2.2}, {"c", 0.9}, {"gamma", 2.7}}},
    {"copper", {{"lambda", 3.9}, {"c", 0.385}, {"gamma", 8.9}}},
    {"titanium", {{"lambda", 0.17}, {"c", 0.52}, {"gamma", 4.5}}},
    // A slow weld on a foil: 1460 W at 0.0057 cm/s on plates 0.03 cm thick.
    {"slow_weld", {{"lambda", 0.68}, {"v", 0.0057}, {"q", 1460}, {"delta", 0.03}}},
    // Dissimilar joints, on the scheme of two plates alone.
    {"steel_beside_copper",
     {{"lambda", 0.4},
      {"c", 0.65},
      {"gamma", 7.8},
      {"lambda_plate2", 3.9},
      {"c_plate2", 0.385},
      {"gamma_plate2", 8.9}}},
    {"steel_beside_aluminium",
     {{"lambda", 0.4}, {"c", 0.65}, {"gamma", 7.8}, {"lambda_plate2", 2.2}, {"c_plate2", 0.9}, {"gamma_plate2", 2.7}}},
};
bool joint_only(const Material& m) { return m.fields.back().first.find("_plate2") != std::string::npos; }

// The settings that put the material into scheme n's data dialog.
std::vector<Setting> settings_of(int n, const Material& material)
{
    std::vector<Setting> settings;
    const DataDialog* dialog = find_data_dialog(n);
    if (dialog == nullptr) return settings;
    for (const DataValue& field : dialog->values) {
        const std::string painter = field.painter != nullptr ? field.painter : "";
        for (const auto& [name, value] : material.fields) {
            const std::string own = "legend_" + name;
            if (painter == own || painter.rfind(own + "_plate", 0) == 0) settings.push_back({field.member, value});
        }
    }
    return settings;
}

void add_steel_and_atlas_windows()
{
    for (const int n : point_schemes) {
        const bool has_thickness = n == 1 || n == 3 || n == 4 || n == 5;
        for (const Material& material : materials) {
            if (joint_only(material) && n != 5) continue;
            const std::vector<Setting> settings = settings_of(n, material);
            for (const SteelWindow& w : steel_windows)
                if (!w.against_thickness || has_thickness)
                    add_row(w.name, w.call, n, std::string("case=") + material.name, settings, *w.record);
        }
        for (const SteelWindow& w : steel_windows)
            if (!w.against_thickness || has_thickness) add_row(w.name, w.call, n, "case=start", {}, *w.record);
    }
}

}   // namespace

void register_range_end_windows()
{
    add_ends();
    add_cases();
    add_steel_and_atlas_windows();
}
