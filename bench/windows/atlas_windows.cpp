// The windows of the Seyffarth and the Shorshorov atlases on the sample
// atlas's steels: the windows at a point, the dependences on energy input,
// preheat and plate thickness, the HAZ profiles (hardness), and the three
// diagrams of the Seyffarth steel, which use no heat-source model; and the
// CCT windows with a label file as large as the reader takes, every label
// at one point.
#include "window_bench.h"
#include "window_families.h"

#include "atlas_files.h"
#include "lang.h"
#include "sample_steels.h"
#include "seyffarth_frame.h"
#include "seyffarth_sweeps.h"
#include "shorshorov.h"
#include "steel_choice.h"

#include <filesystem>

namespace {

// The HAZ windows draw the property their menu item chose: hardness.
constexpr int haz_hardness = 1;

using AtlasRoutine = KeptWindow (*)(const PointRecord*, int, Window*, Canvas&, int, SteelChoice, int);

// Registers one family twice with the same fixed arguments: a timed call that drops the returned
// KeptWindow, and a repaint entry that returns it. The steel function is called on every run, not
// at registration, so a lazily built steel such as crowded_labels is first made when a window
// first runs.
void atlas_window(const std::string& family, std::span<const int> schemes, AtlasRoutine routine,
                  const PointRecord& record, SteelChoice (*steel)(), int selector = 0)
{
    register_window(family, schemes, [=](Canvas& dc) { routine(&record, 50, nullptr, dc, selector, steel(), 0); });
    // The same call as the one above, except that its KeptWindow is handed to register_repaint.
    register_repaint(family, schemes,
                     [=](Canvas& dc) { return routine(&record, 50, nullptr, dc, selector, steel(), 0); });
}

// Diagrams take no point record (null), so they register without a scheme list and with an empty
// one for repaint. The steel defaults to the sample Seyffarth steel.
void diagram(const std::string& family, AtlasRoutine routine, SteelChoice (*steel)() = sample_seyffarth_steel)
{
    // One lambda serves both registrations, so the timed and the repaint entries cannot drift
    // apart in their arguments.
    const auto call = [routine, steel](Canvas& dc) { return routine(nullptr, 50, nullptr, dc, 0, steel(), 0); };
    register_window(family, [call](Canvas& dc) { call(dc); });
    register_repaint(family, {}, call);
}

// The crowded label file in a folder of the benchmark's own, written once.
SteelChoice crowded_labels()
{
    // A function-local static is built on the first call only, and later calls return the same
    // SteelChoice. Because its initialisation is thread-safe in C++, concurrent first calls still
    // write the folder once.
    static const SteelChoice steel =
        crowded_labels_steel((std::filesystem::temp_directory_path() / "velmarin_bench_crowded_labels").string());
    return steel;
}

}   // namespace

// Registers the Seyffarth families, then the Shorshorov ones. Point windows run on point_schemes,
// while the families against thickness run on thickness_schemes.
void register_atlas_windows()
{
    SteelChoice (*const sey)() = sample_seyffarth_steel;
    atlas_window("seyffarth_structure_at_point", point_schemes, seyffarth_structure_at_point_window, properties_start,
                 sey);
    atlas_window("seyffarth_properties_at_point", point_schemes, seyffarth_properties_at_point_window, properties_start,
                 sey);
    // The CCT window starts from property_start, not properties_start like the structure and
    // properties windows above.
    atlas_window("seyffarth_cct_at_point", point_schemes, seyffarth_cct_at_point_window, property_start, sey);
    atlas_window("seyffarth_micrograph", point_schemes, seyffarth_micrograph_window, properties_start, sey);
    atlas_window("seyffarth_structure_vs_energy", point_schemes, seyffarth_structure_vs_energy_window, energy_start,
                 sey);
    atlas_window("seyffarth_properties_vs_energy", point_schemes, seyffarth_properties_vs_energy_window, energy_start,
                 sey);
    atlas_window("seyffarth_structure_vs_preheat", point_schemes, seyffarth_structure_vs_preheat_window, preheat_start,
                 sey);
    atlas_window("seyffarth_properties_vs_preheat", point_schemes, seyffarth_properties_vs_preheat_window,
                 preheat_start, sey);
    atlas_window("seyffarth_structure_vs_thickness", thickness_schemes, seyffarth_structure_vs_thickness_window,
                 thickness_start, sey);
    atlas_window("seyffarth_properties_vs_thickness", thickness_schemes, seyffarth_properties_vs_thickness_window,
                 thickness_start, sey);
    // The selector argument picks the drawn property; haz_hardness (1) chooses hardness.
    atlas_window("seyffarth_haz_profile", point_schemes, seyffarth_haz_profile_window, properties_start, sey,
                 haz_hardness);
    // The three diagrams take no point record and no scheme list.
    diagram("seyffarth_structure_diagram", seyffarth_structure_diagram_window);
    diagram("seyffarth_properties_diagram", seyffarth_properties_diagram_window);
    diagram("seyffarth_cct_diagram", seyffarth_cct_diagram_window);
    // first(2) keeps only the first two entries of point_schemes, which therefore must hold at
    // least two. This limits how often the crowded label file is drawn.
    atlas_window("seyffarth_cct_at_point_2665_labels", std::span<const int>(point_schemes).first(2),
                 seyffarth_cct_at_point_window, property_start, crowded_labels);
    // Same diagram as above, but on the steel with the crowded label file instead of the sample
    // steel.
    diagram("seyffarth_cct_diagram_2665_labels", seyffarth_cct_diagram_window, crowded_labels);

    // The Shorshorov set has no properties-at-point window and no diagrams. Its point and HAZ
    // windows start from property_start.
    SteelChoice (*const sho)() = sample_shorshorov_steel;
    atlas_window("shorshorov_structure_at_point", point_schemes, shorshorov_structure_at_point_window, property_start,
                 sho);
    atlas_window("shorshorov_micrograph", point_schemes, shorshorov_micrograph_window, property_start, sho);
    atlas_window("shorshorov_structure_vs_energy", point_schemes, shorshorov_structure_vs_energy_window, energy_start,
                 sho);
    atlas_window("shorshorov_properties_vs_energy", point_schemes, shorshorov_properties_vs_energy_window, energy_start,
                 sho);
    atlas_window("shorshorov_structure_vs_preheat", point_schemes, shorshorov_structure_vs_preheat_window,
                 preheat_start, sho);
    atlas_window("shorshorov_properties_vs_preheat", point_schemes, shorshorov_properties_vs_preheat_window,
                 preheat_start, sho);
    atlas_window("shorshorov_structure_vs_thickness", thickness_schemes, shorshorov_structure_vs_thickness_window,
                 thickness_start, sho);
    atlas_window("shorshorov_properties_vs_thickness", thickness_schemes, shorshorov_properties_vs_thickness_window,
                 thickness_start, sho);
    atlas_window("shorshorov_haz_profile", point_schemes, shorshorov_haz_profile_window, property_start, sho,
                 haz_hardness);
}
