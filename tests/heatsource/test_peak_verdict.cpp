// The verdict "peak below" of the cooling-time procedure and the maximum it
// shows, against the top of the field found by dense sampling, on a fine
// lateral grid of every point scheme at its start values.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "heatsource.h"
#include "scheme_at_dialog_values.h"
#include "window_test_support.h"

namespace {

struct Top {
    double x = 0, T = 0;
};

// The top of T(x, y, z) along the weld: a scan every 0.1 cm from 5 cm ahead
// of the source to 40 cm behind it, a scan every 0.002 cm between the
// neighbours of its hottest sample, and golden sections between the
// neighbours of the hottest of those. The field rises to its top and falls
// once along the weld, so the top lies between the neighbours of the
// hottest sample of each scan.
Top dense_top(double y, double z)
{
    auto T = [&](double x) { return current_model.temperature(x, y, z); };
    auto scan = [&](double from, double to, double step) {
        Top best{from, T(from)};
        for (double x = from + step; x <= to + step / 2; x += step) {
            const double v = T(x);
            if (v > best.T) best = Top{x, v};
        }
        return best;
    };
    const Top coarse = scan(-40, 5, 0.1);
    EXPECT_GT(coarse.x, -39.95);   // the top lies inside the scanned length
    EXPECT_LT(coarse.x, 4.95);
    const Top fine = scan(coarse.x - 0.1, coarse.x + 0.1, 0.002);
    double a = fine.x - 0.002, b = fine.x + 0.002;
    const double g = (std::sqrt(5.0) - 1) / 2;
    for (int i = 0; i < 50; ++i) {
        const double c = b - g * (b - a), d = a + g * (b - a);
        if (T(c) > T(d))
            b = d;
        else
            a = c;
    }
    const double x = (a + b) / 2;
    return T(x) > fine.T ? Top{x, T(x)} : fine;
}

// How closely the field itself gives its top, as a share of the rise above
// T0: the schemes whose field is an adaptive integral or series change by
// up to this much between points a few micrometres apart near the top
// (scheme 6 at y = 4.81 cm by 0.1 °C near 797.5 °C, scheme 3 at y = 1.08 cm
// by 0.7 °C near 709 °C), and scheme 4's K0 steps by 1/(8·10) of itself
// where its argument passes 10, so no search knows the top closer than that.
double field_resolution(int scheme)
{
    switch (scheme) {
    case 4: return 1.3e-2;
    case 3:
    case 6: return 2e-3;
    case 9: return 1e-4;
    case 5:
    case 10: return 1e-5;
    default: return 0;
    }
}

struct GridCounts {
    int reaching = 0;   // points whose top reaches 800 °C
    int band = 0;   // of them, below 900 °C
    int called_below = 0;   // points that reach 800 °C called "peak below"
    int band_called_below = 0;
    double worst_shown = 0;   // how far a shown maximum lies under the top, °C
};

// Every point of the grid y = 0, 0.01, 0.02, ... cm at z = 0 (on the body)
// whose top reaches 700 °C, cooled from 800 to 500 °C: none whose top reaches 800 °C
// is called "peak below", and every maximum shown (the top of a point called
// so, the peak the windows take) is a temperature of the field within 0.01
// °C of the top (and the field's own resolution). A top within that
// tolerance of 800 may go either way.
GridCounts check_grid(int scheme)
{
    GridCounts n;
    current_model.prepare();
    const double T0 = current_model.initial_temperature();
    int one_body = 1;
    double ymin = -100, ymax = 100;
    current_model.width_range(one_body, ymin, ymax);
    for (int k = 0; k < 1000 && 0.01 * k <= ymax; ++k) {
        const double y = 0.01 * k;
        const Top top = dense_top(y, 0);
        if (top.T < 700) break;
        const double tolerance = 0.01 + field_resolution(scheme) * (top.T - T0);
        const CoolingTime c = cooling_time_at_point(y, 0, 800, 500);
        const bool below = c.status == CoolingStatus::peak_below;
        if (top.T >= 800) {
            ++n.reaching;
            if (below) ++n.called_below;
            if (top.T < 900) {
                ++n.band;
                if (below) ++n.band_called_below;
            }
        }
        if (top.T >= 800 + tolerance) {
            EXPECT_NE(c.status, CoolingStatus::peak_below) << "y=" << y << " top " << top.T;
        } else if (below) {
            n.worst_shown = std::max(n.worst_shown, top.T - c.t_max);
            EXPECT_GE(c.t_max, top.T - tolerance) << "y=" << y;
            EXPECT_EQ(c.t_max, current_model.temperature(c.x_peak, y, 0)) << "y=" << y;
        }
        const Peak peak = find_peak(y, 0);
        n.worst_shown = std::max(n.worst_shown, top.T - peak.T);
        EXPECT_GE(peak.T, top.T - tolerance) << "y=" << y;
        EXPECT_EQ(peak.T, current_model.temperature(peak.x, y, 0)) << "y=" << y;
    }
    return n;
}

void print_counts(const char* values, int scheme, const GridCounts& n)
{
    std::printf("%s, scheme %d: %d points reach 800 (%d of them below 900), %d called peak below (%d), "
                "a shown maximum at most %.3g under the top\n",
                values, scheme, n.reaching, n.band, n.called_below, n.band_called_below, n.worst_shown);
}

constexpr int point_schemes[] = {1, 2, 3, 4, 5, 6, 9, 10};

// The blocks' own start values, which hold until a data dialog is confirmed.
TEST(PeakVerdict, BlockStartValues)
{
    for (int scheme : point_schemes) {
        SCOPED_TRACE("scheme " + std::to_string(scheme));
        reset_program_state();
        ASSERT_TRUE(install_scheme(scheme));
        print_counts("block start values", scheme, check_grid(scheme));
    }
    reset_program_state();
}

// The data dialogs' start texts, confirmed.
TEST(PeakVerdict, DialogStartValues)
{
    for (int scheme : point_schemes) {
        SCOPED_TRACE("scheme " + std::to_string(scheme));
        reset_program_state();
        ASSERT_TRUE(install_scheme_at_dialog_values(scheme));
        print_counts("dialog start values", scheme, check_grid(scheme));
    }
    reset_program_state();
}

}   // namespace
