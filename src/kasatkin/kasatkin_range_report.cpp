// What the Kasatkin-Seyffarth windows say when the model left its range for
// the window's steel: shares its formulas gave outside 0..1, which were
// limited, and properties they gave below zero, which are not shown.
#include "kasatkin_windows.h"

#include "numfmt.h"
#include "steel_window_texts.h"
#include "temperature_window_support.h"

#include <string>
#include <vector>

namespace {

// The properties below zero, named in the language's words and joined as a
// list: "elongation A, reduction in area Z and impact toughness K".
std::string properties_below_zero(const KasatkinOutside& outside)
{
    // The order matches the `named` flags below: elongation, reduction in area, impact toughness.
    static const Text5 names[3] = {
        {"elongation A", "относительное удлинение A", "відносне видовження A", "die Bruchdehnung A", "l'allongement A"},
        {"reduction in area Z", "относительное сужение Z", "відносне звуження Z", "die Brucheinschnürung Z",
         "la striction Z"},
        {"impact toughness K", "ударную вязкость K", "ударну в'язкість K", "die Kerbschlagzähigkeit K",
         "la résilience K"},
    };
    // The separator is the same in every language; keeping it a Text5 lets the join pick both
    // separators the same way.
    static const Text5 comma{", ", ", ", ", ", ", ", ", "};
    static const Text5 last{" and ", " и ", " і ", " und ", " et "};
    const bool named[3] = {outside.elongation, outside.reduction, outside.toughness};
    std::vector<std::string> parts;
    for (int i = 0; i < 3; ++i)
        if (named[i]) parts.emplace_back(pick(names[i]));
    std::string list;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // Items are joined with commas, with the language's "and" before the last. Three flags
        // give "elongation A, reduction in area Z and impact toughness K"; two give "elongation A
        // and impact toughness K"; one gives the name alone; none gives an empty string.
        if (i > 0) list += i + 1 == parts.size() ? pick(last) : pick(comma);
        list += parts[i];
    }
    return list;
}

// Fills the single %s of the chosen language's sentence with the list of properties below zero;
// kasatkin_report_range calls it only when outside.properties() holds.
std::string kasatkin_property_text(const KasatkinOutside& outside)
{
    static const Text5 text{
        "The model is used outside its range: for this composition and these cooling times its formulas give %s "
        "below zero. Such values are marked \"< 0\" in the table and left out of the curves.",
        "Модель используется вне пределов применимости: для этого состава и этих времён охлаждения её "
        "формулы дают %s меньше нуля. Такие значения отмечены в таблице \"< 0\" и не показаны на кривых.",
        "Модель використано поза межами застосовності: для цього складу та цих часів охолодження її "
        "формули дають %s менше нуля. Такі значення позначено в таблиці \"< 0\" і не показано на кривих.",
        "Das Modell wird außerhalb seines Gültigkeitsbereichs verwendet: für diese Zusammensetzung und diese "
        "Abkühlzeiten ergeben seine Formeln %s unter null. Solche Werte sind in der Tabelle mit \"< 0\" "
        "markiert und in den Kurven ausgelassen.",
        "Le modèle est utilisé hors de son domaine de validité : pour cette composition et ces temps de "
        "refroidissement, ses formules donnent %s au-dessous de zéro. Ces valeurs sont marquées « < 0 » dans "
        "le tableau et omises dans les courbes."};
    return cformat(pick(text), properties_below_zero(outside).c_str());
}

}   // namespace

// Shows at most one message: the shares paragraph when shares were limited, the properties
// paragraph when properties went below zero, or both separated by a blank line; with neither flag
// set, nothing is shown.
void kasatkin_report_range(Window* window, const KasatkinOutside& outside)
{
    if (!outside.shares && !outside.properties()) return;
    static const Text5 text{
        "The model is used outside its range: for this composition and these cooling times its formulas give "
        "phase shares outside 0..100 %. The shares shown are limited to 0..100 % and add up to 100 %.",
        "Модель используется вне пределов применимости: для этого состава и этих времён охлаждения её "
        "формулы дают доли фаз вне пределов 0..100 %. Показанные доли ограничены пределами 0..100 % и в "
        "сумме дают 100 %.",
        "Модель використано поза межами застосовності: для цього складу та цих часів охолодження її "
        "формули дають частки фаз поза межами 0..100 %. Показані частки обмежено межами 0..100 %, у сумі "
        "вони дають 100 %.",
        "Das Modell wird außerhalb seines Gültigkeitsbereichs verwendet: für diese Zusammensetzung und diese "
        "Abkühlzeiten ergeben seine Formeln Phasenanteile außerhalb von 0..100 %. Die gezeigten Anteile sind "
        "auf 0..100 % begrenzt und ergeben zusammen 100 %.",
        "Le modèle est utilisé hors de son domaine de validité : pour cette composition et ces temps de "
        "refroidissement, ses formules donnent des proportions de phases hors de 0..100 %. Les proportions "
        "affichées sont limitées à 0..100 % et totalisent 100 %."};
    std::string message;
    if (outside.shares) message = pick(text);
    // The blank line is added only after a shares paragraph, so a message with only the property
    // text starts directly with it.
    if (outside.properties()) message += (message.empty() ? "" : "\n\n") + kasatkin_property_text(outside);
    show_window_message(window, message, message_caption());
}
