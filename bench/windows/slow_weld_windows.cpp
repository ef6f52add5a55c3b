// The steel and atlas windows against plate thickness on scheme 5 at a slow
// weld of thin sheet (λ1 0.68, v 0.0057 cm/s, q 1460 W, δ1 0.03 cm, the
// thickness swept over the dialog's record, 0.02 to 30 cm): the points whose
// peak stays below the interval cost the peak's whole search there. Rows
// "slow_weld/<family>/scheme:5".
#include "window_bench.h"

#include "atlas_files.h"
#include "changed_record.h"
#include "composition_dialog_start.h"
#include "dialog_start_records.h"
#include "ion_windows.h"
#include "kasatkin_windows.h"
#include "sample_steels.h"
#include "scheme_at_dialog_values.h"
#include "seyffarth_sweeps.h"
#include "shorshorov.h"

#include <optional>
#include <variant>

namespace {

constexpr PointRecord thickness_record =
    changed(properties_start, {{&PointRecord::swept_min, 0.02}, {&PointRecord::swept_max, 30.0}});

bool install_slow_weld()
{
    if (!install_scheme_at_dialog_values(5)) return false;
    const std::optional<SchemeData> start = dialog_start_data(5);
    if (!start) return false;
    Ppr5Data data = std::get<Ppr5Data>(*start);
    data.conductivity_1 = 0.68;
    data.speed = 0.0057;
    data.thickness_1 = 0.03;
    data.power = 1460;
    current_model.set_data(data);
    return true;
}

using Routine = KeptWindow (*)(const PointRecord*, int, Window*, Canvas&, int, SteelChoice, int);

void atlas_row(const char* family, Routine routine, SteelChoice (*steel)())
{
    register_window_row(std::string("slow_weld/") + family + "/scheme:5",
                        RowSetup{install_slow_weld, "scheme 5 cannot be installed"},
                        [=](Canvas& dc) { routine(&thickness_record, 50, nullptr, dc, 0, steel(), 0); });
}

void steel_row(const char* family, SteelWindowRoutine routine)
{
    register_window_row(
        std::string("slow_weld/") + family + "/scheme:5", RowSetup{install_slow_weld, "scheme 5 cannot be installed"},
        [=](Canvas& dc) { routine(&thickness_record, 50, nullptr, dc, 0, composition_dialog_start(), 0); });
}

const bool registered = [] {
    atlas_row("seyffarth_structure_vs_thickness", seyffarth_structure_vs_thickness_window, sample_seyffarth_steel);
    atlas_row("seyffarth_properties_vs_thickness", seyffarth_properties_vs_thickness_window, sample_seyffarth_steel);
    atlas_row("shorshorov_structure_vs_thickness", shorshorov_structure_vs_thickness_window, sample_shorshorov_steel);
    atlas_row("shorshorov_properties_vs_thickness", shorshorov_properties_vs_thickness_window, sample_shorshorov_steel);
    steel_row("kasatkin_structure_vs_thickness", kasatkin_structure_vs_thickness_window);
    steel_row("kasatkin_properties_vs_thickness", kasatkin_properties_vs_thickness_window);
    steel_row("ion_hardness_vs_thickness", ion_hardness_vs_thickness_window);
    return true;
}();

}   // namespace
