/*
 * Reads a curve set stored as one flat array: element 0 is the usable element count, and from
 * curve_set_header on come records of n, colour, n + 1 (x, y) pairs and a label. curve_record_at
 * checks one record against the usable end, extract_curve walks records one after another up to
 * curve k, and lookup_curve_at_times takes its values at ln |t|. cct_labels_fault checks the group
 * layout of a CCT label file separately.
 */
#include "curve_values.h"

#include "numfmt.h"
#include "spline.h"

#include <algorithm>
#include <cmath>

std::size_t curve_set_usable(std::span<const double> curves)
{
    if (curves.empty()) return 0;
    const double n = curves[0];
    // The negated test also rejects NaN, 0 and negative counts.
    if (!(n > 0)) return 0;
    // A fractional count is truncated, and it is never more than the array holds. For example,
    // with 10 elements a count of 25 gives 10 and a count of 7.9 gives 7.
    return std::min(curves.size(),
                    n >= static_cast<double>(curves.size()) ? curves.size() : static_cast<std::size_t>(n));
}

bool curve_record_at(std::span<const double> curves, std::size_t p, std::size_t end, CurveRecord& r)
{
    if (p + 2 > end) return false;
    const double n = curves[p];
    // An n of -1 is a record with no points, only n, colour and label. NaN fails this test.
    if (!(n >= -1.0 && n < curve_max_points)) return false;
    r.n = static_cast<int>(n);
    const double colour = curves[p + 1];
    // A colour that is NaN or lies outside 0..16777215 reads as 0, not as a failure.
    r.colour = colour >= 0 && colour <= 16777215.0 ? static_cast<int>(colour) : 0;
    r.points = p + 2;
    const std::size_t count = static_cast<std::size_t>(r.n + 1);
    // For example, p = 1 and n = 2 give points = 3 and three pairs; the label is at 9 and next =
    // 10, so end must be at least 10.
    if (r.points + 2 * count + 1 > end) return false;
    r.label = curves[r.points + 2 * count];
    r.next = r.points + 2 * count + 1;
    return true;
}

void copy_curve_points(std::span<const double> curves, const CurveRecord& r, std::vector<double>& xs,
                       std::vector<double>& ys)
{
    const std::size_t count = static_cast<std::size_t>(r.n + 1);
    xs.resize(count);
    ys.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        xs[i] = curves[r.points + 2 * i];
        ys[i] = curves[r.points + 2 * i + 1];
    }
}

bool extract_curve(std::span<const double> curves, std::vector<double>& xs, std::vector<double>& ys, int& n,
                   int& colour, int k)
{
    // The outputs are reset first, so every false return leaves n = -1, no points and colour 0.
    xs.clear();
    ys.clear();
    n = -1;
    colour = 0;
    if (k < 0) return false;
    const std::size_t end = curve_set_usable(curves);
    std::size_t p = curve_set_header;
    // Each record moves p on by at least 3 elements, so the walk always reaches a failing record
    // or curve k.
    for (int c = 0;; ++c) {
        CurveRecord r;
        if (!curve_record_at(curves, p, end, r)) return false;
        if (c == k) {
            n = r.n;
            colour = r.colour;
            copy_curve_points(curves, r, xs, ys);
            return true;
        }
        p = r.next;
    }
}

bool lookup_curve_at_times(std::span<const double> curves, int k, std::span<const double> times,
                           std::vector<double>& out)
{
    out.assign(times.size(), -1.0);
    std::vector<double> xs;
    std::vector<double> ys;
    int n = -1;
    int colour = 0;
    // A curve with n = -1 has no points to look up, so it fails like a missing curve.
    if (!extract_curve(curves, xs, ys, n, colour, k) || n < 0) return false;
    for (std::size_t j = 0; j < times.size(); ++j) {
        int flag = spline_inside;
        // A time of 0 gives ln 0 = -infinity, which lies below every abscissa, so it reads the
        // ordinate of the point with the smallest abscissa.
        out[j] = curve_lookup(ys, xs, std::log(std::fabs(times[j])), 0.001, n, flag);
    }
    return true;
}

std::string cct_labels_fault(std::span<const LabelRecord> records)
{
    const auto label = [&](std::size_t i) {
        return "label " + std::to_string(i + 1) + " (\"" + records[i].text + "\")";
    };
    const std::size_t fixed = 11;
    if (records.size() < fixed)
        return "it holds " + std::to_string(records.size()) +
            " labels, but a CCT label file begins with 11 (three group counts, six texts, two reference lines); "
            "a label file of the digitizer begins with its count line";
    std::size_t end = fixed;
    static const char* const group_names[3] = {"A", "B", "C"};
    for (std::size_t g = 0; g < 3; ++g) {
        const double x = std::trunc(records[g].x);
        const double y = std::trunc(records[g].y);
        // A group's member count is trunc(y) - trunc(x), and a negative difference counts as 0.
        // For example, x = 11.0 and y = 14.0 give 3 members.
        const double count = y - x > 0 ? y - x : 0;
        // end never exceeds records.size() here, because each earlier group passed this check.
        if (count > static_cast<double>(records.size() - end))
            return label(g) + " gives group " + group_names[g] + " " + cformat("%.0f", count) + " members, but only " +
                std::to_string(records.size() - end) + " labels follow";
        end += static_cast<std::size_t>(count);
    }
    // label(end) numbers from 1, so it names the first label that no group count takes in.
    if (end < records.size())
        return label(end) + " and the " + std::to_string(records.size() - end - 1) +
            " after it belong to no group: the group counts of labels 1 to 3 take in labels up to " +
            std::to_string(end);
    return {};
}
