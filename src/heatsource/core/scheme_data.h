// What each scheme's data dialog hands the scheme, by name: one record per
// scheme, its members in the order of the dialog's edits and in the units of
// model.h, and `SchemeData`, the one type in which any scheme's record
// travels from the dialog to `set_data`.
#pragma once

#include <optional>
#include <variant>

// Scheme 1: thin plate.
struct Ppr1Data {
    double conductivity = 0;   // λ
    double specific_heat = 0;   // c
    double density = 0;   // γ
    double initial_temperature = 0;   // T0
    double speed = 0;   // v
    double thickness = 0;   // δ
    double heat_transfer = 0;   // α, W/(cm²·°C)
    double power = 0;   // q
    bool operator==(const Ppr1Data&) const = default;
};

// Scheme 2: semi-infinite, optionally layered body.
struct Ppr2Data {
    double conductivity = 0;
    double specific_heat = 0;
    double density = 0;
    double initial_temperature = 0;
    double speed = 0;
    double layer_thickness = 0;   // δc; 0 is the continuous body
    double layer_resistance = 0;   // R_T between the layers, cm²·°C/W
    double power = 0;
    bool operator==(const Ppr2Data&) const = default;
};

// Scheme 3: layered plate.
struct Ppr3Data {
    double conductivity = 0;
    double specific_heat = 0;
    double density = 0;
    double initial_temperature = 0;
    double speed = 0;
    double thickness = 0;   // δ, the whole plate
    double heat_transfer = 0;
    double layer_resistance = 0;
    double layer_thickness = 0;
    double power = 0;
    bool operator==(const Ppr3Data&) const = default;
};

// Scheme 4: two plates of different width, plate 1 on y < 0.
struct Ppr4Data {
    double conductivity = 0;
    double specific_heat = 0;
    double density = 0;
    double initial_temperature = 0;
    double speed = 0;
    double thickness = 0;
    double heat_transfer = 0;
    double width_1 = 0;   // h1
    double width_2 = 0;   // h2
    double power = 0;
    bool operator==(const Ppr4Data&) const = default;
};

// Scheme 5: two dissimilar plates, plate 1 on y <= 0.
struct Ppr5Data {
    double conductivity_1 = 0;
    double conductivity_2 = 0;
    double specific_heat_1 = 0;
    double specific_heat_2 = 0;
    double density_1 = 0;
    double density_2 = 0;
    double initial_temperature = 0;
    double speed = 0;
    double thickness_1 = 0;
    double thickness_2 = 0;
    double heat_transfer = 0;
    double power = 0;
    bool operator==(const Ppr5Data&) const = default;
};

// Scheme 6: strip electrode on a massive body.
struct Ppr9Data {
    double conductivity = 0;
    double specific_heat = 0;
    double density = 0;
    double initial_temperature = 0;
    double speed = 0;
    double strip_width = 0;   // d, the whole width of the heated zone
    double power = 0;
    bool operator==(const Ppr9Data&) const = default;
};

// Scheme 7: oscillating electrode on a plate.
struct Ppr10Data {
    double conductivity = 0;
    double specific_heat = 0;
    double density = 0;
    double initial_temperature = 0;
    double speed = 0;   // vx, along the weld
    double thickness = 0;
    double heat_transfer = 0;
    double amplitude = 0;   // A, the width swept across the weld
    double cross_speed = 0;   // vy
    double power = 0;
    bool operator==(const Ppr10Data&) const = default;
};

// Scheme 8: oscillating electrode on a massive body.
struct Ppr11Data {
    double conductivity = 0;
    double specific_heat = 0;
    double density = 0;
    double initial_temperature = 0;
    double speed = 0;
    double heat_transfer = 0;   // shown only: the body loses no heat
    double amplitude = 0;
    double cross_speed = 0;
    double power = 0;
    bool operator==(const Ppr11Data&) const = default;
};

// Scheme 9: deep penetration by a line source.
struct Ppr14Data {
    double conductivity = 0;
    double specific_heat = 0;
    double density = 0;
    double initial_temperature = 0;
    double speed = 0;
    double concentration = 0;   // k, of the source over the depth, 1/cm²
    double power = 0;
    bool operator==(const Ppr14Data&) const = default;
};

// Scheme 10: normal-circular source on a massive body.
struct Ppr15Data {
    double conductivity = 0;
    double specific_heat = 0;
    double density = 0;
    double initial_temperature = 0;
    double speed = 0;
    double concentration = 0;   // k, of the flux, 1/cm²
    double power = 0;
    bool operator==(const Ppr15Data&) const = default;
};

// Schemes 11, 12 and 13: the pulsed source.
struct PulseData {
    double pulse_power = 0;   // q1
    double pause_power = 0;   // q2
    double speed = 0;
    double conductivity = 0;
    double specific_heat = 0;
    double density = 0;
    double cycle_time = 0;   // t0, pulse and pause, s
    double pulse_time = 0;   // tp, s
    double time_in_cycle = 0;   // Δt, where in its cycle the point is observed, s
    double initial_temperature = 0;
    double thickness = 0;   // δ of the plates of 12 and 13 (the body of 11 has none)
    bool operator==(const PulseData&) const = default;
};

// Scheme 14: composite plates of two phases.
struct CompData {
    double conductivity_1 = 0;
    double conductivity_2 = 0;
    double specific_heat_1 = 0;
    double specific_heat_2 = 0;
    double density_1 = 0;
    double density_2 = 0;
    double share_1 = 0;   // κ1, volume share of phase 1
    double share_2 = 0;
    double initial_temperature = 0;
    double speed = 0;
    double thickness = 0;
    double power = 0;
    bool operator==(const CompData&) const = default;
};

// Any scheme's record: what a data dialog hands `set_data`.
using SchemeData = std::variant<Ppr1Data, Ppr2Data, Ppr3Data, Ppr4Data, Ppr5Data, Ppr9Data, Ppr10Data, Ppr11Data,
                                Ppr14Data, Ppr15Data, PulseData, CompData>;

// A member of any scheme's record (&Ppr1Data::speed): what one field of a
// data dialog fills.
template <class Records> struct MembersOf;
template <class... Record> struct MembersOf<std::variant<Record...>> {
    using type = std::variant<double Record::*...>;
};
using SchemeDataMember = MembersOf<SchemeData>::type;

// The record that `member` belongs to, every member 0.
inline SchemeData record_of(const SchemeDataMember& member)
{
    return std::visit([]<class Record>(double Record::*) -> SchemeData { return Record{}; }, member);
}

// Writes `value` into the member of `data`; false, and nothing written,
// where the member belongs to another scheme's record.
inline bool set_member(SchemeData& data, const SchemeDataMember& member, double value)
{
    return std::visit(
        [&]<class Record>(double Record::*m) {
            Record* record = std::get_if<Record>(&data);
            if (record != nullptr) record->*m = value;
            return record != nullptr;
        },
        member);
}

// The value of the member in `data`; none where it is another scheme's.
inline std::optional<double> member_value(const SchemeData& data, const SchemeDataMember& member)
{
    return std::visit(
        [&]<class Record>(double Record::*m) -> std::optional<double> {
            const Record* record = std::get_if<Record>(&data);
            if (record == nullptr) return std::nullopt;
            return record->*m;
        },
        member);
}
