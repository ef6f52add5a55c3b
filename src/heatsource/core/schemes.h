// The 14 heat-source schemes: each scheme's parameter block and operations,
// named by its stem (ppr1 .. ppr5, ppr9, ppr10, ppr11, ppr14, ppr15, rom1 ..
// rom3, comp), what each keeps between calls, and the state of all of them
// as one value.
#pragma once

#include <array>
#include <limits>
#include <unordered_map>
#include <vector>

#include "model.h"

// A cache a scheme keeps on its thread. What it holds follows from the state
// beside it, which it checks at every use, so it never travels with a copy
// of the state: a copy starts empty, assigning a copy keeps the thread's own
// entries (a worker keeps its own from one sweep to the next), and a reset
// (`= {}`, a move) takes the empty one.
template <class Cache> struct ThreadCache : Cache {
    ThreadCache() = default;
    ThreadCache(const ThreadCache&) : Cache() {}
    ThreadCache& operator=(const ThreadCache&) { return *this; }
    ThreadCache(ThreadCache&&) = default;
    ThreadCache& operator=(ThreadCache&&) = default;
    ~ThreadCache() = default;
};

// ---------------------------------------------------------------------------
// Scheme 1: thin plate (stem ppr1)

struct Ppr1Parameters {
    double lambda = 0.3;   // thermal conductivity
    double c = 0.628;   // specific heat
    double rho = 7.8;   // density
    double T0 = 20;   // initial temperature
    double v = 0.1;   // welding speed
    double delta = 5;   // plate thickness
    double alpha = 0;   // surface heat-transfer coefficient, W/(cm²·°C)
    double q = 4500;   // source power
};

// What ppr1_prepare derives from the block.
struct Ppr1Derived {
    double pi = 3.14159265;   // this scheme's own π
    double r_min = 0.00001;   // floor of the distance to the source line
    double r_min2 = 0.00001 * 0.00001;
    double a = 0;
    double Q = 0;
    double k = 0;
    double u0 = 0;
    double s = 0;
    double s2 = 0;   // s²
};

// Everything scheme 1 keeps; the constants start derived from the start
// values, so the window may run before the data dialog was ever confirmed.
struct Ppr1State {
    Ppr1Parameters parameters;
    Ppr1Derived derived;
    Ppr1State();
};

void ppr1_set_data(const Ppr1Data& data);
void ppr1_prepare();
double ppr1_temperature(double x, double y, double z);
double ppr1_velocity();
double ppr1_power();
double ppr1_thickness();
void ppr1_set_regime(double v, double q, double T0, double thickness);
double ppr1_initial_temperature();
void ppr1_depth_range(double y, double& zmin, double& zmax);
void ppr1_width_range(int& one_body, double& ymin, double& ymax);

// ---------------------------------------------------------------------------
// Scheme 2: semi-infinite, optionally multi-layer body (stem ppr2)

struct Ppr2Parameters {
    double lambda = 0.3;
    double c = 0.628;
    double rho = 7.8;
    double T0 = 20;
    double v = 0.1;
    double delta_c = 5;   // thickness of the surface layer
    double R_T = 0;   // contact resistance layer/body, cm²·°C/W; 0: homogeneous
    double q = 4500;
};

// What ppr2_prepare derives from the block.
struct Ppr2Derived {
    double f = 1;   // stretch of the depth by a resistive surface layer
    double K = 0;   // q·f / (2πλ)
    double k = 0;   // v / (2a)
};

struct Ppr2State {
    Ppr2Parameters parameters;
    Ppr2Derived derived;
    Ppr2State();
};

void ppr2_set_data(const Ppr2Data& data);
void ppr2_prepare();
double ppr2_temperature(double x, double y, double z);
double ppr2_velocity();
double ppr2_power();
double ppr2_thickness();
void ppr2_set_regime(double v, double q, double T0, double thickness);
double ppr2_initial_temperature();
void ppr2_depth_range(double y, double& zmin, double& zmax);
void ppr2_width_range(int& one_body, double& ymin, double& ymax);

// ---------------------------------------------------------------------------
// Scheme 3: multi-layer plate (stem ppr3)

struct Ppr3Parameters {
    double lambda = 0.3;
    double c = 0.628;
    double rho = 7.8;
    double T0 = 20;
    double v = 0.1;
    double delta = 5;   // plate thickness
    double alpha = 0.003;   // surface heat-transfer coefficient
    double R_T = 0;   // contact resistance between layers
    double delta_c = 1;   // layer thickness
    double q = 4500;
};

// What ppr3_prepare derives from the block.
struct Ppr3Derived {
    double f = 1;
    double Bi = 0;
    double mu1 = 0;
    double pi = 3.14159;   // this scheme's own π
    double a = 0;
    double Q = 0;
    double u0 = 0;
    double u0_squared = 0;
    double s1 = 0;
};

// The terms of the series after the first: each eigenvalue with its decay
// and weight, found once for the block and kept as far as a call has needed
// them, so that the points of a window share the Newton iterations.
struct Ppr3Term {
    double mu = 0;   // the eigenvalue
    double sigma = 0;   // √((μ/δ/f)² + u0²)
    double ck = 0;   // μ / (½ sin 2μ + μ)
};

class Ppr3SeriesTerms {
public:
    // Forgets the terms when what they depend on changed.
    void keep_for(const Ppr3Derived& d, double delta);
    // Term n (0 for k = 2, the second term of the series).
    const Ppr3Term& at(int n);
    // cos(μ·ζ) of term n at the depth ζ = z/δ: a search asks the field at one
    // depth many times, and the cosines of the last depth asked are kept.
    double cosine(int n, double depth);

private:
    // NaN matches nothing, so the first call fills.
    static constexpr double nan_ = std::numeric_limits<double>::quiet_NaN();
    double Bi_ = nan_, f_ = nan_, u0_squared_ = nan_, delta_ = nan_;
    std::vector<Ppr3Term> terms_;
    double depth_ = nan_;
    std::vector<double> cosines_;
};

struct Ppr3State {
    Ppr3Parameters parameters;
    Ppr3Derived derived;
    ThreadCache<Ppr3SeriesTerms> series_terms;
    Ppr3State();
};

// What the plate's lower face adds to the spread of a heat pulse through
// the thickness at the depth z, the time t·D² after it (D the stretched
// thickness δ·f), by the images of the faces and by the thickness modes;
// the field takes the images before `switch_time` and the modes after it.
struct Ppr3FaceShare {
    double by_images = 0;
    double by_modes = 0;
    double switch_time = 0;
};
Ppr3FaceShare ppr3_face_share(double z, double t);

void ppr3_set_data(const Ppr3Data& data);
void ppr3_prepare();
double ppr3_temperature(double x, double y, double z);
// The same field by the half-space and the lower face's share at every
// distance from the source: the form it takes near the source, for which
// the series of K0 stands in wherever that series is short.
double ppr3_near_field_temperature(double x, double y, double z);
// A bound above the field's rise anywhere on a stretch of the weld, from
// the rises at its ends, proven beside it. On a plate losing heat through a
// face at a fast weld (u0 = v/(2a) above some 50 1/cm), at a point aside
// or deep, neither of its two arguments holds the field near its ends: the
// scheme's proof budget (model.cpp) then hands the peak to the scan.
double ppr3_rise_bound_on_stretch(const RiseStretch& stretch);
double ppr3_velocity();
double ppr3_power();
double ppr3_thickness();
void ppr3_set_regime(double v, double q, double T0, double thickness);
double ppr3_initial_temperature();
void ppr3_depth_range(double y, double& zmin, double& zmax);
void ppr3_width_range(int& one_body, double& ymin, double& ymax);

// ---------------------------------------------------------------------------
// Scheme 4: two plates of different width (stem ppr4)

struct Ppr4Parameters {
    double lambda = 0.1;
    double c = 0.15;
    double rho = 7.8;
    double T0 = 20;
    double v = 0.1;
    double delta = 0.6;   // plate thickness
    double alpha = 0.0008;   // surface heat-transfer coefficient
    double h1 = 16;   // width of plate 1 (y < 0)
    double h2 = 4;   // width of plate 2 (y > 0)
    double q = 520;
};

// What ppr4_prepare derives from the block.
struct Ppr4Derived {
    double r_min = 0.00001;
    double pi = 3.14159;   // this scheme's own π
    double a = 0;
    double b = 0;
    double s = 0;
    double Q = 0;
    double W = 0;
    double D1 = 0;
    double D2 = 0;
};

struct Ppr4State {
    Ppr4Parameters parameters;
    Ppr4Derived derived;
    Ppr4State();
};

void ppr4_set_data(const Ppr4Data& data);
void ppr4_prepare();
double ppr4_temperature(double x, double y, double z);
double ppr4_velocity();
double ppr4_power();
double ppr4_thickness();
void ppr4_set_regime(double v, double q, double T0, double thickness);
double ppr4_initial_temperature();
void ppr4_depth_range(double y, double& zmin, double& zmax);
void ppr4_width_range(int& one_body, double& ymin, double& ymax);

// ---------------------------------------------------------------------------
// Scheme 5: two dissimilar plates (stem ppr5); plate 1 on y <= 0, plate 2 on y > 0

struct Ppr5Parameters {
    double lambda1 = 0.09;
    double lambda2 = 0.315;
    double c1 = 0.152856;
    double c2 = 0.238462;
    double rho1 = 7.8;
    double rho2 = 2.6;
    double T0 = 20;
    double v = 0.2;
    double delta1 = 1;   // thickness of plate 1
    double delta2 = 2;   // thickness of plate 2
    double alpha = 0;   // surface heat-transfer coefficient
    double q = 1000;
};

// What ppr5_prepare derives from the block.
struct Ppr5Derived {
    double a1 = 0;   // diffusivity of plate 1, the scale of ξ and η
    double m = 1;   // a1 / a2
    double L = 1;   // λ2·δ2 / (λ1·δ1)
    double b = 0;   // 2·α·λ1 / ((v·c1·ρ1)²·δ1): plate 1's face loss, dimensionless
    double K = 0;   // q / (π·λ1·δ1)
    double at_zero = 0;   // the integrand at w = 0
};

// The point of the last ppr5_temperature call, for the integrand.
struct Ppr5FieldPoint {
    int side = 0;   // 0: plate 1 (y <= 0), 1: plate 2
    double m_side = 1;   // the side factors: (m, 1/L) on plate 2, (1, 1) on plate 1
    double loss_side = 1;
    double xi = 0;   // x·v / a1
    double eta = 0;   // |y|·v / a1
};

// What the integrand holds at a wavenumber w whatever the point: the joint's
// two factors and the two roots of the point's side.
struct Ppr5NodeFactors {
    double D1 = 0, D2 = 0;
    double joint_size = 0;   // |D1 + i·D2|, the envelope's point-free factor
    double root_plus = 0;   // √(A3 + s3): the decay across the plate
    double root_minus = 0;   // √(s3 − A3): the phase across the plate
};

// The point-free factors at the nodes of every panel of the wavenumber
// integral seen so far, by panel and side.
class Ppr5NodeCache {
public:
    // Forgets every entry when the constants that the factors hold change.
    void keep_for(const Ppr5Derived& d);
    // The factors at the nodes of the panel, on the point's side.
    const Ppr5NodeFactors* at(int key, const Ppr5Derived& d, const Ppr5FieldPoint& pt);
    // The same at the nodes of coarse rule `rule` (3, 4 or 6 nodes), for a
    // later window's panel.
    const Ppr5NodeFactors* coarse_at(int key, int rule, const Ppr5Derived& d, const Ppr5FieldPoint& pt);

private:
    // m, L and b of the entries; NaN matches nothing, so the first call fills.
    static constexpr double nan_ = std::numeric_limits<double>::quiet_NaN();
    double m_ = nan_, L_ = nan_, b_ = nan_;
    std::vector<std::vector<Ppr5NodeFactors>> panels_;   // sized at the first call
    std::vector<std::vector<Ppr5NodeFactors>> coarse_panels_;
};

struct Ppr5State {
    Ppr5Parameters parameters;
    Ppr5Derived derived;
    Ppr5FieldPoint point;
    ThreadCache<Ppr5NodeCache> node_cache;
    // Every window of the wavenumber integral by its full rule, never the
    // coarse one: the exact path the coarse rule is held against.
    bool full_rules = false;
    Ppr5State();
};

void ppr5_set_data(const Ppr5Data& data);
void ppr5_prepare();
double ppr5_temperature(double x, double y, double z);
double ppr5_integrand(double w);
// A bound above the field's rise over a stretch of the weld from the rises
// at its ends, proven beside it.
double ppr5_rise_bound_on_stretch(const RiseStretch& stretch);
double ppr5_velocity();
double ppr5_power();
double ppr5_thickness();
void ppr5_set_regime(double v, double q, double T0, double thickness);
double ppr5_initial_temperature();
void ppr5_depth_range(double y, double& zmin, double& zmax);
void ppr5_width_range(int& one_body, double& ymin, double& ymax);

// ---------------------------------------------------------------------------
// Scheme 6: strip electrode on a massive body (stem ppr9)

struct Ppr9Parameters {
    double lambda = 0.3;
    double c = 0.628;
    double rho = 7.8;
    double T0 = 20;
    double v = 0.1;
    double B = 5;   // half width of the strip (set_data takes the full width)
    double q = 4500;
};

// What ppr9_prepare derives from the block.
struct Ppr9Derived {
    double two_a = 2;   // twice the diffusivity
    double scale = 0;   // 4πλB, which the strip's integral is divided by
};

struct Ppr9State {
    Ppr9Parameters parameters;
    Ppr9Derived derived;
    Ppr9State();
};

void ppr9_set_data(const Ppr9Data& data);
void ppr9_prepare();
double ppr9_temperature(double x, double y, double z);
double ppr9_velocity();
double ppr9_power();
double ppr9_thickness();
void ppr9_set_regime(double v, double q, double T0, double thickness);
double ppr9_initial_temperature();
void ppr9_depth_range(double y, double& zmin, double& zmax);
void ppr9_width_range(int& one_body, double& ymin, double& ymax);

// ---------------------------------------------------------------------------
// Scheme 9: deep penetration by a line source (stem ppr14)

struct Ppr14Parameters {
    double lambda = 0.1;
    double c = 0.16;
    double rho = 7.8;
    double T0 = 20;
    double v = 0.3;
    double f = 2;   // concentration of the source over the depth, 1/cm²
    double q = 10000;
};

// What ppr14_prepare derives from the block.
struct Ppr14Derived {
    double C = 0;   // the power's factor
    double two_a = 2;   // twice the diffusivity
};

struct Ppr14State {
    Ppr14Parameters parameters;
    Ppr14Derived derived;
    Ppr14State();
};

void ppr14_set_data(const Ppr14Data& data);
void ppr14_prepare();
double ppr14_temperature(double x, double y, double z);
double ppr14_velocity();
double ppr14_power();
double ppr14_thickness();
void ppr14_set_regime(double v, double q, double T0, double thickness);
double ppr14_initial_temperature();
void ppr14_depth_range(double y, double& zmin, double& zmax);
void ppr14_width_range(int& one_body, double& ymin, double& ymax);

// ---------------------------------------------------------------------------
// Scheme 10: normal-circular source on a massive body (stem ppr15)

struct Ppr15Parameters {
    double lambda = 0.1;
    double c = 0.15;
    double rho = 7.8;
    double T0 = 20;
    double v = 0.4;
    double k = 2;   // concentration coefficient of the source, 1/cm²
    double q = 2000;
};

struct Ppr15State {
    Ppr15Parameters parameters;
};

void ppr15_set_data(const Ppr15Data& data);
void ppr15_prepare();
double ppr15_temperature(double x, double y, double z);
double ppr15_velocity();
double ppr15_power();
double ppr15_thickness();
void ppr15_set_regime(double v, double q, double T0, double thickness);
double ppr15_initial_temperature();
void ppr15_depth_range(double y, double& zmin, double& zmax);
void ppr15_width_range(int& one_body, double& ymin, double& ymax);
// A bound above the rise over a stretch of the weld from the rises at its
// ends (installed_rise_bound_on_stretch), proven beside it.
double ppr15_rise_bound_on_stretch(const RiseStretch& stretch);

// ---------------------------------------------------------------------------
// The time-domain schemes (7, 8 and 11 to 14) sum sweeps of an electrode,
// cycles of a pulsed source or the modes of a transform. Where they have no
// temperature to give they return NaN, never a number made of a cap or a
// division by zero, and say why in the gap of their last call on the
// calling thread, which the thermal-cycle windows read after each sample.
enum class FieldGap {
    none,   // the last temperature is a field value
    sweep_cap,   // the sum would need more sweeps than oscillation_sweep_cap
    cycle_cap,   // the sum would need more cycles than field_sum_cap
    unusable_data,   // the data give no field (a zero period, width or speed, ...)
    outside_metal,   // the point lies outside the plate
};

// The most cycles a temperature may add up.
constexpr int field_sum_cap = 1000000;
// The most sweeps of an oscillating electrode: the older ones enter as their
// smooth mean, so their count costs nothing; the cap keeps the age of a
// sweep within what a double tells apart.
constexpr double oscillation_sweep_cap = 1e12;

FieldGap last_field_gap();
// For the schemes: clears the gap at the start of a call, and records a gap
// and gives the NaN that stands for it.
void clear_field_gap();
double field_gap(FieldGap why);

// ---------------------------------------------------------------------------
// The oscillating electrode (schemes 7 and 8). The electrode sweeps across
// the weld between y = -A/2 and +A/2 while it advances along it; sweep k
// (k = 1, 2, ...) lasts from (k - 1)·t_s to k·t_s. Their `temperature` takes
// the time t in s as its first argument and observes the point x_p along the
// weld that `set_oscillation_point` fixed, on a weld begun `lead` sweeps
// before the time 0 (observe_oscillation); `set_oscillation_point` gives
// whether that weld has settled.

// How the sweeps long past are summed: every_sweep integrates the pairs of
// every sweep since the weld began, and scheme 7 sums its thickness modes
// at every emission; fast takes only the sweeps whose heat reaches the point
// at all (see sum_of_sweeps), and scheme 7 reads its depth factor from a
// table where the modes are many (see depth_factor).
enum class SweepSumRule { fast, every_sweep };

// The direction of sweep n: -1 for a positive odd n, +1 otherwise (the
// remainder of a negative odd n is -1).
double alternating_sign(int n);

// Scheme 7: oscillating electrode on a plate (stem ppr10)

struct Ppr10Parameters {
    double lambda = 0.3;   // thermal conductivity
    double c = 0.628;   // specific heat
    double rho = 7.8;   // density
    double T0 = 20;   // initial temperature
    double v_x = 0.28;   // welding speed along the weld
    double delta = 5;   // plate thickness
    double alpha = 0.0003;   // surface heat-transfer coefficient, W/(cm²·°C)
    double A = 4.6;   // oscillation width
    double v_y = 7;   // cross speed of the electrode
    double q = 5000;   // effective power
};

// What ppr10_set_data derives from the block, and the observed point.
struct Ppr10Derived {
    double a = 0;   // thermal diffusivity, cm²/s
    double t_s = 0;   // duration of one sweep, s
    double dx = 0;   // advance along the weld during one sweep, cm
    double Fo = 0;   // one sweep in the dimensionless time a·t/δ²
    double Pe_x = 0;   // v_x·δ/a
    double Pe_y = 0;   // v_y·δ/a
    double Bi = 0;   // α·δ/λ
    double K = 0;   // temperature scale, °C
    double x_p = 0;   // the observed point along the weld, cm
    double lead = 0;   // sweeps of weld before the record's time 0 (observe_oscillation)
    bool settled = true;   // the weld has settled where the point is observed
    double shortfall = 0;   // what the emissions before the weld's start add at most, °C (observe_oscillation)
};

// What ppr10_temperature leaves for the integrand.
struct Ppr10IntegrandState {
    double xi0 = 0;
    double eta0 = 0;
    double r = 0;   // t / t_s
    double k = 0;   // the sweep, as a double
    double s = 1;   // its direction
    double zeta = 0;   // the depth over the thickness
};

// The thickness modes of the lossy plate: the roots of μ·tan μ = Bi with
// their weights μ / (½ sin 2μ + μ), found once for a Biot number and kept
// as far as a call has needed them; with each, w·cos(μ·ζ) at the depth ζ
// (in thicknesses) of the calls since `use`, which every emission of a
// temperature shares.
struct Ppr10Mode {
    double mu = 0;
    double w = 0;
    double w_cos = 0;
};
// One piece of the depth factor's table: its Chebyshev series in ln τ,
// taken from the modes where it is first needed.
struct Ppr10DepthPiece {
    bool built = false;
    std::array<double, 12> c{};
};
class Ppr10ThicknessModes {
public:
    // The modes and the table of a Biot number at the depth ζ: either
    // changed, the table is taken again.
    void use(double Bi, double zeta);
    const Ppr10Mode& at(std::size_t m) { return m < modes_.size() ? modes_[m] : grown_to(m); }
    Ppr10DepthPiece& piece(std::size_t i)
    {
        if (pieces_.size() <= i) pieces_.resize(i + 1);
        return pieces_[i];
    }

private:
    const Ppr10Mode& grown_to(std::size_t m);
    double Bi_ = std::numeric_limits<double>::quiet_NaN();
    double zeta_ = 0;
    std::vector<Ppr10Mode> modes_;
    std::vector<Ppr10DepthPiece> pieces_;
};

// The constants start derived from the start values: the window may run
// before the data dialog was ever confirmed.
struct Ppr10State {
    Ppr10Parameters parameters;
    Ppr10Derived derived;
    Ppr10IntegrandState integrand;
    ThreadCache<Ppr10ThicknessModes> modes;
    SweepSumRule rule = SweepSumRule::fast;   // how the sweeps long past are summed
    Ppr10State();
};

void ppr10_set_data(const Ppr10Data& data);
void ppr10_prepare();
double ppr10_temperature(double t, double y, double z);
double ppr10_integrand(double u);
double ppr10_velocity();
double ppr10_initial_temperature();
void ppr10_depth_range(double y, double& zmin, double& zmax);
void ppr10_width_range(int& one_body, double& ymin, double& ymax);
bool ppr10_set_oscillation_point(const PointRecord& point);
void ppr10_oscillation_limits(int& one_body, double& t_start, double& t_end, double& ymax, double& ymin);

// Scheme 8: oscillating electrode on a massive body (stem ppr11)

struct Ppr11Parameters {
    double lambda = 0.3;
    double c = 0.628;
    double rho = 7.8;
    double T0 = 20;
    double v_x = 0.28;
    double alpha = 0.0003;   // shown only: the body loses no heat in this scheme
    double A = 4.6;
    double v_y = 7;
    double q = 5000;
};

// A is the length scale of this scheme.
struct Ppr11Derived {
    double a = 0;
    double t_s = 0;
    double dx = 0;
    double Fo = 0;   // a·t_s/A²
    double Pe_x = 0;   // v_x·A/a
    double Pe_y = 0;   // v_y·A/a
    double K = 0;
    double x_p = 0;
    double lead = 0;
    bool settled = true;
    double shortfall = 0;
};

struct Ppr11IntegrandState {
    double xi0 = 0;
    double eta0 = 0;
    double zeta0 = 0;
    double r = 0;   // t / t_s
    double k = 0;   // the sweep, as a double
    double s = 1;   // its direction
};

struct Ppr11State {
    Ppr11Parameters parameters;
    Ppr11Derived derived;
    Ppr11IntegrandState integrand;
    SweepSumRule rule = SweepSumRule::fast;
    Ppr11State();
};

void ppr11_set_data(const Ppr11Data& data);
void ppr11_prepare();
double ppr11_temperature(double t, double y, double z);
double ppr11_integrand(double u);
double ppr11_velocity();
double ppr11_initial_temperature();
void ppr11_depth_range(double y, double& zmin, double& zmax);
void ppr11_width_range(int& one_body, double& ymin, double& ymax);
bool ppr11_set_oscillation_point(const PointRecord& point);
void ppr11_oscillation_limits(int& one_body, double& t_start, double& t_end, double& ymax, double& ymin);

// ---------------------------------------------------------------------------
// The pulsed source (schemes 11, 12 and 13). The power alternates between q1
// for the pulse time t_p and q2 for the rest of each cycle of period t_cycle;
// the point is observed once the weld has settled (see pulse_time_window_of),
// at the time t into a cycle.
// These schemes have no `temperature`: `pulse_time_window` fixes the
// current time t_now and `pulse_temperature` gives the field at it.

struct PulseParameters {
    double q1 = 1250;   // power during a pulse
    double q2 = 500;   // power during a pause
    double v = 1;   // welding speed
    double lambda = 0.4;
    double c = 0.628;
    double rho = 7.8;
    double t_cycle = 1;   // period of pulse plus pause, s
    double t_pulse = 0.5;   // pulse time, s
    double t = 10;   // position of the point in the cycle, s
    double T0 = 20;
    double delta = 1;   // thickness of the plates of 12 and 13 (the body of 11 has none)
};

// every_cycle integrates each cycle back to the first; fast does so only
// where the pulses show at the point (see sum_pulse_cycles).
enum class PulseSumRule { fast, every_cycle };

// What each pulsed module derives and remembers between calls.
struct PulseState {
    PulseSumRule rule = PulseSumRule::fast;   // how the past cycles are summed
    double c_rho = 0;   // c·ρ
    double a = 0;   // thermal diffusivity
    double t_now = 0;   // the current time, fixed by pulse_time_window
    // The distance from the weld's line of the point the next window
    // observes (its settling and its stretch depend on it).
    double lateral = 0;
    // False where the weld would have to be longer than longest_weld
    // to settle: t_now is then the time that weld takes.
    bool settled = true;
    // Where the weld is cut at longest_weld: a bound of what every emission
    // before its start would still add anywhere on the stretch, °C.
    double shortfall = 0;
    // True where the stretch ends at its bound behind the source
    // (rear_search_length) short of the point's heating, and the source
    // emits heat: the top of the point's cycle may then lie beyond it.
    bool cut_behind = false;
    double N = 0;   // whole cycles emitted before t_now, at the last temperature
    double k = 0;   // the oldest cycle integrated one by one from the newest back
};

// Everything one pulsed scheme keeps; the point is left by its
// pulse_temperature for the integrands (scheme 12 reads no z).
struct PulseSchemeState {
    PulseParameters parameters;
    PulseState pulse;
    double point_x = 0;
    double point_y = 0;
    double point_z = 0;
};

// Scheme 11: pulsed source on a massive body (stem rom1)
void rom1_set_data(const PulseData& data);
void rom1_prepare();
double rom1_pulse_temperature(double x, double y, double z, double t);
void rom1_pulse_time_window(double& from, double& to);
double rom1_velocity();
double rom1_initial_temperature();
void rom1_depth_range(double y, double& zmin, double& zmax);
void rom1_width_range(int& one_body, double& ymin, double& ymax);   // scheme 12's too

// Scheme 12: pulsed source on a plate (stem rom2)
void rom2_set_data(const PulseData& data);
void rom2_prepare();
double rom2_pulse_temperature(double x, double y, double z, double t);
void rom2_pulse_time_window(double& from, double& to);
double rom2_velocity();
double rom2_initial_temperature();
void rom2_depth_range(double y, double& zmin, double& zmax);

// Scheme 13: pulsed source on a thin plate (stem rom3)
void rom3_set_data(const PulseData& data);
void rom3_prepare();
double rom3_pulse_temperature(double x, double y, double z, double t);
// The factor of the mirror images at the depths ±2iδ for an emission at the
// time tau, for the depth of the current rom3_pulse_temperature call.
double rom3_image_series(double tau);
void rom3_pulse_time_window(double& from, double& to);
double rom3_velocity();
double rom3_initial_temperature();
void rom3_depth_range(double y, double& zmin, double& zmax);
void rom3_width_range(int& one_body, double& ymin, double& ymax);

// ---------------------------------------------------------------------------
// Scheme 14: composite plates (stem comp). A plate of two phases, each with
// its own properties and volume share, heated by the passage of a fast line
// source; `temperature` takes (t, y, z): the time after the passage in s and
// the distance from the weld line; z is not read.

struct CompParameters {
    double lambda1 = 0.44;   // conductivity of phase 1
    double lambda2 = 0.12;   // conductivity of phase 2
    double c1 = 0.22;   // specific heats
    double c2 = 0.148;
    double rho1 = 2.7;   // densities
    double rho2 = 7.8;
    double p1 = 0.75;   // volume shares, used as entered
    double p2 = 0.25;
    double T0 = 20;
    double v = 6;   // welding speed
    double delta = 0.1;   // plate thickness
    double q = 3000;   // effective power
};

// The constants of the material and the source that comp_temperature
// derives from the block at every call.
struct CompConstants {
    double lambda_m = 0;   // mean conductivity
    double lambda_e = 0;   // effective conductivity
    double H = 0;   // exchange coefficient between the phases
    double C1 = 0;   // heat capacities per unit volume
    double C2 = 0;
    double C = 0;
    double A = 0;   // coupling factor
    double h = 0;   // exchange rate
    double S0 = 0;   // source factor
};
CompConstants comp_constants();

// The constants are those of the last evaluation, which the transforms read.
struct CompState {
    CompParameters parameters;
    CompConstants constants;
    CompState();
};

void comp_set_data(const CompData& data);
void comp_prepare();
double comp_temperature(double t, double y, double z);
// The transforms of the two phase temperatures at the wavenumber k (1/cm)
// and the time t; y is not read. Where the plate behaves as one material (a
// share of 0, equal diffusivities of the phases) both are that material's
// transform.
void comp_mode_coefficients(double k, double y, double t, double& theta1, double& theta2);
double comp_velocity();
double comp_initial_temperature();
void comp_depth_range(double y, double& zmin, double& zmax);
void comp_width_range(int& one_body, double& ymin, double& ymax);

// ---------------------------------------------------------------------------
// The state of every scheme, as one value: what each scheme's module keeps
// (its parameter block, what `prepare` derives, the point of the last call,
// its caches) and the gap of the last time-domain temperature. Each thread
// that computes has its own, so the workers of a sweep (compute_points)
// compute side by side while the interface thread's stays as the windows and
// dialogs left it; a worker starts from a copy of it, and `= {}` puts back
// the start values. State added to a scheme goes into its record here.

struct SchemeState {
    Ppr1State ppr1;
    Ppr2State ppr2;
    Ppr3State ppr3;
    Ppr4State ppr4;
    Ppr5State ppr5;
    Ppr9State ppr9;
    Ppr10State ppr10;
    Ppr11State ppr11;
    Ppr14State ppr14;
    Ppr15State ppr15;
    PulseSchemeState rom1, rom2;
    PulseSchemeState rom3;
    CompState comp;
    FieldGap field_gap = FieldGap::none;
};

extern thread_local SchemeState scheme_state;
