// The steel's own diagrams: its files read, and what the diagrams draw
// from them.
#include "seyffarth_results.h"

namespace {

// The files a diagram needs, read, and what they leave of it.
template <class Diagram> Diagram diagram_files(const std::string& steel_path, SeyffarthFiles files)
{
    Diagram r;
    r.steel = seyffarth_steel_data(steel_path, files);
    r.status = seyffarth_files_status(r.steel, files);
    return r;
}

}   // namespace

SeyffarthStructureDiagram seyffarth_structure_diagram(const std::string& steel_path)
{
    auto r = diagram_files<SeyffarthStructureDiagram>(steel_path, {.structure = true});
    if (r.status == SeyffarthStatus::reached) r.phases = seyffarth_phases(r.steel.rows, {.absolute_martensite = true});
    return r;
}

SeyffarthCctDiagram seyffarth_cct_diagram(const std::string& steel_path)
{
    auto r = diagram_files<SeyffarthCctDiagram>(steel_path, {.cct = true});
    if (r.status == SeyffarthStatus::reached) r.has_box = seyffarth_curve_box(r.steel.cct_curves, r.box);
    return r;
}

SeyffarthPropertiesDiagram seyffarth_properties_diagram(const std::string& steel_path)
{
    return diagram_files<SeyffarthPropertiesDiagram>(steel_path, {.property_curves = true});
}
