/*
 * Reads a steel's descriptor and, when the caller asks, the structure table, the CCT curve set
 * with its labels, and the property curve set that the descriptor names, all into one
 * SeyffarthSteelData. Each reader's result goes into its own field. A descriptor that fails to
 * read stops everything after it. The structure rows are then split into per-phase columns against
 * ln t, and these columns and the property curves are looked up at a cooling time. Property values
 * are read on the hardness scale and carried linearly onto scales picked from header numbers 6 and
 * 8.
 */
#include "seyffarth_atlas.h"

#include "curve_values.h"
#include "numfmt.h"
#include "spline.h"
#include "table_ends.h"

#include <cmath>
#include <cstddef>
#include <limits>

std::string seyffarth_atlas_file(const std::string& descriptor_path, const std::string& name)
{
    // resolve_atlas_path takes the name first and the descriptor path second, the reverse of this
    // function's parameter order.
    return resolve_atlas_path(name, descriptor_path);
}

namespace {

void read_table(SeyffarthSteelData& s)
{
    // A descriptor that reads whole names its table; one made by hand without
    // the name has no table, and the message names the steel.
    if (s.descriptor.structure.empty()) {
        // The message is built from the descriptor path, because there is no table name to resolve
        // into a file path.
        s.table_read = AtlasReadResult{false, true, cformat("File %s not exist... ", s.path.c_str())};
        return;
    }
    // The descriptor's text coding is passed on, so the table's text is decoded the same way as
    // the descriptor's.
    s.table_read =
        read_structure_table(seyffarth_atlas_file(s.path, s.descriptor.structure), s.rows, s.descriptor.text_coding);
}

void read_cct(SeyffarthSteelData& s)
{
    // The resolved path is kept so that a box fault found after the read can name the file.
    const std::string cct = seyffarth_atlas_file(s.path, s.descriptor.cct_curves);
    s.cct_read = read_curve_file(cct, s.cct_curves);
    // A set read whole whose box cannot carry the diagram's axes is named
    // here; a fault of the reading stays the one told.
    if (s.cct_read.ok)
        if (const std::string why = curve_set_box_fault(s.cct_curves); !why.empty())
            s.cct_read = AtlasReadResult{false, false, "File " + cct + ": " + why};
    const std::string labels = seyffarth_atlas_file(s.path, s.descriptor.labels);
    // The labels are read even when the curve set failed; the reader also sets label_form, which
    // the next check depends on.
    s.labels_read = read_label_file(labels, s.labels, &s.label_form, s.descriptor.text_coding);
    // Only labels in the atlas's fixed order are checked; labels in any other form keep the
    // reader's result as it is.
    if (s.labels_read.ok && s.label_form == LabelForm::atlas) {
        const std::string why = cct_labels_fault(s.labels);
        if (!why.empty()) s.labels_read = AtlasReadResult{false, false, "File " + labels + ": " + why};
    }
}

}   // namespace

SeyffarthSteelData seyffarth_steel_data(const std::string& descriptor_path, SeyffarthFiles files)
{
    SeyffarthSteelData s;
    s.path = descriptor_path;
    s.descriptor_read = read_steel_descriptor(descriptor_path, s.descriptor);
    // Returning here leaves every file result at its default and every data field empty.
    if (!s.descriptor_read.ok) return s;
    // Each file is read only when the caller's SeyffarthFiles asks for it, so unrequested results
    // stay untouched.
    if (files.structure) read_table(s);
    if (files.cct) read_cct(s);
    if (files.property_curves)
        s.property_read =
            read_curve_file(seyffarth_atlas_file(s.path, s.descriptor.property_curves), s.property_curves);
    return s;
}

// ---------------------------------------------------------------------------

SeyffarthPhases seyffarth_phases(std::span<const StructureRow> rows, SeyffarthTableOptions options)
{
    // With last_four_counts off, an incomplete last row is dropped: five rows whose last one is
    // incomplete become four, and n becomes 3.
    if (!options.last_four_counts && !rows.empty() && !rows.back().complete) rows = rows.first(rows.size() - 1);
    SeyffarthPhases phases;
    // n is the last index, so an empty span gives -1.
    phases.n = static_cast<int>(rows.size()) - 1;
    for (const StructureRow& r : rows) {
        // The absolute value lets a negative cooling time still yield a logarithm.
        phases.x.push_back(std::log(std::fabs(r.cooling_time)));
        phases.f.push_back(r.ferrite);
        phases.b.push_back(r.bainite);
        phases.p.push_back(r.pearlite);
        // The table's own martensite: what the other three leave, a rounding
        // residue below 0 already taken as 0.
        phases.m.push_back(options.absolute_martensite ? std::fabs(r.martensite) : r.martensite);
    }
    return phases;
}

double seyffarth_value_at(std::span<const double> xs, std::span<const double> ys, int n, double L)
{
    // curve_lookup reports through flag, but this result is not used.
    int flag = 0;
    // The ys go before the xs in curve_lookup's argument order.
    return curve_lookup(ys, xs, L, 0.01, n, flag);
}

double seyffarth_share_at(std::span<const double> xs, std::span<const double> ys, int n, double L)
{
    const double v = seyffarth_value_at(xs, ys, n, L);
    // A spline undershoot such as -0.3, or a NaN or infinite value, becomes 0.
    return v < 0 || !std::isfinite(v) ? 0.0 : v;
}

SeyffarthShares seyffarth_shares_at(const SeyffarthPhases& phases, double L)
{
    SeyffarthShares s;
    // Each column is looked up on its own, so the four shares need not add up to 100.
    s.martensite = seyffarth_share_at(phases.x, phases.m, phases.n, L);
    s.ferrite = seyffarth_share_at(phases.x, phases.f, phases.n, L);
    s.bainite = seyffarth_share_at(phases.x, phases.b, phases.n, L);
    s.pearlite = seyffarth_share_at(phases.x, phases.p, phases.n, L);
    return s;
}

SeyffarthReach seyffarth_reach(std::span<const double> abscissas, double t)
{
    // A logarithm is taken below, so t must be positive and finite; a NaN fails the !(t > 0) test.
    if (abscissas.empty() || !(t > 0) || !std::isfinite(t)) return SeyffarthReach::none;
    switch (table_end_of(abscissas, std::log(t))) {
    case spline_below: return SeyffarthReach::below_first_row;
    case spline_above: return SeyffarthReach::beyond_last_row;
    default: return SeyffarthReach::inside;
    }
}

// ---------------------------------------------------------------------------

SeyffarthPropertyScales seyffarth_property_scales(double hv_hi, double rm_hi)
{
    SeyffarthPropertyScales s;
    // Each upper end chooses between two fixed tables; for example, hv_hi 500 selects the 150..750
    // hardness scale.
    if (hv_hi <= 440)
        s.hv = {80, 150, 200, 250, 300, 350, 400, 440};
    else
        s.hv = {150, 250, 350, 450, 550, 650, 750};
    if (rm_hi <= 1300)
        s.rm = {100, 300, 500, 700, 900, 1100, 1300};
    else
        s.rm = {400, 600, 800, 1000, 1200, 1400, 1600};
    // The A, Z and K scales are the same for every file.
    s.a = {0, 8, 16, 24, 32, 40, 48};
    s.z = {0, 16, 32, 48, 64, 80, 96};
    s.k = {0, 6, 12, 18, 24, 30, 36};
    return s;
}

SeyffarthPropertyScales seyffarth_property_scales(std::span<const double> curves)
{
    // A set too short to hold number 6 or 8 passes 0, which selects the lower HV and Rm scales.
    return seyffarth_property_scales(curves.size() > 6 ? curves[6] : 0.0, curves.size() > 8 ? curves[8] : 0.0);
}

const std::vector<double>& SeyffarthPropertyScales::of(int property) const
{
    // Indices 1 and 2 both return rm; any index above 4, including out-of-range ones, returns k.
    switch (property) {
    case 0: return hv;
    case 1:
    case 2: return rm;
    case 3: return a;
    case 4: return z;
    default: return k;
    }
}

// The mapping uses only the scales' end points. With HV 80..440 and Rm 100..1300, v_hv 260 gives
// 100 + 180 · 1200 / 360 = 700.
double seyffarth_carry_to_scale(double v_hv, const std::vector<double>& hv_scale, const std::vector<double>& scale)
{
    // Both scales are fixed tables with distinct ends.
    return scale.front() +
        (v_hv - hv_scale.front()) * (scale.back() - scale.front()) / (hv_scale.back() - hv_scale.front());
}

bool seyffarth_curve(std::span<const double> curves, int k, SeyffarthCurve& curve)
{
    int colour = 0;
    // The curve is reset first so that a failed extraction leaves no points from an earlier call.
    curve = SeyffarthCurve{};
    return extract_curve(curves, curve.x, curve.y, curve.n, colour, k);
}

bool seyffarth_property_value(std::span<const double> curves, int property, double L, double& value)
{
    SeyffarthCurve c;
    // On false, value is left unchanged.
    if (!seyffarth_curve(curves, property, c) || c.n < seyffarth_curve_last_min) return false;
    const double v = seyffarth_value_at(c.x, c.y, c.n, L);
    const SeyffarthPropertyScales scales = seyffarth_property_scales(curves);
    // Hardness is returned as read; every other property is carried from the HV scale onto its own
    // scale.
    value = property == 0 ? v : seyffarth_carry_to_scale(v, scales.hv, scales.of(property));
    return true;
}

namespace {

double header_number(std::span<const double> curves, int k)
{
    // A negative k becomes a very large size_t after the cast, so it also yields 0.
    return static_cast<std::size_t>(k) < curves.size() ? curves[static_cast<std::size_t>(k)] : 0.0;
}

}   // namespace

bool seyffarth_haz_has_value_range(std::span<const double> curves)
{
    const double y_lo = header_number(curves, 2), y_hi = header_number(curves, 4);
    // Checking that the difference is finite rules out ends that are NaN or infinite.
    return std::isfinite(y_hi - y_lo) && y_hi != y_lo;
}

double seyffarth_haz_map_value(double value, std::span<const double> curves, int map_from)
{
    // Any map_from of 0 or below returns the value unchanged.
    if (map_from <= 0) return value;
    // A value on a diagram without a value range stands nowhere on the
    // property's range: it is a gap, not the value as read.
    if (!seyffarth_haz_has_value_range(curves)) return std::numeric_limits<double>::quiet_NaN();
    const double y_lo = header_number(curves, 2), y_hi = header_number(curves, 4);
    const double a = header_number(curves, map_from), b = header_number(curves, map_from + 1);
    // y_lo maps to a and y_hi maps to b; for example, with range 0..100 and a=200, b=600, the
    // value 25 gives 300.
    return (value - y_lo) * (b - a) / (y_hi - y_lo) + a;
}
