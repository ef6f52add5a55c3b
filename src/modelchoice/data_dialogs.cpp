// The fourteen heat-source data dialogs: one family, one procedure and one
// painting, differing only in the table below.
#include "modelchoice.h"

#include "captions.h"
#include "control_ids.h"
#include "fonts.h"
#include "frame_globals.h"
#include "heatsource.h"
#include "msgbox.h"
#include "numfmt.h"
#include "quantities.h"
#include "scheme_views.h"
#include "value_texts.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

// State shared by every data dialog: `texts` keeps each scheme's edit texts between openings,
// indexed by scheme number. `launched` is the record that show_data_dialog hands to the dialog.
// `open_record` points at that record only while a dialog is open; the init message sets it and
// show_data_dialog clears it once dialog_box returns.
DataDialogState data_dialog_state;

namespace {

// How the messages name each parameter: its symbol and what it is.
const Text5 n_lambda{"λ, thermal conductivity", "λ, теплопроводность", "λ, теплопровідність", "λ, Wärmeleitfähigkeit",
                     "λ, conductivité thermique"};
// The numbered names tell the two plates of the dissimilar-plates dialog apart. Each Text5 holds
// one text per language, and pick returns one of the five.
const Text5 n_lambda1{"λ1, thermal conductivity of plate 1", "λ1, теплопроводность пластины 1",
                      "λ1, теплопровідність пластини 1", "λ1, Wärmeleitfähigkeit der Platte 1",
                      "λ1, conductivité thermique de la plaque 1"};
const Text5 n_lambda2{"λ2, thermal conductivity of plate 2", "λ2, теплопроводность пластины 2",
                      "λ2, теплопровідність пластини 2", "λ2, Wärmeleitfähigkeit der Platte 2",
                      "λ2, conductivité thermique de la plaque 2"};
// Phase names feed only the composite dialog. They differ from the plate names in the noun, so a
// message can say which phase a refused value belongs to.
const Text5 n_lambda_ph1{"λ1, thermal conductivity of phase 1", "λ1, теплопроводность фазы 1",
                         "λ1, теплопровідність фази 1", "λ1, Wärmeleitfähigkeit der Phase 1",
                         "λ1, conductivité thermique de la phase 1"};
const Text5 n_lambda_ph2{"λ2, thermal conductivity of phase 2", "λ2, теплопроводность фазы 2",
                         "λ2, теплопровідність фази 2", "λ2, Wärmeleitfähigkeit der Phase 2",
                         "λ2, conductivité thermique de la phase 2"};
const Text5 n_c{"c, specific heat", "c, удельная теплоёмкость", "c, питома теплоємність", "c, spezifische Wärme",
                "c, chaleur spécifique"};
const Text5 n_c1{"c1, specific heat of plate 1", "c1, удельная теплоёмкость пластины 1",
                 "c1, питома теплоємність пластини 1", "c1, spezifische Wärme der Platte 1",
                 "c1, chaleur spécifique de la plaque 1"};
const Text5 n_c2{"c2, specific heat of plate 2", "c2, удельная теплоёмкость пластины 2",
                 "c2, питома теплоємність пластини 2", "c2, spezifische Wärme der Platte 2",
                 "c2, chaleur spécifique de la plaque 2"};
const Text5 n_c_ph1{"c1, specific heat of phase 1", "c1, удельная теплоёмкость фазы 1",
                    "c1, питома теплоємність фази 1", "c1, spezifische Wärme der Phase 1",
                    "c1, chaleur spécifique de la phase 1"};
const Text5 n_c_ph2{"c2, specific heat of phase 2", "c2, удельная теплоёмкость фазы 2",
                    "c2, питома теплоємність фази 2", "c2, spezifische Wärme der Phase 2",
                    "c2, chaleur spécifique de la phase 2"};
const Text5 n_gamma{"γ, density", "γ, плотность", "γ, густина", "γ, Dichte", "γ, densité"};
const Text5 n_gamma1{"γ1, density of plate 1", "γ1, плотность пластины 1", "γ1, густина пластини 1",
                     "γ1, Dichte der Platte 1", "γ1, densité de la plaque 1"};
const Text5 n_gamma2{"γ2, density of plate 2", "γ2, плотность пластины 2", "γ2, густина пластини 2",
                     "γ2, Dichte der Platte 2", "γ2, densité de la plaque 2"};
const Text5 n_gamma_ph1{"γ1, density of phase 1", "γ1, плотность фазы 1", "γ1, густина фази 1",
                        "γ1, Dichte der Phase 1", "γ1, densité de la phase 1"};
const Text5 n_gamma_ph2{"γ2, density of phase 2", "γ2, плотность фазы 2", "γ2, густина фази 2",
                        "γ2, Dichte der Phase 2", "γ2, densité de la phase 2"};
const Text5 n_t0{"T0, initial temperature", "T0, начальная температура", "T0, початкова температура",
                 "T0, Anfangstemperatur", "T0, température initiale"};
const Text5 n_v{"v, welding speed", "v, скорость сварки", "v, швидкість зварювання", "v, Schweißgeschwindigkeit",
                "v, vitesse de soudage"};
// Same words as n_v with the symbol vx, so the oscillating-electrode dialogs name their
// along-the-seam speed apart from the cross speed vy.
const Text5 n_vx{"vx, welding speed", "vx, скорость сварки", "vx, швидкість зварювання", "vx, Schweißgeschwindigkeit",
                 "vx, vitesse de soudage"};
const Text5 n_vy{"vy, cross speed", "vy, скорость поперечных колебаний", "vy, швидкість поперечних коливань",
                 "vy, Quergeschwindigkeit", "vy, vitesse transversale"};
const Text5 n_a{"A, oscillation amplitude", "A, амплитуда колебаний", "A, амплітуда коливань",
                "A, Schwingungsamplitude", "A, amplitude d'oscillation"};
const Text5 n_delta{"δ, plate thickness", "δ, толщина пластины", "δ, товщина пластини", "δ, Plattendicke",
                    "δ, épaisseur de la plaque"};
const Text5 n_delta1{"δ1, thickness of plate 1", "δ1, толщина пластины 1", "δ1, товщина пластини 1",
                     "δ1, Dicke der Platte 1", "δ1, épaisseur de la plaque 1"};
const Text5 n_delta2{"δ2, thickness of plate 2", "δ2, толщина пластины 2", "δ2, товщина пластини 2",
                     "δ2, Dicke der Platte 2", "δ2, épaisseur de la plaque 2"};
const Text5 n_delta_c{"δc, layer thickness", "δc, толщина слоя", "δc, товщина шару", "δc, Schichtdicke",
                      "δc, épaisseur de la couche"};
const Text5 n_r_t{"RT, thermal resistance between the layers", "RT, термическое сопротивление между слоями",
                  "RT, термічний опір між шарами", "RT, Wärmewiderstand zwischen den Schichten",
                  "RT, résistance thermique entre les couches"};
const Text5 n_alpha{"α, heat-transfer coefficient", "α, коэффициент теплоотдачи", "α, коефіцієнт тепловіддачі",
                    "α, Wärmeübergangskoeffizient", "α, coefficient de transfert thermique"};
const Text5 n_q{"q, power", "q, мощность", "q, потужність", "q, Leistung", "q, puissance"};
const Text5 n_q1{"q1, pulse power", "q1, мощность импульса", "q1, потужність імпульсу", "q1, Impulsleistung",
                 "q1, puissance d'impulsion"};
const Text5 n_q2{"q2, pause power", "q2, мощность паузы", "q2, потужність паузи", "q2, Pausenleistung",
                 "q2, puissance de pause"};
const Text5 n_h1{"h1, width of plate 1", "h1, ширина пластины 1", "h1, ширина пластини 1", "h1, Breite der Platte 1",
                 "h1, largeur de la plaque 1"};
const Text5 n_h2{"h2, width of plate 2", "h2, ширина пластины 2", "h2, ширина пластини 2", "h2, Breite der Platte 2",
                 "h2, largeur de la plaque 2"};
const Text5 n_d{"d, width of the heating zone", "d, ширина зоны нагрева", "d, ширина зони нагріву",
                "d, Breite der Heizzone", "d, largeur de la zone de chauffage"};
const Text5 n_k{"k, concentration coefficient", "k, коэффициент сосредоточенности", "k, коефіцієнт зосередженості",
                "k, Konzentrationskoeffizient", "k, coefficient de concentration"};
// Lower-case t0 is the cycle time. It is not T0, the initial temperature of n_t0, and the two
// appear together in every pulsed dialog.
const Text5 n_t_cycle{"t0, cycle time", "t0, время цикла", "t0, час циклу", "t0, Zykluszeit", "t0, durée du cycle"};
const Text5 n_t_pulse{"tp, pulse time", "tp, время импульса", "tp, час імпульсу", "tp, Impulszeit",
                      "tp, durée d'impulsion"};
// Δt is the moment within the cycle at which the point is observed. The pulse check in
// read_data_values gives the reason a pulse must fit in its cycle.
const Text5 n_delta_t{"Δt, position of the point in the cycle", "Δt, положение точки в цикле",
                      "Δt, положення точки в циклі", "Δt, Lage des Punktes im Zyklus",
                      "Δt, position du point dans le cycle"};
// κ1 and κ2 are also the two names the no_phase message fills in when both shares are zero.
const Text5 n_kappa1{"κ1, volume share of phase 1", "κ1, объёмная доля фазы 1", "κ1, об'ємна частка фази 1",
                     "κ1, Volumenanteil der Phase 1", "κ1, fraction volumique de la phase 1"};
const Text5 n_kappa2{"κ2, volume share of phase 2", "κ2, объёмная доля фазы 2", "κ2, об'ємна частка фази 2",
                     "κ2, Volumenanteil der Phase 2", "κ2, fraction volumique de la phase 2"};

// Edits e, e+1, ... in value order, each in the legend row of its number.
std::vector<DataValue> rows_from(int first_edit, std::vector<DataValue> values)
{
    // The dialog template must number its edits consecutively in the same order as the values.
    // Given first_edit E and four values, the edits become E, E+1, E+2, E+3 and the rows 1 to 4.
    // Takes the vector by value, fills in the zero placeholders and returns it.
    for (std::size_t i = 0; i < values.size(); ++i) {
        values[i].edit = first_edit + static_cast<int>(i);
        values[i].row = static_cast<int>(i) + 1;
    }
    return values;
}

// λ, c and γ of one steel and its initial temperature T0, the first four
// rows of every dialog of a single plate or body, then the scheme's own rows.
template <class Record>
std::vector<DataValue> plate_rows(int first_edit, const char* t0_text, std::vector<DataValue> own)
{
    // The edit and row fields are left at 0 here and filled by rows_from. Record picks which
    // scheme struct the member pointers address, so one template serves every single-body dialog.
    std::vector<DataValue> values{
        {0, "legend_lambda", 0, "0.3", Quantity::conductivity, n_lambda, &Record::conductivity},
        {0, "legend_c", 0, "0.628", Quantity::specific_heat, n_c, &Record::specific_heat},
        {0, "legend_gamma", 0, "7.8", Quantity::density, n_gamma, &Record::density},
        {0, "legend_t0", 0, t0_text, Quantity::temperature, n_t0, &Record::initial_temperature},
    };
    // The scheme's own values follow the common four. Its first own value therefore lands on row 5
    // and edit first_edit + 4.
    values.insert(values.end(), own.begin(), own.end());
    return rows_from(first_edit, std::move(values));
}

// The three pulsed dialogs have the same values and defaults.
std::vector<DataValue> pulsed_values(int first_edit)
{
    // Eleven values whose order fixes the edit numbers from first_edit on: q1 is edit +0, cycle
    // time +6, pulse time +7. Defaults satisfy the pulse check, with a 0.1 pulse in a 0.2 cycle.
    std::vector<DataValue> values{
        {0, "legend_q1", 0, "5000.", Quantity::power, n_q1, &PulseData::pulse_power},
        {0, "legend_q2", 0, "2500.", Quantity::power, n_q2, &PulseData::pause_power},
        {0, "legend_v", 0, "0.1", Quantity::speed, n_v, &PulseData::speed},
        {0, "legend_lambda", 0, "0.4", Quantity::conductivity, n_lambda, &PulseData::conductivity},
        {0, "legend_c", 0, "0.628", Quantity::specific_heat, n_c, &PulseData::specific_heat},
        {0, "legend_gamma", 0, "7.8", Quantity::density, n_gamma, &PulseData::density},
        {0, "legend_t_cycle", 0, "0.2", Quantity::cycle_time, n_t_cycle, &PulseData::cycle_time},
        {0, "legend_t_pulse", 0, "0.1", Quantity::pulse_time, n_t_pulse, &PulseData::pulse_time},
        {0, "legend_delta_t", 0, "0.05", Quantity::time_in_cycle, n_delta_t, &PulseData::time_in_cycle},
        {0, "legend_t0", 0, "20.", Quantity::temperature, n_t0, &PulseData::initial_temperature},
        {0, "legend_delta", 0, "1.", Quantity::length, n_delta, &PulseData::thickness},
    };
    // The three pulsed dialogs differ only in the first edit number each passes in.
    return rows_from(first_edit, std::move(values));
}

// Schemes 1 to 5: the thin plate, the layered body, the layered plate, two
// plates of different width and two dissimilar plates.
void add_plate_dialogs(std::vector<DataDialog>& d)
{
    // Fields in order: scheme number, template stem, picture, OK and Cancel ids, height divisor, x
    // divisor, pulsed flag and values. data_legend_layout divides the template height by the first
    // divisor and its width by the second. A 360-by-500 dialog gets legends 20 high starting at x
    // = 200.
    d.push_back({1, "PPR1DATA", "PprBmp_1", ctl::ppr1_data::ok, ctl::ppr1_data::cancel, 18, 2.5, false,
                 plate_rows<Ppr1Data>(
                     ctl::ppr1_data::lambda, "20.0",
                     {
                         {0, "legend_v", 0, "0.1", Quantity::speed, n_v, &Ppr1Data::speed},
                         {0, "legend_delta", 0, "1.0", Quantity::length, n_delta, &Ppr1Data::thickness},
                         {0, "legend_alpha", 0, "0.02", Quantity::heat_transfer, n_alpha, &Ppr1Data::heat_transfer},
                         {0, "legend_q", 0, "800.0", Quantity::power, n_q, &Ppr1Data::power},
                     })});
    // Layer thickness and resistance stand in swapped rows; a zero layer
    // thickness is the continuous body.
    d.push_back(
        {2,
         "PPR2DATA",
         "PprBmp_2",
         ctl::ppr2_data::ok,
         ctl::ppr2_data::cancel,
         18,
         3.0,
         false,
         {
             {ctl::ppr2_data::lambda, "legend_lambda", 1, "0.3", Quantity::conductivity, n_lambda,
              &Ppr2Data::conductivity},
             {ctl::ppr2_data::c, "legend_c", 2, "0.628", Quantity::specific_heat, n_c, &Ppr2Data::specific_heat},
             {ctl::ppr2_data::gamma, "legend_gamma", 3, "7.8", Quantity::density, n_gamma, &Ppr2Data::density},
             {ctl::ppr2_data::t0, "legend_t0", 4, "20.0", Quantity::temperature, n_t0, &Ppr2Data::initial_temperature},
             {ctl::ppr2_data::v, "legend_v", 5, "0.1", Quantity::speed, n_v, &Ppr2Data::speed},
             {ctl::ppr2_data::delta_layer, "legend_delta_layer", 7, "1.0", Quantity::length_or_zero, n_delta_c,
              &Ppr2Data::layer_thickness},
             {ctl::ppr2_data::r_t, "legend_r_t", 6, "0.0", Quantity::resistance, n_r_t, &Ppr2Data::layer_resistance},
             {ctl::ppr2_data::q, "legend_q", 8, "4500", Quantity::power, n_q, &Ppr2Data::power},
         }});
    // Same values as scheme 2 but numbered consecutively, with resistance before layer thickness.
    // Here the layer thickness is a plain length, unlike scheme 2's length_or_zero.
    d.push_back({3, "PPR3DATA", "PprBmp_3", ctl::ppr3_data::ok, ctl::ppr3_data::cancel, 21, 3.0, false,
                 plate_rows<Ppr3Data>(
                     ctl::ppr3_data::lambda, "20.0",
                     {
                         {0, "legend_v", 0, "0.1", Quantity::speed, n_v, &Ppr3Data::speed},
                         {0, "legend_delta", 0, "1.0", Quantity::length, n_delta, &Ppr3Data::thickness},
                         {0, "legend_alpha", 0, "0.003", Quantity::heat_transfer, n_alpha, &Ppr3Data::heat_transfer},
                         {0, "legend_r_t", 0, "0.0", Quantity::resistance, n_r_t, &Ppr3Data::layer_resistance},
                         {0, "legend_delta_layer", 0, "1.0", Quantity::length, n_delta_c, &Ppr3Data::layer_thickness},
                         {0, "legend_q", 0, "800.0", Quantity::power, n_q, &Ppr3Data::power},
                     })});
    // h1 and h2 are the widths of the two plates, entered after the shared thickness.
    d.push_back({4, "PPR4DATA", "PprBmp_4", ctl::ppr4_data::ok, ctl::ppr4_data::cancel, 21, 2.5, false,
                 plate_rows<Ppr4Data>(
                     ctl::ppr4_data::lambda, "20.0",
                     {
                         {0, "legend_v", 0, "0.1", Quantity::speed, n_v, &Ppr4Data::speed},
                         {0, "legend_delta", 0, "0.6", Quantity::length, n_delta, &Ppr4Data::thickness},
                         {0, "legend_alpha", 0, "0.0008", Quantity::heat_transfer, n_alpha, &Ppr4Data::heat_transfer},
                         {0, "legend_h1", 0, "16.", Quantity::length, n_h1, &Ppr4Data::width_1},
                         {0, "legend_h2", 0, "4.0", Quantity::length, n_h2, &Ppr4Data::width_2},
                         {0, "legend_q", 0, "4500.0", Quantity::power, n_q, &Ppr4Data::power},
                     })});
    // Built with rows_from instead of plate_rows because each steel property comes as a plate 1
    // and plate 2 pair. Twelve rows are why the height divisor is 25, which gives smaller legends
    // than the single-plate dialogs.
    d.push_back(
        {5, "PPR5DATA", "PprBmp_5", ctl::ppr5_data::ok, ctl::ppr5_data::cancel, 25, 2.5, false,
         rows_from(
             ctl::ppr5_data::lambda_plate1,
             {
                 {0, "legend_lambda_plate1", 0, "0.3", Quantity::conductivity, n_lambda1, &Ppr5Data::conductivity_1},
                 {0, "legend_lambda_plate2", 0, "0.628", Quantity::conductivity, n_lambda2, &Ppr5Data::conductivity_2},
                 {0, "legend_c_plate1", 0, "0.2", Quantity::specific_heat, n_c1, &Ppr5Data::specific_heat_1},
                 {0, "legend_c_plate2", 0, "0.5", Quantity::specific_heat, n_c2, &Ppr5Data::specific_heat_2},
                 {0, "legend_gamma_plate1", 0, "7.8", Quantity::density, n_gamma1, &Ppr5Data::density_1},
                 {0, "legend_gamma_plate2", 0, "2.6", Quantity::density, n_gamma2, &Ppr5Data::density_2},
                 {0, "legend_t0", 0, "20.0", Quantity::temperature, n_t0, &Ppr5Data::initial_temperature},
                 {0, "legend_v", 0, "0.2", Quantity::speed, n_v, &Ppr5Data::speed},
                 {0, "legend_delta_plate1", 0, "1.0", Quantity::length, n_delta1, &Ppr5Data::thickness_1},
                 {0, "legend_delta_plate2", 0, "2.0", Quantity::length, n_delta2, &Ppr5Data::thickness_2},
                 {0, "legend_alpha", 0, "0.0000", Quantity::heat_transfer, n_alpha, &Ppr5Data::heat_transfer},
                 {0, "legend_q", 0, "800.", Quantity::power, n_q, &Ppr5Data::power},
             })});
}

// Schemes 6 to 10: the strip electrode, the oscillating electrode (two
// forms), the line source of deep penetration and the normal-circular source.
void add_electrode_and_source_dialogs(std::vector<DataDialog>& d)
{
    // Scheme numbers and template stems diverge from here on: scheme 6 opens PPR9DATA.
    // show_scheme_data_dialog and the macro expansions at the end keep the same pairing.
    d.push_back({6, "PPR9DATA", "PprBmp_9", ctl::ppr9_data::ok, ctl::ppr9_data::cancel, 17, 3.0, false,
                 plate_rows<Ppr9Data>(ctl::ppr9_data::lambda, "20.",
                                      {
                                          {0, "legend_v", 0, "0.8", Quantity::speed, n_v, &Ppr9Data::speed},
                                          {0, "legend_d", 0, "0.8", Quantity::length, n_d, &Ppr9Data::strip_width},
                                          {0, "legend_q", 0, "4500.0", Quantity::power, n_q, &Ppr9Data::power},
                                      })});
    // The oscillating electrode has its own cross_speed quantity for vy, kept apart from the
    // ordinary speed of vx.
    d.push_back({7, "PPR10DATA", "PprBmp_10", ctl::ppr10_data::ok, ctl::ppr10_data::cancel, 21, 3.0, false,
                 plate_rows<Ppr10Data>(
                     ctl::ppr10_data::lambda, "20.0",
                     {
                         {0, "legend_v_x", 0, "0.28", Quantity::speed, n_vx, &Ppr10Data::speed},
                         {0, "legend_delta", 0, "5.0", Quantity::length, n_delta, &Ppr10Data::thickness},
                         {0, "legend_alpha", 0, "0.0003", Quantity::heat_transfer, n_alpha, &Ppr10Data::heat_transfer},
                         {0, "legend_a", 0, "4.6", Quantity::length, n_a, &Ppr10Data::amplitude},
                         {0, "legend_v_y", 0, "7.0", Quantity::cross_speed, n_vy, &Ppr10Data::cross_speed},
                         {0, "legend_q", 0, "4500.0", Quantity::power, n_q, &Ppr10Data::power},
                     })});
    // The second form has no thickness row, so its five own values end on row 9 and the height
    // divisor is 19.
    d.push_back({8, "PPR11DATA", "PprBmp_11", ctl::ppr11_data::ok, ctl::ppr11_data::cancel, 19, 2.8, false,
                 plate_rows<Ppr11Data>(
                     ctl::ppr11_data::lambda, "20.0",
                     {
                         {0, "legend_v_x", 0, "0.28", Quantity::speed, n_vx, &Ppr11Data::speed},
                         {0, "legend_alpha", 0, "0.0003", Quantity::heat_transfer, n_alpha, &Ppr11Data::heat_transfer},
                         {0, "legend_a", 0, "4.6", Quantity::length, n_a, &Ppr11Data::amplitude},
                         {0, "legend_v_y", 0, "7.0", Quantity::cross_speed, n_vy, &Ppr11Data::cross_speed},
                         {0, "legend_q", 0, "4500.0", Quantity::power, n_q, &Ppr11Data::power},
                     })});
    // k is the concentration coefficient, with its own quantity for reading and checking.
    d.push_back(
        {9, "PPR14DATA", "PprBmp_14", ctl::ppr14_data::ok, ctl::ppr14_data::cancel, 18, 3.0, false,
         plate_rows<Ppr14Data>(ctl::ppr14_data::lambda, "20.0",
                               {
                                   {0, "legend_v", 0, "0.3", Quantity::speed, n_v, &Ppr14Data::speed},
                                   {0, "legend_k", 0, "2.0", Quantity::concentration, n_k, &Ppr14Data::concentration},
                                   {0, "legend_q", 0, "10000.0", Quantity::power, n_q, &Ppr14Data::power},
                               })});
    // Same layout as scheme 9 with other defaults.
    d.push_back(
        {10, "PPR15DATA", "PprBmp_15", ctl::ppr15_data::ok, ctl::ppr15_data::cancel, 18, 3.0, false,
         plate_rows<Ppr15Data>(ctl::ppr15_data::lambda, "20.0",
                               {
                                   {0, "legend_v", 0, "10.0", Quantity::speed, n_v, &Ppr15Data::speed},
                                   {0, "legend_k", 0, "3.0", Quantity::concentration, n_k, &Ppr15Data::concentration},
                                   {0, "legend_q", 0, "4500.0", Quantity::power, n_q, &Ppr15Data::power},
                               })});
}

// Schemes 11 to 14: the three pulsed sources and the composite body.
void add_pulsed_and_composite_dialogs(std::vector<DataDialog>& d)
{
    // pulsed is true here. Legends sit on their edits' own rows, the heading height comes from the
    // dialog height over 17, and read_data_values applies the pulse-within-cycle check.
    d.push_back({11, "ROM1DATA", "ROMBMP_1", ctl::rom1_data::ok, ctl::rom1_data::cancel, 21, 2.5, true,
                 pulsed_values(ctl::rom1_data::q1)});
    d.push_back({12, "ROM2DATA", "ROMBMP_2", ctl::rom2_data::ok, ctl::rom2_data::cancel, 23, 2.5, true,
                 pulsed_values(ctl::rom2_data::q1)});
    d.push_back({13, "ROM3DATA", "ROMBMP_3", ctl::rom3_data::ok, ctl::rom3_data::cancel, 23, 2.5, true,
                 pulsed_values(ctl::rom3_data::q1)});
    // The composite body pairs each property by phase and adds the two volume shares.
    // read_data_values refuses both shares being zero.
    d.push_back(
        {14, "CompDATA", "COMPBMP", ctl::comp_data::ok, ctl::comp_data::cancel, 23, 2.5, false,
         rows_from(ctl::comp_data::lambda_phase1,
                   {
                       {0, "legend_lambda_phase1", 0, "0.44", Quantity::conductivity, n_lambda_ph1,
                        &CompData::conductivity_1},
                       {0, "legend_lambda_phase2", 0, "0.12", Quantity::conductivity, n_lambda_ph2,
                        &CompData::conductivity_2},
                       {0, "legend_c_phase1", 0, "0.22", Quantity::specific_heat, n_c_ph1, &CompData::specific_heat_1},
                       {0, "legend_c_phase2", 0, "0.148", Quantity::specific_heat, n_c_ph2, &CompData::specific_heat_2},
                       {0, "legend_gamma_phase1", 0, "2.700", Quantity::density, n_gamma_ph1, &CompData::density_1},
                       {0, "legend_gamma_phase2", 0, "7.800", Quantity::density, n_gamma_ph2, &CompData::density_2},
                       {0, "legend_kappa_phase1", 0, "0.75", Quantity::volume_share, n_kappa1, &CompData::share_1},
                       {0, "legend_kappa_phase2", 0, "0.25", Quantity::volume_share, n_kappa2, &CompData::share_2},
                       {0, "legend_t0", 0, "20", Quantity::temperature, n_t0, &CompData::initial_temperature},
                       {0, "legend_v", 0, "6", Quantity::speed, n_v, &CompData::speed},
                       {0, "legend_delta", 0, "0.1", Quantity::length, n_delta, &CompData::thickness},
                       {0, "legend_q", 0, "3000.", Quantity::power, n_q, &CompData::power},
                   })});
}

// Table order is the order data_dialogs returns. Lookups go by the scheme field, not by position.
std::vector<DataDialog> make_dialogs()
{
    std::vector<DataDialog> d;
    add_plate_dialogs(d);
    add_electrode_and_source_dialogs(d);
    add_pulsed_and_composite_dialogs(d);
    return d;
}

// Both %s take parameter names. read_data_values passes the name of share_1 and then the name of
// share_2.
const Text5 no_phase{
    "The volume shares \"%s\" and \"%s\" must not both be zero.",
    "Объёмные доли \"%s\" и \"%s\" не могут обе быть равны нулю.",
    "Об'ємні частки \"%s\" і \"%s\" не можуть обидві дорівнювати нулю.",
    "Die Volumenanteile \"%s\" und \"%s\" dürfen nicht beide null sein.",
    "Les fractions volumiques \"%s\" et \"%s\" ne doivent pas être nulles toutes les deux.",
};
// The first %s is the refused field and the second is the one it is compared with.
const Text5 longer_than{
    "The value of \"%s\" must not be greater than the value of \"%s\".",
    "Значение \"%s\" не может быть больше значения \"%s\".",
    "Значення \"%s\" не може бути більшим за значення \"%s\".",
    "Der Wert \"%s\" darf nicht größer als der Wert \"%s\" sein.",
    "La valeur \"%s\" ne doit pas être supérieure à la valeur \"%s\".",
};

// One heading per language, drawn at the top of every dialog and also returned by
// data_dialog_heading.
const Text5 heading{
    "The thermal and physical characteristics of a material and mode of welding:",
    "Теплофизические характеристики материала и режим сварки:",
    "Теплофізичні характеристики матеріалу та режим зварювання:",
    "Die thermischen und physischen Charakteristiken des Materials und das Regime der Schweissung:",
    "Les caractéristiques thermiques et physiques de la matière et le régime de la soudure:",
};

// The footnote of the layered body, pieces 1, 4 and 6 (the others are the
// same in every language).
const Text5 footnote1{"in case R", "если R", "якщо R", "Im Fallese R", "Dans le casse R"};
// Pieces 2, 3 and 5 are the subscript T, "= 0 -" and "d -". These are drawn the same in every
// language, the last two in the Symbol font.
const Text5 footnote4{" model of a continuous body(", " модель сплошного тела (", " модель суцільного тіла (",
                      " das Modell des ununterbrochenen Körpers(", " le modèle du corps total ("};
const Text5 footnote6{" anyone)", "любое)", " не має значення)", " beliebiges)", " n'importe)"};

// Returns the stored texts for the dialog's scheme. When their count differs from the dialog's
// value count, including the empty first call, they are reset to the defaults. The reference
// points into data_dialog_state, so writes through it persist to the next opening.
std::vector<std::string>& texts_of(const DataDialog& dialog)
{
    std::vector<std::string>& t = data_dialog_state.texts[static_cast<std::size_t>(dialog.scheme)];
    if (t.size() != dialog.values.size()) {
        t.clear();
        for (const DataValue& v : dialog.values) t.emplace_back(v.default_text);
    }
    return t;
}

// Changes the shared text_font record in place and selects it. Callers that need a different size
// afterwards must select again, as draw_heading does at its end.
void select_text_font(Canvas& dc, int height)
{
    text_font.height = height;
    text_font.escapement = 0;
    text_font.weight = 400;
    text_font.charset = language_charset();
    text_font.face = "Times New Roman";
    dc.select_font(text_font);
}

// The footnote of the layered body: "in case R_T = 0 - model of a continuous
// body (δ - anyone)", pieces strung along the row at 14 ch.
void draw_layer_footnote(Canvas& dc, int H, double x0, int ch)
{
    // Each piece starts where the previous one ended, because cursor grows by the drawn width of
    // every piece.
    int cursor = 0;
    // With ch = 16 the footnote top is 224. That is below the eighth row of scheme 2, whose top is
    // 16 × (2 + 1.5 × 7) = 200.
    const int y = 14 * ch;
    auto piece = [&](FontRecord& font, const char* face, int height, int top, const char* text) {
        font.height = height;
        font.escapement = 0;
        font.weight = 400;
        font.face = face;
        // Only the text font follows the language's charset. The Symbol font keeps whatever
        // charset it already has.
        if (&font == &text_font) font.charset = language_charset();
        dc.select_font(font);
        dc.text_out(static_cast<int>(x0 + cursor), top, text);
        cursor += dc.text_extent(text).cx;
    };
    piece(text_font, "Times New Roman", H * 5 / 6, y, pick(footnote1));
    // The T is smaller and set half a character lower than the line, making it the subscript of R.
    // With ch = 16 its top is 232 against 224.
    piece(text_font, "Times New Roman", H * 3 / 5, static_cast<int>(14.5 * ch), "T");
    // In the Symbol font these characters draw the relation. "d" at the next Symbol piece draws δ.
    piece(symbol_font, "Symbol", H * 5 / 6, y, "= 0 -");
    piece(text_font, "Times New Roman", H * 5 / 6, y, pick(footnote4));
    piece(symbol_font, "Symbol", H * 5 / 6, y, "d -");
    piece(text_font, "Times New Roman", H * 5 / 6, y, pick(footnote6));
}

// The heading on one line at (x, y): clear of the dialog's right frame as
// the dialog opens (a dialog sized by its border keeps its heading as its
// edits keep their places), and clear of the column of edits where its
// letters reach down beside the first of them; a heading too long for that
// takes a smaller font.
void draw_heading(const DataDialog& d, Canvas& dc, Window* dlg, int height, int x, int y)
{
    // Shrinks the requested height one step at a time until the heading fits, and stops at 6. With
    // x = 30, right = 450 and a 500-wide text at height 24, the height drops until the measured
    // width is 420 or less.
    const char* text = pick(heading);
    const int asked = height;
    select_text_font(dc, height);
    // The difference between window width and client width is the thickness of the borders.
    // Subtracting it from the template's width keeps the heading inside the frame of the size the
    // dialog opened with.
    const int frame = get_window_rect(dlg).width() - get_client_rect(dlg).width();
    int right = dialog_template_window_rect(dlg).width() - frame - 2;
    const Rect first_edit = d.values.empty() ? Rect{} : get_item_rect(dlg, d.values.front().edit);
    // The edit limit applies only when the heading's bottom reaches below the first edit's top. A
    // heading that ends above the edits may run over them.
    if (first_edit.width() > 0 && y + dc.text_extent(text).cy > first_edit.top)
        right = std::min(right, first_edit.left - 2);
    while (height > 6 && x + dc.text_extent(text).cx > right) select_text_font(dc, --height);
    // Dark red heading. Only pulsed dialogs reset the colour afterwards in paint_family.
    dc.set_text_color(Rgb{127, 0, 0});
    dc.text_out(x, y, text);
    // Restores the requested height even if the loop shrank it.
    select_text_font(dc, asked);   // what follows is drawn as before
}

// The pulsed dialogs' edits stand 17 dialog units apart, whatever the
// dialog's height that sizes their legends: a legend there is no taller than
// two thirds of the edits' pitch, the room the rows of the other dialogs,
// 1.5 legend heights apart, give it. The pitch is what a legend needs for
// its subscripts and stacked units, three fifths of its height, to be read.
int pulsed_legend_height(const DataDialog& d, Window* dlg, int from_size)
{
    // With fewer than two edits there is no pitch to measure, so the size from the dialog height
    // stands.
    if (d.values.size() < 2) return from_size;
    const int first = get_item_rect(dlg, d.values.front().edit).top;
    const int last = get_item_rect(dlg, d.values.back().edit).top;
    // Two thirds of the average pitch. If the first edit's top is 40 and the eleventh's is 340,
    // that is 2 × 300 / (3 × 10) = 20, and the legend is at most 20 high.
    const int fits = 2 * (last - first) / (3 * static_cast<int>(d.values.size() - 1));
    // A zero or negative result, from edits that do not go downward, falls back to the size from
    // the dialog height.
    return fits > 0 ? std::min(from_size, fits) : from_size;
}

// The top of a legend row `ch` high with its middle on the middle of `edit`.
int row_on_edit(Window* dlg, int edit, int ch)
{
    const Rect e = get_item_rect(dlg, edit);
    // Centres the row on the edit. An edit at top 100 and 24 high with ch = 16 gives 100 + 4 =
    // 104.
    return e.top + (e.height() - ch) / 2;
}

void paint_family(const DataDialog& d, Canvas* dc, Window* dlg)
{
    // G is the height the dialog opens with, not its current height. The pulsed heading is sized
    // from it.
    const int G = dialog_template_window_rect(dlg).height();

    // The three caption lines stay empty when the installed view supplies no caption callback.
    char line1[heat_text_size] = "";
    char line2[heat_text_size] = "";
    char line3[heat_text_size] = "";
    if (installed_view().caption != nullptr) installed_view().caption(line1, line2, line3);
    // The scheme's picture and its caption lines are drawn in a fixed rectangle, before the
    // legends.
    draw_scheme_picture(*dc, dlg, d.picture, line1, line2, line3, Rect{14, 25, 137, 118});

    // Legends, their stacked units and the footnote's pieces stand close
    // enough that an opaque cell would blank the ink of the line above.
    dc->set_background_color(Rgb{194, 194, 194});
    // Transparent mode draws the text without filling cells, so the background colour set just
    // above does not blank anything here.
    dc->set_background_mode(BackgroundMode::transparent);
    // Legend height, left margin and character size all come from the template size, so they stay
    // put when the dialog is resized.
    const DataLegendLayout legends = data_legend_layout(d, dlg, *dc);
    const int H = legends.height;
    const double x0 = legends.x0;
    const int cw = legends.cw;
    const int ch = legends.ch;

    // Heading at three character widths from the left and half a row down. Pulsed dialogs take a
    // twelfth... more exactly one seventeenth of the template height; the others take 1.2 legend
    // heights.
    draw_heading(d, *dc, dlg, d.pulsed ? G / 17 : static_cast<int>(1.2 * H), 3 * cw, static_cast<int>(0.5 * ch));
    if (d.pulsed) dc->set_text_color(Rgb{0, 0, 0});

    // Each legend on the row of its edit: the other dialogs' templates set
    // their edits on the rows 1.5 legend heights apart; the pulsed dialogs'
    // rows are their edits'.
    for (const DataValue& v : d.values) {
        // A value whose painter name has no painter is skipped, leaving its edit without a legend.
        const CaptionPainter painter = find_caption_painter(v.painter);
        if (painter == nullptr) continue;
        int cursor = 0;
        // For the other dialogs, row 1 stands at 2 ch and each later row 1.5 ch lower. With ch =
        // 16, row 4 stands at 16 × 6.5 = 104.
        const double y = d.pulsed ? row_on_edit(dlg, v.edit, ch) : ch * (2 + 1.5 * (v.row - 1));
        // Each painter starts with its own cursor at 0 and draws from x0 on the row's y.
        painter(*dc, 0.0, H, &cursor, x0, y, cw);
    }
    // Only the layered body, scheme 2, carries the footnote below its rows.
    if (d.scheme == 2) draw_layer_footnote(*dc, H, x0, ch);
}

}   // namespace

// Exported so other code can lay out legends the same way. It selects the text font at the legend
// height as a side effect.
DataLegendLayout data_legend_layout(const DataDialog& d, Window* dialog, Canvas& dc)
{
    // A pulsed dialog may be sized by its border; its edits and picture keep
    // their places, and so do the heading and legends beside them: all are
    // laid out from the size the dialog opens with.
    const Rect outer = dialog_template_window_rect(dialog);
    // Integer division. A 360-high template with divisor 18 gives 20.
    const int from_size = outer.height() / d.divisor_h;
    DataLegendLayout l;
    // Pulsed dialogs are additionally capped so a legend fits the spacing of their edits.
    l.height = d.pulsed ? pulsed_legend_height(d, dialog, from_size) : from_size;
    l.x0 = outer.width() / d.divisor_x;
    select_text_font(dc, l.height);
    // Character cell size comes from the extent of "S" in the selected font. It scales every row
    // position and the heading's x.
    const Size s = dc.text_extent("S");
    l.cw = s.cx;
    l.ch = s.cy;
    return l;
}

namespace {

std::intptr_t data_dialog_proc(int scheme, Window* dlg, const Message& m)
{
    // The table is searched on every message. An unknown scheme answers 0 to all of them.
    const DataDialog* found = find_data_dialog(scheme);
    if (found == nullptr) return 0;
    const DataDialog& d = *found;
    switch (m.msg) {
    case Msg::init_dialog: {
        // The parameter is the address of data_dialog_state.launched that show_data_dialog passed
        // to dialog_box. It stays valid while the dialog is open.
        data_dialog_state.open_record = reinterpret_cast<DataDialogRecord*>(m.param);
        // Closing the dialog by its title bar is its Cancel.
        set_dialog_cancel_id(dlg, d.cancel);
        // The edits start from the stored texts, which are the defaults until the user accepts a
        // dialog.
        const std::vector<std::string>& texts = texts_of(d);
        for (std::size_t i = 0; i < d.values.size(); ++i) set_item_text(dlg, d.values[i].edit, texts[i]);
        // Returning 1 from init lets the default focus apply.
        return 1;
    }
    case Msg::paint:
        // Paints only when begin_paint yields a canvas, and pairs it with end_paint.
        if (Canvas* dc = begin_paint(dlg)) {
            paint_family(d, dc, dlg);
            end_paint(dlg);
        }
        return 0;
    // Commands fall through to the OK and Cancel tests below. All other messages are left to
    // default handling.
    case Msg::command: break;
    default: return 0;
    }
    if (m.wparam() == d.ok) {
        std::vector<std::string> entered;
        // Texts are read in value order, which matches the fields read_data_values builds.
        for (const DataValue& v : d.values) entered.push_back(get_item_text(dlg, v.edit));
        SchemeData data;
        int failed = 0;
        // failed receives the index of the refused value. It is set by the parsing of read_values
        // or by a cross-field check.
        const std::string message = read_data_values(d, entered, &data, &failed);
        if (!message.empty()) {
            message_box(dlg, message, attention_caption(), mb_iconwarning);
            // On refusal the dialog stays open with focus on the refused edit, so the user can
            // correct it.
            set_item_focus(dlg, d.values[static_cast<std::size_t>(failed)].edit);
            return 1;
        }
        const DataDialogRecord* open = data_dialog_state.open_record;
        // Accepted texts go to the record's vector when one was launched, otherwise to the
        // scheme's stored texts. Through show_data_dialog both are the same vector.
        std::vector<std::string>& kept = open != nullptr && open->texts != nullptr ? *open->texts : texts_of(d);
        kept = std::move(entered);
        last_dialog.dialog_accepted = 1;
        // The parsed data reach the model only after every check has passed, and only when the
        // current model has a set_data callback.
        if (current_model.set_data != nullptr) current_model.set_data(data);
        end_dialog(dlg, 1);
        return 1;
    }
    // Cancel keeps the previously stored texts, so the next opening shows the last accepted
    // entries, not the discarded ones.
    if (m.wparam() == d.cancel) {
        last_dialog.dialog_accepted = 0;
        end_dialog(dlg, 1);
        return 1;
    }
    return 0;
}

void show_data_dialog(int scheme, DialogProc proc)
{
    const DataDialog* d = find_data_dialog(scheme);
    if (d == nullptr) return;
    // The single launched record is reused by every dialog. Opening a second data dialog while one
    // is open would point both at it.
    DataDialogRecord& record = data_dialog_state.launched;
    record.count = static_cast<int>(d->values.size());
    record.texts = &texts_of(*d);
    // The template name is the stem followed by the language's suffix, so each language has its
    // own template.
    const std::string name = std::string(d->stem) + language_suffix();
    dialog_box(name, main_window, proc, reinterpret_cast<std::intptr_t>(&record));
    // Cleared once dialog_box returns, so a later OK without a launch falls back to texts_of.
    data_dialog_state.open_record = nullptr;
}

}   // namespace

const std::vector<DataDialog>& data_dialogs()
{
    // Built once, on first use. The initialisation of a function-local static is thread-safe in
    // C++11 and later.
    static const std::vector<DataDialog> dialogs = make_dialogs();
    return dialogs;
}

const DataDialog* find_data_dialog(int scheme)
{
    // Linear search by scheme number over the fourteen entries. Returns a pointer into the static
    // table, which lives until the program ends.
    for (const DataDialog& d : data_dialogs())
        if (d.scheme == scheme) return &d;
    return nullptr;
}

const std::vector<std::string>& data_dialog_texts(int scheme)
{
    // An unknown scheme gets this shared empty vector. For a known scheme, texts_of may fill the
    // stored texts with defaults as a side effect.
    static const std::vector<std::string> none;
    const DataDialog* d = find_data_dialog(scheme);
    return d != nullptr ? texts_of(*d) : none;
}

int data_field_of(const DataDialog& dialog, const SchemeDataMember& member)
{
    // Member pointers are compared for equality. The index returned is the value's position, which
    // is also its offset from the first edit.
    for (std::size_t i = 0; i < dialog.values.size(); ++i)
        if (dialog.values[i].member == member) return static_cast<int>(i);
    return -1;
}

std::string read_data_values(const DataDialog& dialog, const std::vector<std::string>& texts, SchemeData* data,
                             int* failed)
{
    // With no values nothing is parsed, and *data is left untouched.
    if (dialog.values.empty()) return {};
    std::vector<ValueField> fields;
    for (const DataValue& v : dialog.values) fields.push_back({v.edit, v.name, v.quantity});
    std::vector<double> read(fields.size(), 0.0);
    // read_values parses each text as its field's quantity. On any failure it returns the message
    // and sets *failed.
    std::string message = read_values(texts, fields, {}, read.data(), failed);
    if (!message.empty()) return message;
    // record_of makes the scheme's variant alternative from the first value's member. set_member
    // then fills each field in turn.
    SchemeData record = record_of(dialog.values.front().member);
    for (std::size_t i = 0; i < read.size(); ++i) set_member(record, dialog.values[i].member, read[i]);
    // Two fields that must agree: the message names both, and the first is
    // the one refused.
    auto refuse = [&](const Text5& text, const SchemeDataMember& first, const SchemeDataMember& second) {
        // Indices into the value list. The first is reported as failed and its name fills the
        // first %s.
        const int at = data_field_of(dialog, first);
        const int other = data_field_of(dialog, second);
        if (failed != nullptr) *failed = at;
        return cformat(pick(text), pick(dialog.values[static_cast<std::size_t>(at)].name),
                       pick(dialog.values[static_cast<std::size_t>(other)].name));
    };
    // A pulse is part of its cycle: a longer one would leave a pause of
    // negative length and reach past the moment the point is observed.
    if (const PulseData* pulse = std::get_if<PulseData>(&record);
        pulse != nullptr && pulse->pulse_time > pulse->cycle_time)
        return refuse(longer_than, &PulseData::pulse_time, &PulseData::cycle_time);
    // The composite plate is a mixture: the two shares weigh the phases'
    // properties, so both zero leaves nothing to divide by.
    if (const CompData* comp = std::get_if<CompData>(&record);
        comp != nullptr && comp->share_1 == 0 && comp->share_2 == 0)
        return refuse(no_phase, &CompData::share_1, &CompData::share_2);
    *data = record;
    return {};
}

void paint_data_dialog(Canvas& dc, Window* dialog, int scheme)
{
    // Unknown schemes paint nothing.
    if (const DataDialog* d = find_data_dialog(scheme)) paint_family(*d, &dc, dialog);
}

const char* data_dialog_heading() { return pick(heading); }

// Maps menu scheme numbers to the show functions the macro defines. Returns false for numbers
// outside 1 to 14.
bool show_scheme_data_dialog(int n)
{
    switch (n) {
    case 1: show_ppr1data_dialog(); return true;
    case 2: show_ppr2data_dialog(); return true;
    case 3: show_ppr3data_dialog(); return true;
    case 4: show_ppr4data_dialog(); return true;
    case 5: show_ppr5data_dialog(); return true;
    case 6: show_ppr9data_dialog(); return true;
    case 7: show_ppr10data_dialog(); return true;
    case 8: show_ppr11data_dialog(); return true;
    case 9: show_ppr14data_dialog(); return true;
    case 10: show_ppr15data_dialog(); return true;
    case 11: show_rom1data_dialog(); return true;
    case 12: show_rom2data_dialog(); return true;
    case 13: show_rom3data_dialog(); return true;
    case 14: show_compdata_dialog(); return true;
    default: return false;
    }
}

// A dialog procedure receives no scheme number. Each expansion therefore defines a procedure that
// fixes one scheme number, and a show function that opens the stem's template with that procedure.
#define VELMARIN_DATA_DIALOG(stem, scheme)                                                                             \
    std::intptr_t stem##data_dialog_proc(Window* dialog, const Message& message)                                       \
    {                                                                                                                  \
        return data_dialog_proc(scheme, dialog, message);                                                              \
    }                                                                                                                  \
    void show_##stem##data_dialog() { show_data_dialog(scheme, stem##data_dialog_proc); }

// The stem and number pairs must match both the table's template stems and
// show_scheme_data_dialog. Scheme 6 is ppr9, for example.
VELMARIN_DATA_DIALOG(ppr1, 1)
VELMARIN_DATA_DIALOG(ppr2, 2)
VELMARIN_DATA_DIALOG(ppr3, 3)
VELMARIN_DATA_DIALOG(ppr4, 4)
VELMARIN_DATA_DIALOG(ppr5, 5)
VELMARIN_DATA_DIALOG(ppr9, 6)
VELMARIN_DATA_DIALOG(ppr10, 7)
VELMARIN_DATA_DIALOG(ppr11, 8)
VELMARIN_DATA_DIALOG(ppr14, 9)
VELMARIN_DATA_DIALOG(ppr15, 10)
VELMARIN_DATA_DIALOG(rom1, 11)
VELMARIN_DATA_DIALOG(rom2, 12)
VELMARIN_DATA_DIALOG(rom3, 13)
VELMARIN_DATA_DIALOG(comp, 14)
