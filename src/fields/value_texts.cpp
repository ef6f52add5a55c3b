/*
 * Turns a dialog's field texts into doubles in three passes: each text is read and judged by its
 * quantity's row, then the pairs of fields are checked for order, then the scheme's limits are
 * applied. The first refusal ends the call with its message and the failing field's index. Only
 * when all three passes find nothing are the values copied out. Messages are built from the
 * five-language tables below through pick.
 */
#include "value_texts.h"

#include "numfmt.h"

#include <cmath>
#include <cstddef>
#include <utility>

namespace {

const Text5 wrong_order{
    "The value of \"%s\" must not be less than the value of \"%s\".",
    "Значение \"%s\" не может быть меньше значения \"%s\".",
    "Значення \"%s\" не може бути меншим за значення \"%s\".",
    "Der Wert \"%s\" darf nicht kleiner als der Wert \"%s\" sein.",
    "La valeur \"%s\" ne doit pas être inférieure à la valeur \"%s\".",
};

const Text5 above_limit{
    "The value of \"%s\" must not be greater than %s.",   "Значение \"%s\" не может быть больше, чем %s.",
    "Значення \"%s\" не може бути більшим, ніж %s.",      "Der Wert \"%s\" darf nicht größer sein als %s.",
    "La valeur \"%s\" ne doit pas être supérieure à %s.",
};

const Text5 not_above_limit{
    "The value of \"%s\" must be greater than %s.", "Значение \"%s\" должно быть больше, чем %s.",
    "Значення \"%s\" має бути більшим, ніж %s.",    "Der Wert \"%s\" muss größer sein als %s.",
    "La valeur \"%s\" doit être supérieure à %s.",
};

}   // namespace

std::string read_values(const std::vector<std::string>& texts, const std::vector<ValueField>& fields,
                        const std::vector<ValueOrder>& orders, double* values, int* failed,
                        const std::vector<ValueLimit>& limits)
{
    auto fail = [failed](std::size_t index, std::string message) {
        if (failed) *failed = static_cast<int>(index);
        return message;
    };
    // Values are gathered here first, so a refusal at any pass leaves the caller's `values` as
    // they were.
    std::vector<double> read(fields.size(), 0.0);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // A field with no text in `texts` is read from an empty string, not skipped.
        const std::string text = i < texts.size() ? texts[i] : std::string();
        std::string message = read_value(text, fields[i].quantity, pick(fields[i].name), read[i]);
        if (!message.empty()) return fail(i, std::move(message));
    }
    for (const ValueOrder& order : orders) {
        const auto upper = static_cast<std::size_t>(order.upper);
        const auto lower = static_cast<std::size_t>(order.lower);
        // An order naming an index outside the field list is ignored rather than refused.
        if (upper >= read.size() || lower >= read.size()) continue;
        if (read[upper] < read[lower])
            return fail(upper, cformat(pick(wrong_order), pick(fields[upper].name), pick(fields[lower].name)));
    }
    for (const ValueLimit& limit : limits) {
        const auto i = static_cast<std::size_t>(limit.field);
        if (i >= read.size() || std::isnan(limit.bound)) continue;
        // at_most passes an equal value and above does not: with bound 2, the value 2 passes
        // at_most but fails above.
        const bool passes = limit.side == LimitSide::at_most ? !(read[i] > limit.bound) : read[i] > limit.bound;
        if (passes) continue;
        const Text5& text = limit.side == LimitSide::at_most ? above_limit : not_above_limit;
        // The bound is first formatted into its own "%g" text, and that string fills the message's
        // second %s.
        return fail(i, cformat(pick(text), pick(fields[i].name), cformat(pick(limit.what), limit.bound).c_str()));
    }
    // `values` must hold at least fields.size() doubles.
    for (std::size_t i = 0; i < read.size(); ++i) values[i] = read[i];
    return {};
}
