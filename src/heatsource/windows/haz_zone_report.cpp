/*
 * Turns a HazZone's status into the message the windows show, in the current language. Each
 * failing status picks one five-language text and fills its fields from the zone's depth and
 * point, the installed scheme's number, haz_edge_temperature or rear_search_length. A found zone
 * gives an empty string, so a caller can tell success by an empty message.
 */
#include "haz_zone_report.h"

#include "lang.h"
#include "model.h"
#include "numfmt.h"

namespace {

// Its one field is the number from installed_scheme().
const Text5 no_profile_text{
    "The heat-source scheme %d has no field steady in the frame of the source: it gives no profile across the "
    "heat-affected zone",
    "Схема источника тепла %d не даёт поля, установившегося в системе координат источника: профиль зоны "
    "термического влияния не строится",
    "Схема джерела тепла %d не дає поля, що встановилося в системі координат джерела: профіль зони термічного "
    "впливу не будується",
    "Das Wärmequellenschema %d hat kein im mitbewegten System stationäres Feld: es gibt kein Profil über die "
    "Wärmeeinflusszone",
    "Le schéma de la source de chaleur %d n'a pas de champ stationnaire dans le repère de la source : il ne donne "
    "pas de profil de la zone affectée thermiquement"};
const Text5 not_heated_text{
    "The metal at depth z=%.5g [cm] is not heated above %g [C deg.] anywhere across the weld: there is no "
    "heat-affected zone to profile",
    "Металл на глубине z=%.5g [см] нигде поперёк шва не нагревается выше %g [°C]: зоны термического "
    "влияния нет",
    "Метал на глибині z=%.5g [см] ніде поперек шва не нагрівається вище %g [°C]: зони термічного впливу "
    "немає",
    "Das Metall in der Tiefe z=%.5g [cm] wird nirgends quer zur Naht über %g [°C] erwärmt: es gibt keine "
    "Wärmeeinflusszone",
    "Le métal à la profondeur z=%.5g [cm] n'est chauffé au-dessus de %g [°C] nulle part en travers du "
    "cordon : il n'y a pas de zone affectée thermiquement"};
const Text5 not_finite_text{
    "The peak temperature across the weld at depth z=%.5g [cm] is not a finite number",
    "Максимальная температура поперёк шва на глубине z=%.5g [см] не является конечным числом",
    "Максимальна температура поперек шва на глибині z=%.5g [см] не є скінченним числом",
    "Die Höchsttemperatur quer zur Naht in der Tiefe z=%.5g [cm] ist keine endliche Zahl",
    "La température maximale en travers du cordon à la profondeur z=%.5g [cm] n'est pas un nombre fini"};
// The fields are the point's y and z, then rear_search_length, the distance behind the source at
// which the metal was still heating.
const Text5 beyond_search_text{
    "At y=%.5g z=%.5g [cm] the metal is still heating %g cm behind the source: the edge of the heat-affected "
    "zone is not found",
    "При y=%.5g z=%.5g [см] металл ещё нагревается на расстоянии %g см за источником: граница зоны "
    "термического влияния не найдена",
    "При y=%.5g z=%.5g [см] метал ще нагрівається на відстані %g см за джерелом: межу зони термічного впливу "
    "не знайдено",
    "Bei y=%.5g z=%.5g [cm] erwärmt sich das Metall %g cm hinter der Quelle noch: der Rand der "
    "Wärmeeinflusszone wird nicht gefunden",
    "À y=%.5g z=%.5g [cm] le métal chauffe encore à %g cm derrière la source : le bord de la zone affectée "
    "thermiquement n'est pas trouvé"};

// The fields run depth, edge temperature, then the y where the search ended, unlike
// beyond_search_text where y comes first; the call below passes them in that order.
const Text5 beyond_width_text{
    "At depth z=%.5g [cm] the metal is still heated above %g [C deg.] at y=%.5g [cm], where the search across "
    "the weld ends: the edge of the heat-affected zone is not found",
    "На глубине z=%.5g [см] металл ещё нагревается выше %g [°C] при y=%.5g [см], где кончается поиск "
    "поперёк шва: граница зоны термического влияния не найдена",
    "На глибині z=%.5g [см] метал ще нагрівається вище %g [°C] при y=%.5g [см], де закінчується пошук "
    "поперек шва: межу зони термічного впливу не знайдено",
    "In der Tiefe z=%.5g [cm] wird das Metall über %g [°C] erwärmt noch bei y=%.5g [cm], wo die Suche quer "
    "zur Naht endet: der Rand der Wärmeeinflusszone wird nicht gefunden",
    "À la profondeur z=%.5g [cm] le métal est encore chauffé au-dessus de %g [°C] à y=%.5g [cm], où la "
    "recherche en travers du cordon s'arrête : le bord de la zone affectée thermiquement n'est pas trouvé"};

}   // namespace

std::string haz_zone_failure_text(const HazZone& zone)
{
    switch (zone.status) {
    case HazZoneStatus::found: return {};
    case HazZoneStatus::no_profile: return cformat(pick(no_profile_text), installed_scheme());
    // Depth and haz_edge_temperature, the temperature that marks the zone's edge.
    case HazZoneStatus::not_heated: return cformat(pick(not_heated_text), zone.z, haz_edge_temperature);
    case HazZoneStatus::not_finite: return cformat(pick(not_finite_text), zone.z);
    case HazZoneStatus::top_beyond_search:
        // y_beyond is the point still heating when the search behind the source ended.
        return cformat(pick(beyond_search_text), zone.y_beyond, zone.z, rear_search_length);
    case HazZoneStatus::beyond_width:
        // Here y_beyond is where the search across the weld ended with the metal still above the
        // edge temperature.
        return cformat(pick(beyond_width_text), zone.z, haz_edge_temperature, zone.y_beyond);
    }
    // A status outside the cases above gives an empty text, the same as a found zone.
    return {};
}
