// Samples of a thermal cycle along the weld, placed where the cycle
// changes: dense through the heating and the top, sparse in the slow
// cooling, with the top itself found and refined. The field is read only
// through the caller's batch function, so the samples of one round may be
// computed on the machine's workers.
#pragma once

#include <functional>
#include <vector>

// Fills T[i] with the field at x[i] for every i (T comes sized as x).
using FieldAlongWeld = std::function<void(const std::vector<double>& x, std::vector<double>& T)>;

struct CycleSampling {
    double from = 0, to = 0;   // the stretch of the weld sampled, cm
    double source = 0;   // where the source is, cm: the field changes fastest near it
    double base = 0;   // the temperature the rise is counted from (T0), °C
    double clip = 2500;   // values at or above it are shown at it
    int most = 600;   // samples at most, the top's refinement aside
};

struct SampledCycle {
    // Ascending in x, with the refined top among them.
    std::vector<double> x;
    std::vector<double> T;
    double top_x = 0;
    double top_T = 0;   // NaN when no sample has a value
};

// The samples and the top: first a uniform grid over the stretch and a
// geometric one closing on the source from both sides; then rounds that
// halve every interval whose ends differ by more than a twentieth of the
// rise, or beside which the curve bends by more than a hundredth of it
// (a two-thousandth near the top), down to a millionth of the stretch;
// then the top, refined by golden sections between the neighbours of each
// of the hottest local maxima until its four values differ by no more
// than 0.001 °C. The rise is the hottest value shown (clipped) less the
// base.
SampledCycle sample_cycle_along(const FieldAlongWeld& field, const CycleSampling& how);
