#include "haz_zone_report.h"

#include "lang.h"
#include "numfmt.h"

namespace {

const Text5 no_zone_text{
    "The section through the source (x=0, z=%.5g [cm]) does not reach %g [C deg.]: there is no heat-affected "
    "zone to profile",
    "Сечение через источник (x=0, z=%.5g [cm]) не нагревается до %g [C deg.]: зоны термического влияния нет",
    "Переріз через джерело (x=0, z=%.5g [cm]) не нагрівається до %g [C deg.]: зони термічного впливу немає",
    "Der Schnitt durch die Quelle (x=0, z=%.5g [cm]) erreicht %g [C deg.] nicht: es gibt keine "
    "Wärmeeinflusszone",
    "La section par la source (x=0, z=%.5g [cm]) n'atteint pas %g [C deg.] : il n'y a pas de zone affectée "
    "thermiquement"};
const Text5 not_finite_text{
    "The temperature in the section through the source (x=0, z=%.5g [cm]) is not a finite number",
    "Температура в сечении через источник (x=0, z=%.5g [cm]) не является конечным числом",
    "Температура в перерізі через джерело (x=0, z=%.5g [cm]) не є скінченним числом",
    "Die Temperatur im Schnitt durch die Quelle (x=0, z=%.5g [cm]) ist keine endliche Zahl",
    "La température dans la section par la source (x=0, z=%.5g [cm]) n'est pas un nombre fini"};

}   // namespace

std::string haz_zone_failure_text(const HazZone& zone)
{
    if (zone.found()) return {};
    if (zone.low.status == SearchStatus::not_a_number || zone.high.status == SearchStatus::not_a_number)
        return cformat(pick(not_finite_text), zone.z);
    return cformat(pick(no_zone_text), zone.z, haz_edge_temperature);
}
