// A steel model along the sweeps of the heat-source core: the two steel
// models (Kasatkin-Seyffarth and Ion) give their results over a regime sweep
// and over one element's contents alike, each with its own steel record and
// evaluation.
#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

#include "regime_sweep.h"

// The model at each point's cooling time along a regime sweep: `time` takes
// each point's t8/5 (not a number where the point has none), `models` the
// model evaluate(steel, t) there, the steel unevaluated at a gap.
template <class Steel, class Evaluate>
void models_along_sweep(const CoolingSweep& sweep, const Steel& steel, const Evaluate& evaluate,
                        std::vector<double>& time, std::vector<Steel>& models)
{
    time.resize(sweep.cooling.size());
    models.assign(sweep.cooling.size(), steel);
    for (std::size_t i = 0; i < time.size(); ++i) {
        time[i] = sweep.cooling[i].time;
        if (std::isfinite(time[i])) models[i] = evaluate(steel, time[i]);
    }
}

// The model along n contents of one element, at a cooling time that no
// content changes: vary(steel, i) sets the steel's i-th content and gives
// it (into `content`), evaluate(steel) the model there (into `models`).
template <class Steel, class Vary, class Evaluate>
void models_along_content(Steel steel, int n, const Vary& vary, const Evaluate& evaluate, std::vector<double>& content,
                          std::vector<Steel>& models)
{
    for (int i = 0; i < n; ++i) {
        content.push_back(vary(steel, i));
        models.push_back(evaluate(steel));
    }
}

// What one curve of a result draws: value(model) at every point.
template <class Steel, class Value>
std::vector<double> model_curve(const std::vector<Steel>& models, const Value& value)
{
    std::vector<double> values;
    values.reserve(models.size());
    for (const Steel& s : models) values.push_back(value(s));
    return values;
}

// The same along a regime sweep: not a number at a point without a cooling
// time (`time` not finite there).
template <class Steel, class Value>
std::vector<double> model_curve(const std::vector<Steel>& models, const std::vector<double>& time, const Value& value)
{
    std::vector<double> values = model_curve(models, value);
    for (std::size_t i = 0; i < values.size(); ++i)
        if (!std::isfinite(time[i])) values[i] = std::nan("");
    return values;
}
