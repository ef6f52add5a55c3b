#include "quantities.h"

#include "ascii.h"
#include "lang.h"
#include "numfmt.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <limits>

namespace {

// The table, one row per quantity in the order of the enumeration. Why each
// end lies where it does:
//   λ, c, γ: from aerogels, polymers (a composite's polymer phase, λ =
//     0.002) and lithium to diamond and osmium, with decades to spare.
//   temperature: absolute zero; above 100000 °C no isotherm or interval is
//     a temperature of the metal, and its label no longer fits its line.
//   speed: 0.001 cm/s (electroslag) to 500 cm/s (remote laser welding of
//     thin sheet runs at 300 cm/s).
//   cross speed: an oscillation to 2000 cm/s (a scanner's wobble of 1 mm at
//     2-3 kHz crosses at 1200 cm/s).
//   length: 1 µm to 100 m; a battery tab's foil of 5-8 µm (0.0006 cm) is
//     welded by laser.
//   α to 100 W/(cm²·°C), beyond a water quench; R_T to an insulating gap.
//   power: up to 1 MW, every arc, beam and electroslag process.
//   concentration: k = 3/r², from a Gaussian of 170 cm radius (1e-4) to a
//     beam focus of 2 µm (1e8, where the field is the point source's); f
//     likewise, from a keyhole 170 cm deep.
//   cycle time: 100 kHz pulsing to a pulse every quarter of an hour; the
//     pulsed sums count time back from the moment of observation, so a
//     settled weld of any number of cycles keeps its phase.
//   coordinates and depths: 100 m from the source, beyond every plate. A
//     depth above the surface (z < 0) is taken: the field there is the top
//     face's, as the computation has it.
//   time: over eleven days of a cycle.
//   content: a share of the whole.
constexpr std::array<QuantityRange, 22> table{{
    {0.0001, 100, true, " W/(cm·°C)", " Вт/(см·°C)"},   // conductivity
    {0.01, 100, true, " J/(g·°C)", " Дж/(г·°C)"},   // specific_heat
    {0.01, 100, true, " g/cm³", " г/см³"},   // density
    {-273.15, 100000, true, " °C", " °C"},   // temperature
    {0.001, 500, true, " cm/s", " см/с"},   // speed
    {0.001, 2000, true, " cm/s", " см/с"},   // cross_speed
    {0.0001, 10000, true, " cm", " см"},   // length
    {0, 10000, true, " cm", " см"},   // length_or_zero
    {0, 100, true, " W/(cm²·°C)", " Вт/(см²·°C)"},   // heat_transfer
    {0, 1000, true, " cm²·°C/W", " см²·°C/Вт"},   // resistance
    {0, 1000000, true, " W", " Вт"},   // power
    {0, 1000000, false, " W", " Вт"},   // sweep_power
    {0.0001, 100000000, true, " 1/cm²", " 1/см²"},   // concentration
    {0.00001, 1000, true, " s", " с"},   // cycle_time
    {0, 1000, false, " s", " с"},   // pulse_time
    {0, 1000, true, " s", " с"},   // time_in_cycle
    {0, 1, true, "", ""},   // volume_share
    {-10000, 10000, true, " cm", " см"},   // coordinate
    {-10000, 10000, true, " cm", " см"},   // depth
    {0, 1000000, true, " s", " с"},   // time
    {0, 1000000, false, " s", " с"},   // start_time
    {0, 100, true, " %", " %"},   // content
}};

const Text5 not_a_number{
    "The value of \"%s\" is not a number: \"%s\".\nPlease enter a number with a decimal point.",
    "Значение \"%s\" не является числом: \"%s\".\nВведите число с десятичной точкой.",
    "Значення \"%s\" не є числом: \"%s\".\nВведіть число з десятковою крапкою.",
    "Der Wert \"%s\" ist keine Zahl: \"%s\".\nBitte eine Zahl mit Dezimalpunkt eingeben.",
    "La valeur \"%s\" n'est pas un nombre : \"%s\".\nEntrez un nombre avec un point décimal.",
};

const Text5 not_positive{
    "The value of \"%s\" must be greater than zero.", "Значение \"%s\" должно быть больше нуля.",
    "Значення \"%s\" має бути більшим за нуль.",      "Der Wert \"%s\" muss größer als null sein.",
    "La valeur \"%s\" doit être supérieure à zéro.",
};

const Text5 negative{
    "The value of \"%s\" must not be negative.",   "Значение \"%s\" не может быть отрицательным.",
    "Значення \"%s\" не може бути від'ємним.",     "Der Wert \"%s\" darf nicht negativ sein.",
    "La valeur \"%s\" ne doit pas être négative.",
};

const Text5 out_of_range{
    "The value of \"%s\" must lie between %s and %s%s.",     "Значение \"%s\" должно лежать в пределах от %s до %s%s.",
    "Значення \"%s\" має лежати в межах від %s до %s%s.",    "Der Wert \"%s\" muss zwischen %s und %s%s liegen.",
    "La valeur \"%s\" doit être comprise entre %s et %s%s.",
};

const Text5 above_low_up_to_high{
    "The value of \"%s\" must be greater than %s and not greater than %s%s.",
    "Значение \"%s\" должно быть больше %s и не больше %s%s.",
    "Значення \"%s\" має бути більшим за %s і не більшим за %s%s.",
    "Der Wert \"%s\" muss größer als %s und nicht größer als %s%s sein.",
    "La valeur \"%s\" doit être supérieure à %s et ne pas dépasser %s%s.",
};

}   // namespace

const QuantityRange& quantity_range(Quantity quantity) { return table[static_cast<std::size_t>(quantity)]; }

bool quantity_takes(Quantity quantity, double value)
{
    const QuantityRange& r = quantity_range(quantity);
    const bool above_low = r.low_taken ? value >= r.low : value > r.low;
    return std::isfinite(value) && above_low && value <= r.high;
}

std::string judge_value(Quantity quantity, double value, const char* name)
{
    if (quantity_takes(quantity, value)) return {};
    const QuantityRange& r = quantity_range(quantity);
    // Below a low end of zero the message says what the computation needs
    // of the value, without a range that ends far from what was typed.
    if (r.low == 0 && !(value > r.high)) return cformat(pick(r.low_taken ? negative : not_positive), name);
    const char* unit = lang_russian || lang_ukrainian ? r.unit_cyr : r.unit_lat;
    return cformat(pick(r.low_taken ? out_of_range : above_low_up_to_high), name, plain_number(r.low).c_str(),
                   plain_number(r.high).c_str(), unit);
}

namespace {

// Whether the decimal text's digits before its exponent include one that is
// not zero: "1e-400" does, "0.0e-400" does not.
bool nonzero_mantissa(std::string_view text)
{
    for (char c : text) {
        if (c == 'e' || c == 'E') break;
        if (c >= '1' && c <= '9') return true;
    }
    return false;
}

// Reads the whole text as one decimal number. A number beyond the largest
// double ("1e400", "-1e400") is still a number, one that no field takes: it
// is read as an infinity of its sign, which the field's range then refuses
// by naming the range. A number closer to zero than the smallest double
// ("1e-400") is read as the smallest double of its sign, not as zero, so that
// a field that must be positive judges it as the positive number it is.
bool read_decimal(std::string_view text, double& value)
{
    double read = 0;
    if (!parse_decimal(text, read)) return false;
    if (read == 0 && nonzero_mantissa(text)) {
        const bool negative = text.find('-') < text.find_first_of("eE");
        read = std::copysign(std::numeric_limits<double>::denorm_min(), negative ? -1.0 : 1.0);
    }
    value = read;
    return true;
}

}   // namespace

std::string read_value(std::string_view text, Quantity quantity, const char* name, double& value)
{
    double read = 0;
    if (!read_decimal(text, read)) return cformat(pick(not_a_number), name, std::string(text).c_str());
    std::string message = judge_value(quantity, read, name);
    // A typed "-0" is the zero it stands for: a sign on nothing would be
    // written back as "-0" in every summary that shows the value.
    if (message.empty()) value = read == 0 ? 0.0 : read;
    return message;
}

std::string plain_number(double value)
{
    // Twelve decimals hold every end of the table; the zeros they leave
    // after the last digit that counts go.
    std::string text = cformat("%.12f", value);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text == "-0" ? "0" : text;
}
