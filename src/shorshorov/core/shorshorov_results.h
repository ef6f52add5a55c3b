// The results the Shorshorov windows show, one function each: the structure
// at a point (and the micrograph's tile of its cooling rate), the structure
// and the properties along a sweep of the energy input, the preheat or the
// plate thickness, and the profile across the heat-affected zone. Each takes
// the steel file's path and the window's point record, reads the file,
// computes on the installed scheme and returns a plain record with a status
// that says whether the result was reached and, where not, why; it keeps
// nothing. The windows turn statuses into messages and records into
// pictures.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "haz_zone.h"
#include "regime_sweep.h"
#include "shorshorov_table.h"

enum class ShorshorovStatus {
    computed,
    no_table,   // the steel file gave no data row to look anything up in (`read` says why)
    no_thickness,   // a sweep over the plate thickness on a body, which has none
    not_reached,   // the entered point has no cooling rate (`point.cooling.status` says why)
    no_zone,   // the HAZ profile: the section gives no zone (`zone` says why)
    no_point,   // a sweep or a profile of which no point has a cooling rate
};

// The entered point and its cooling rate under the regime in force. T from
// and T to are the interval as computed: T from is raised by 1 % where it
// equals T to, and the raised value serves every point of a sweep or a
// profile.
struct ShorshorovPoint {
    double y = 0, z = 0;
    double T_from = 0, T_to = 0;
    double W = 0;   // cooling rate, °C/s; not a number unless reached
    CoolingRate cooling;   // what the cooling procedure found, and why
};
ShorshorovPoint shorshorov_point(const PointRecord& point);

// What every result starts from: the model prepared, the steel file read and
// the cooling rate at the entered point. A file that cannot be read whole
// (`read` not ok) still gives the rows it held soundly, and the result is
// computed on them; the window reports the failure all the same.
struct ShorshorovOpening {
    ShorshorovStatus status = ShorshorovStatus::no_table;
    AtlasReadResult read;
    ShorshorovTable table;
    ShorshorovPoint point;
    bool computed() const { return status == ShorshorovStatus::computed; }
};

// ---------------------------------------------------------------------------
// At a point

// The structure at the point: the three shares at ln W, and where W lies
// against the data rows (outside them the shares are the end row's).
struct ShorshorovStructure : ShorshorovOpening {
    ShorshorovShares shares;
    ShorshorovTableEnd end;
};
ShorshorovStructure shorshorov_structure_at(const std::string& path, const PointRecord& point);

// The same with the micrograph of the steel: the picture the file names
// (resolved beside the file) and the tile of W in it.
struct ShorshorovMicrograph : ShorshorovStructure {
    std::string picture;
    int tile = 0;
};
ShorshorovMicrograph shorshorov_micrograph_at(const std::string& path, const PointRecord& point);

// ---------------------------------------------------------------------------
// Along a sweep of the regime

// Every point of a sweep: its abscissa, its cooling rate at the entered
// point under the point's regime, and the shares and the properties looked
// up there. A point without a rate keeps its abscissa and is a gap (not a
// number) in every curve; its cooling's status says why. A sweep stops
// before its points only for a peak below the interval at the entered
// regime: every point is judged under its own.
struct ShorshorovSweep : ShorshorovOpening {
    RegimeSweep kind = RegimeSweep::preheat;
    int usable = 0;   // the points with a cooling rate
    std::vector<double> x;   // energy input kJ/cm (per cm of a plate's thickness), preheat °C or thickness cm
    std::vector<CoolingRate> cooling;
    std::vector<double> W;   // °C/s
    std::vector<double> martensite, ferrite, pearlite_bainite;   // %
    std::vector<double> hv, a, rm, z;
    std::vector<ShorshorovRows> rows;   // where each W lies against the data rows
    int size() const { return static_cast<int>(x.size()); }
};

// The number of points of a sweep the window is called with `steps` for:
// the energy input steps + 1 (steps 1 to 1000), the preheat and the
// thickness always 50.
int shorshorov_sweep_points(RegimeSweep kind, int steps);

// The sweep of a point record: the point, the interval, the lower and the
// upper bound of the swept value and, for the energy input, of the speed.
// The energy input steps power and speed together from their lower bounds,
// steps + 1 points |upper - lower| / steps apart; the preheat and the
// thickness take 50 points |upper - lower| / 50 apart, from the lower bound.
// `show`, when given, is the display of a long computation. The regime in
// force is the same afterwards.
ShorshorovSweep shorshorov_sweep(const std::string& path, RegimeSweep kind, const PointRecord& record, int steps,
                                 const std::function<void(int)>& show = {});

// ---------------------------------------------------------------------------
// Across the heat-affected zone

// The zone across the weld at the entered point's depth (find_haz_zone), its
// points from edge to edge (haz_points), the cooling rate at each from its
// own thermal cycle, and the four properties looked up there; a point
// without a rate is a gap in every profile. `at_point` holds the properties
// at the entered point's rate, for its table under the plot.
struct ShorshorovHazProfile : ShorshorovOpening {
    ShorshorovProperties at_point;
    HazZone zone;
    int usable = 0;   // the points with a cooling rate
    std::vector<double> y;   // cm
    std::vector<CoolingRate> cooling;
    std::vector<double> W;   // °C/s
    std::vector<double> hv, rm, a, z;
    std::vector<ShorshorovRows> rows;
    // The profile a window selects: 0 the cooling rate, 1 HV, 2 Rm, 3 A,
    // 4 Z (a selector outside 0..4 takes the nearer end).
    const std::vector<double>& values(int selector) const;
};

// The number of points of a profile the window is called with `steps` for:
// steps, 2 to 1000.
int shorshorov_haz_points(int steps);

ShorshorovHazProfile shorshorov_haz_profile(const std::string& path, const PointRecord& point, int steps,
                                            const std::function<void(int)>& show = {});
