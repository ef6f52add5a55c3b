#include "settled_weld.h"

#include <cmath>

HeatPassage heat_passage(double x, double lateral, double v, double a, double margin)
{
    if (!(v > 0) || !(a > 0) || !std::isfinite(v)) return {0, HUGE_VAL};
    // The exponent's least value is v·(R + x)/2a, at d = R/v; it exceeds it
    // by the margin where v²d² - (2vR + 4a·margin)·d + R² = 0.
    const double R = std::hypot(x, lateral);
    const double c = a * margin;
    const double last = (v * R + 2 * c + 2 * std::sqrt(c * (v * R + c))) / (v * v);
    const double first = last > 0 ? R * R / (v * v * last) : 0;   // the product of the roots is R²/v²
    return {first, last};
}
