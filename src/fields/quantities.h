// What every field of every dialog takes: each field a user types into is one
// of the quantities below, and the quantity's row in one table says which
// values the computation can use. The rows are wide enough for every real
// process and material (laser and electron-beam spots and keyholes, speeds
// from 0.001 to 500 cm/s, foils to the thickest plates, polymers
// to diamond, pulsing to 100 kHz) and end only where a computation could no
// longer use the value: zero or less where a model divides by it or takes its
// root, below absolute zero, a share beyond the whole, a value so large that
// the field, a sum over it or a printed label overflows.
#pragma once

#include <string>
#include <string_view>

enum class Quantity {
    conductivity,   // λ, W/(cm·°C)
    specific_heat,   // c, J/(g·°C)
    density,   // γ, g/cm³
    temperature,   // an initial or preheat temperature, an isotherm, an end of a cooling interval
    speed,   // a welding speed, a bound of a speed sweep
    cross_speed,   // v_y, the speed of an oscillation across the weld
    length,   // a thickness, a width, an amplitude, a bound of a thickness sweep
    length_or_zero,   // the layered body's layer thickness: 0 is the continuous body
    heat_transfer,   // α, W/(cm²·°C)
    resistance,   // R_T, cm²·°C/W
    power,   // q, q1, q2: 0 heats nothing, which is a power too
    sweep_power,   // a bound of an energy sweep: the sweep divides by it
    concentration,   // k and f, 1/cm²: a Gaussian's concentration
    cycle_time,   // t0 of a pulsed source
    pulse_time,   // tp of a pulsed source
    time_in_cycle,   // Δt, where in the cycle the point is observed
    volume_share,   // κ, a share of the volume, 0 to 1
    coordinate,   // y or x of a point or a section, cm
    depth,   // z of a point or a section, cm; above the surface is the top face
    time,   // the ends of a time interval
    start_time,   // the moment a composite plate's cycle starts
    content,   // a chemical element's content, %
};

// One row of the table: the values from `low` to `high`; `low` itself is
// taken unless the quantity must be greater than it.
struct QuantityRange {
    double low = 0;
    double high = 0;
    bool low_taken = true;
    const char* unit_lat = "";   // after the upper end, in English, German and French
    const char* unit_cyr = "";   // in Russian and Ukrainian
};

const QuantityRange& quantity_range(Quantity quantity);

// Whether the quantity takes `value`.
bool quantity_takes(Quantity quantity, double value);

// The message that refuses `value` for the field named `name`, in the
// language in force, with the quantity's range and unit written as plain
// numbers ("between 0 and 1000000 W"); "" when the value is taken.
std::string judge_value(Quantity quantity, double value, const char* name);

// Reads the whole text as one finite number in the C locale and judges it:
// "" with the number in `value`, or the message that refuses it (`value`
// untouched).
std::string read_value(std::string_view text, Quantity quantity, const char* name, double& value);

// A bound as a message writes it: a plain decimal number without an
// exponent or trailing zeros ("1000000", "0.00001", "-273.15").
std::string plain_number(double value);
