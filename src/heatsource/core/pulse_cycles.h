// What the three pulsed-source modules share: the time window of the cycle
// and the sum over the cycles already emitted. Each module keeps its own
// parameters and state and its own integrands; these helpers only run them.
#pragma once

#include "schemes.h"
#include "settled_weld.h"

// The pulsed schemes' data dialogs hand one record.
void set_pulse_parameters(PulseParameters& p, const PulseData& data);

// Fixes the current time t_now and gives the stretch of the weld over
// which the cycle is sampled, for a point state.lateral from the weld's
// line. The stretch reaches 3500 times a time scale behind the source and
// 1520 times it ahead, the scale being the cycle or, where the cycle is
// short, the time the source takes to pass the point's heating (its
// distance, the diffusion length a/v ahead of the source and the way the
// source goes while the heat crosses the distance); at most 8000 cm behind
// and 1000 ahead, as the searches along the weld go. The point is observed
// at the time t into a cycle (t less its whole cycles) once every emission
// the stretch can still feel lies within the weld: then the field is that
// of a weld that has settled, which a longer weld repeats cycle by cycle.
// A weld that would need more than longest_weld is observed at that
// length, with state.settled false; a stretch the rear bound cuts short of
// the point's heating sets state.cut_behind.
//
// The heat of a unit emission d seconds old, per W of the dialog's power,
// is at most e^(-s²/(4a·d))·(per_d32·d^(-3/2) + per_d/d) at the distance s
// along the weld: the bound of state.shortfall.
struct PulseEmissionBound {
    double per_d32 = 0;
    double per_d = 0;
};
void pulse_time_window_of(const PulseParameters& p, PulseState& state, const PulseEmissionBound& kernel, double& from,
                          double& to);

// What every emission before a weld's start, t_now ago, would still add
// anywhere on the stretch [from, to] (see pulse_time_window_of); +inf
// where no bound is had.
double missing_pulse_emissions_bound(const PulseParameters& p, const PulseState& state,
                                     const PulseEmissionBound& kernel, double from, double to);

// Tells the installed pulsed scheme the point (y, z) its next time window
// is for (scheme 12 reads no depth).
void observe_pulsed_point(double y, double z);

// Whether the installed pulsed scheme's last time window observes a weld
// that has settled (true for any other scheme).
bool installed_pulsed_weld_settled();

// The installed pulsed scheme's state after its last time window (a
// default one for any other scheme).
PulseState installed_pulse_state();

bool pulse_data_usable(const PulseParameters& p, const PulseState& state);

// The powers a scheme's kernel takes for the pulse and the pause: W for a
// point source, W per cm of thickness for a line source through the plate.
struct PulsePowers {
    double pulse = 0;
    double pause = 0;
};

// A scheme's kernel: the heat at the point of a unit power emitted for a
// unit time `elapsed` seconds before t_now (elapsed > 0); the point's place
// x along the weld and its distance from the weld's line tell the sum when
// that heat passes the point.
struct PulseKernel {
    double (*unit)(double elapsed) = nullptr;
    double x = 0;
    double lateral = 0;
};

// The shortest elapsed time the sums integrate from. An emission's heat
// reaches a point r away after about r²/4a: what the emissions of the last
// r_s²/(120a) send to any point farther than r_s is below e^-30 of its
// heat, so starting there changes no field value beyond r_s = 1e-3 cm,
// and keeps the source's own point, where the field is infinite, finite
// (far above any window's cap).
double pulse_elapsed_floor(const PulseState& state);

// T0 plus the heat of the cycles emitted before t_now: the part of the
// cycle in progress emitted by t_now, then the whole cycles back to the
// start of the weld, in elapsed time from t_now (so that a long weld loses
// nothing of its cycle's phase to rounding). Only the emissions within the
// heat's passage of the point count (heat_passage, passage_margin);
// each cycle among them is the pulse power times the kernel integrated over
// the pulse's elapsed times plus the pause power times it over the pause's
// (adaptive Gauss-Kronrod in the logarithm of the elapsed time, which
// follows the heat of a recent emission down to the microseconds in which it
// reaches a point near the source).
// By state.rule: every_cycle integrates each of those cycles so; the fast
// rule does so from the most recent back to an elapsed time where the
// kernel is smooth over a cycle (its spread in time at least twice the
// cycle, and eight cycles back at least) and where the ends' error below is
// within 1e-9 of the rise; the older cycles count as their mean power,
// shifted towards the pulse by the first moment of the ripple, integrated
// over the elapsed time (panels of 15-point Gauss-Kronrod, halved until
// the embedded Gauss sums agree within 1e-11 of the integral). Its error
// against every cycle integrated is the ripple's second and third
// antiderivatives (bounded by |q1 - q2|·tp·(t0 - tp)/4 and t0 times that)
// against the kernel's slope and curvature at the two ends; the sum keeps
// that within 1e-9 of the rise plus 1e-9 °C, integrating the oldest cycles
// exactly too where the start of the weld is not smooth.
// Data the sum cannot use, or a sum that would integrate more than `cap`
// cycles, give NaN and their field gap.
double sum_pulse_cycles(const PulseParameters& p, PulseState& state, PulsePowers powers, const PulseKernel& kernel,
                        int cap = field_sum_cap);
