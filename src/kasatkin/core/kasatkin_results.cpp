/*
 * Builds the results the Kasatkin-Seyffarth windows draw. Each entry function computes the point's
 * cooling time and stops with a failing status when the point has none. Otherwise it loads the
 * composition into a fresh KasatkinSteel and evaluates it at one time or along a sweep. Every
 * evaluation goes through evaluated, which gathers the share flag from kasatkin_evaluate and the
 * below-zero property flags into the result's KasatkinOutside, so one record covers all of a
 * result's evaluations. The curve helpers turn the records into plotted values, with a negative
 * elongation, reduction or toughness left as a gap.
 */
#include "kasatkin_results.h"

#include "model_sweeps.h"

#include <cmath>

double kasatkin_quantity(const KasatkinSteel& s, KasatkinQuantity q)
{
    switch (q) {
    case KasatkinQuantity::hv: return s.hv;
    case KasatkinQuantity::rm: return s.rm;
    case KasatkinQuantity::r02: return s.r02;
    case KasatkinQuantity::a: return s.elongation;
    case KasatkinQuantity::z: return s.reduction;
    case KasatkinQuantity::k: return s.toughness;
    case KasatkinQuantity::martensite: return 100 * s.martensite;
    case KasatkinQuantity::bainite: return 100 * s.bainite;
    case KasatkinQuantity::ferrite: return 100 * s.ferrite;
    case KasatkinQuantity::pearlite: return 100 * s.pearlite;
    }
    return 0;
}

// Only elongation, reduction in area and toughness become not a number below zero; a negative
// hardness, strength or share is returned as it is, and a value that is already not a number
// passes through unchanged.
double kasatkin_plotted(const KasatkinSteel& s, KasatkinQuantity q)
{
    const double v = kasatkin_quantity(s, q);
    const bool property = q == KasatkinQuantity::a || q == KasatkinQuantity::z || q == KasatkinQuantity::k;
    if (!property || !(v < 0)) return v;
    return std::nan("");
}

// The flags are only ever set and never cleared, so repeated calls gather over every evaluation of
// one result.
void kasatkin_note_below_zero(const KasatkinSteel& s, KasatkinOutside& outside)
{
    outside.elongation = outside.elongation || s.elongation < 0;
    outside.reduction = outside.reduction || s.reduction < 0;
    outside.toughness = outside.toughness || s.toughness < 0;
}

namespace {

// The model at the cooling time t, gathering what it met outside its range.
KasatkinSteel evaluated(KasatkinSteel steel, double t, KasatkinOutside& outside)
{
    // The record arrives by value, so the caller's unevaluated steel stays the base for the next
    // evaluation and only the returned copy carries results.
    kasatkin_evaluate(steel, t, &outside.shares);
    kasatkin_note_below_zero(steel, outside);
    return steel;
}

KasatkinSteel steel_of(const CompositionRecord& composition)
{
    KasatkinSteel steel;
    load_kasatkin_composition(composition, steel);
    return steel;
}

}   // namespace

KasatkinPoint kasatkin_point_at(const PointRecord& point, const CompositionRecord& composition, int divisions)
{
    KasatkinPoint r;
    r.entry = cooling_time_at_point(point.y, point.z, point.T_from, point.T_to);
    // A point without a cooling time returns the record as constructed, with status point_failed
    // and empty curves.
    if (!r.entry.reached()) return r;
    const KasatkinSteel steel = steel_of(composition);
    r.steel = evaluated(steel, r.entry.time, r.outside);
    r.steel.y = point.y;
    r.steel.z = point.z;
    r.steel.cooling_time = r.entry.time;

    constexpr int points = 50;
    const double ln400 = std::log(400.0);
    r.ln_t.resize(points);
    r.curve.resize(points);
    // With divisions 50, i runs 0..49 and ln t = i · 5.99 / 50, so the times go from 1 s
    // (evaluated as 1.001 s) to about exp(5.87) ≈ 355 s.
    for (int i = 0; i < points; ++i) {
        const auto k = static_cast<std::size_t>(i);
        r.ln_t[k] = i * (ln400 - 0.0) / divisions;
        r.curve[k] = evaluated(steel, std::exp(r.ln_t[k]), r.outside);
    }
    r.status = KasatkinStatus::computed;
    return r;
}

KasatkinRegimeSweep kasatkin_regime_sweep(RegimeSweep kind, const PointRecord& record, int n, bool per_area,
                                          const CompositionRecord& composition, const std::function<void(int)>& show)
{
    KasatkinRegimeSweep r;
    r.entry = cooling_time_at_point(record.y, record.z, record.T_from, record.T_to);
    // Only a peak below the interval stops the sweep here; other entry failures go on, because
    // each sweep point is judged under its own regime.
    if (r.entry.status == CoolingStatus::peak_below) return r;
    r.cooling = cooling_sweep(kind, record, n, per_area, show);
    if (r.cooling.usable == 0) {
        r.status = KasatkinStatus::no_point_cooled;
        return r;
    }
    models_along_sweep(
        r.cooling, steel_of(composition),
        [&](const KasatkinSteel& steel, double t) { return evaluated(steel, t, r.outside); }, r.time, r.steel);
    r.status = KasatkinStatus::computed;
    return r;
}

KasatkinContentSweep kasatkin_content_sweep(const PointRecord& point, int element, int n,
                                            const CompositionRecord& composition)
{
    KasatkinContentSweep r;
    r.entry = cooling_time_at_point(point.y, point.z, point.T_from, point.T_to);
    if (!r.entry.reached()) return r;
    // An index outside 0..sweep_count-1 falls back to 0, so content_axis_text and the drawing can
    // index by it; every content is evaluated at the single entry time.
    r.element = element >= 0 && element < KasatkinSteel::sweep_count ? element : 0;
    models_along_content(
        steel_of(composition), n,
        [&](KasatkinSteel& steel, int i) { return steel.kasatkin_vary_element(r.element, i, n); },
        [&](const KasatkinSteel& steel) { return evaluated(steel, r.entry.time, r.outside); }, r.content, r.steel);
    r.status = KasatkinStatus::computed;
    return r;
}

std::vector<double> kasatkin_curve(const std::vector<KasatkinSteel>& steel, KasatkinQuantity q)
{
    return model_curve(steel, [q](const KasatkinSteel& s) { return kasatkin_plotted(s, q); });
}

// The sweep's times are passed along so that a point without a cooling time becomes a gap in the
// curve.
std::vector<double> kasatkin_curve(const KasatkinRegimeSweep& sweep, KasatkinQuantity q)
{
    return model_curve(sweep.steel, sweep.time, [q](const KasatkinSteel& s) { return kasatkin_plotted(s, q); });
}
