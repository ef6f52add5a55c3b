// The ends of every data field's range are values the schemes can use: each
// field at each end of its quantity's range, the others as the dialog opens,
// gives every scheme a finite field near the source. The one exception is
// honest: an oscillation 1 µm wide (the low end of a length) at the start
// speeds crosses the weld more often than the sum over its sweeps may add
// up, and says so instead of giving a number.
#include "heatsource.h"
#include "modelchoice.h"
#include "program_state.h"
#include "quantities.h"
#include "scheme_views.h"
#include "temperature_results.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

// The field near the source and 2 cm behind it, 0.2 cm beside the weld.
std::vector<double> field_near_the_source(int scheme)
{
    std::vector<double> T;
    if (current_model.prepare) current_model.prepare();
    if (current_model.pulse_temperature) return pulsed_cycle_at({.y = 0.2, .z = 0}, nullptr).temp;
    if (scheme == 14) return composite_cycle_at({.y = 0.2, .start_time = 30}, nullptr).temp;
    if (scheme == 7 || scheme == 8) {
        const PointRecord point{.y = 0.2, .z = 0, .x = 0, .t1 = 60, .t2 = 75};
        current_model.set_oscillation_point(point);
        for (double t : {60.0, 70.0}) T.push_back(current_model.temperature(t, 0.2, 0));
        return T;
    }
    for (double x : {-0.1, -2.0}) T.push_back(current_model.temperature(x, 0.2, 0));
    return T;
}

}   // namespace

TEST(DataValueEnds, EveryEndOfEveryRangeGivesAFiniteField)
{
    reset_program_state();
    for (const DataDialog& d : data_dialogs()) {
        for (const DataValue& v : d.values) {
            const QuantityRange& range = quantity_range(v.quantity);
            const double low = range.low_taken ? range.low : std::nextafter(range.low, range.high);
            for (double end : {low, range.high}) {
                SCOPED_TRACE(std::to_string(d.scheme) + " " + v.painter + " = " + std::to_string(end));
                ASSERT_TRUE(install_scheme(d.scheme));
                SchemeData data = record_of(v.member);
                for (const DataValue& w : d.values) set_member(data, w.member, std::stod(w.default_text));
                set_member(data, v.member, end);
                // The pulse within its cycle, some of one phase.
                if (PulseData* p = std::get_if<PulseData>(&data)) {
                    if (v.member == SchemeDataMember{&PulseData::cycle_time})
                        p->pulse_time = std::min(p->pulse_time, end);
                    if (v.member == SchemeDataMember{&PulseData::pulse_time})
                        p->cycle_time = std::max(p->cycle_time, end);
                }
                if (CompData* c = std::get_if<CompData>(&data); c != nullptr && end == 0) {
                    if (v.member == SchemeDataMember{&CompData::share_1}) c->share_2 = 1;
                    if (v.member == SchemeDataMember{&CompData::share_2}) c->share_1 = 1;
                }
                current_model.set_data(data);
                const std::vector<double> T = field_near_the_source(d.scheme);
                ASSERT_FALSE(T.empty());
                for (double t : T) EXPECT_TRUE(std::isfinite(t)) << t;
            }
        }
    }
}

// A laser or electron-beam focus of 0.1 mm (k = 1.2e5 1/cm²) and finer:
// scheme 10's field 0.05 cm behind the source at its start data rises
// smoothly with k towards the moving point source's, 20 + q/(2πλR) =
// 47766.5 °C, which a focus of any size stays below.
TEST(DataValueEnds, AFineFocusGivesTheFieldTowardsThePointSource)
{
    reset_program_state();
    const DataDialog& d = *find_data_dialog(10);
    ASSERT_TRUE(install_scheme(10));
    auto field_at = [&](const char* k) {
        std::vector<std::string> texts;
        for (const DataValue& v : d.values) texts.emplace_back(v.default_text);
        texts[static_cast<std::size_t>(data_field_of(d, &Ppr15Data::concentration))] = k;
        SchemeData data;
        EXPECT_EQ(read_data_values(d, texts, &data), "") << k;
        current_model.set_data(data);
        current_model.prepare();
        return current_model.temperature(-0.05, 0, 0);
    };
    EXPECT_NEAR(field_at("1e4"), 46401.7, 0.05);
    EXPECT_NEAR(field_at("1e5"), 47620.4, 0.05);
    const double fine = field_at("1.2e5");
    EXPECT_NEAR(field_at("1e6"), 47751.8, 0.05);
    EXPECT_GT(fine, field_at("1e5"));
    EXPECT_LT(fine, field_at("1e6"));
    const double point_source = 20 + 4500 / (2 * std::numbers::pi * 0.3 * 0.05);
    EXPECT_NEAR(point_source, 47766.5, 0.05);
    EXPECT_LT(field_at("1e8"), point_source);
    EXPECT_NEAR(field_at("1e8"), point_source, 0.5);
}
