// The control names (control_ids.h) against our dialog templates: each name
// stands in every variant of the dialogs it belongs to (and only in the
// variants listed where a language differs), and every numbered control of
// a template has one name, so neither side can drift from the other.
#include "control_ids.h"
#include "rc_parser.h"
#include "resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// One row of the table: every control id in ids must stand in every template whose stem is in
// stems. One stem may appear in several rows, and its rows' ids together name all its numbered
// controls.
struct Named {
    std::vector<std::string> stems;   // the templates, without the language suffix
    std::vector<int> ids;
    // Suffixes such as "_RU"; a variant whose suffix is not listed must lack these ids. With only
    // empty, every variant must have them, including the single "" variant.
    std::vector<std::string> only = {};   // the variants that have them; empty: all
};

using namespace ctl;

// Rows for one stem add up: PCX_DIALOG gets its common buttons in all variants, input_structure
// and save_structure only in "_RU", and the axis fields only in "_E", "_UA", "_D" and "_F". Within
// one stem, no id may be named twice across rows, because the second test counts each id. For
// example, SEYFFARTHPOGONENERGY takes both the point_range ids and the energy ids, so their
// numbers must differ.
const std::vector<Named> named = {
    {{"ABOUT"}, {about::credits, about::ok}},
    {{"LANGUAGES"},
     {languages::ukrainian, languages::russian, languages::english, languages::french, languages::german,
      languages::ok}},
    {{"GRAPHICSMODE"}, {graphics_mode::colour, graphics_mode::black_white, graphics_mode::ok}},
    {{"PROGRESS"}, {progress::bar}},
    {{"VELOCITY"}, {velocity::y, velocity::z, velocity::t_from, velocity::t_to, velocity::ok, velocity::cancel}},
    {{"PROPERTIES", "PROPERTY", "SEYFFARTHPOGONENERGY", "THICKNESS", "PREHEAT"},
     {point_range::y, point_range::z, point_range::t_from, point_range::t_to, point_range::ok, point_range::cancel}},
    {{"SEYFFARTHPOGONENERGY"}, {energy::p_min, energy::p_max, energy::v_min, energy::v_max}},
    {{"THICKNESS"}, {thickness::min, thickness::max}},
    {{"PREHEAT"}, {preheat::min, preheat::max}},
    {{"TERMOCYCLYS"}, {thermal_cycle::y, thermal_cycle::z, thermal_cycle::ok, thermal_cycle::cancel}},
    {{"TERMOCYCLYSPPR1"},
     {thermal_cycle_thin_plate::y, thermal_cycle_thin_plate::ok, thermal_cycle_thin_plate::cancel}},
    {{"TERMOCYCLYSALTAJ"},
     {thermal_cycle_oscillating::y, thermal_cycle_oscillating::z, thermal_cycle_oscillating::x,
      thermal_cycle_oscillating::t1, thermal_cycle_oscillating::t2, thermal_cycle_oscillating::ok,
      thermal_cycle_oscillating::cancel}},
    {{"TERMOCYCLYSCOMP"},
     {thermal_cycle_composite::y, thermal_cycle_composite::start_time, thermal_cycle_composite::ok,
      thermal_cycle_composite::cancel}},
    {{"ISOTERMESxy", "ISOTERMESyz", "ISOTERMESxz", "ISOTERMESxyPPR1"},
     {isotherms::temperatures, isotherms::isoline_1, isotherms::isoline_2, isotherms::isoline_3, isotherms::isoline_4,
      isotherms::isoline_5, isotherms::ok, isotherms::cancel}},
    {{"ISOTERMESxy", "ISOTERMESyz", "ISOTERMESxz"}, {isotherms::section}},
    {{"CHEMISTRY"},
     {kasatkin_chemistry::c, kasatkin_chemistry::mn, kasatkin_chemistry::si, kasatkin_chemistry::cr,
      kasatkin_chemistry::mo, kasatkin_chemistry::ni, kasatkin_chemistry::v, kasatkin_chemistry::ti,
      kasatkin_chemistry::al, kasatkin_chemistry::nb, kasatkin_chemistry::w, kasatkin_chemistry::cu}},
    {{"CHEMISTRYION"},
     {ion_chemistry::c, ion_chemistry::si, ion_chemistry::mn, ion_chemistry::p, ion_chemistry::s, ion_chemistry::cr,
      ion_chemistry::ni, ion_chemistry::cu}},
    {{"CHEMISTRYCHOICE"},
     {kasatkin_choice::c, kasatkin_choice::mn, kasatkin_choice::si, kasatkin_choice::cr, kasatkin_choice::mo,
      kasatkin_choice::ni, kasatkin_choice::v, kasatkin_choice::ti, kasatkin_choice::al, kasatkin_choice::nb,
      kasatkin_choice::w, kasatkin_choice::cu}},
    {{"IONCHOICE"},
     {ion_choice::c, ion_choice::si, ion_choice::mn, ion_choice::p, ion_choice::s, ion_choice::cr, ion_choice::ni,
      ion_choice::cu}},
    {{"MODUL"},
     {model_chooser::scheme_1, model_chooser::scheme_2, model_chooser::scheme_3, model_chooser::scheme_4,
      model_chooser::scheme_5, model_chooser::scheme_6, model_chooser::scheme_7, model_chooser::scheme_8,
      model_chooser::scheme_9, model_chooser::scheme_10, model_chooser::scheme_11, model_chooser::scheme_12,
      model_chooser::scheme_13, model_chooser::scheme_14}},
    {{"PPR1DATA", "PPR2DATA", "PPR3DATA", "PPR5DATA", "PPR9DATA", "PPR10DATA", "PPR11DATA", "PPR14DATA", "PPR15DATA",
      "ROM1DATA", "ROM2DATA", "ROM3DATA", "CompDATA"},
     {data_dialog::picture_frame}},
    {{"PPR4DATA"}, {data_dialog::picture_frame}, {"_RU", "_UA", "_F"}},
    {{"PPR1DATA"},
     {ppr1_data::lambda, ppr1_data::c, ppr1_data::gamma, ppr1_data::t0, ppr1_data::v, ppr1_data::delta,
      ppr1_data::alpha, ppr1_data::q, ppr1_data::ok, ppr1_data::cancel}},
    {{"PPR2DATA"},
     {ppr2_data::lambda, ppr2_data::c, ppr2_data::gamma, ppr2_data::t0, ppr2_data::v, ppr2_data::delta_layer,
      ppr2_data::r_t, ppr2_data::q, ppr2_data::ok, ppr2_data::cancel}},
    {{"PPR3DATA"},
     {ppr3_data::lambda, ppr3_data::c, ppr3_data::gamma, ppr3_data::t0, ppr3_data::v, ppr3_data::delta,
      ppr3_data::alpha, ppr3_data::r_t, ppr3_data::delta_layer, ppr3_data::q, ppr3_data::ok, ppr3_data::cancel}},
    {{"PPR4DATA"},
     {ppr4_data::lambda, ppr4_data::c, ppr4_data::gamma, ppr4_data::t0, ppr4_data::v, ppr4_data::delta,
      ppr4_data::alpha, ppr4_data::h1, ppr4_data::h2, ppr4_data::q, ppr4_data::ok, ppr4_data::cancel}},
    {{"PPR5DATA"},
     {ppr5_data::lambda_plate1, ppr5_data::lambda_plate2, ppr5_data::c_plate1, ppr5_data::c_plate2,
      ppr5_data::gamma_plate1, ppr5_data::gamma_plate2, ppr5_data::t0, ppr5_data::v, ppr5_data::delta_plate1,
      ppr5_data::delta_plate2, ppr5_data::alpha, ppr5_data::q, ppr5_data::ok, ppr5_data::cancel}},
    {{"PPR9DATA"},
     {ppr9_data::lambda, ppr9_data::c, ppr9_data::gamma, ppr9_data::t0, ppr9_data::v, ppr9_data::d, ppr9_data::q,
      ppr9_data::ok, ppr9_data::cancel}},
    {{"PPR10DATA"},
     {ppr10_data::lambda, ppr10_data::c, ppr10_data::gamma, ppr10_data::t0, ppr10_data::v_x, ppr10_data::delta,
      ppr10_data::alpha, ppr10_data::a, ppr10_data::v_y, ppr10_data::q, ppr10_data::ok, ppr10_data::cancel}},
    {{"PPR11DATA"},
     {ppr11_data::lambda, ppr11_data::c, ppr11_data::gamma, ppr11_data::t0, ppr11_data::v_x, ppr11_data::alpha,
      ppr11_data::a, ppr11_data::v_y, ppr11_data::q, ppr11_data::ok, ppr11_data::cancel}},
    {{"PPR14DATA"},
     {ppr14_data::lambda, ppr14_data::c, ppr14_data::gamma, ppr14_data::t0, ppr14_data::v, ppr14_data::k, ppr14_data::q,
      ppr14_data::ok, ppr14_data::cancel}},
    {{"PPR15DATA"},
     {ppr15_data::lambda, ppr15_data::c, ppr15_data::gamma, ppr15_data::t0, ppr15_data::v, ppr15_data::k, ppr15_data::q,
      ppr15_data::ok, ppr15_data::cancel}},
    {{"ROM1DATA"},
     {rom1_data::q1, rom1_data::q2, rom1_data::v, rom1_data::lambda, rom1_data::c, rom1_data::gamma, rom1_data::t_cycle,
      rom1_data::t_pulse, rom1_data::delta_t, rom1_data::t0, rom1_data::delta, rom1_data::ok, rom1_data::cancel}},
    {{"ROM2DATA"},
     {rom2_data::q1, rom2_data::q2, rom2_data::v, rom2_data::lambda, rom2_data::c, rom2_data::gamma, rom2_data::t_cycle,
      rom2_data::t_pulse, rom2_data::delta_t, rom2_data::t0, rom2_data::delta, rom2_data::ok, rom2_data::cancel}},
    {{"ROM3DATA"},
     {rom3_data::q1, rom3_data::q2, rom3_data::v, rom3_data::lambda, rom3_data::c, rom3_data::gamma, rom3_data::t_cycle,
      rom3_data::t_pulse, rom3_data::delta_t, rom3_data::t0, rom3_data::delta, rom3_data::ok, rom3_data::cancel}},
    {{"CompDATA"},
     {comp_data::lambda_phase1, comp_data::lambda_phase2, comp_data::c_phase1, comp_data::c_phase2,
      comp_data::gamma_phase1, comp_data::gamma_phase2, comp_data::kappa_phase1, comp_data::kappa_phase2, comp_data::t0,
      comp_data::v, comp_data::delta, comp_data::q, comp_data::ok, comp_data::cancel}},
    {{"PCX_DIALOG"},
     {digitizer::input_curves, digitizer::input_labels, digitizer::input_axes, digitizer::spline,
      digitizer::choose_colour, digitizer::choose_picture, digitizer::save_curves, digitizer::save_labels,
      digitizer::ok}},
    {{"PCX_DIALOG"}, {digitizer::input_structure, digitizer::save_structure}, {"_RU"}},
    {{"PCX_DIALOG"},
     {digitizer::x_left, digitizer::x_right, digitizer::y_bottom, digitizer::y_top, digitizer::x_log, digitizer::y_log,
      digitizer::build_axes},
     {"_E", "_UA", "_D", "_F"}},
    {{"AXIS"}, {axes::x_left, axes::x_right, axes::y_bottom, axes::y_top, axes::x_log, axes::y_log, axes::build_axes}},
    {{"VICKERSHARDNESS"}, {vickers_hardness::hardness, vickers_hardness::without_hardness, vickers_hardness::ok}},
    {{"TXT"}, {label::text, label::ok, label::cancel}},
    {{"TXT2"},
     {structure_point::ferrite, structure_point::pearlite, structure_point::bainite, structure_point::hardness,
      structure_point::ok, structure_point::cancel}},

};

// Every template of resources/dialogs by stem: its variants, by suffix ("" for
// a template that exists once).
std::map<std::string, std::map<std::string, const DialogTemplate*>> templates_by_stem()
{
    // The outer key is the stem and the inner key is the suffix. A later template with the same
    // stem and suffix replaces the earlier one.
    std::map<std::string, std::map<std::string, const DialogTemplate*>> out;
    for (const std::string& path : resource_files("dialogs/")) {
        const auto bytes = resource_bytes(path);
        // A listed file whose bytes cannot be read adds nothing.
        if (!bytes) continue;
        for (const DialogTemplate& parsed : parse_rc(*bytes, path).dialogs) {
            std::string stem = parsed.name, suffix;
            // The suffixes are tried in order, and the first that ends the name is stripped. A
            // name no longer than the suffix keeps its whole name as the stem. For example,
            // "PPR1DATA_E" gives stem "PPR1DATA" and suffix "_E"; "MODUL" has no suffix and goes
            // under "".
            for (const char* s : {"_E", "_RU", "_UA", "_D", "_F"})
                if (stem.size() > std::string(s).size() && stem.ends_with(s)) {
                    suffix = s;
                    stem.resize(stem.size() - suffix.size());
                    break;
                }
            // The map keeps the pointer that find_dialog_template returns for the full name, not
            // the address of parsed, which belongs to this loop's parse result. That pointer may
            // be null; the first test then sees no controls, and the second test stops at it.
            out[stem][suffix] = find_dialog_template(parsed.name);
        }
    }
    return out;
}

// A null template counts as lacking every control.
bool has_control(const DialogTemplate* d, int id) { return d != nullptr && d->control(id) != nullptr; }

}   // namespace

TEST(ControlIds, EachNameStandsInTheVariantsOfItsDialogs)
{
    const auto templates = templates_by_stem();
    for (const Named& row : named) {
        for (const std::string& stem : row.stems) {
            const auto found = templates.find(stem);
            // An ASSERT here ends the whole test at the first stem that no template carries.
            ASSERT_NE(found, templates.end()) << stem;
            for (const auto& [suffix, dialog] : found->second) {
                // The EXPECT_EQ below checks both ways: an id missing from a listed variant fails,
                // and so does an id present in a variant that is not listed.
                const bool listed =
                    row.only.empty() || std::find(row.only.begin(), row.only.end(), suffix) != row.only.end();
                for (int id : row.ids)
                    EXPECT_EQ(has_control(dialog, id), listed) << stem << suffix << " control " << id;
            }
        }
    }
}

TEST(ControlIds, EveryNumberedControlHasOneName)
{
    // Every id named for a stem is gathered into one multiset, whichever row named it, so
    // duplicates across rows show up as counts above one.
    std::map<std::string, std::multiset<int>> names;
    for (const Named& row : named)
        for (const std::string& stem : row.stems) names[stem].insert(row.ids.begin(), row.ids.end());
    for (const auto& [stem, ids] : names)
        for (int id : ids) EXPECT_EQ(ids.count(id), 1u) << stem << " control " << id << " has two names";
    // names[stem] adds an empty set for a stem that no row mentions, so every numbered control of
    // such a template is reported as unnamed.
    for (const auto& [stem, variants] : templates_by_stem())
        for (const auto& [suffix, dialog] : variants) {
            ASSERT_NE(dialog, nullptr) << stem << suffix;
            for (const ControlTemplate& c : dialog->controls) {
                // Controls whose id is id_static, id_ok or id_cancel are skipped and need no entry
                // in the table; every other control id of every variant must be named for its
                // stem.
                if (c.id == id_static || c.id == id_ok || c.id == id_cancel) continue;
                EXPECT_TRUE(names[stem].count(c.id)) << stem << suffix << " control " << c.id << " has no name";
            }
        }
}
