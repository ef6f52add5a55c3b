/*
 * Computes the Ion results. Each result first finds the cooling time at the point and stops early
 * when it has none. The model is then evaluated on steel read back from the composition's text.
 * Every evaluation goes through evaluated, which works on a copy and folds any out-of-range carbon
 * equivalent into the record's limited_ce. The sweeps hand the evaluation to the shared sweep
 * helpers.
 */
#include "ion_results.h"

#include "model.h"
#include "model_sweeps.h"
#include "numfmt.h"

#include <cmath>

double ion_quantity(const IonSteel& s, IonQuantity q)
{
    switch (q) {
    // The three shares are stored as fractions and become per cent here; hv passes through
    // unchanged.
    case IonQuantity::martensite: return 100 * s.martensite;
    case IonQuantity::bainite: return 100 * s.bainite;
    case IonQuantity::ferrite_pearlite: return 100 * s.ferrite_pearlite;
    case IonQuantity::hv: return s.hv;
    }
    // Reached only by a value outside the four enumerators.
    return 0;
}

std::string ion_composition_text(const CompositionRecord& composition)
{
    std::string text;
    // Each value is preceded by a space, so the text starts with one.
    for (int i = 0; i < composition_size; ++i) text += cformat(" %lg", composition[i]);
    return text;
}

IonSteel ion_steel_from(const CompositionRecord& composition)
{
    IonSteel steel;
    steel.parse_composition(ion_composition_text(composition));
    return steel;
}

// i = 0 gives 1 s and i = 49 gives 392.02 s.
double ion_curve_time(int i) { return 1 + 7.98 * i; }

namespace {

// The model at the cooling time t; `limited_ce` takes the steel's carbon
// equivalent where the model left its range there.
IonSteel evaluated(IonSteel steel, double t, double& limited_ce)
{
    bool limited = false;
    ion_evaluate(steel, t, &limited);
    // fmax ignores the NaN that limited_ce starts with, so the first limitation replaces it and
    // later ones keep the largest carbon equivalent.
    if (limited) limited_ce = std::fmax(limited_ce, ion_carbon_equivalent(steel));
    return steel;
}

}   // namespace

IonPoint ion_point_at(const PointRecord& point, const CompositionRecord& composition)
{
    IonPoint r;
    r.entry = cooling_time_at_point(point.y, point.z, point.T_from, point.T_to);
    // Returning here leaves the status at its default, point_failed.
    if (!r.entry.reached()) return r;
    const IonSteel steel = ion_steel_from(composition);
    // evaluated takes the steel by value, so the same unevaluated steel serves the point and every
    // curve time.
    r.steel = evaluated(steel, r.entry.time, r.limited_ce);
    r.steel.y = point.y;
    r.steel.z = point.z;
    r.steel.cooling_time = r.entry.time;
    for (int i = 0; i < ion_curve_points; ++i) {
        r.time.push_back(ion_curve_time(i));
        r.curve.push_back(evaluated(steel, r.time.back(), r.limited_ce));
    }
    r.status = IonStatus::computed;
    return r;
}

IonRegimeSweep ion_regime_sweep(RegimeSweep kind, const PointRecord& record, const CompositionRecord& composition,
                                const std::function<void(int)>& show)
{
    IonRegimeSweep r;
    r.entry = cooling_time_at_point(record.y, record.z, record.T_from, record.T_to);
    // Only peak_below stops the sweep; under any other entry status each sweep point is still
    // judged under its own regime.
    if (r.entry.status == CoolingStatus::peak_below) return r;
    r.cooling = cooling_sweep(kind, record, ion_curve_points, true, show);
    if (r.cooling.usable == 0) {
        r.status = IonStatus::no_point_cooled;
        return r;
    }
    const IonSteel steel = ion_steel_from(composition);
    r.composition = steel;
    models_along_sweep(
        r.cooling, steel, [&](const IonSteel& s, double t) { return evaluated(s, t, r.limited_ce); }, r.time, r.steel);
    r.status = IonStatus::computed;
    return r;
}

IonContentSweep ion_content_sweep(const PointRecord& point, int element, const CompositionRecord& composition)
{
    IonContentSweep r;
    r.z = point.z;
    // The depth is taken inside the body at the point's lateral position.
    if (current_model.prepare) current_model.prepare();
    if (current_model.depth_range) {
        double zmin = 0, zmax = 0;
        current_model.depth_range(point.y, zmin, zmax);
        if (r.z < zmin) r.z = zmin;
        if (r.z > zmax) {
            r.beyond_body = true;
            r.z = zmax;
        }
    }
    r.entry = cooling_time_at_point(point.y, r.z, point.T_from, point.T_to);
    if (!r.entry.reached()) return r;
    // An element index outside 0..sweep_count-1 sweeps element 0.
    r.element = element >= 0 && element < IonSteel::sweep_count ? element : 0;
    const IonSteel steel = ion_steel_from(composition);
    r.composition = steel;
    models_along_content(
        steel, ion_curve_points, [&](IonSteel& s, int i) { return s.ion_vary_element(r.element, i, ion_curve_points); },
        [&](const IonSteel& s) { return evaluated(s, r.entry.time, r.limited_ce); }, r.content, r.steel);
    r.status = IonStatus::computed;
    return r;
}

std::vector<double> ion_curve(const std::vector<IonSteel>& steel, IonQuantity q)
{
    return model_curve(steel, [q](const IonSteel& s) { return ion_quantity(s, q); });
}

std::vector<double> ion_curve(const IonRegimeSweep& sweep, IonQuantity q)
{
    return model_curve(sweep.steel, sweep.time, [q](const IonSteel& s) { return ion_quantity(s, q); });
}
