/*
 * Defines the texts that several steel-model windows share, one Text5 per row, with its five
 * renderings in the order English, Russian, Ukrainian, German, French, as the rows themselves
 * show. Every row is a format text for steel_text. A row with %g or %s needs exactly as many
 * arguments as it has markers, given in order. A row with %% must pass through steel_text so that
 * one percent sign is drawn.
 */
#include "steel_window_texts.h"

namespace steel_text_rows {

// Takes two numbers, y then z, each formatted by steel_number; for y = 1.5 and z = 0 the English
// row reads " (y=1.5, cm; z=0, cm)".
const Text5 point_coordinates{" (y=%g, cm; z=%g, cm)", " (y=%g, см; z=%g, см)", " (y=%g, см; z=%g, см)",
                              " (y=%g, cm; z=%g, cm)", " (y=%g, cm; z=%g, cm)"};
// Takes one text, placed between the escaped quotes: steel_text with "X" gives ' Account on model:
// "X"'.
const Text5 model_line{" Account on model: \"%s\"", " Рассчёт по модели: \"%s\"", " Розрахунок по моделі: \"%s\"",
                       " Die Rechnung nach dem Modell: \"%s\"", "Le compte selon le modèle: \"%s\""};
// Has no markers, so steel_text returns it unchanged and it may also be drawn as it stands.
const Text5 cooling_time_short{"t 8/5, s", "t 8/5, с", "t 8/5, с", "t 8/5, s", "t 8/5, s"};
// Every row ending in ", %%" is a caption with a percent unit; drawn without steel_text it would
// show two percent signs.
const Text5 structure_axis{"Structure, %%", "Структура, %%", "Структура, %%", "Die Struktur, %%", "La structure, %%"};
const Text5 martensite_unit{"Martensite, %%", "Мартенсит, %%", "Мартенсит, %%", "Martensit, %%", "Martensite, %%"};
const Text5 model_attribution{"under model O.G. Kasatkin and P. Seyffarth", "по модели О.Г.Касаткина и П.И.Zedorudi",
                              "по моделі О.Г.Касаткіна и П.І.Zedorudi",
                              "nach dem Modell O.G. Kasatkin und P. Seyffarth",
                              "selon le modèle O.G. Kasatkin et P. Seyffarth"};
const Text5 hardness_title{"Hardness HV", "Твердость по Викерсу HV", "Твердість за Віккерсом HV", "Die Härte HV",
                           "La fermeté HV"};
const Text5 ferrite_pearlite_unit{"Ferrite & Perlite, %%", "Феррит+перлит, %%", "Ферит+перліт, %%",
                                  "Ferrit & Perlit, %%", "Ferrite & perlite, %%"};
const Text5 bainite_unit{"Bainite, %%", "Бейнит, %%", "Бейніт, %%", "Bainit, %%", "Bainite, %%"};
const Text5 toughness_title{"Impact toughness K, J/mm2", "Ударная вязкость K, Дж/мм2", "Ударна в'язкість K, Дж/мм2",
                            "Die Stosszähigkeit K, J/mm2", "La viscosité de choc K, J/mm2"};
const Text5 reduction_title{"Reduction in area  Z, %%", "Относительное сужение Z, %%", "Відносне звуження Z, %%",
                            "Die relative Verengung Z, %%", "Le rétrécissement relatif Z, %%"};
const Text5 elongation_title{"Elongation A, %%", "Относительное удлинение A, %%", "Відносне подовження A, %%",
                             "Die relative Verlängerung A, %%", "L'allongement relatif A, %%"};
const Text5 yield_title{"Yield point R02, MPa", "Предел текучести R02, МПа", "Границя текучості R02, МПа",
                        "Die Grenze der Fließbarkeit R02, MPa", "La limite de la fluidité R02, MPa"};
const Text5 strength_title{"Tensile strength Rm, MPa", "Предел прочности Rm, МПа", "Границя міцності Rm, МПа",
                           "Die Grenze der Haltbarkeit Rm, MPa", "La limite de la solidité Rm, MPa"};
const Text5 pearlite_unit{"Pearlite, %%", "Перлит, %%", "Перліт, %%", "Perlit, %%", "Perlite, %%"};
// Short labels such as this one, bainite_label and martensite_label carry no unit and no markers,
// unlike their _unit counterparts.
const Text5 ion_hardness_label{"HV hardnes", "HV твёрдость", "HV твердість", "HV-Härte", "Dureté HV"};
const Text5 bainite_label{"Bainite", "Бейнит", "Бейніт", "Bainit", "Bainite"};
const Text5 preheat_axis{"Preheating, C", "Подогрев, °C", "Підігрів, °C", "Die Anwärmung, C", "Ayant réchauffé, C"};
// Differs from bainite_unit only in the lower-case first letter of its English and French rows;
// the other three languages stay capitalised, as ferrite_unit_lower does against ferrite_unit.
const Text5 bainite_unit_lower{"bainite, %%", "Бейнит, %%", "Бейніт, %%", "Bainit, %%", "bainite, %%"};
const Text5 ferrite_unit{"Ferrite, %%", "Феррит, %%", "Ферит, %%", "Ferrit, %%", "Ferrite, %%"};
// ion_dependence_title below has the same shape in every language and differs only in its opening
// words.
const Text5 ion_title_at_point{"Prediction of hardness in carbon - manganous steel on model of an Ion",
                               "Предсказание твёрдости в углеродно-марганцевых сталях по модели Иона",
                               "Передбачення твердості в вуглецево-марганцевих сталях за моделю Іона",
                               "Die Voraussage der Härte in kohlenstoff mangan stahl nach dem Modell des Iones",
                               "La prédiction de la fermeté à carbone - manganeux l'acier selon le modèle de L'ion"};
const Text5 martensite_label{"Martensite", "Мартенсит", "Мартенсит", "Martensit", "Martensite"};
const Text5 ion_dependence_title{"Dependence of hardness in carbon - manganous steel on model of an Ion",
                                 "Зависимость твёрдости в углеродно-марганцевых сталях по модели Иона",
                                 "Залежність твердості в вуглецево-марганцевих сталях за моделю Іона",
                                 "Die Abhängigkeit der Härte in kohlenstoff mangan stahl nach dem Modell des Iones",
                                 "La dépendance de la fermeté à carbone - manganeux l'acier selon le modèle de L'ion"};
const Text5 steel_class_subtitle{"low-alloyed steel", "для низколегированных сталей", "для низьколегованих сталей",
                                 "für Steahle", "pour de l'acier"};
const Text5 structure_dependence{"Dependence of structures of preliminary heating",
                                 "Зависимость фазового состава от предварительного подогрева",
                                 "Залежність фазового складу від попеднього підігріву",
                                 "Die Abhängigkeit der structures von der vorläufigen Erwärmung",
                                 "La dépendance de la structures de la chauffe préliminaire"};
// Its unit, kJ/cm, is the one SteelSweep's energy abscissa carries.
const Text5 energy_axis{"rate of energy input, kJ/cm", "Погонная энергия, кДж/см", "Погонна енергія, кДж/см",
                        "Die Beziehung die Energie die Geschwindigkeit, kJ/cm",
                        "La relation l'énergie la vitesse, kJ/cm"};
// Has one %% marker and no arguments, so steel_text is called with the default empty list for it.
const Text5 ferrite_unit_lower{"ferrite, %%", "Феррит, %%", "Ферит, %%", "Ferrit, %%", "ferrite, %%"};

}   // namespace steel_text_rows
