// The heat-source model: the operation slots of the installed scheme, the
// current model that window routines and dialogs reach them through, and
// the installation of a scheme's operations into it.
//
// Units everywhere: lengths in cm, times in s, temperatures in °C, power in W,
// speed in cm/s, conductivity in W/(cm·°C), heat capacity in J/(g·°C),
// density in g/cm³. x runs along the weld in the frame moving with the source
// (x > 0 ahead of it), y across, z in depth (z >= 0).
#pragma once

#include <optional>
#include <variant>

#include "point_record.h"
#include "scheme_data.h"

// The operation slots of the installed scheme, and its number. An empty
// slot is null. What the windows show of a scheme (its texts, panel and
// thermal-cycle window) is not here: they find it by the number.
struct HeatSourceModel {
    // Takes the scheme's own record of `SchemeData` into its block; a record
    // of another scheme leaves the block as it was.
    void (*set_data)(const SchemeData& data) = nullptr;
    void (*prepare)() = nullptr;
    double (*temperature)(double x, double y, double z) = nullptr;
    double (*velocity)() = nullptr;
    double (*power)() = nullptr;
    double (*thickness)() = nullptr;   // -1 for a body without a thickness
    void (*set_regime)(double v, double q, double T0, double thickness) = nullptr;
    double (*initial_temperature)() = nullptr;
    void (*depth_range)(double y, double& zmin, double& zmax) = nullptr;
    void (*width_range)(int& one_body, double& ymin, double& ymax) = nullptr;
    bool (*set_oscillation_point)(const PointRecord& point) = nullptr;   // false: the weld has not settled
    void (*oscillation_limits)(int& one_body, double& t_start, double& t_end, double& ymax, double& ymin) = nullptr;
    void (*pulse_time_window)(double& from, double& to) = nullptr;
    double (*pulse_temperature)(double x, double y, double z, double t) = nullptr;
    int scheme = 0;   // the number of the installed scheme, 0 when none is
};

// The `set_data` slot of a scheme whose own function takes its record.
template <class Record, void (*take)(const Record&)> void set_data_of(const SchemeData& data)
{
    if (const Record* own = std::get_if<Record>(&data)) take(*own);
}

// The slots are thread_local, like the schemes' state (scheme_state): each
// thread that computes has its own, so the workers of a sweep
// (compute_points) compute side by side while the interface thread's stay
// as the windows and dialogs left them. They stand beside the schemes'
// state, not in it: they are the interface's record of the installed
// scheme, which windows and dialogs fill and call; the state is what the
// schemes' own modules keep. A worker starts from a copy of both.
extern thread_local HeatSourceModel current_model;

// The families of schemes: they differ in the slots they fill and in their
// thermal-cycle window.
enum class SchemeFamily {
    quasi_stationary,   // schemes 1 to 6, 9 and 10: a field in the frame of the source
    oscillating,   // schemes 7 and 8: the temperature at a time
    pulsed,   // schemes 11 to 13: the pulse temperature at a time
    composite,   // scheme 14
};

// The family of scheme n; none for a number that names no available scheme.
std::optional<SchemeFamily> scheme_family(int n);

// Writes the computing slots of scheme n (1..14) as the installation table
// gives them: the scheme's own operations, scheme 2's `power` where the
// scheme has none of its own, null where the table clears a slot; the kept
// slots are not touched. Sets the scheme's number. Never calls `set_data` or
// `prepare`. Returns false, and changes nothing, for a scheme that is not
// available.
bool install_scheme_operations(int n);

// The number of the installed scheme (current_model.scheme); 0 when none is
// installed. Everything that depends on the scheme asks this.
int installed_scheme();

// Whether scheme n has an argument that its field rises to a single top
// along the weld, and falls from it, at every point beside or below the
// source: then the top the peak search follows is the highest (`find_peak`),
// and a scan of the whole length for others would find none. Only a closed
// form gives such an argument: a point source on a half-space (scheme 2) and
// a line source through a plate losing heat through its faces (scheme 1),
// each proven beside its entry in the scheme table. Every other scheme sums
// sources whose tops arrive at a point at different times (a line down into
// the body whose weak deep part heats a deep point first, a narrow plate's
// edges overshooting the bar's plateau, two metals, a spot spread along the
// weld) and has no such argument: its peak is searched for over the whole
// length, by a proof where the scheme bounds its rise over a stretch
// (installed_rise_bound_on_stretch), else by a scan.
bool scheme_has_one_top_along_weld(int n);
// The same for the installed scheme at the data it holds: its argument
// holds only at some data (a speed and a loss that are not negative).
bool installed_field_has_one_top_along_weld();
// A bound above the rise T - T0 of the installed scheme's field anywhere
// behind x = -X (X > 0), at the data it holds, where an argument gives one
// (scheme 1 losing heat through its faces); +inf where none does.
double installed_rise_bound_behind(double X);

// A stretch [xa, xb] of the line along the weld through (y, z), xa < xb,
// that does not cross the source's cross-section x = 0, with ra and rb
// bounds above the field's rise over T0 at its two ends.
struct RiseStretch {
    double xa = 0, ra = 0;
    double xb = 0, rb = 0;
    double y = 0, z = 0;
};
// How closely the schemes' sums give their field: to `share` of the rise
// (scheme 5's windows are summed to their tolerance of 1e-4, the others far
// better) or to `least` °C (scheme 10's integral stops there).
struct FieldAccuracy {
    double share = 1e-4;
    double least = 1e-6;   // °C
};
// A bound above the field's true rise over T0 where its sum gives T: the
// rise taken larger by the accuracy, and a rise lost to rounding against T0
// as a few units of the last place. What the ends of a stretch hand its
// bound.
double rise_bound_of_value(double T, double T0, FieldAccuracy accuracy = {});
// A bound above the rise of the installed scheme's field anywhere on the
// stretch, from the rises at its ends alone, at the data installed, where
// an argument about the field gives one (proven beside the scheme's entry);
// +inf where none does. It lets the peak search prove that no top it has
// not seen is higher than the one it found (`find_peak`).
double installed_rise_bound_on_stretch(const RiseStretch& stretch);
// Whether the installed scheme has such a bound at all.
bool installed_field_bounds_stretches();
// How many halvings of a stretch the proof of a top may take before it
// gives way to the scan of the whole length: far more than any proof
// takes, except for a scheme whose bounds cost so much that a proof they
// cannot end must give way early to keep its windows fast.
int installed_proof_budget();

// Start-up: the window-class registration installs scheme 2's operations
// with its thickness, regime and depth range; the main window's creation
// installs the same functions again for the other slots.
void install_start_operations();
void reinstall_start_operations();
