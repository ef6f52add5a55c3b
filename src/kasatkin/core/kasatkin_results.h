// The results the Kasatkin-Seyffarth windows show, one function each: the
// model at the point with its curves over the cooling time, and the model
// along a sweep of the welding regime (energy input, preheat, plate
// thickness) or of one element's content. Each takes its inputs as
// arguments, computes the cooling time on the installed scheme and returns
// a plain record with a status that says whether the result was reached;
// it keeps nothing. The windows turn the statuses into their messages and
// draw the records.
#pragma once

#include "kasatkin_model.h"
#include "regime_sweep.h"
#include "solvers.h"

#include <functional>
#include <vector>

// What a curve plots of an evaluated record: the shares in per cent, the
// properties as the model gives them.
enum class KasatkinQuantity { hv, rm, r02, a, z, k, martensite, bainite, ferrite, pearlite };
double kasatkin_quantity(const KasatkinSteel& steel, KasatkinQuantity q);

// What a curve draws of the record: kasatkin_quantity, except an
// elongation, reduction in area or toughness below zero, which lies outside
// the model's range and is not a number (a gap in the curve).
double kasatkin_plotted(const KasatkinSteel& steel, KasatkinQuantity q);

// What the model met outside its range over the evaluations of one result:
// shares outside 0..1, which were limited, and properties its regressions
// gave below zero, which are not shown as numbers.
struct KasatkinOutside {
    bool shares = false;
    bool elongation = false, reduction = false, toughness = false;
    bool properties() const { return elongation || reduction || toughness; }
};
// Notes in `outside` the properties of the record below zero.
void kasatkin_note_below_zero(const KasatkinSteel& steel, KasatkinOutside& outside);

enum class KasatkinStatus {
    computed,   // the record holds the result; a sweep's gaps say why each is a gap
    // The point has no cooling time under the regime found at entry: the
    // record's `entry` says why. A regime sweep stops only where the peak
    // there stays below the interval: every sweep point is judged under its
    // own regime.
    point_failed,
    no_point_cooled,   // no point of the sweep has a cooling time: each point's says why
};

// ---------------------------------------------------------------------------
// At the point

// The model at the point's cooling time and along the cooling-time axis of
// the at-point windows: 50 times t_i = exp(i ln 400 / divisions) from 1 s;
// 50 divisions end one step short of 400 s, 49 reach it.
struct KasatkinPoint {
    KasatkinStatus status = KasatkinStatus::point_failed;
    CoolingTime entry;   // the cooling procedure at the point
    KasatkinSteel steel;   // evaluated at the point's cooling time, its y, z and time set
    std::vector<double> ln_t;   // abscissas of the curves, ln t_i
    std::vector<KasatkinSteel> curve;   // the model at t_i
    KasatkinOutside outside;   // over the point and the curve
};
KasatkinPoint kasatkin_point_at(const PointRecord& point, const CompositionRecord& composition, int divisions);

// ---------------------------------------------------------------------------
// Along a sweep

// The model along a sweep of the welding regime: n points of the record's
// plan (cooling_sweep), the model at each point's cooling time.
struct KasatkinRegimeSweep {
    KasatkinStatus status = KasatkinStatus::point_failed;
    CoolingTime entry;   // the point under the regime found at entry
    CoolingSweep cooling;   // abscissas and each point's cooling procedure
    std::vector<double> time;   // t8/5 of each point, s; not a number where it has none
    std::vector<KasatkinSteel> steel;   // the model at each point's time (unevaluated at a gap)
    KasatkinOutside outside;   // over the points with a time
};
// `record` is the window's point record: the point, the interval and the
// ends of the sweep (regime_plan); `per_area` divides the energy input by a
// positive plate thickness; `show`, when given, hears the points done.
KasatkinRegimeSweep kasatkin_regime_sweep(RegimeSweep kind, const PointRecord& record, int n, bool per_area,
                                          const CompositionRecord& composition,
                                          const std::function<void(int)>& show = {});

// The model along the content of one element at the point's cooling time,
// which no content changes: n contents min_k + i (max_k - min_k) / n of the
// element's range (KasatkinSteel::kasatkin_vary_element), the rest of the
// composition as given.
struct KasatkinContentSweep {
    KasatkinStatus status = KasatkinStatus::point_failed;
    CoolingTime entry;   // at the point, the same at every content
    int element = 0;   // 0..11 (C, Mn, Si, ...); an index outside them sweeps carbon
    std::vector<double> content;   // the element's content at each point, %
    std::vector<KasatkinSteel> steel;   // the model at each content
    KasatkinOutside outside;
};
KasatkinContentSweep kasatkin_content_sweep(const PointRecord& point, int element, int n,
                                            const CompositionRecord& composition);

// What one curve of a result draws: kasatkin_plotted at every point, and
// not a number at a point of a regime sweep without a cooling time.
std::vector<double> kasatkin_curve(const std::vector<KasatkinSteel>& steel, KasatkinQuantity q);
std::vector<double> kasatkin_curve(const KasatkinRegimeSweep& sweep, KasatkinQuantity q);
