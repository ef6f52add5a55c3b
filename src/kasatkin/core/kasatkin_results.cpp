#include "kasatkin_results.h"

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

double kasatkin_plotted(const KasatkinSteel& s, KasatkinQuantity q)
{
    const double v = kasatkin_quantity(s, q);
    const bool property = q == KasatkinQuantity::a || q == KasatkinQuantity::z || q == KasatkinQuantity::k;
    if (!property || !(v < 0)) return v;
    return std::nan("");
}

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
    if (r.entry.status == CoolingStatus::peak_below) return r;
    r.cooling = cooling_sweep(kind, record, n, per_area, show);
    if (r.cooling.usable == 0) {
        r.status = KasatkinStatus::no_point_cooled;
        return r;
    }
    const KasatkinSteel steel = steel_of(composition);
    r.time.resize(r.cooling.cooling.size());
    r.steel.assign(r.cooling.cooling.size(), steel);
    for (std::size_t i = 0; i < r.time.size(); ++i) {
        r.time[i] = r.cooling.cooling[i].time;   // not a number unless reached
        if (std::isfinite(r.time[i])) r.steel[i] = evaluated(steel, r.time[i], r.outside);
    }
    r.status = KasatkinStatus::computed;
    return r;
}

KasatkinContentSweep kasatkin_content_sweep(const PointRecord& point, int element, int n,
                                            const CompositionRecord& composition)
{
    KasatkinContentSweep r;
    r.entry = cooling_time_at_point(point.y, point.z, point.T_from, point.T_to);
    if (!r.entry.reached()) return r;
    r.element = element >= 0 && element < KasatkinSteel::sweep_count ? element : 0;
    KasatkinSteel steel = steel_of(composition);
    for (int i = 0; i < n; ++i) {
        r.content.push_back(steel.kasatkin_vary_element(r.element, i, n));
        r.steel.push_back(evaluated(steel, r.entry.time, r.outside));
    }
    r.status = KasatkinStatus::computed;
    return r;
}

std::vector<double> kasatkin_curve(const std::vector<KasatkinSteel>& steel, KasatkinQuantity q)
{
    std::vector<double> values;
    values.reserve(steel.size());
    for (const KasatkinSteel& s : steel) values.push_back(kasatkin_plotted(s, q));
    return values;
}

std::vector<double> kasatkin_curve(const KasatkinRegimeSweep& sweep, KasatkinQuantity q)
{
    std::vector<double> values = kasatkin_curve(sweep.steel, q);
    for (std::size_t i = 0; i < values.size(); ++i)
        if (!std::isfinite(sweep.time[i])) values[i] = std::nan("");
    return values;
}
