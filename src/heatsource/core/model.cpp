// The current heat-source model and the installation of a scheme's
// operations into it.
#include "model.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "numerics.h"
#include "schemes.h"
#include "stretch_bounds.h"

thread_local HeatSourceModel current_model;
thread_local SchemeState scheme_state;

namespace {

// The proofs of schemes 4, 5, 6, 9 and 10 end within some 650 halvings at
// every end of their ranges; this only ends one whose bounds do not shrink.
constexpr int ordinary_proof_budget = 5000;
// Scheme 3's bound sums the faces' images at both ends of every stretch.
// Where the plate loses heat through a face and the weld is fast beside
// the diffusivity (u0 = v/(2a) above some 50 1/cm: steel from about
// 10 cm/s), a point aside or deep is heated late, when the loss has acted:
// the insulated plate's images then lie far above the field, and the chord
// closes on it only over stretches of √(|x|/u0). Far behind, where the
// first thickness mode leads, the field is proven to fall, but between
// the top and there a proof would take its windows past 100 ms (over
// 5000 halvings at 500 cm/s). After this many halvings the scan decides.
// Without loss, and at slower welds, its proofs end within some 300.
constexpr int scheme3_proof_budget = 400;

struct SchemeEntry {
    int number;
    SchemeFamily family;
    HeatSourceModel own;   // the module's own operations; texts, panel and cycle come from the windows
    // Whether the field, at the data installed, rises to a single top along
    // the weld at every point beside or below the source: null where no
    // argument shows it (scheme_has_one_top_along_weld).
    bool (*one_top_along_weld)() = nullptr;
    // A bound above the rise of the field over x <= -X at any point, at the
    // data installed: null where none is known
    // (installed_rise_bound_behind).
    double (*rise_bound_behind)(double X) = nullptr;
    // A bound above the rise over a stretch of the weld from the rises at
    // its ends: null where none is known (installed_rise_bound_on_stretch).
    double (*rise_bound_on_stretch)(const RiseStretch& stretch) = nullptr;
    // The halvings its proof may take (installed_proof_budget).
    int proof_budget = ordinary_proof_budget;
};

// Scheme 2: T - T0 = K·e^(-k(x+R))/R along the weld, R = sqrt(x² + r²),
// r² = y² + (f·z)², K > 0 where the point is heated at all, k = v/(2a).
// d ln(T - T0)/dx = -k(1 + x/R) - x/R². Ahead of the source (x >= 0) both
// terms are <= 0, and not both 0 off the source. Behind it, x = -u < 0:
// 1 - u/R = r²/(R(R + u)), so the derivative times R(R + u) > 0 is
// h(u) = u + u²/R - k·r², where u²/R = u²/sqrt(u² + r²) grows with u:
// h grows strictly from -k·r² < 0 towards +inf and has one zero. The field
// rises from far behind up to that zero and falls from it on: one top.
// Within the floor of R (R <= 1e-5, where the code holds R at 1e-5) the
// field is K·e^(-k(x + 1e-5))/1e-5, falling in x, which joins the falling
// side without a new top. The argument needs k >= 0 (k = 0: K/R, one top
// at x = 0); a negative speed is refused by the windows and is not claimed.
bool scheme2_has_one_top() { return scheme_state.ppr2.derived.k >= 0; }

// Scheme 1: T - T0 = Q·e^(-b·x)·K0(m·ρ), ρ = sqrt(x² + y²), b = v/(2a),
// m = sqrt(b² + 2α/(λδ)) >= b >= 0 where α >= 0.
// d ln(T - T0)/dx = -b - m·x·P(mρ)/ρ, P = K1/K0 > 1. Ahead of the source
// (x >= 0) it is < 0 off the source. Behind it, x = -u, it is
// -b + m·P(s)·sqrt(1 - s0²/s²) with s = mρ growing with u from s0 = m|y|:
// the field rises where H(s) = P(s)²(1 - s0²/s²) exceeds c² = (b/m)² <= 1
// and falls where it is below. H(s0) = 0 < c², and H > 1 for large s
// (P² = 1 + 1/s + O(s^-3)), so H crosses c²; it crosses it once if H grows
// wherever H <= 1, since then H cannot come back down through a level
// <= 1. With P' = P² - P/s - 1 and t = s0²/(s² - s0²),
//   (ln H)'/2 = P - 1/s - 1/P + t/s,
// and H <= 1 is t >= P² - 1, so
//   s·P·(ln H)'/2 >= phi(P) = s(P² - 1) + P(P² - 2).
// phi grows with P for P >= 1 (phi' = 2sP + 3P² - 2 > 0). P > L(s) =
// 1 + 1/(2s + 1) for every s > 0: L' - (L² - L/s - 1) = (s + 2)/(s(2s+1)²)
// > 0, so D = P - L has D' < D·(P + L - 1/s); a D <= 0 anywhere would make
// D·e^(-∫(P + L - 1/s)) fall strictly from there on, and D stay below a
// negative multiple of a growing factor, while D -> 0 (P, L -> 1). With
// e = 1/(2s + 1), 2se = 1 - e, so phi(L) = s·e² + 3e² + e³ > 0: H grows
// wherever H <= 1, and the field has one top. On the weld line (y = 0)
// H = P² > 1 >= c² everywhere: the top is at the source. Within the floor
// of ρ (1e-5 cm, held there) the field is e^(-b·x) times a constant,
// falling in x, which joins the falling side. The argument needs
// m >= b >= 0: a negative loss or speed is not claimed.
bool scheme1_has_one_top()
{
    const Ppr1Derived& d = scheme_state.ppr1.derived;
    return d.u0 >= 0 && d.s >= d.u0;
}

// Scheme 1 behind x = -X, X > 0: ρ >= |x| and K0 falls, so the rise is at
// most Q·e^(b|x|)·K0(m|x|), and that falls with |x| where m >= b >= 0
// (d/du (b·u + ln K0(m·u)) = b - m·K1/K0 < b - m <= 0): its value at X
// bounds the rise everywhere behind -X. Without the faces' loss (m = b) it
// falls only as 1/sqrt(X) and bounds nothing useful: the heat may still
// arrive behind the search. The bound uses the field's own K0, so that it
// holds for the values the field gives.
double scheme1_rise_bound_behind(double X)
{
    const Ppr1Derived& d = scheme_state.ppr1.derived;
    if (!(X > 0) || !scheme1_has_one_top()) return std::numeric_limits<double>::infinity();
    const double w = d.s * X;
    return d.Q * std::exp(d.u0 * X - w) * bessel_k0_scaled(w);
}

// Scheme 4: the thin plate's kernel e^(-b·x)·K0(s·R), b = v/(2a),
// s = √(b² + loss/a) >= b, summed with weight 1 over the source at y = 0
// and its images in the insulated edges (the modes' form is the same
// field): line sources on x = 0 (line_sources_rise_bound). The images lie
// beyond the edges, at least h1 or h2 beyond them, so every part is at least
// min(|y|, h1, h2) across from a point of the strip.
double scheme4_rise_bound_on_stretch(const RiseStretch& st)
{
    const Ppr4Parameters& p = scheme_state.ppr4.parameters;
    const Ppr4Derived& d = scheme_state.ppr4.derived;
    const double r_min = std::min({std::fabs(st.y), p.h1, p.h2});
    return line_sources_rise_bound(st.xa, st.ra, st.xb, st.rb, p.v / (2.0 * d.a), d.s, r_min);
}

// Scheme 6: the massive body's kernel e^(-k(x + R))/R, k = v/(2a), over
// point sources spread evenly across the strip |η| <= B of the surface on
// x = 0: the nearest lies hypot(max(0, |y| - B), z) across from the point
// (point_sources_rise_bound).
double scheme6_rise_bound_on_stretch(const RiseStretch& st)
{
    const Ppr9Parameters& p = scheme_state.ppr9.parameters;
    const double r_min = std::hypot(std::max(0.0, std::fabs(st.y) - p.B), st.z);
    return point_sources_rise_bound(st.xa, st.ra, st.xb, st.rb, p.v / scheme_state.ppr9.derived.two_a, r_min);
}

// Scheme 9: the same kernel over point sources along the depth on x = 0,
// y = 0, with Gaussian weights, on both sides of the surface: the nearest
// lies |y| across from the point.
double scheme9_rise_bound_on_stretch(const RiseStretch& st)
{
    const Ppr14Parameters& p = scheme_state.ppr14.parameters;
    return point_sources_rise_bound(st.xa, st.ra, st.xb, st.rb, p.v / scheme_state.ppr14.derived.two_a,
                                    std::fabs(st.y));
}

// Each scheme's own operations. The time-domain schemes have no power of
// their own (scheme 2's is installed), nor thickness or regime (kept); the
// pulsed ones have a pulse temperature in place of a temperature.
const SchemeEntry schemes[] = {
    {1,
     SchemeFamily::quasi_stationary,
     {.set_data = set_data_of<Ppr1Data, ppr1_set_data>,
      .prepare = ppr1_prepare,
      .temperature = ppr1_temperature,
      .velocity = ppr1_velocity,
      .power = ppr1_power,
      .thickness = ppr1_thickness,
      .set_regime = ppr1_set_regime,
      .initial_temperature = ppr1_initial_temperature,
      .depth_range = ppr1_depth_range,
      .width_range = ppr1_width_range},
     scheme1_has_one_top,
     scheme1_rise_bound_behind},
    {2,
     SchemeFamily::quasi_stationary,
     {.set_data = set_data_of<Ppr2Data, ppr2_set_data>,
      .prepare = ppr2_prepare,
      .temperature = ppr2_temperature,
      .velocity = ppr2_velocity,
      .power = ppr2_power,
      .thickness = ppr2_thickness,
      .set_regime = ppr2_set_regime,
      .initial_temperature = ppr2_initial_temperature,
      .depth_range = ppr2_depth_range,
      .width_range = ppr2_width_range},
     scheme2_has_one_top},
    {3,
     SchemeFamily::quasi_stationary,
     {.set_data = set_data_of<Ppr3Data, ppr3_set_data>,
      .prepare = ppr3_prepare,
      .temperature = ppr3_temperature,
      .velocity = ppr3_velocity,
      .power = ppr3_power,
      .thickness = ppr3_thickness,
      .set_regime = ppr3_set_regime,
      .initial_temperature = ppr3_initial_temperature,
      .depth_range = ppr3_depth_range,
      .width_range = ppr3_width_range},
     nullptr,
     nullptr,
     ppr3_rise_bound_on_stretch,
     scheme3_proof_budget},
    {4,
     SchemeFamily::quasi_stationary,
     {.set_data = set_data_of<Ppr4Data, ppr4_set_data>,
      .prepare = ppr4_prepare,
      .temperature = ppr4_temperature,
      .velocity = ppr4_velocity,
      .power = ppr4_power,
      .thickness = ppr4_thickness,
      .set_regime = ppr4_set_regime,
      .initial_temperature = ppr4_initial_temperature,
      .depth_range = ppr4_depth_range,
      .width_range = ppr4_width_range},
     nullptr,
     nullptr,
     scheme4_rise_bound_on_stretch},
    {5,
     SchemeFamily::quasi_stationary,
     {.set_data = set_data_of<Ppr5Data, ppr5_set_data>,
      .prepare = ppr5_prepare,
      .temperature = ppr5_temperature,
      .velocity = ppr5_velocity,
      .power = ppr5_power,
      .thickness = ppr5_thickness,
      .set_regime = ppr5_set_regime,
      .initial_temperature = ppr5_initial_temperature,
      .depth_range = ppr5_depth_range,
      .width_range = ppr5_width_range},
     nullptr,
     nullptr,
     ppr5_rise_bound_on_stretch},
    {6,
     SchemeFamily::quasi_stationary,
     {.set_data = set_data_of<Ppr9Data, ppr9_set_data>,
      .prepare = ppr9_prepare,
      .temperature = ppr9_temperature,
      .velocity = ppr9_velocity,
      .power = ppr9_power,
      .thickness = ppr9_thickness,
      .set_regime = ppr9_set_regime,
      .initial_temperature = ppr9_initial_temperature,
      .depth_range = ppr9_depth_range,
      .width_range = ppr9_width_range},
     nullptr,
     nullptr,
     scheme6_rise_bound_on_stretch},
    {9,
     SchemeFamily::quasi_stationary,
     {.set_data = set_data_of<Ppr14Data, ppr14_set_data>,
      .prepare = ppr14_prepare,
      .temperature = ppr14_temperature,
      .velocity = ppr14_velocity,
      .power = ppr14_power,
      .thickness = ppr14_thickness,
      .set_regime = ppr14_set_regime,
      .initial_temperature = ppr14_initial_temperature,
      .depth_range = ppr14_depth_range,
      .width_range = ppr14_width_range},
     nullptr,
     nullptr,
     scheme9_rise_bound_on_stretch},
    {10,
     SchemeFamily::quasi_stationary,
     {.set_data = set_data_of<Ppr15Data, ppr15_set_data>,
      .prepare = ppr15_prepare,
      .temperature = ppr15_temperature,
      .velocity = ppr15_velocity,
      .power = ppr15_power,
      .thickness = ppr15_thickness,
      .set_regime = ppr15_set_regime,
      .initial_temperature = ppr15_initial_temperature,
      .depth_range = ppr15_depth_range,
      .width_range = ppr15_width_range},
     nullptr,
     nullptr,
     ppr15_rise_bound_on_stretch},
    {7,
     SchemeFamily::oscillating,
     {.set_data = set_data_of<Ppr10Data, ppr10_set_data>,
      .prepare = ppr10_prepare,
      .temperature = ppr10_temperature,
      .velocity = ppr10_velocity,
      .initial_temperature = ppr10_initial_temperature,
      .depth_range = ppr10_depth_range,
      .width_range = ppr10_width_range,
      .set_oscillation_point = ppr10_set_oscillation_point,
      .oscillation_limits = ppr10_oscillation_limits}},
    {8,
     SchemeFamily::oscillating,
     {.set_data = set_data_of<Ppr11Data, ppr11_set_data>,
      .prepare = ppr11_prepare,
      .temperature = ppr11_temperature,
      .velocity = ppr11_velocity,
      .initial_temperature = ppr11_initial_temperature,
      .depth_range = ppr11_depth_range,
      .width_range = ppr11_width_range,
      .set_oscillation_point = ppr11_set_oscillation_point,
      .oscillation_limits = ppr11_oscillation_limits}},
    {11,
     SchemeFamily::pulsed,
     {.set_data = set_data_of<PulseData, rom1_set_data>,
      .prepare = rom1_prepare,
      .velocity = rom1_velocity,
      .initial_temperature = rom1_initial_temperature,
      .depth_range = rom1_depth_range,
      .width_range = rom1_width_range,
      .pulse_time_window = rom1_pulse_time_window,
      .pulse_temperature = rom1_pulse_temperature}},
    {12,
     SchemeFamily::pulsed,
     {.set_data = set_data_of<PulseData, rom2_set_data>,
      .prepare = rom2_prepare,
      .velocity = rom2_velocity,
      .initial_temperature = rom2_initial_temperature,
      .depth_range = rom2_depth_range,
      .width_range = rom1_width_range,   // scheme 11's
      .pulse_time_window = rom2_pulse_time_window,
      .pulse_temperature = rom2_pulse_temperature}},
    {13,
     SchemeFamily::pulsed,
     {.set_data = set_data_of<PulseData, rom3_set_data>,
      .prepare = rom3_prepare,
      .velocity = rom3_velocity,
      .initial_temperature = rom3_initial_temperature,
      .depth_range = rom3_depth_range,
      .width_range = rom3_width_range,
      .pulse_time_window = rom3_pulse_time_window,
      .pulse_temperature = rom3_pulse_temperature}},
    {14,
     SchemeFamily::composite,
     {.set_data = set_data_of<CompData, comp_set_data>,
      .prepare = comp_prepare,
      .temperature = comp_temperature,
      .velocity = comp_velocity,
      .initial_temperature = comp_initial_temperature,
      .depth_range = comp_depth_range,
      .width_range = comp_width_range}},
};

const SchemeEntry* find_scheme(int n)
{
    for (const SchemeEntry& entry : schemes)
        if (entry.number == n) return &entry;
    return nullptr;
}

}   // namespace

std::optional<SchemeFamily> scheme_family(int n)
{
    const SchemeEntry* entry = find_scheme(n);
    if (entry == nullptr) return std::nullopt;
    return entry->family;
}

bool install_scheme_operations(int n)
{
    const SchemeEntry* entry = find_scheme(n);
    if (entry == nullptr) return false;
    const HeatSourceModel& own = entry->own;
    HeatSourceModel& m = current_model;
    m.scheme = n;

    // Written for every scheme.
    m.set_data = own.set_data;
    m.prepare = own.prepare;
    m.velocity = own.velocity;
    m.initial_temperature = own.initial_temperature;
    m.depth_range = own.depth_range;
    m.width_range = own.width_range;   // scheme 12 brings scheme 11's here

    switch (entry->family) {
    case SchemeFamily::quasi_stationary:
        m.temperature = own.temperature;
        m.pulse_temperature = nullptr;
        m.power = own.power;
        m.thickness = own.thickness;
        m.set_regime = own.set_regime;
        break;   // oscillation and pulse slots kept
    case SchemeFamily::oscillating:
        m.temperature = own.temperature;
        m.pulse_temperature = nullptr;
        m.power = ppr2_power;
        m.set_oscillation_point = own.set_oscillation_point;
        m.oscillation_limits = own.oscillation_limits;
        break;   // thickness, regime and pulse window kept
    case SchemeFamily::pulsed:
        m.temperature = nullptr;
        m.pulse_temperature = own.pulse_temperature;
        m.power = ppr2_power;
        m.pulse_time_window = own.pulse_time_window;
        break;   // thickness, regime and oscillation slots kept
    case SchemeFamily::composite:
        m.temperature = own.temperature;
        m.pulse_temperature = nullptr;
        m.power = ppr2_power;
        break;   // thickness, regime, oscillation and pulse slots kept
    }
    return true;
}

int installed_scheme() { return current_model.scheme; }

bool scheme_has_one_top_along_weld(int n)
{
    const SchemeEntry* entry = find_scheme(n);
    return entry != nullptr && entry->one_top_along_weld != nullptr;
}

double installed_rise_bound_behind(double X)
{
    const SchemeEntry* entry = find_scheme(installed_scheme());
    if (entry == nullptr || entry->rise_bound_behind == nullptr) return std::numeric_limits<double>::infinity();
    return entry->rise_bound_behind(X);
}

double rise_bound_of_value(double T, double T0, FieldAccuracy accuracy)
{
    const double rounding = 4 * std::numeric_limits<double>::epsilon() * std::max(std::fabs(T), std::fabs(T0));
    return std::max(T - T0, 0.0) * (1 + accuracy.share) + accuracy.least + rounding;
}

double installed_rise_bound_on_stretch(const RiseStretch& stretch)
{
    const SchemeEntry* entry = find_scheme(installed_scheme());
    if (entry == nullptr || entry->rise_bound_on_stretch == nullptr) return std::numeric_limits<double>::infinity();
    return entry->rise_bound_on_stretch(stretch);
}

bool installed_field_bounds_stretches()
{
    const SchemeEntry* entry = find_scheme(installed_scheme());
    return entry != nullptr && entry->rise_bound_on_stretch != nullptr;
}

int installed_proof_budget()
{
    const SchemeEntry* entry = find_scheme(installed_scheme());
    return entry != nullptr ? entry->proof_budget : ordinary_proof_budget;
}

bool installed_field_has_one_top_along_weld()
{
    const SchemeEntry* entry = find_scheme(installed_scheme());
    return entry != nullptr && entry->one_top_along_weld != nullptr && entry->one_top_along_weld();
}

void install_start_operations()
{
    reinstall_start_operations();
    HeatSourceModel& m = current_model;
    m.thickness = ppr2_thickness;
    m.set_regime = ppr2_set_regime;
    m.depth_range = ppr2_depth_range;
}

void reinstall_start_operations()
{
    HeatSourceModel& m = current_model;
    m.scheme = 2;
    m.set_data = set_data_of<Ppr2Data, ppr2_set_data>;
    m.prepare = ppr2_prepare;
    m.temperature = ppr2_temperature;
    m.velocity = ppr2_velocity;
    m.power = ppr2_power;
    m.initial_temperature = ppr2_initial_temperature;
    m.width_range = ppr2_width_range;
}
