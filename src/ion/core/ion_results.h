// The results the Ion windows show, one function each: the model at the
// point with its curves over the cooling time, and the model along a sweep
// of the welding regime (energy input, preheat, plate thickness) or of one
// element's content. Each takes its inputs as arguments, computes the
// cooling time on the installed scheme and returns a plain record with a
// status that says whether the result was reached; it keeps nothing. The
// windows turn the statuses into their messages and draw the records.
#pragma once

#include "ion_model.h"
#include "regime_sweep.h"
#include "solvers.h"

#include <functional>
#include <limits>
#include <string>
#include <vector>

// What a curve plots of an evaluated record: the shares in per cent, the
// hardness as the model gives it.
enum class IonQuantity { martensite, bainite, ferrite_pearlite, hv };
double ion_quantity(const IonSteel& steel, IonQuantity q);

// The steel of an Ion result: the composition written as one text of
// sixteen numbers (" %lg" each, in record order) and read back.
std::string ion_composition_text(const CompositionRecord& composition);
IonSteel ion_steel_from(const CompositionRecord& composition);

// Every curve of an Ion window has this many points, whatever number of
// steps the window is given.
inline constexpr int ion_curve_points = 50;

// The cooling times of the at-point curves: 1 + 7.98 i s, i = 0..49.
double ion_curve_time(int i);

enum class IonStatus {
    computed,   // the record holds the result; a sweep's gaps say why each is a gap
    // The point has no cooling time under the regime found at entry: the
    // record's `entry` says why. A regime sweep stops only where the peak
    // there stays below the interval: every sweep point is judged under its
    // own regime.
    point_failed,
    no_point_cooled,   // no point of the sweep has a cooling time: each point's says why
};

// The model at the point's cooling time and at the 50 cooling times of the
// curves, ion_curve_time(i).
struct IonPoint {
    IonStatus status = IonStatus::point_failed;
    CoolingTime entry;   // the cooling procedure at the point
    IonSteel steel;   // evaluated at the point's cooling time, its y, z and time set
    std::vector<double> time;   // the curves' cooling times, s
    std::vector<IonSteel> curve;   // the model at each of them
    // The largest carbon equivalent at which the model left its range (its
    // bainite share would have been negative); not a number while it stayed
    // inside. The same in every Ion record.
    double limited_ce = std::numeric_limits<double>::quiet_NaN();
};
IonPoint ion_point_at(const PointRecord& point, const CompositionRecord& composition);

// The model along a sweep of the welding regime: the 50 points of the
// record's plan (cooling_sweep, the energy input per unit area on a plate),
// the model at each point's cooling time.
struct IonRegimeSweep {
    IonStatus status = IonStatus::point_failed;
    CoolingTime entry;   // the point under the regime found at entry
    CoolingSweep cooling;   // abscissas and each point's cooling procedure
    std::vector<double> time;   // t8/5 of each point, s; not a number where it has none
    CompositionRecord composition;   // as the model read it (ion_steel_from)
    std::vector<IonSteel> steel;   // the model at each point's time (unevaluated at a gap)
    double limited_ce = std::numeric_limits<double>::quiet_NaN();
};
// `record` is the window's point record: the point, the interval and the
// ends of the sweep (regime_plan); `show`, when given, hears the points
// done.
IonRegimeSweep ion_regime_sweep(RegimeSweep kind, const PointRecord& record, const CompositionRecord& composition,
                                const std::function<void(int)>& show = {});

// The model along the content of one element at the point's cooling time,
// which no content changes: 50 contents min_k + i (max_k - min_k) / 50 of
// the element's range (IonSteel::ion_vary_element), the rest of the
// composition as given. The point is taken inside the body: a depth above
// it at its top face, a depth beyond it at its far face, which the record
// says.
struct IonContentSweep {
    IonStatus status = IonStatus::point_failed;
    double z = 0;   // the depth the point is taken at
    bool beyond_body = false;   // the depth asked for lies beyond the body's largest, `z`
    CoolingTime entry;   // at the point, the same at every content
    int element = 0;   // 0..7 (C, Si, Mn, P, S, Cr, Ni, Cu); an index outside them sweeps carbon
    CompositionRecord composition;   // as the model read it (ion_steel_from), the element as entered
    std::vector<double> content;   // the element's content at each point, %
    std::vector<IonSteel> steel;   // the model at each content
    double limited_ce = std::numeric_limits<double>::quiet_NaN();
};
IonContentSweep ion_content_sweep(const PointRecord& point, int element, const CompositionRecord& composition);

// What one curve of a result draws: ion_quantity at every point, and not a
// number at a point of a regime sweep without a cooling time.
std::vector<double> ion_curve(const std::vector<IonSteel>& steel, IonQuantity q);
std::vector<double> ion_curve(const IonRegimeSweep& sweep, IonQuantity q);
