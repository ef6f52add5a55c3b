/*
 * Builds the table of window families that the layout check draws, and the helpers that put
 * program state in place before a drawing. Each Family holds a name, the schemes it serves, a
 * transparency flag, a draw callback and, for the temperature windows, a compute callback; some
 * draw callbacks read static records or state that only their compute callback fills, so compute
 * has to run before draw. families() assembles temperature, steel-model, atlas and digitizer
 * families, with extra copies of some windows for sample steels whose labels or titles stress the
 * layout. install_at_dialog_values() sets up the scheme a family is checked at, and
 * prepare_canvas() puts a canvas into the starting state that every draw expects.
 */
#include "window_families.h"

#include "composition_dialog_start.h"
#include "cycle_start_record.h"
#include "dialog_start_records.h"
#include "digitizer_view.h"
#include "fonts.h"
#include "heatsource.h"
#include "ion_windows.h"
#include "kasatkin_windows.h"
#include "modelchoice.h"
#include "plot.h"
#include "sample_steels.h"
#include "scheme_at_dialog_values.h"
#include "scheme_views.h"
#include "seyffarth_frame.h"
#include "seyffarth_sweeps.h"
#include "shorshorov.h"
#include "steel_choice.h"
#include "temperature_window_support.h"
#include "temperature_windows.h"

#include <filesystem>

namespace {

// The client rectangle is used only as the starting value of the digitizer family's dialog_client,
// and the first draw of that family overwrites it.
constexpr Rect client{0, 0, 1024, 768};

// Schemes by the windows they serve.
const std::vector<int> every_scheme{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
// These lists become each family's schemes; columns() adds scheme5_program_start after every 5 in
// them.
const std::vector<int> point_schemes{1, 2, 3, 4, 5, 6, 9, 10};
const std::vector<int> section_schemes{2, 3, 6, 9, 10};
// None of these thickness schemes is 0 or 2, so a thickness window is installed at a scheme of its
// own; the full-analysis rows below use 1, the first one listed.
const std::vector<int> thickness_schemes{1, 3, 4, 5};
// A single 0 marks a window that does not depend on a scheme; install_at_dialog_values(0) installs
// the start scheme with a default heat-source model.
const std::vector<int> no_scheme{0};

using AtlasRoutine = KeptWindow (*)(const PointRecord*, int, Window*, Canvas&, int, SteelChoice, int);

// The draw lambda captures routine, record and the composition function by value and calls
// composition() on every draw, so each drawing takes a fresh composition; the selector argument is
// always 0 here.
Family steel_family(const std::string& name, std::vector<int> schemes, SteelWindowRoutine routine,
                    const PointRecord* record, bool transparent = false,
                    CompositionRecord (*composition)() = composition_dialog_start)
{
    // The empty compute callback marks a window that needs no computation before it is drawn.
    return Family{name,
                  std::move(schemes),
                  transparent,
                  [=](Canvas& dc) { routine(record, 50, nullptr, dc, 0, composition(), 0); },
                  {}};
}

// Every steel-model window once more with a full analysis, in the start
// scheme or the first one that serves it: its composition table takes more
// than one band on the screen and on paper.
void add_full_analysis_families(std::vector<Family>& out)
{
    // Each row names one steel-model window and gives the single scheme it is checked at: 2 for
    // most windows and 1 for the thickness windows, which no point scheme list containing 2
    // serves.
    const struct {
        const char* name;
        SteelWindowRoutine routine;
        const PointRecord* record;
        bool transparent;
        // One scheme per row, so every full-analysis family is checked in a single column.
        int scheme;
    } windows[] = {
        {"kasatkin_structure_at_point", kasatkin_structure_at_point_window, &velocity_start, true, 2},
        {"kasatkin_properties_at_point", kasatkin_properties_at_point_window, &velocity_start, false, 2},
        {"kasatkin_structure_vs_energy", kasatkin_structure_vs_energy_window, &energy_start, false, 2},
        {"kasatkin_properties_vs_energy", kasatkin_properties_vs_energy_window, &energy_start, false, 2},
        {"kasatkin_structure_vs_chemistry", kasatkin_structure_vs_chemistry_window, &velocity_start, false, 2},
        {"kasatkin_properties_vs_chemistry", kasatkin_properties_vs_chemistry_window, &velocity_start, false, 2},
        {"kasatkin_structure_vs_preheat", kasatkin_structure_vs_preheat_window, &preheat_start, false, 2},
        {"kasatkin_properties_vs_preheat", kasatkin_properties_vs_preheat_window, &preheat_start, false, 2},
        {"kasatkin_structure_vs_thickness", kasatkin_structure_vs_thickness_window, &thickness_start, false, 1},
        {"kasatkin_properties_vs_thickness", kasatkin_properties_vs_thickness_window, &thickness_start, false, 1},
        {"ion_hardness_at_point", ion_hardness_at_point_window, &velocity_start, false, 2},
        {"ion_hardness_vs_chemistry", ion_hardness_vs_chemistry_window, &velocity_start, false, 2},
        {"ion_hardness_vs_energy", ion_hardness_vs_energy_window, &energy_start, false, 2},
        {"ion_hardness_vs_preheat", ion_hardness_vs_preheat_window, &preheat_start, false, 2},
        {"ion_hardness_vs_thickness", ion_hardness_vs_thickness_window, &thickness_start, false, 1},
    };
    // The suffix keeps these names apart from the base families that are already in the list, so a
    // lookup by name finds the base family for the plain name.
    for (const auto& w : windows)
        out.push_back(steel_family(std::string(w.name) + full_analysis_suffix, {w.scheme}, w.routine, w.record,
                                   w.transparent, full_analysis));
}

// Works like steel_family but passes selector as the fifth argument, which the HAZ-profile
// families use as a property index, and calls steel() on every draw instead of taking a
// composition.
Family atlas_family(const std::string& name, std::vector<int> schemes, AtlasRoutine routine, const PointRecord* record,
                    SteelChoice (*steel)(), bool transparent, int selector = 0)
{
    return Family{name,
                  std::move(schemes),
                  transparent,
                  [=](Canvas& dc) { routine(record, 50, nullptr, dc, selector, steel(), 0); },
                  {}};
}

// Always transparent. The draw lambda captures nothing, so tracer acts only through the compute
// step, and the section that draw shows is whatever choose_isotherm_section last set.
Family isotherm_family(const std::string& name, std::vector<int> schemes, IsothermTracer tracer)
{
    // All three isotherm families share isotherm_start, so each one depends on its own compute
    // step running just before its draw.
    return Family{name, std::move(schemes), true,
                  [](Canvas& dc) {
                      // The screen's paint selects the chosen font; the page starts from its own.
                      if (!dc.is_printer()) dc.select_font(chosen_font);
                      // The fifth argument is 1 when drawing and 0 in the compute pass, the same
                      // split the thermal-cycle and cooling-rate families use.
                      isotherm_window(&isotherm_start, 40, nullptr, dc, 1, 0);
                  },
                  [tracer](int, Canvas& scratch) {
                      // The section has to be chosen before the compute pass, or the window
                      // computes the section left over from the previous family.
                      choose_isotherm_section(tracer);
                      isotherm_window(&isotherm_start, 40, nullptr, scratch, 0, 0);
                  }};
}

}   // namespace

// Entries are name, width and height, plus a flag set only on the last two. The order matters:
// prepare_canvas reads entry 0, and the window test draws on entry 1, the 1024 x 768 surface.
const std::vector<Surface> all_surfaces{{"default", 992, 693},
                                        {"screen1024", 1024, 768},
                                        {"maximized", 1280, 1000},
                                        {"portrait", 210, 297, true},
                                        {"landscape", 297, 210, true}};

// Lets parameterized test output show a family by its name.
std::ostream& operator<<(std::ostream& out, const Family& f) { return out << f.name; }

std::vector<Family> families()
{
    // The vector is rebuilt on every call, but the static record and dialog_client below are
    // shared by every copy that is built.
    std::vector<Family> out;
    // Temperature windows.
    static PointRecord record;
    out.push_back(Family{"thermal_cycle", every_scheme, false,
                         [](Canvas& dc) { installed_view().cycle_routine(&record, 50, nullptr, dc, 1, 0); },
                         [](int scheme, Canvas& scratch) {
                             record = thermal_cycle_start_record(scheme);
                             installed_view().cycle_routine(&record, 50, nullptr, scratch, 0, 0);
                         }});
    // Both passes read the shared velocity_start record, so the compute pass runs with no
    // scheme-specific setup.
    out.push_back(
        Family{"cooling_rate", point_schemes, false,
               [](Canvas& dc) { cooling_rate_window(&velocity_start, 50, nullptr, dc, 1, 0); },
               [](int, Canvas& scratch) { cooling_rate_window(&velocity_start, 50, nullptr, scratch, 0, 0); }});
    // The xy section serves every point scheme, while yz and xz serve only section_schemes.
    out.push_back(isotherm_family("isotherms_xy", point_schemes, trace_isotherm_xy));
    out.push_back(isotherm_family("isotherms_yz", section_schemes, trace_isotherm_yz));
    out.push_back(isotherm_family("isotherms_xz", section_schemes, trace_isotherm_xz));

    // Steel models.
    out.push_back(steel_family("kasatkin_structure_at_point", point_schemes, kasatkin_structure_at_point_window,
                               &velocity_start, true));
    // Only kasatkin_structure_at_point above passes transparent = true; every other base steel
    // family takes the default, false.
    out.push_back(steel_family("kasatkin_properties_at_point", point_schemes, kasatkin_properties_at_point_window,
                               &velocity_start));
    out.push_back(steel_family("kasatkin_structure_vs_energy", point_schemes, kasatkin_structure_vs_energy_window,
                               &energy_start));
    out.push_back(steel_family("kasatkin_properties_vs_energy", point_schemes, kasatkin_properties_vs_energy_window,
                               &energy_start));
    out.push_back(steel_family("kasatkin_structure_vs_chemistry", point_schemes, kasatkin_structure_vs_chemistry_window,
                               &velocity_start));
    out.push_back(steel_family("kasatkin_properties_vs_chemistry", point_schemes,
                               kasatkin_properties_vs_chemistry_window, &velocity_start));
    out.push_back(steel_family("kasatkin_structure_vs_preheat", point_schemes, kasatkin_structure_vs_preheat_window,
                               &preheat_start));
    out.push_back(steel_family("kasatkin_properties_vs_preheat", point_schemes, kasatkin_properties_vs_preheat_window,
                               &preheat_start));
    out.push_back(steel_family("kasatkin_structure_vs_thickness", thickness_schemes,
                               kasatkin_structure_vs_thickness_window, &thickness_start));
    out.push_back(steel_family("kasatkin_properties_vs_thickness", thickness_schemes,
                               kasatkin_properties_vs_thickness_window, &thickness_start));
    out.push_back(steel_family("ion_hardness_at_point", point_schemes, ion_hardness_at_point_window, &velocity_start));
    out.push_back(
        steel_family("ion_hardness_vs_chemistry", point_schemes, ion_hardness_vs_chemistry_window, &velocity_start));
    out.push_back(steel_family("ion_hardness_vs_energy", point_schemes, ion_hardness_vs_energy_window, &energy_start));
    out.push_back(
        steel_family("ion_hardness_vs_preheat", point_schemes, ion_hardness_vs_preheat_window, &preheat_start));
    out.push_back(steel_family("ion_hardness_vs_thickness", thickness_schemes, ion_hardness_vs_thickness_window,
                               &thickness_start));
    // The full-analysis copies go after the base steel families, so their list order follows the
    // base families.
    add_full_analysis_families(out);

    // The Seyffarth atlas.
    SteelChoice (*const sey)() = sample_seyffarth_steel;
    // A captureless function pointer, as atlas_family requires; each call yields the sample
    // Seyffarth steel.
    out.push_back(atlas_family("seyffarth_structure_at_point", point_schemes, seyffarth_structure_at_point_window,
                               &properties_start, sey, false));
    out.push_back(atlas_family("seyffarth_properties_at_point", point_schemes, seyffarth_properties_at_point_window,
                               &properties_start, sey, false));
    // The CCT and micrograph windows draw transparently, while the structure and properties
    // at-point windows do not.
    out.push_back(atlas_family("seyffarth_cct_at_point", point_schemes, seyffarth_cct_at_point_window, &property_start,
                               sey, true));
    out.push_back(
        atlas_family("seyffarth_micrograph", point_schemes, seyffarth_micrograph_window, &properties_start, sey, true));
    out.push_back(atlas_family("seyffarth_structure_vs_energy", point_schemes, seyffarth_structure_vs_energy_window,
                               &energy_start, sey, true));
    out.push_back(atlas_family("seyffarth_properties_vs_energy", point_schemes, seyffarth_properties_vs_energy_window,
                               &energy_start, sey, true));
    out.push_back(atlas_family("seyffarth_structure_vs_preheat", point_schemes, seyffarth_structure_vs_preheat_window,
                               &preheat_start, sey, true));
    out.push_back(atlas_family("seyffarth_properties_vs_preheat", point_schemes, seyffarth_properties_vs_preheat_window,
                               &preheat_start, sey, true));
    out.push_back(atlas_family("seyffarth_structure_vs_thickness", thickness_schemes,
                               seyffarth_structure_vs_thickness_window, &thickness_start, sey, true));
    out.push_back(atlas_family("seyffarth_properties_vs_thickness", thickness_schemes,
                               seyffarth_properties_vs_thickness_window, &thickness_start, sey, true));
    // Builds seyffarth_haz_profile_0 to _6; the loop counter is both the name's suffix and the
    // selector passed to the window.
    for (int property = 0; property <= 6; ++property)
        out.push_back(atlas_family("seyffarth_haz_profile_" + std::to_string(property), point_schemes,
                                   seyffarth_haz_profile_window, &properties_start, sey, false, property));
    // The diagram windows take no point record (nullptr) and serve no scheme.
    out.push_back(atlas_family("seyffarth_structure_diagram", no_scheme, seyffarth_structure_diagram_window, nullptr,
                               sey, false));
    out.push_back(atlas_family("seyffarth_properties_diagram", no_scheme, seyffarth_properties_diagram_window, nullptr,
                               sey, false));
    out.push_back(atlas_family("seyffarth_cct_diagram", no_scheme, seyffarth_cct_diagram_window, nullptr, sey, true));
    // CCT labels of two other sample steels: 20MnMoNi4-5's second and third
    // circled groups begin with a one-digit text and go on with wider ones;
    // S235JR's circled "54" stands by the label "B".
    SteelChoice (*const sey_20mn)() = [] { return sample_seyffarth_steel("20MnMoNi45.sp2", 3); };
    // Captureless lambdas convert to the plain function pointers that atlas_family takes, which is
    // how a fixed file name and number reach the steel chooser.
    SteelChoice (*const sey_s235)() = [] { return sample_seyffarth_steel("S235JR.sp0", 1); };
    out.push_back(atlas_family("seyffarth_cct_at_point_20mnmoni45", point_schemes, seyffarth_cct_at_point_window,
                               &property_start, sey_20mn, true));
    // The same steel is drawn both at a point and as a diagram, so its circled CCT labels are
    // checked in both windows.
    out.push_back(atlas_family("seyffarth_cct_diagram_20mnmoni45", no_scheme, seyffarth_cct_diagram_window, nullptr,
                               sey_20mn, true));
    out.push_back(
        atlas_family("seyffarth_cct_diagram_s235jr", no_scheme, seyffarth_cct_diagram_window, nullptr, sey_s235, true));
    // C22E's elongation and toughness vary little across the zone, so the
    // HAZ profile's axis labels run to five or six digits.
    SteelChoice (*const sey_c22e)() = [] { return sample_seyffarth_steel("C22E.sp2", 3); };
    // Only properties 4 and 6 get a C22E copy; each copy's name puts the steel after the property
    // index.
    for (int property : {4, 6})
        out.push_back(atlas_family("seyffarth_haz_profile_" + std::to_string(property) + "_c22e", point_schemes,
                                   seyffarth_haz_profile_window, &properties_start, sey_c22e, false, property));

    // The Shorshorov atlas.
    SteelChoice (*const sho)() = sample_shorshorov_steel;
    // The Shorshorov families are all transparent, unlike some of the Seyffarth ones.
    out.push_back(atlas_family("shorshorov_structure_at_point", point_schemes, shorshorov_structure_at_point_window,
                               &property_start, sho, true));
    out.push_back(
        atlas_family("shorshorov_micrograph", point_schemes, shorshorov_micrograph_window, &property_start, sho, true));
    out.push_back(atlas_family("shorshorov_structure_vs_energy", point_schemes, shorshorov_structure_vs_energy_window,
                               &energy_start, sho, true));
    out.push_back(atlas_family("shorshorov_properties_vs_energy", point_schemes, shorshorov_properties_vs_energy_window,
                               &energy_start, sho, true));
    out.push_back(atlas_family("shorshorov_structure_vs_preheat", point_schemes, shorshorov_structure_vs_preheat_window,
                               &preheat_start, sho, true));
    out.push_back(atlas_family("shorshorov_properties_vs_preheat", point_schemes,
                               shorshorov_properties_vs_preheat_window, &preheat_start, sho, true));
    out.push_back(atlas_family("shorshorov_structure_vs_thickness", thickness_schemes,
                               shorshorov_structure_vs_thickness_window, &thickness_start, sho, true));
    out.push_back(atlas_family("shorshorov_properties_vs_thickness", thickness_schemes,
                               shorshorov_properties_vs_thickness_window, &thickness_start, sho, true));
    // Five profiles here (0 to 4), against seven for Seyffarth; the names must match the rows of
    // the command table.
    for (int property = 0; property <= 4; ++property)
        out.push_back(atlas_family("shorshorov_haz_profile_" + std::to_string(property), point_schemes,
                                   shorshorov_haz_profile_window, &property_start, sho, true, property));
    // 15ХСНД: a steel whose title lines (Cyrillic in every language) are wider
    // than the sample's, so that its composition table starts further right.
    SteelChoice (*const sho_wide)() = [] { return sample_shorshorov_steel("15ХСНД.307", 9); };
    // The wide-title steel is checked in four windows that show its title lines: structure at
    // point, micrograph, HAZ profile 1 and structure vs energy.
    out.push_back(atlas_family("shorshorov_structure_at_point_15khsnd", point_schemes,
                               shorshorov_structure_at_point_window, &property_start, sho_wide, true));
    out.push_back(atlas_family("shorshorov_micrograph_15khsnd", point_schemes, shorshorov_micrograph_window,
                               &property_start, sho_wide, true));
    out.push_back(atlas_family("shorshorov_haz_profile_1_15khsnd", point_schemes, shorshorov_haz_profile_window,
                               &property_start, sho_wide, true, 1));
    out.push_back(atlas_family("shorshorov_structure_vs_energy_15khsnd", point_schemes,
                               shorshorov_structure_vs_energy_window, &energy_start, sho_wide, true));

    // The digitization dialog's picture view, inside the dialog's client area.
    static Rect dialog_client = client;
    // This family has no compute step and serves no scheme; it draws from a folder under the test
    // output directory.
    Family digitizer{"digitizer_view",
                     no_scheme,
                     true,
                     [](Canvas& dc) {
                         const auto folder = std::filesystem::path(VELMARIN_TEST_OUTPUT_DIR) / "layout";
                         // The rectangle the draw returns becomes the family's frame, so frame
                         // always reflects the latest draw and equals client before the first one.
                         dialog_client = draw_digitized_diagram(dc, folder);
                     },
                     {}};
    // frame points at the static, not at a copy, so later draws update it in every copy of this
    // Family.
    digitizer.frame = &dialog_client;
    // Of all the surfaces, only screen1024 is named as strict for this family.
    digitizer.strict_surfaces = "screen1024";   // the dialog keeps its size whatever the window's
    out.push_back(digitizer);

    return out;
}

// Labels a scheme column: scheme5_program_start shows as "5'" and any other number as its decimal
// text, so 5 gives "5".
std::string column_name(int scheme)
{
    return scheme == scheme5_program_start ? std::string("5'") : std::to_string(scheme);
}

// Copies schemes in order and puts scheme5_program_start right after each 5; for example, {1, 3,
// 4, 5} becomes {1, 3, 4, 5, scheme5_program_start}.
std::vector<int> columns(const std::vector<int>& schemes)
{
    std::vector<int> out;
    for (int s : schemes) {
        out.push_back(s);
        if (s == 5) out.push_back(scheme5_program_start);
    }
    return out;
}

// Returns false only when installing scheme 5 fails or when the general installer reports failure;
// 0 and scheme5_program_start get their own setup.
bool install_at_dialog_values(int n)
{
    // Reaches scheme 5 from the start scheme with a default model, then resets ppr5's parameters
    // to their defaults instead of the dialog's values.
    if (n == scheme5_program_start) {
        current_model = HeatSourceModel{};
        install_start_scheme();
        // If scheme 5 cannot be installed, this returns before the parameters are touched.
        if (!install_scheme(5)) return false;
        scheme_state.ppr5.parameters = Ppr5Parameters{};
        return true;
    }
    // Scheme 0 stands for the program's start: a default heat-source model with the start scheme
    // installed.
    if (n == 0) {
        current_model = HeatSourceModel{};
        install_start_scheme();
        return true;
    }
    return install_scheme_at_dialog_values(n);
}

// Every draw starts from the same state here, whatever the previous draw left behind on the
// canvas.
void prepare_canvas(Canvas& dc, const Family& family)
{
    // On a printer canvas, the page's default font is chosen for the size of all_surfaces[0] (992
    // x 693), whatever the page size is.
    if (dc.is_printer()) select_page_default_font(dc, Rect{0, 0, all_surfaces[0].width, all_surfaces[0].height});
    // Only transparent families switch the background mode; the others keep whatever mode the
    // canvas already has.
    if (family.transparent) dc.set_background_mode(BackgroundMode::transparent);
    // The text colour is always reset to the same dark red, so a colour left by an earlier drawing
    // never carries over.
    dc.set_text_color(Rgb{128, 0, 0});
}
