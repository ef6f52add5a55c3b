/*
 * Runs the modal numeric-entry dialogs for points, ranges, thermal cycles and isotherms. Each
 * dialog is a ParameterDialog value built on demand: template stem, OK and Cancel ids, its fields,
 * the order pairs among them, a pointer to the texts it remembers and an accept callback.
 * run_parameter_dialog makes that value the open one and runs the modal box. On OK the procedure
 * parses the fields against the installed scheme's limits and then either refuses with a message
 * or stores the texts, calls accept and sets last_dialog.dialog_accepted. The texts and records
 * live in `dialogs` for the whole process until forget_parameter_dialogs resets them.
 */
#include "parameter_dialogs.h"

#include "control_ids.h"
#include "frame.h"
#include "heatsource.h"
#include "msgbox.h"
#include "temperature_windows.h"

#include <array>

namespace {

// The dialog now open; parameter dialogs are modal, so there is one at most.
const ParameterDialog* open_dialog = nullptr;

// Declared ahead because the procedure below calls it; the limits are read when OK is pressed, so
// they follow the scheme installed at that moment.
std::vector<ValueLimit> scheme_limits(const ParameterDialog& d);

std::intptr_t parameter_dialog_proc(Window* dlg, const Message& m)
{
    // A message that arrives while no description is open gets the default handling.
    if (open_dialog == nullptr) return 0;
    // The description belongs to run_parameter_dialog's caller and outlives the modal box, since
    // open_dialog is restored only after dialog_box returns.
    const ParameterDialog& d = *open_dialog;
    if (m.msg == Msg::init_dialog) {
        // Closing the dialog by its title bar is its Cancel.
        set_dialog_cancel_id(dlg, d.cancel);
        // Only as many edits are filled as both lists cover, so a text list shorter than the
        // fields leaves the later edits as the template has them.
        for (std::size_t i = 0; i < d.fields.size() && i < d.texts->texts.size(); ++i)
            set_item_text(dlg, d.fields[i].edit, d.texts->texts[i]);
        return 1;
    }
    if (m.msg != Msg::command) return 0;
    // OK: the texts are read in field order, so entered[i], values[i] and fields[i] describe the
    // same edit.
    if (m.wparam() == d.ok) {
        std::vector<std::string> entered;
        for (const ValueField& field : d.fields) entered.push_back(get_item_text(dlg, field.edit));
        int failed = 0;
        std::vector<double> values(d.fields.size());
        // read_values writes one double per field into `values` and returns a non-empty message on
        // refusal, with `failed` set to the refused field's index.
        const std::string message = read_values(entered, d.fields, d.orders, values.data(), &failed, scheme_limits(d));
        if (!message.empty()) {
            message_box(dlg, message, attention_caption(), mb_iconwarning);
            // Focus moves to the refused field, and returning without end_dialog keeps the dialog
            // open with everything typed still in place.
            set_item_focus(dlg, d.fields[static_cast<std::size_t>(failed)].edit);
            return 1;
        }
        // The texts are kept only after a successful parse, so a refused or cancelled entry leaves
        // the remembered texts unchanged.
        d.texts->texts = std::move(entered);
        // accept writes the record and publishes it before the flag is raised, so a caller that
        // sees dialog_accepted finds the new values already in place.
        d.accept(values);
        last_dialog.dialog_accepted = 1;
        // OK and Cancel both end the dialog with 1; callers tell them apart by
        // last_dialog.dialog_accepted alone.
        end_dialog(dlg, 1);
        return 1;
    }
    if (m.wparam() == d.cancel) {
        last_dialog.dialog_accepted = 0;
        end_dialog(dlg, 1);
        return 1;
    }
    // Other commands, such as edit notifications, are left to the default handling.
    return 0;
}

// Field names for the messages that refuse a value.
const Text5 name_y{"y, cm", "y, см", "y, см", "y, cm", "y, cm"};
const Text5 name_z{"z, cm", "z, см", "z, см", "z, cm", "z, cm"};
const Text5 name_x{"x, cm", "x, см", "x, см", "x, cm", "x, cm"};
const Text5 name_t_from{"T from, °C", "T от, °C", "T від, °C", "T von, °C", "T de, °C"};
const Text5 name_t_to{"T to, °C", "T до, °C", "T до, °C", "T bis, °C", "T jusqu'à, °C"};
const Text5 name_p_min{"P min, W", "P min, Вт", "P min, Вт", "P min, W", "P min, W"};
const Text5 name_p_max{"P max, W", "P max, Вт", "P max, Вт", "P max, W", "P max, W"};
const Text5 name_v_min{"V min, cm/s", "V min, см/с", "V min, см/с", "V min, cm/s", "V min, cm/s"};
const Text5 name_v_max{"V max, cm/s", "V max, см/с", "V max, см/с", "V max, cm/s", "V max, cm/s"};
const Text5 name_thickness_min{"min thickness, cm", "min толщина, см", "min товщина, см", "Min die Dicke, cm",
                               "épaisseur min, cm"};
const Text5 name_thickness_max{"max thickness, cm", "max толщина, см", "max товщина, см", "Max die Dicke, cm",
                               "épaisseur max, cm"};
const Text5 name_preheat_min{"min preheat temperature, °C", "min температура подогрева, °C",
                             "min температура підігріву, °C", "Min Vorwärmtemperatur, °C",
                             "température de préchauffage min, °C"};
const Text5 name_preheat_max{"max preheat temperature, °C", "max температура подогрева, °C",
                             "max температура підігріву, °C", "Max Vorwärmtemperatur, °C",
                             "température de préchauffage max, °C"};
const Text5 name_t1{"t1, s", "t1, с", "t1, с", "t1, s", "t1, s"};
const Text5 name_t2{"t2, s", "t2, с", "t2, с", "t2, s", "t2, s"};
const Text5 name_start_time{"t, s", "t, с", "t, с", "t, s", "t, s"};
// Indexed like the isoline edits in isotermes_dialog: name_isoline[i] names the edit
// isoline_(i+1).
const std::array<Text5, 5> name_isoline{{
    {"Isoline 1, °C", "Изотерма 1, °C", "Ізотерма 1, °C", "Die Linie 1, °C", "La ligne 1, °C"},
    {"Isoline 2, °C", "Изотерма 2, °C", "Ізотерма 2, °C", "Die Linie 2, °C", "La ligne 2, °C"},
    {"Isoline 3, °C", "Изотерма 3, °C", "Ізотерма 3, °C", "Die Linie 3, °C", "La ligne 3, °C"},
    {"Isoline 4, °C", "Изотерма 4, °C", "Ізотерма 4, °C", "Die Linie 4, °C", "La ligne 4, °C"},
    {"Isoline 5, °C", "Изотерма 5, °C", "Ізотерма 5, °C", "Die Linie 5, °C", "La ligne 5, °C"},
}};
// The section field takes the third axis: z for the xy plane, x for yz and y for xz, matching the
// branches of isotermes_dialog.
const Text5 name_section_z{"Section z, cm", "Сечение z, см", "Перетин z, см", "Das Schnitt z, cm", "La section z, cm"};
const Text5 name_section_x{"Distance from a source: x, cm", "Расстояние от источника: x, см",
                           "Відстань від джерела: x, см", "Den Abstand von der Quelle: x, cm",
                           "La distance de la source : x, cm"};
const Text5 name_section_y{"Distance from a source: y, cm", "Расстояние от источника: y, см",
                           "Відстань від джерела: y, см", "Den Abstand von der Quelle: y, cm",
                           "La distance de la source : y, cm"};

// A field of a point dialog and the member of the point record it fills.
struct PointField {
    ValueField field;
    // A pointer to member, so fill can write any field's value into any PointRecord as
    // record->*member.
    double PointRecord::*member = nullptr;
};

// The four values every point and range dialog begins with: the point and
// the cooling interval, upper temperature first.
std::vector<PointField> point_fields(int y, int z, int t_from, int t_to)
{
    // The order here is the order of the texts and values: velocity_defaults "0.05", "0.00",
    // "800.0", "500.0" gives y = 0.05, z = 0, T_from = 800 and T_to = 500.
    return {{{y, name_y, Quantity::coordinate}, &PointRecord::y},
            {{z, name_z, Quantity::depth}, &PointRecord::z},
            {{t_from, name_t_from, Quantity::temperature}, &PointRecord::T_from},
            {{t_to, name_t_to, Quantity::temperature}, &PointRecord::T_to}};
}

// The same four of the steel windows' point and range dialogs, which number
// them alike.
std::vector<PointField> point_range_fields()
{
    return point_fields(ctl::point_range::y, ctl::point_range::z, ctl::point_range::t_from, ctl::point_range::t_to);
}

// Takes the base list by value and returns a longer copy, so the appended fields follow the four
// point fields in value order.
std::vector<PointField> with(std::vector<PointField> fields, std::initializer_list<PointField> more)
{
    fields.insert(fields.end(), more);
    return fields;
}

// Two fields of a point dialog whose values keep an order (the cooling
// interval, the ends of a sweep), named by the members they fill.
struct PointOrder {
    double PointRecord::*upper = nullptr;
    double PointRecord::*lower = nullptr;
};

// The index of the field that fills `member`; -1 where none does.
int field_of(const std::vector<PointField>& fields, double PointRecord::*member)
{
    // The first field that fills the member wins; the scan compares member pointers, not ids.
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (fields[i].member == member) return static_cast<int>(i);
    return -1;
}

// Resolves member-named orders into field index pairs for each dialog, so one constant serves
// dialogs whose fields sit at different positions: interval gives {2, 3} in every point dialog,
// and swept gives {5, 4} in the energy dialog.
std::vector<ValueOrder> value_orders(const std::vector<PointField>& fields, const std::vector<PointOrder>& orders)
{
    std::vector<ValueOrder> out;
    for (const PointOrder& o : orders) out.push_back({field_of(fields, o.upper), field_of(fields, o.lower)});
    return out;
}

// The dialog's fields, in order.
std::vector<ValueField> value_fields(const std::vector<PointField>& fields)
{
    std::vector<ValueField> out;
    for (const PointField& f : fields) out.push_back(f.field);
    return out;
}

// OK of a point dialog: each value into its field's member of `record`, and
// the windows take the record.
std::function<void(const std::vector<double>&)> fill(PointRecord* record, const std::vector<PointField>& fields)
{
    // The member list is copied into the callback, so the callback stays valid after `fields` is
    // gone.
    std::vector<double PointRecord::*> members;
    for (const PointField& f : fields) members.push_back(f.member);
    return [record, members](const std::vector<double>& values) {
        // Values beyond the known members are ignored, and so are members beyond the values.
        for (std::size_t i = 0; i < members.size() && i < values.size(); ++i) record->*members[i] = values[i];
        // The last accepted point dialog's record is the one the windows read.
        window_inputs.current_parameters = record;
    };
}

ParameterDialog point_dialog(const char* stem, int ok, int cancel, const std::vector<PointField>& fields,
                             const std::vector<PointOrder>& orders, ValueTexts* texts, PointRecord* record)
{
    // Aggregate order: stem, OK id, Cancel id, fields, orders, remembered texts, accept callback.
    return {stem, ok, cancel, value_fields(fields), value_orders(fields, orders), texts, fill(record, fields)};
}

// --- point and range dialogs ------------------------------------------------

const ValueTexts velocity_defaults{{"0.05", "0.00", "800.0", "500.0"}};
// The number of texts matches the fields of the dialog that shows them: four for the plain point
// dialogs, six for thickness and preheat, eight for energy.
const ValueTexts properties_defaults{{"0.05", "0.00", "850.0", "500.0"}};
const ValueTexts property_defaults{{"0.5", "00.5", "850.0", "500.0"}};
// Entries 4 to 7 are swept_min = 200, swept_max = 5000, speed_min = 0.1 and speed_max = 0.1, in
// the order energy_dialog appends its fields.
const ValueTexts energy_defaults{{"0.05", "0.00", "850.0", "500.0", "200.0", "5000.0", "00.1", "00.1"}};
const ValueTexts thickness_defaults{{"0.05", "0.00", "850.0", "500.0", "0.1", "3.0"}};
const ValueTexts preheat_defaults{{"0.05", "0.00", "850.0", "500.0", "100.0", "400.0"}};

// The start texts of the thermal-cycle variants, in the order of their kind.
std::array<ValueTexts, 5> cycle_start_texts();

// Five isoline temperatures and then the section value; the thin plate's list has no section.
const ValueTexts isotherm_section_defaults{{"300.0", "500.", "850.", "1300", "1500", "0.0"}};
const ValueTexts isotherm_thin_plate_defaults{{"300.0", "500.", "850.", "1300", "1500"}};

// What the dialogs keep between openings: the texts each one shows and the
// records OK fills. `dialogs = {}` is their state at program start.
struct ParameterDialogState {
    ValueTexts velocity_texts = velocity_defaults;
    // Each PROPERTIES launcher keeps its own texts, so reopening one shows what was last accepted
    // through that launcher, not through the other two.
    ValueTexts properties_haz_texts = properties_defaults;
    ValueTexts properties_mechanical_texts = properties_defaults;
    ValueTexts properties_structure_texts = properties_defaults;
    ValueTexts property_texts = property_defaults;
    ValueTexts energy_texts = energy_defaults;
    ValueTexts thickness_texts = thickness_defaults;
    ValueTexts preheat_texts = preheat_defaults;
    // The records start zeroed and take entered values only on their dialog's OK.
    PointRecord velocity_record{};
    PointRecord properties_record{};   // shared by the three PROPERTIES launchers
    PointRecord property_record{};
    PointRecord energy_record{};
    PointRecord thickness_record{};
    PointRecord preheat_record{};
    // Each thermal-cycle variant keeps its own texts; all of them fill the
    // one record.
    std::array<ValueTexts, 5> cycle_texts = cycle_start_texts();
    PointRecord cycle_record{};
    ValueTexts isotherm_section_texts = isotherm_section_defaults;   // shared by xy, yz, xz
    ValueTexts isotherm_thin_plate_texts = isotherm_thin_plate_defaults;
    IsothermRecord isotherm_values{};
};
// The defaults and field names above are defined earlier in this file, and namespace-scope objects
// in one file are initialised in order, so they are already built when these initialisers copy
// them.
ParameterDialogState dialogs;

// The cooling interval runs from the upper temperature down to the lower.
const PointOrder interval{&PointRecord::T_from, &PointRecord::T_to};
// A sweep runs from its lower end up to its upper one.
const PointOrder swept{&PointRecord::swept_max, &PointRecord::swept_min};
// Speeds pair like a sweep: speed_max is the upper field and speed_min the lower.
const PointOrder speeds{&PointRecord::speed_max, &PointRecord::speed_min};

ParameterDialog velocity_dialog()
{
    // The velocity dialog numbers its four edits on its own instead of using the point_range ids.
    return point_dialog("VELOCITY", ctl::velocity::ok, ctl::velocity::cancel,
                        point_fields(ctl::velocity::y, ctl::velocity::z, ctl::velocity::t_from, ctl::velocity::t_to),
                        {interval}, &dialogs.velocity_texts, &dialogs.velocity_record);
}

ParameterDialog properties_dialog(ValueTexts* texts)
{
    // The caller picks which launcher's texts are shown, while the record is always the shared
    // properties_record.
    return point_dialog("PROPERTIES", ctl::point_range::ok, ctl::point_range::cancel, point_range_fields(), {interval},
                        texts, &dialogs.properties_record);
}

ParameterDialog property_dialog()
{
    return point_dialog("PROPERTY", ctl::point_range::ok, ctl::point_range::cancel, point_range_fields(), {interval},
                        &dialogs.property_texts, &dialogs.property_record);
}

ParameterDialog energy_dialog()
{
    // Eight fields with three order pairs: the cooling interval, the power sweep and the speed
    // range.
    return point_dialog("SEYFFARTHPOGONENERGY", ctl::point_range::ok, ctl::point_range::cancel,
                        with(point_range_fields(),
                             {{{ctl::energy::p_min, name_p_min, Quantity::sweep_power}, &PointRecord::swept_min},
                              {{ctl::energy::p_max, name_p_max, Quantity::sweep_power}, &PointRecord::swept_max},
                              {{ctl::energy::v_min, name_v_min, Quantity::speed}, &PointRecord::speed_min},
                              {{ctl::energy::v_max, name_v_max, Quantity::speed}, &PointRecord::speed_max}}),
                        {interval, swept, speeds}, &dialogs.energy_texts, &dialogs.energy_record);
}

ParameterDialog thickness_dialog()
{
    // Thickness and preheat both fill swept_min and swept_max; only the field names and the
    // quantity differ.
    return point_dialog("THICKNESS", ctl::point_range::ok, ctl::point_range::cancel,
                        with(point_range_fields(),
                             {{{ctl::thickness::min, name_thickness_min, Quantity::length}, &PointRecord::swept_min},
                              {{ctl::thickness::max, name_thickness_max, Quantity::length}, &PointRecord::swept_max}}),
                        {interval, swept}, &dialogs.thickness_texts, &dialogs.thickness_record);
}

ParameterDialog preheat_dialog()
{
    return point_dialog("PREHEAT", ctl::point_range::ok, ctl::point_range::cancel,
                        with(point_range_fields(),
                             {{{ctl::preheat::min, name_preheat_min, Quantity::temperature}, &PointRecord::swept_min},
                              {{ctl::preheat::max, name_preheat_max, Quantity::temperature}, &PointRecord::swept_max}}),
                        {interval, swept}, &dialogs.preheat_texts, &dialogs.preheat_record);
}

// --- thermal-cycle point dialog ---------------------------------------------

enum class CycleVariant { quasi_stationary, thin_plate, oscillating, pulse, composite };

// One entry per cycle variant: its template stem, the fields with their record members, the order
// pairs, and the start texts used at program start and on reset.
struct CycleVariantSpec {
    const char* stem;
    std::vector<PointField> fields;
    std::vector<PointOrder> orders;
    ValueTexts defaults;
};

const CycleVariantSpec& cycle_variant_spec(CycleVariant variant)
{
    // Function-local statics are built on first call and live for the process, so the references
    // handed out stay valid.
    static const CycleVariantSpec quasi{"TERMOCYCLYS",
                                        {{{ctl::thermal_cycle::y, name_y, Quantity::coordinate}, &PointRecord::y},
                                         {{ctl::thermal_cycle::z, name_z, Quantity::depth}, &PointRecord::z}},
                                        {},
                                        {{"0.05", "0.00"}}};
    static const CycleVariantSpec thin_plate{
        "TERMOCYCLYSPPR1",
        {{{ctl::thermal_cycle_thin_plate::y, name_y, Quantity::coordinate}, &PointRecord::y}},
        {},
        {{"0.05"}}};
    static const CycleVariantSpec oscillating{
        "TERMOCYCLYSALTAJ",
        {{{ctl::thermal_cycle_oscillating::y, name_y, Quantity::coordinate}, &PointRecord::y},
         {{ctl::thermal_cycle_oscillating::z, name_z, Quantity::depth}, &PointRecord::z},
         {{ctl::thermal_cycle_oscillating::x, name_x, Quantity::coordinate}, &PointRecord::x},
         {{ctl::thermal_cycle_oscillating::t1, name_t1, Quantity::time}, &PointRecord::t1},
         {{ctl::thermal_cycle_oscillating::t2, name_t2, Quantity::time}, &PointRecord::t2}},
        // an interval entered backwards is sampled backwards
        {},
        {{"1.", "0.", "0.", "60.", "75."}}};
    // Same stem, fields and start texts as quasi; it is told apart only by its own slot in
    // cycle_texts, which scheme_limits checks.
    static const CycleVariantSpec pulse{"TERMOCYCLYS",
                                        {{{ctl::thermal_cycle::y, name_y, Quantity::coordinate}, &PointRecord::y},
                                         {{ctl::thermal_cycle::z, name_z, Quantity::depth}, &PointRecord::z}},
                                        {},
                                        {{"0.05", "0.00"}}};
    // The composite cycle asks for y and a start time and has no depth field.
    static const CycleVariantSpec composite{
        "TERMOCYCLYSCOMP",
        {{{ctl::thermal_cycle_composite::y, name_y, Quantity::coordinate}, &PointRecord::y},
         {{ctl::thermal_cycle_composite::start_time, name_start_time, Quantity::start_time}, &PointRecord::start_time}},
        {},
        {{"0.05", "30."}}};
    switch (variant) {
    case CycleVariant::quasi_stationary: return quasi;
    case CycleVariant::thin_plate: return thin_plate;
    case CycleVariant::oscillating: return oscillating;
    case CycleVariant::pulse: return pulse;
    case CycleVariant::composite: return composite;
    }
    // Reached only for a value outside the enumeration.
    return quasi;
}

// Slot i takes the spec of CycleVariant i, so the slot order must stay the enum order;
// cycle_dialog_of indexes cycle_texts the same way.
std::array<ValueTexts, 5> cycle_start_texts()
{
    std::array<ValueTexts, 5> texts;
    for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = cycle_variant_spec(static_cast<CycleVariant>(i)).defaults;
    return texts;
}

// The dialog variant of the installed scheme: its family says which point
// (and times) its computation needs; the thin plate has no depth.
CycleVariant current_cycle_variant()
{
    const int scheme = installed_scheme();
    // Scheme 1 is tested before its family is looked at, so it always gets the thin-plate dialog.
    if (scheme == 1) return CycleVariant::thin_plate;
    // A scheme with no known family falls back to the quasi-stationary dialog.
    switch (scheme_family(scheme).value_or(SchemeFamily::quasi_stationary)) {
    case SchemeFamily::quasi_stationary: return CycleVariant::quasi_stationary;
    case SchemeFamily::oscillating: return CycleVariant::oscillating;
    case SchemeFamily::pulsed: return CycleVariant::pulse;
    case SchemeFamily::composite: return CycleVariant::composite;
    }
    return CycleVariant::quasi_stationary;
}

ParameterDialog cycle_dialog_of(CycleVariant variant)
{
    const CycleVariantSpec& spec = cycle_variant_spec(variant);
    // Every variant numbers its OK and Cancel buttons alike.
    return point_dialog(spec.stem, ctl::thermal_cycle::ok, ctl::thermal_cycle::cancel, spec.fields, spec.orders,
                        &dialogs.cycle_texts[static_cast<std::size_t>(variant)], &dialogs.cycle_record);
}

// The variant follows the scheme installed when the dialog is built.
ParameterDialog termocyclys_dialog() { return cycle_dialog_of(current_cycle_variant()); }

// --- isotherm dialog --------------------------------------------------------

ParameterDialog isotermes_dialog()
{
    // The five isoline fields come first; the section field, where there is one, is appended as
    // the sixth.
    std::vector<ValueField> fields;
    const std::array<int, 5> edits{ctl::isotherms::isoline_1, ctl::isotherms::isoline_2, ctl::isotherms::isoline_3,
                                   ctl::isotherms::isoline_4, ctl::isotherms::isoline_5};
    for (std::size_t i = 0; i < edits.size(); ++i) fields.push_back({edits[i], name_isoline[i], Quantity::temperature});
    // OK: the temperatures, then the section where the dialog has one.
    const auto accept = [](const std::vector<double>& values) {
        IsothermRecord& r = dialogs.isotherm_values;
        for (std::size_t i = 0; i < r.T.size() && i < values.size(); ++i) r.T[i] = values[i];
        if (values.size() > r.T.size()) r.section = values[r.T.size()];
        window_inputs.current_isotherm_record = &r;
    };
    // Stem and texts are filled in below by the branch taken; isotherm dialogs have no order
    // pairs.
    ParameterDialog dialog{"", ctl::isotherms::ok, ctl::isotherms::cancel, fields, {}, nullptr, accept};
    if (installed_scheme() == 1) {
        dialog.stem = "ISOTERMESxyPPR1";
        dialog.texts = &dialogs.isotherm_thin_plate_texts;
        return dialog;
    }
    // The xy, yz and xz dialogs share one text list, so a section value typed in one shows up in
    // the other two.
    dialog.texts = &dialogs.isotherm_section_texts;
    // The tracer is the one last chosen through choose_isotherm_section; anything other than yz or
    // xz gets the xy dialog with a depth section.
    if (window_inputs.current_isotherm_tracer == trace_isotherm_yz) {
        dialog.stem = "ISOTERMESyz";
        dialog.fields.push_back({ctl::isotherms::section, name_section_x, Quantity::coordinate});
    } else if (window_inputs.current_isotherm_tracer == trace_isotherm_xz) {
        dialog.stem = "ISOTERMESxz";
        dialog.fields.push_back({ctl::isotherms::section, name_section_y, Quantity::coordinate});
    } else {
        dialog.stem = "ISOTERMESxy";
        dialog.fields.push_back({ctl::isotherms::section, name_section_z, Quantity::depth});
    }
    return dialog;
}

ParameterDialog isotermes_dialog_for(IsothermTracer tracer, bool thin_plate)
{
    // Builds the dialog as it would look under the given tracer and thin-plate setting, then
    // restores the model and tracer so the caller's state is unchanged. The texts and accept
    // callback it returns still point into `dialogs`.
    const HeatSourceModel saved_model = current_model;
    const IsothermTracer saved_tracer = window_inputs.current_isotherm_tracer;
    current_model.scheme = thin_plate ? 1 : 0;
    choose_isotherm_section(tracer);
    ParameterDialog dialog = isotermes_dialog();
    current_model = saved_model;
    choose_isotherm_section(saved_tracer);
    return dialog;
}

// The bounds the installed scheme puts on a dialog's values. The pulsed
// schemes on a plate take points within it: below the lower face there is
// no metal (and the thin plate's images of the source would grow without
// bound there).
std::vector<ValueLimit> scheme_limits(const ParameterDialog& d)
{
    // An isotherm at or below the initial temperature lies nowhere near the
    // source: the metal is at least that warm everywhere.
    if (d.texts == &dialogs.isotherm_section_texts || d.texts == &dialogs.isotherm_thin_plate_texts) {
        // With no initial-temperature function installed, the isotherms are not bounded.
        if (current_model.initial_temperature == nullptr) return {};
        static const Text5 initial{"the initial temperature T0 = %g °C", "начальная температура T0 = %g °C",
                                   "початкова температура T0 = %g °C", "die Anfangstemperatur T0 = %g °C",
                                   "la température initiale T0 = %g °C"};
        const double T0 = current_model.initial_temperature();
        std::vector<ValueLimit> limits;
        // One bound per isoline field index: with T0 = 20, each of the isotherm_count fields is
        // bounded from above by 20.
        for (int i = 0; i < isotherm_count; ++i) limits.push_back({i, T0, initial, LimitSide::above});
        return limits;
    }
    // The pulse dialog is recognised by its texts slot, since its stem and fields are the same as
    // the quasi-stationary one.
    const bool pulse_point = d.texts == &dialogs.cycle_texts[static_cast<std::size_t>(CycleVariant::pulse)];
    if (!pulse_point || current_model.depth_range == nullptr) return {};
    double zmin = 0, zmax = 0;
    // Only the upper end of the depth range is used as the bound.
    current_model.depth_range(0, zmin, zmax);
    static const Text5 thickness{"the plate thickness δ = %g cm", "толщина пластины δ = %g см",
                                 "товщина пластини δ = %g см", "die Plattendicke δ = %g cm",
                                 "l'épaisseur de la plaque δ = %g cm"};
    // field_of finds the pulse dialog's z field, index 1, and bounds it by zmax.
    return {{field_of(cycle_variant_spec(CycleVariant::pulse).fields, &PointRecord::z), zmax, thickness}};
}

}   // namespace

// The caller's description must live through this call, because the procedure reads it through
// open_dialog.
void run_parameter_dialog(const ParameterDialog& dialog)
{
    // A dialog that cannot open (its template missing) accepts nothing.
    last_dialog.dialog_accepted = 0;
    // The outer description is saved and restored, so a dialog opened while another is open does
    // not leave open_dialog pointing at a finished one.
    const ParameterDialog* outer = open_dialog;
    open_dialog = &dialog;
    // The template name is the stem plus the current language suffix, and dialog_box returns only
    // when the dialog ends.
    dialog_box(localized_template(dialog.stem), main_window, parameter_dialog_proc);
    open_dialog = outer;
}

// For example, "VELOCITY" followed by the suffix of the language in force.
std::string localized_template(const char* stem) { return std::string(stem) + language_suffix(); }

// Each show function builds a fresh description, while the texts and records it points to persist
// in `dialogs`.
void show_velocity_dialog() { run_parameter_dialog(velocity_dialog()); }

void show_properties_haz_dialog() { run_parameter_dialog(properties_dialog(&dialogs.properties_haz_texts)); }

void show_properties_mechanical_dialog()
{
    run_parameter_dialog(properties_dialog(&dialogs.properties_mechanical_texts));
}

void show_properties_structure_dialog()
{
    run_parameter_dialog(properties_dialog(&dialogs.properties_structure_texts));
}

void show_property_dialog() { run_parameter_dialog(property_dialog()); }

void show_seyffarthpogonenergy_dialog() { run_parameter_dialog(energy_dialog()); }

void show_thickness_dialog() { run_parameter_dialog(thickness_dialog()); }

void show_preheat_dialog() { run_parameter_dialog(preheat_dialog()); }

void show_termocyclys_dialog()
{
    // The variant is taken before the dialog runs, from the same scheme termocyclys_dialog reads.
    const bool thin_plate = current_cycle_variant() == CycleVariant::thin_plate;
    run_parameter_dialog(termocyclys_dialog());
    // The thin plate has no depth: its cycle is computed at z = 0, whatever
    // another scheme's dialog left in the second field.
    if (thin_plate && last_dialog.dialog_accepted) dialogs.cycle_record.z = 0.0;
}

void show_isotermes_dialog()
{
    // Decided before the dialog runs, from the same installed_scheme test isotermes_dialog makes.
    const bool thin_plate = installed_scheme() == 1;
    run_parameter_dialog(isotermes_dialog());
    // Likewise the thin plate's isotherms lie in the plane z = 0.
    if (thin_plate && last_dialog.dialog_accepted) dialogs.isotherm_values.section = 0.0;
}

// These point into `dialogs` and stay valid for the process; their contents change on each OK and
// on forget_parameter_dialogs.
const PointRecord* velocity_point_record() { return &dialogs.velocity_record; }

const PointRecord* termocyclys_point_record() { return &dialogs.cycle_record; }

const IsothermRecord* isotherm_record() { return &dialogs.isotherm_values; }

// One description per distinct template: pulse shares TERMOCYCLYS with the quasi-stationary cycle,
// and the three PROPERTIES launchers share one template, so each appears once, fourteen in all.
std::vector<ParameterDialog> parameter_dialog_variants()
{
    return {velocity_dialog(),
            properties_dialog(&dialogs.properties_haz_texts),
            property_dialog(),
            energy_dialog(),
            thickness_dialog(),
            preheat_dialog(),
            cycle_dialog_of(CycleVariant::quasi_stationary),
            cycle_dialog_of(CycleVariant::thin_plate),
            cycle_dialog_of(CycleVariant::oscillating),
            cycle_dialog_of(CycleVariant::composite),
            isotermes_dialog_for(trace_isotherm_xy, false),
            isotermes_dialog_for(trace_isotherm_yz, false),
            isotermes_dialog_for(trace_isotherm_xz, false),
            isotermes_dialog_for(trace_isotherm_xy, true)};
}

// Restores the member initialisers: the texts go back to their defaults, the records to zero and
// the cycle texts are rebuilt from the variant specs.
void forget_parameter_dialogs() { dialogs = {}; }
