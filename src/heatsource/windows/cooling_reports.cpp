/*
 * Turns the outcome of a cooling computation at a point into messages in five languages, and
 * collects across a sweep of points why points were left out of a plot. cooling_failure_text picks
 * one message per cooling status and fills it from the result's own fields and the point.
 * SweepGaps files each failed point under the reason text and the one value that text shows,
 * counting repeats. Its note joins the reasons, in the order first met, into one line, which
 * draw_sweep_gap_note centres on the canvas. The distance reported for the searches behind the
 * source is always rear_search_length.
 */
#include "cooling_reports.h"
#include "model.h"

#include <algorithm>
#include <cmath>

#include "numfmt.h"

namespace {

// welding_speed_text also hands this table out unformatted, so its one "%g" is left for the caller
// to fill with v.
const Text5 speed_text{"The welding speed must be positive: v=%g", "Скорость сварки должна быть положительной: v=%g",
                       "Швидкість зварювання повинна бути додатною: v=%g",
                       "Die Schweissgeschwindigkeit muss positiv sein: v=%g",
                       "La vitesse de soudure doit être positive: v=%g"};
const Text5 power_text{"The source power must be positive: q=%g", "Мощность источника должна быть положительной: q=%g",
                       "Потужність джерела повинна бути додатною: q=%g",
                       "Die Leistung der Quelle muss positiv sein: q=%g",
                       "La puissance de la source doit être positive: q=%g"};
// The coordinates use "%.5g", five significant figures: y=0.123456 shows as 0.12346.
const Text5 not_finite_text{"The temperature at the point (y=%.5g z=%.5g [cm]) is not a finite number",
                            "Температура в точке (y=%.5g z=%.5g [см]) не является конечным числом",
                            "Температура в точці (y=%.5g z=%.5g [см]) не є скінченним числом",
                            "Die Temperatur im Punkt (y=%.5g z=%.5g [cm]) ist keine endliche Zahl",
                            "La température au point (y=%.5g z=%.5g [cm]) n'est pas un nombre fini"};
const Text5 peak_text{"Maximum temperature=%g at y=%.5g z=%.5g [cm]",
                      "Максимальная температура=%g при y=%.5g z=%.5g [см]",
                      "Максимальна температура=%g при y=%.5g z=%.5g [см]", "Höchsttemperatur=%g bei y=%.5g z=%.5g [cm]",
                      "Température maximale=%g à y=%.5g z=%.5g [cm]"};
// The caption alone; peak_fault_text puts the advice under it on a new line.
const Text5 peak_fault_line{"You are fault with temperature ... ", "Ошибка по температуре ... ",
                            "Помилка за температурою ... ", "Fehler bei der Temperatur ... ",
                            "Erreur de température ... "};
// What would reach the interval: the peak and the temperature it has to reach.
const Text5 peak_advice{
    "The peak temperature at the point, %.0f °C, does not reach %.0f °C: choose a point nearer the weld line, "
    "or raise the power or lower the welding speed.",
    "Максимальная температура в точке, %.0f °C, не достигает %.0f °C: выберите точку ближе к линии шва "
    "или увеличьте мощность либо уменьшите скорость сварки.",
    "Максимальна температура в точці, %.0f °C, не досягає %.0f °C: виберіть точку ближче до лінії шва "
    "або збільште потужність чи зменште швидкість зварювання.",
    "Die Höchsttemperatur im Punkt, %.0f °C, erreicht %.0f °C nicht: wählen Sie einen Punkt näher an der "
    "Schweißnaht, oder erhöhen Sie die Leistung oder verringern Sie die Schweißgeschwindigkeit.",
    "La température maximale au point, %.0f °C, n'atteint pas %.0f °C : choisissez un point plus proche de "
    "la ligne de soudure, ou augmentez la puissance ou réduisez la vitesse de soudage."};
// Arguments in order y, z, the temperature not reached, then the search length; the German line
// words the length differently but takes them in the same order.
const Text5 not_cooled_text{
    "The point (y=%.5g z=%.5g [cm]) does not cool to %g [C deg.] within %g cm behind the source",
    "Точка (y=%.5g z=%.5g [см]) не остывает до %g [°C] на расстоянии %g см за источником",
    "Точка (y=%.5g z=%.5g [см]) не охолоджується до %g [°C] на відстані %g см за джерелом",
    "Der Punkt (y=%.5g z=%.5g [cm]) kühlt nicht auf %g [°C] ab (gesucht bis %g cm hinter der Quelle)",
    "Le point (y=%.5g z=%.5g [cm]) ne refroidit pas jusqu'à %g [°C] à moins de %g cm derrière la source"};
// Takes the search length before the temperature, the reverse of unheated_text;
// peak_beyond_search_text passes each its own order.
const Text5 beyond_search_text{
    "The point (y=%.5g z=%.5g [cm]) is still heating %g cm behind the source, at %g [C deg.]: its peak lies "
    "beyond the search",
    "Точка (y=%.5g z=%.5g [см]) ещё нагревается на расстоянии %g см за источником, при %g [°C]: её "
    "максимальная температура лежит за пределами поиска",
    "Точка (y=%.5g z=%.5g [см]) ще нагрівається на відстані %g см за джерелом, при %g [°C]: її "
    "максимальна температура лежить за межами пошуку",
    "Der Punkt (y=%.5g z=%.5g [cm]) erwärmt sich %g cm hinter der Quelle noch, bei %g [°C]: seine "
    "Höchsttemperatur liegt jenseits der Suche",
    "Le point (y=%.5g z=%.5g [cm]) chauffe encore à %g cm derrière la source, à %g [°C] : sa température "
    "maximale est au-delà de la recherche"};
// A field at the initial temperature over the whole search: no heat seen.
const Text5 unheated_text{
    "The point (y=%.5g z=%.5g [cm]) is still at the initial %g [C deg.] %g cm behind the source: the heat "
    "reaches it, if at all, beyond the search",
    "Точка (y=%.5g z=%.5g [см]) ещё при начальной температуре %g [°C] на расстоянии %g см за источником: тепло "
    "доходит до неё, если вообще доходит, за пределами поиска",
    "Точка (y=%.5g z=%.5g [см]) ще має початкову температуру %g [°C] на відстані %g см за джерелом: тепло "
    "доходить до неї, якщо взагалі доходить, за межами пошуку",
    "Der Punkt (y=%.5g z=%.5g [cm]) hat noch die Anfangstemperatur %g [°C], %g cm hinter der Quelle: die "
    "Wärme erreicht ihn, wenn überhaupt, erst jenseits der Suche",
    "Le point (y=%.5g z=%.5g [cm]) est encore à la température initiale %g [°C] à %g cm derrière la "
    "source : la chaleur ne l'atteint, si elle l'atteint, qu'au-delà de la recherche"};
// Only one place is shown, x_from, since both temperatures are passed there.
const Text5 unresolved_text{"The temperatures %g and %g [C deg.] are passed at the same place x=%g [cm]",
                            "Температуры %g и %g [°C] достигаются в одном и том же месте x=%g [см]",
                            "Температури %g і %g [°C] досягаються в одному й тому самому місці x=%g [см]",
                            "Die Temperaturen %g und %g [°C] werden an derselben Stelle x=%g [cm] erreicht",
                            "Les températures %g et %g [°C] sont atteintes au même endroit x=%g [cm]"};

// The reasons of the note, each with at most one "%g".
const Text5 gap_peak{"peak below %g °C", "максимальная температура ниже %g °C", "максимальна температура нижче %g °C",
                     "Höchsttemperatur unter %g °C", "température maximale inférieure à %g °C"};
const Text5 gap_not_cooled{"no cooling to %g °C", "нет охлаждения до %g °C", "немає охолодження до %g °C",
                           "keine Abkühlung auf %g °C", "pas de refroidissement jusqu'à %g °C"};
const Text5 gap_beyond_search{"peak beyond %g cm behind the source", "максимум дальше %g см за источником",
                              "максимум далі %g см за джерелом", "Höchstwert über %g cm hinter der Quelle",
                              "maximum au-delà de %g cm derrière la source"};
const Text5 gap_speed{"welding speed not positive", "скорость сварки не положительна",
                      "швидкість зварювання не додатна", "Schweißgeschwindigkeit nicht positiv",
                      "vitesse de soudage non positive"};
const Text5 gap_power{"power not positive", "мощность не положительна", "потужність не додатна",
                      "Leistung nicht positiv", "puissance non positive"};
const Text5 gap_not_finite{"temperature not a finite number", "температура не является конечным числом",
                           "температура не є скінченним числом", "Temperatur keine endliche Zahl",
                           "température non finie"};
// gap_speed, gap_power, gap_not_finite and gap_unresolved carry no "%g"; the value note still
// passes with them is ignored by the format.
const Text5 gap_unresolved{"cooling interval too narrow to resolve", "интервал охлаждения слишком узок",
                           "інтервал охолодження занадто вузький", "Abkühlintervall zu schmal",
                           "intervalle de refroidissement trop étroit"};

// The lead of the note and the count of one reason (reason, count, points).
const Text5 gap_lead{"Not plotted: ", "Не построено: ", "Не побудовано: ", "Nicht dargestellt: ", "Non tracé : "};
// Three arguments: the formatted reason, its count, then the sweep's point total.
const Text5 gap_count{"%s at %d of %d points", "%s (точек: %d из %d)", "%s (точок: %d з %d)",
                      "%s bei %d von %d Punkten", "%s pour %d des %d points"};

// Holds no "%", so no_thickness_text returns it as plain text.
const Text5 thickness_text{
    "The heat-source scheme is a body without a plate thickness: the dependence on plate thickness "
    "cannot be drawn",
    "Схема источника тепла — тело без толщины пластины: зависимость от толщины пластины не строится",
    "Схема джерела тепла — тіло без товщини пластини: залежність від товщини пластини не будується",
    "Das Wärmequellenschema ist ein Körper ohne Plattendicke: die Abhängigkeit von der Plattendicke "
    "kann nicht dargestellt werden",
    "Le schéma de la source de chaleur est un corps sans épaisseur de plaque : la dépendance de "
    "l'épaisseur de la plaque ne peut pas être tracée"};

}   // namespace

// Each status maps to exactly one text filled from the result's fields, such as not_cooled_to and
// rear_search_length for not_cooled. reached yields an empty string, so a caller can test the text
// for emptiness.
std::string cooling_failure_text(const CoolingTime& c, double y, double z)
{
    switch (c.status) {
    case CoolingStatus::reached: return {};
    case CoolingStatus::speed_not_positive: return cformat(pick(speed_text), c.v);
    case CoolingStatus::power_not_positive: return cformat(pick(power_text), c.q);
    case CoolingStatus::not_finite: return cformat(pick(not_finite_text), y, z);
    case CoolingStatus::peak_below: return peak_temperature_text(c.t_max, y, z);
    case CoolingStatus::peak_beyond_search: return peak_beyond_search_text(y, z, c.t_max);
    case CoolingStatus::not_cooled: return cformat(pick(not_cooled_text), y, z, c.not_cooled_to, rear_search_length);
    case CoolingStatus::interval_unresolved: return cformat(pick(unresolved_text), c.T_from, c.T_to, c.x_from);
    }
    // Reached only for a status value outside the listed cases, which then reads as no failure.
    return {};
}

std::string peak_beyond_search_text(double y, double z, double T_end)
{
    // A temperature at or below the initial one at the end of the search means the point was never
    // seen warming. Without an initial-temperature function the heating text is used. With T0 = 20
    // and T_end = 20 the unheated text is chosen.
    if (current_model.initial_temperature != nullptr && T_end <= current_model.initial_temperature())
        return cformat(pick(unheated_text), y, z, T_end, rear_search_length);
    return cformat(pick(beyond_search_text), y, z, rear_search_length, T_end);
}

std::string peak_temperature_text(double t_max, double y, double z) { return cformat(pick(peak_text), t_max, y, z); }

std::string peak_fault_caption() { return pick(peak_fault_line); }

std::string peak_advice_text(const CoolingTime& c)
{
    // The higher interval end is the one the peak has to reach, whichever order the ends were
    // given: from 800 to 500 gives 800, and a peak of 700 reads "700 °C does not reach 800 °C".
    return cformat(pick(peak_advice), c.t_max, std::max(c.T_from, c.T_to));
}

std::string peak_fault_text(const CoolingTime& c) { return peak_fault_caption() + "\n" + peak_advice_text(c); }

// Files a failed point under the same kind of reason the window message gives, with the one value
// that reason shows. Points failing for the same cause and bound are then counted together;
// reached files nothing.
void SweepGaps::leave_out(const CoolingTime& c)
{
    switch (c.status) {
    case CoolingStatus::reached: return;
    case CoolingStatus::speed_not_positive: leave_out(gap_speed); return;
    case CoolingStatus::power_not_positive: leave_out(gap_power); return;
    case CoolingStatus::not_finite: leave_out(gap_not_finite); return;
    // Keyed by the upper interval end, the same temperature peak_advice_text reports.
    case CoolingStatus::peak_below: leave_out(gap_peak, std::max(c.T_from, c.T_to)); return;
    case CoolingStatus::peak_beyond_search: leave_out(gap_beyond_search, rear_search_length); return;
    case CoolingStatus::not_cooled: leave_out(gap_not_cooled, c.not_cooled_to); return;
    case CoolingStatus::interval_unresolved: leave_out(gap_unresolved); return;
    }
}

void SweepGaps::leave_out(const Text5& reason, double value)
{
    for (Reason& r : reasons_) {
        // Reasons match by the address of their text, so only the same Text5 object groups, and by
        // exact value. Two NaN values are taken as equal, because NaN never compares equal to
        // itself and would otherwise open a new reason each time.
        if (r.text == &reason && (r.value == value || (std::isnan(r.value) && std::isnan(value)))) {
            ++r.count;
            return;
        }
    }
    // A new reason goes to the end, which keeps the note's reasons in the order first met.
    reasons_.push_back(Reason{&reason, value, 1});
}

// The number of points left out, summed over all reasons; each point filed under a reason adds
// exactly one.
int SweepGaps::left_out() const
{
    int n = 0;
    for (const Reason& r : reasons_) n += r.count;
    return n;
}

std::string SweepGaps::note() const
{
    // No reasons, no note: the empty string tells draw_sweep_gap_note to draw nothing.
    if (reasons_.empty()) return {};
    std::string line = pick(gap_lead);
    for (std::size_t i = 0; i < reasons_.size(); ++i) {
        const Reason& r = reasons_[i];
        if (i > 0) line += "; ";
        // Each reason is formatted with its own value first, then placed as a whole string into
        // gap_count's "%s".
        const std::string reason = cformat(pick(*r.text), r.value);
        line += cformat(pick(gap_count), reason.c_str(), r.count, points_);
    }
    return line;
}

int draw_sweep_gap_note(Canvas& dc, const SweepGaps& gaps, int left, int right, int y)
{
    const std::string line = gaps.note();
    if (line.empty()) return y;
    const Size size = dc.text_extent(line);
    dc.text_out(left + std::max(0, (right - left - size.cx) / 2), y, line);
    // The y below the note, for placing the next row; y comes back unchanged when nothing was
    // drawn.
    return y + size.cy;
}

const char* no_thickness_text() { return pick(thickness_text); }

// The format is returned unfilled, its "%g" still in it.
const char* welding_speed_text() { return pick(speed_text); }
