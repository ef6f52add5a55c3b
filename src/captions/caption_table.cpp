// The painters, one row each, and the long names in the five languages.
#include "caption_rows.h"
#include "captions.h"

#include <array>
#include <string_view>

namespace {

// ---------------------------------------------------------------------------
// Long names

constexpr Text5 name_lambda{"thermal-conductivity coefficient,", "коэффициент теплопроводности,",
                            "коефіцієнт теплопровідності,", "Wärmeleitzahl,", "Il est chaud de faire le coefficient,"};
// The five texts of each name appear in the order English, Russian, Ukrainian, German, French. A
// legend row draws the one pick() selects at full height in the text face, then moves the cursor
// by the text's width plus name_gap cw.
constexpr Text5 name_lambda_plate1{"thermal-conductivity of first plate,", "теплопроводность 1-ой пластины,",
                                   "теплопровідність 1-ої пластини,", "Wärmeleitzahl der ersten Platte,",
                                   "chaud de faire de la première plaque,"};
constexpr Text5 name_lambda_plate2{"thermal-conductivity of second plate,", "теплопроводность 2-ой пластины,",
                                   "теплопровідність 2-ої пластини,", "Wärmeleitzahl der zweiten Platte,",
                                   "chaud de faire de la deuxième plaque,"};
// The German text ends in a blank, not a comma. row_legend_c still adds its 0.8 cw name_gap after
// the measured width, so in German the unit stands one blank further right.
constexpr Text5 name_c{"heat capacity coefficient,", "коэффициент теплоёмкости,", "коефіцієнт теплоємності,",
                       "Koeffizient ist der Kapazität warm ", "Le coefficient est chaud les capacités,"};
constexpr Text5 name_gamma{"density,", "плотность,", "густина,", "Die Dichte,", "La densité,"};
constexpr Text5 name_gamma_plate1{"density of first plate,", "плотность 1-ой пластины,", "густина 1-ї пластини,",
                                  "Die Dichte der 1. Platte,", "La densité de la 1-ère plaque,"};
constexpr Text5 name_gamma_plate2{"density of second plate,", "плотность 2-ой пластины,", "густина 2-ї пластини,",
                                  "Die Dichte der 2. Platte,", "La densité de la 2-ème plaque,"};
// Each text ends with the unit letter C itself. row_legend_t0 raises a small "0" inside the name's
// own width at min(width − 1.8 cw, width − wC − w0). With width 150, cw 8, C 7 and "0" 5 wide,
// that is min(135.6, 138) = 135.6, truncated to 135, so the sign ends just before its C.
constexpr Text5 name_t0{"initial temperature, C", "начальная температура, C", "початкова температура, C",
                        "Die Anfangstemperatur, C", "La température initiale, C"};
constexpr Text5 name_v{"velocity,", "скорость,", "швидкість,", "Geschwindigkeit,", "La vitesse,"};
constexpr Text5 name_r_t{"interlaminar thermal resistance,", "межслойное тепловое сопротивление,",
                         "міжшаровий тепловий опір,", "die thermische Festigkeit,", "la résistance thermique,"};
constexpr Text5 name_delta{"Thickness of a plate,", "толщина пластины,", "товщина пластини,", "Die Dicke der Platte,",
                           "L'épaisseur de la plaque,"};
constexpr Text5 name_delta_plate1{"Thickness of first plate,", "толщина 1-ой пластины,", "товщина 1-ї пластини,",
                                  "Die Dicke der ersten Platte,", "L'épaisseur de la première plaque,"};
constexpr Text5 name_delta_plate2{"Thickness of the second plate,", "толщина 2-ой пластины,", "товщина 2-ї пластини,",
                                  "Die Dicke der 2. Platte,", "L'épaisseur de la deuxième plaque,"};
constexpr Text5 name_delta_layer{"Thickness of a layer,", "толщина слоя,", "товщина шару,", "Die Dicke der Schicht,",
                                 "épaisseur de couche,"};
// Used by row_legend_q only; its unit "W;" comes from unit_w_semicolon, not from this text.
constexpr Text5 name_q{"Capacity,", "мощность,", "потужність,", "Die Kapazität,", "puissance,"};
constexpr Text5 name_alpha{"heat-transfer factor,", "коэффициент теплоотдачи,", "коефіцієнт тепловіддачі,",
                           "Der Koeffizient ist die Nutzeffekte warm,", "Le coefficient est chaud du retour,"};
// row_legend_h1 sets no name_gap. The name's width is added as an integer and the inline "cm" is
// drawn right at its end, with no blank beyond what the chosen text itself ends with.
constexpr Text5 name_h1{"Width of the first plate,", "ширина первой пластины", "ширина першої пластини",
                        "Die Breite der ersten Platte,", "La largeur de la première plaque,"};
constexpr Text5 name_h2{"Width of the second plate,", "ширина второй пластины", "ширина другої пластини",
                        "Die Breite der zweiten Platte,", "La largeur de la deuxième plaque,"};
constexpr Text5 name_d{"Width of the heating zone,", "ширина зоны нагрева", "ширина зони нагріву",
                       "Die Breite der Zone der Erwärmung,", "La largeur de la zone de la chauffe,"};
// The two speed names (welding and cross) go with the italic v rows, whose unit and closing ";"
// are drawn at unit size.
constexpr Text5 name_v_x{"Speed of welding,", "скорость сварки,", "швидкість зварювання,",
                         "Die Geschwindigkeit der Schweissungt,", "La vitesse de la soudure,"};
constexpr Text5 name_v_y{"Speed cross,", "скорость поперечная,", "швидкість поперечна,",
                         "Die Geschwindigkeit querlaufend,", "La vitesse transversal,"};
constexpr Text5 name_a{"Amplitude of fluctuations,", "амплитуда колебаний,", "амплітуда коливань,",
                       "Die Amplitude der Schwingungen,", "L'amplitude des hésitations,"};
constexpr Text5 name_k{"concentration factor,", "коэффициент сосредоточности,", "коефіцієнт зосередженості,",
                       "Den Koeffizient gesammelte,", "Le concentration coefficient,"};
constexpr Text5 name_q1{"Capacity in a pulse,", "мощность в импульсе,", "потужність в імпульсі,",
                        "Die Kapazität im Impuls,", "La capacité dans l'impulsion,"};
constexpr Text5 name_q2{"Capacity in a pause,", "мощность в паузе,", "потужність в паузі,",
                        "Die Kapazität in der Pause,", "La capacité dans la pause,"};
// The time names carry their unit "s" at the end. row_legend_t_cycle and row_legend_t_pulse have
// no Unit, so the full-size ";" follows the name directly.
constexpr Text5 name_t_cycle{"Time of a cycle, s", "время цикла, с", "час циклу, с", "Die Zeit des Umlaufes, s",
                             "Le temps du cycle, s"};
constexpr Text5 name_t_pulse{"Time of a pulse, s", "время импульса, с", "час імпульсу, с", "Die Zeit des Impulses, s",
                             "Le temps de l'impulsion, s"};
// Used by row_legend_delta_t, whose symbol is a Symbol-face D with a full-size second letter "t".
constexpr Text5 name_delta_t{"Rule of a point in a cycle,s", "положение точки в цикле, с", "положення точки в циклі, с",
                             "Die Lage des Punktes im Umlauf, s", "La position du point dans le cycle, s"};
constexpr Text5 name_lambda_phase1{"thermal-conductivity of the first phase,", "теплопроводность 1-ой фазы,",
                                   "теплопровідність 1-ої фази,", "Wärmeleitzahl Der ersten Phase,",
                                   "chaud de faire de la De la première phase,"};
constexpr Text5 name_lambda_phase2{"thermal-conductivity of the second phase,", "теплопроводность 2-ой фазы,",
                                   "теплопровідність 2-ої фази,", "Wärmeleitzahl Der zweiten  Phase,",
                                   "chaud de faire de la De la deuxième phase,"};
constexpr Text5 name_c_phase1{"heat capacity coefficient,", "теплоёмкость,1-ой фазы,", "теплоємність 1-ої фази,",
                              "Eigenwärme der ersten Phase ", "Le coefficient est chaud les capacités,"};
constexpr Text5 name_c_phase2{"heat capacity of the second phase,", "теплоёмкость,2-ой фазы,",
                              "теплоємність 2-ої фази,", "Eigenwärme der zweiten Phase ",
                              "Le coefficient est chaud les capacités de la deuxième phase,"};
constexpr Text5 name_gamma_phase1{"density of first phase,", "плотность 1-ой фазы,", "густина 1-ої фази,",
                                  "Die Dichte der ersten Phase,", "La densité de la première phase,"};
constexpr Text5 name_gamma_phase2{"density of second phase,", "плотность 2-ой фазы,", "густина 2-ої фази,",
                                  "Die Dichte der zweiten Phase,", "La densité de la deuxième phase,"};
// The volume names are followed by unit_kappa, which carries its own ";" (closing carried).
constexpr Text5 name_kappa_phase1{"Volume of the first phase,", "объём 1-ой фазы,", "об'єм 1-ої фази,",
                                  "Den Umfang der ersten Phase,", "Le volume de la première phase,"};
constexpr Text5 name_kappa_phase2{"Volume of the second phase,", "объём 2-ой фазы,", "об'єм 2-ої фази,",
                                  "Den Umfang der zweiten Phase,", "Le volume de la deuxième phase,"};
constexpr Text5 name_c_plate1{"heat capacity of first plate,", "теплоёмкость,1-ой пластины,",
                              "теплоємність 1-ї пластини,", "Wärmekapazität der ersten Platte,",
                              "chaleur massique de la 1-ère plaque,"};
// These texts end without a comma. row_legend_c_plate2 still adds 0.8 cw before the stacked unit.
constexpr Text5 name_c_plate2{"heat capacity of second plate", "теплоёмкость,2-ой пластины",
                              "теплоємність 2-ї пластини", "Wärmekapazität der zweiten Platte",
                              "chaleur massique de la 2-ème plaque"};

// ---------------------------------------------------------------------------
// Units

constexpr Pair lambda_num{"Вт", "W"};
// The blanks before "C" leave room for the raised degree sign. The stacked unit sees that the
// denominator ends in "C" and caps the sign's place at denominator end − wC − w0, so the sign
// never covers the C.
constexpr Pair lambda_den{"см ·  C", "cm ·  C"};
// Shared as numerator by all four c units and, as numerator and reference, by unit_q_per_v.
constexpr Pair c_num{"Дж", "J"};
// As in lambda_den, the blanks before "C" hold the degree sign. This text is both den and ref of
// the c units, so Wu is its width at unit size.
constexpr Pair c_den{"г ·  C", "g ·  C"};
// The sign stands at offset_cw·cw + Wu, top 0.5 ch, in the small size. The units pass den_at −
// 1.25, so with ref equal to den the sign lands 1.25 cw before the denominator's end. For
// unit_lambda with cw 8, Wu 40, C 6 and "0" 4 wide: min(−2 + 40, 8 + 40 − 6 − 4) = 38.
constexpr Mark degree_on_denominator(double offset_cw) { return Mark{"0", offset_cw, 1, 0.5}; }

// W over cm·°C, the degree sign 1.25 cw before the denominator's end.
constexpr Unit unit_lambda{.kind = UnitKind::stacked,
                           .text = lambda_num,
                           .ref = lambda_den,
                           .num_cyr = 1.5,
                           .num_lat = 1.75,
                           .den = lambda_den,
                           .den_at = 1,
                           .mark = degree_on_denominator(1 - 1.25),
                           .bar_from = 1,
                           .bar_to = 1,
                           .advance = 1.25};
// Same as unit_lambda except that the numerator starts at 2.5 cw in both alphabets, not 1.5 or
// 1.75. The plate rows and row_legend_lambda use this one; the phase rows use unit_lambda.
constexpr Unit unit_lambda_wide{.kind = UnitKind::stacked,
                                .text = lambda_num,
                                .ref = lambda_den,
                                .num_cyr = 2.5,
                                .num_lat = 2.5,
                                .den = lambda_den,
                                .den_at = 1,
                                .mark = degree_on_denominator(1 - 1.25),
                                .bar_from = 1,
                                .bar_to = 1,
                                .advance = 1.25};

// J over g·°C.
constexpr Unit unit_c{.kind = UnitKind::stacked,
                      .text = c_num,
                      .ref = c_den,
                      .num_cyr = 1.2,
                      .num_lat = 1.2,
                      .den = c_den,
                      .den_at = 0.5,
                      .mark = degree_on_denominator(0.5 - 1.25),
                      .bar_from = 0,
                      .bar_to = 1,
                      .advance = 1.5};
// Differs from unit_c in its numerator (1.5 cw) and its bar, which ends at 0.5 cw + Wu instead of
// 1 cw + Wu. With cw 8 and Wu 32 the bar runs from the cursor to 36 px, not 40.
constexpr Unit unit_c_legend{.kind = UnitKind::stacked,
                             .text = c_num,
                             .ref = c_den,
                             .num_cyr = 1.5,
                             .num_lat = 1.5,
                             .den = c_den,
                             .den_at = 0.5,
                             .mark = degree_on_denominator(0.5 - 1.25),
                             .bar_from = 0,
                             .bar_to = 0.5,
                             .advance = 1.5};
// The degree sign 1.25 cw before the denominator's end, in the blanks before
// "C", as in the other c units (0.75 cw would cover the C).
constexpr Unit unit_c_plate{.kind = UnitKind::stacked,
                            .text = c_num,
                            .ref = c_den,
                            .num_cyr = 1.5,
                            .num_lat = 1.5,
                            .den = c_den,
                            .den_at = 0.5,
                            .mark = degree_on_denominator(0.5 - 1.25),
                            .bar_from = 0,
                            .bar_to = 0,
                            .advance = 1.5};
// The phases of composite plates, with the degree sign as in the plates'.
constexpr Unit unit_c_phase{.kind = UnitKind::stacked,
                            .text = c_num,
                            .ref = c_den,
                            .num_cyr = 1.2,
                            .num_lat = 1.2,
                            .den = c_den,
                            .den_at = 0.5,
                            .mark = degree_on_denominator(0.5 - 1.25),
                            .bar_from = 0,
                            .bar_to = 0,
                            .advance = 1.5};

// g over cm³.
constexpr Unit unit_gamma{.kind = UnitKind::stacked,
                          .text = {" г", " g"},
                          .ref = {"см3", "cm3"},
                          .num_cyr = 1.5,
                          .num_lat = 1.5,
                          .den = {"см ", "cm "},
                          .den_at = 1,
                          .mark = {"3", 1, 1, 0.5},
                          .bar_from = 1,
                          .bar_to = 1,
                          .advance = 1.5};

// cm over s; the Latin c stands for the second in Russian and Ukrainian.
constexpr Unit unit_v{.kind = UnitKind::stacked,
                      .text = {"см", "cm"},
                      .ref = {"см", "cm"},
                      .num_cyr = 1,
                      .num_lat = 1,
                      .den = {"c", "s"},
                      .den_at = 1.5,
                      .bar_from = 1,
                      .bar_to = 1.2,
                      .advance = 1.25};

// J over cm, and J·s over cm².
constexpr Unit unit_q_per_v{.kind = UnitKind::stacked,
                            .text = c_num,
                            .ref = c_num,
                            .num_cyr = 1,
                            .num_lat = 1,
                            .den = {"см", "cm"},
                            .den_at = 1,
                            .bar_from = 1,
                            .bar_to = 1,
                            .advance = 1,
                            .fit_denominator = true};
// The exponent is placed at max(cw + 0.7·Wu, den_at·cw + wd), and Wu grows to at least wd + w2.
// With cw 8, "J·s" 15, "cm" 14 and a small "2" 4 wide: max(18.5, 22) = 22, and Wu = max(15, 18) =
// 18. The bar and the advance then cover the exponent.
constexpr Unit unit_q_per_v_delta{.kind = UnitKind::stacked,
                                  .text = {"Дж·с", "J·s"},
                                  .ref = {"Дж·с", "J·s"},
                                  .num_cyr = 1,
                                  .num_lat = 1,
                                  .den = {"см", "cm"},
                                  .den_at = 1,
                                  .mark = {"2", 1, 0.7, 0.5},
                                  .bar_from = 1,
                                  .bar_to = 1,
                                  .advance = 1,
                                  .fit_denominator = true};

// 1 over cm².
constexpr Unit unit_k{.kind = UnitKind::stacked,
                      .text = both(" 1"),
                      .ref = {"см2", "cm2"},
                      .num_cyr = 1.5,
                      .num_lat = 1.5,
                      .den = {"см ", "cm "},
                      .den_at = 1,
                      .mark = {"2", 1, 1, 0.5},
                      .bar_from = 1,
                      .bar_to = 1,
                      .advance = 1.5};

// W over cm²·s·°C; `den` is the middle piece of the denominator's chain.
constexpr Unit unit_alpha{
    .kind = UnitKind::alpha_chain, .text = lambda_num, .num_cyr = 1.5, .num_lat = 1.75, .den = {" · с · ", " · s · "}};
// The engine reads only text, num_cyr, num_lat and den of an alpha_chain unit, and always advances
// by Wu + 1.25 cw. With cw 8, "cm" 14, "2" 4, middle "·s·" 10 and C 6: middle at max(20, 21) = 21;
// sign at max(35 − 6, 31) = 31; C at 35; Wu = 41.
constexpr Unit unit_alpha_legend{
    .kind = UnitKind::alpha_chain, .text = lambda_num, .num_cyr = 1.5, .num_lat = 1.75, .den = {"·с·", "·s·"}};

// Only the kind is read: draw_r_t_unit lays out its numerator, exponent, degree sign and "J" from
// fixed offsets. It advances by Wu + 1.75 cw, or past the C if that reaches further.
constexpr Unit unit_r_t{.kind = UnitKind::r_t};

// Inline units. The thickness unit advances over its text without the
// leading blank; the power unit of the legends does not advance at all.
constexpr Unit unit_cm_semicolon{.kind = UnitKind::inline_text, .text = {" см;", " cm;"}, .ref = {"см;", "cm;"}};
// ref is null, so the cursor does not move over "W;". The rows using it close as carried, so the
// next caption starts 3.5 cw after where "W;" begins: at cw 8, 28 px.
constexpr Unit unit_w_semicolon{.kind = UnitKind::inline_text, .text = {"Вт;", "W;"}};
// Drawn at full height; the cursor then moves by the width of "cm" with no gap. Closing full then
// draws the ";" at full height right after it.
constexpr Unit unit_cm{.kind = UnitKind::inline_text, .text = {"см", "cm"}, .ref = {"см", "cm"}};
// Drawn and advanced over the whole text, leading blank and ";" included, so the closing (carried)
// adds only its 3.5 cw.
constexpr Unit unit_kappa{.kind = UnitKind::inline_text, .text = {" б/р;", " #;"}, .ref = {" б/р;", " #;"}};
// Seconds, in the text face: the Symbol face would show a "c" as χ.
constexpr Unit unit_s{.kind = UnitKind::inline_text, .text = {" с", " s"}, .ref = {" с", " s"}};

// ---------------------------------------------------------------------------
// Pieces used by many rows

constexpr Piece symbol(const char* text, double gap = 0) { return Piece{Face::symbol, both(text), gap, 0}; }
// A text-face piece with the same text in both alphabets, the given gap in cw and no degree mark.
constexpr Piece plain(const char* text, double gap = 0) { return Piece{Face::text, both(text), gap, 0}; }
// An italic piece. Because its face is not the text face, a piece ending in a letter gets h/12 px
// (at least 1) of room after it. A subscript inside it also allows for the letter's lean of h/6
// px.
constexpr Piece italic(const char* text, double gap = 0) { return Piece{Face::italic, both(text), gap, 0}; }
// A small, upright subscript lowered by half a cell. It starts at offset cw from the caption's
// start, or where the symbol's letter ends if that is later. It moves nothing after it beyond what
// the symbol piece needs to clear it.
constexpr Sub sub(const char* text, double offset) { return Sub{SubMode::at_offset, text, offset, false, 0}; }
// The italic form, used for the x and y of the oscillating-speed rows.
constexpr Sub italic_sub(const char* text, double offset) { return Sub{SubMode::at_offset, text, offset, true, 0}; }

// One format holds the symbol, value, unit and ";". In the text face the formatted value is never
// split off, so the whole piece is drawn as one text in one font.
constexpr Pair power_with_unit{"q = %lg Вт;", "q = %lg W;"};

// ---------------------------------------------------------------------------
// Rows

// Thermal conductivity: black, no gaps.
constexpr CaptionRow row_caption_lambda{.black = true, .symbol = symbol(" l =  %lg"), .unit = &unit_lambda};
// The leading blank makes the letter index 1, so the subscript is measured from the end of " l"
// plus the lean. For value 1e-05 the "%lg" at index 6 yields the span [6, 11). The tail, which
// starts at index 2, then runs Symbol for 4 characters and text face for "1e-05". For 0.5 the span
// is empty and the digits stay in the Symbol face.
constexpr CaptionRow row_caption_lambda_plate1{
    .black = true, .symbol = symbol(" l =  %lg"), .sub = sub("1", 1.1), .unit = &unit_lambda_wide};
// Without the leading blank the letter is at index 0, so the subscript's 1.1 cw offset may win
// over the letter's end, where in plate1 the blank's width usually decides.
constexpr CaptionRow row_caption_lambda_plate2{
    .black = true, .symbol = symbol("l =  %lg"), .sub = sub("2", 1.1), .unit = &unit_lambda_wide};
// The dash is part of the symbol text here, not the row's Symbol-face dash. The name therefore
// follows right after " -" with no gap.
constexpr CaptionRow row_legend_lambda{
    .black = true, .symbol = symbol("l -"), .name = &name_lambda, .unit = &unit_lambda_wide};
// The subscript offset is 1 cw here against 1.1 cw in plate2. When the letter plus its lean is
// wider than that, the letter's end decides and both rows place it alike.
constexpr CaptionRow row_legend_lambda_plate1{
    .black = true, .symbol = symbol("l -"), .sub = sub("1", 1), .name = &name_lambda_plate1, .unit = &unit_lambda_wide};
constexpr CaptionRow row_legend_lambda_plate2{.black = true,
                                              .symbol = symbol("l -"),
                                              .sub = sub("2", 1.1),
                                              .name = &name_lambda_plate2,
                                              .unit = &unit_lambda_wide};

// Specific heat.
constexpr CaptionRow row_caption_c{.symbol = plain("c  = %lg", 0.8), .unit = &unit_c};
// The symbol gap truncates the new cursor: with width 50 and cw 8 it moves to int(50 + 6.4) = 56.
// The subscript "1" sits between "c" and "=" and pushes "  = value" right only if it would reach
// within 1 px of the "=".
constexpr CaptionRow row_caption_c_plate1{
    .symbol = plain("c  = %lg", 0.8), .sub = sub("1", 1.1), .unit = &unit_c_plate};
constexpr CaptionRow row_caption_c_plate2{
    .symbol = plain("c  = %lg", 0.8), .sub = sub("2", 1.1), .unit = &unit_c_plate};
// The symbol has no sub, so it is drawn whole. The row's own dash is a Symbol-face "-" at full
// height, followed by 0.8 cw. The name follows, then 0.8 cw more, then the stacked unit.
constexpr CaptionRow row_legend_c{
    .symbol = plain("c", 0.8), .dash = true, .dash_gap = 0.8, .name = &name_c, .name_gap = 0.8, .unit = &unit_c_legend};
// Each of the symbol, dash and name advances truncates with its 0.8 cw gap, so the three
// truncations add up before the unit begins.
constexpr CaptionRow row_legend_c_plate1{.symbol = plain("c", 0.8),
                                         .sub = sub("1", 1.1),
                                         .dash = true,
                                         .dash_gap = 0.8,
                                         .name = &name_c_plate1,
                                         .name_gap = 0.8,
                                         .unit = &unit_c_plate};
constexpr CaptionRow row_legend_c_plate2{.symbol = plain("c", 0.8),
                                         .sub = sub("2", 1.1),
                                         .dash = true,
                                         .dash_gap = 0.8,
                                         .name = &name_c_plate2,
                                         .name_gap = 0.8,
                                         .unit = &unit_c_plate};

// Density, drawn as gamma.
constexpr CaptionRow row_caption_gamma{.symbol = symbol("g  = %lg", 1), .unit = &unit_gamma};
// Symbol face with a 1 cw gap. The subscript is placed after the Greek letter's end plus its h/6
// lean, so it cannot touch the letter.
constexpr CaptionRow row_caption_gamma_plate1{
    .symbol = symbol("g  = %lg", 1), .sub = sub("1", 1.1), .unit = &unit_gamma};
constexpr CaptionRow row_caption_gamma_plate2{
    .symbol = symbol("g  = %lg", 1), .sub = sub("2", 1.1), .unit = &unit_gamma};
// unit_gamma's exponent "3" stands at cw + W("cm3"), past its "cm ". With cw 8, "cm " 20, "cm3" 22
// and "3" 4 wide, the advance int(22 + 12) = 34 is raised to 35, one past the exponent's end.
constexpr CaptionRow row_legend_gamma{
    .symbol = symbol("g -", 1), .name = &name_gamma, .name_gap = 1, .unit = &unit_gamma};
constexpr CaptionRow row_legend_gamma_plate1{
    .symbol = symbol("g -", 1), .sub = sub("1", 1.1), .name = &name_gamma_plate1, .name_gap = 1, .unit = &unit_gamma};
constexpr CaptionRow row_legend_gamma_plate2{
    .symbol = symbol("g -", 1), .sub = sub("2", 1.1), .name = &name_gamma_plate2, .name_gap = 1, .unit = &unit_gamma};

// Initial temperature: the unit C is part of the text, its degree sign a raised 0.
constexpr CaptionRow row_caption_t0{.symbol = {Face::text, both("T  = %lg C"), 0, 1.5}, .sub = sub("0", 1.1)};
// The symbol "T" ends in a letter but is in the text face, so no lean room is added. The degree
// sign comes from name_degree_before_end on the name. There is no name_gap and no Unit: the ";"
// follows the name's width.
constexpr CaptionRow row_legend_t0{.symbol = plain("T", 0.8),
                                   .sub = sub("0", 1.1),
                                   .dash = true,
                                   .dash_gap = 0.8,
                                   .name = &name_t0,
                                   .name_degree_before_end = 1.8};

// Welding speed: italic v, the closing ";" at unit size.
constexpr CaptionRow row_caption_v{
    .symbol = italic(" v  ="), .value = plain(" %lg"), .unit = &unit_v, .closing = Closing::unit};
// The piece "v" ends in a letter in a non-text face, so its width grows by h/12 px (2 at h 24)
// before the 0.8 cw gap. The unit is stacked, and the closing ";" is drawn at unit size.
constexpr CaptionRow row_legend_v{.symbol = italic("v", 0.8),
                                  .dash = true,
                                  .dash_gap = 0.8,
                                  .name = &name_v,
                                  .unit = &unit_v,
                                  .closing = Closing::unit};

// Interlayer resistance: the subscript follows the R, the ";" at small size.
constexpr CaptionRow row_caption_r_t{.symbol = plain("R"),
                                     .sub = {SubMode::after_symbol, "T", 0, false, 0},
                                     .value = symbol(" = %lg"),
                                     .unit = &unit_r_t,
                                     .closing = Closing::small};
// The "T" is drawn small, lowered, at the cursor after the R. The cursor then moves by its width +
// 1 px plus 0.8 cw, before the dash. The ";" after the unit is small.
constexpr CaptionRow row_legend_r_t{.symbol = plain("R", 0.8),
                                    .sub = {SubMode::after_symbol, "T", 0, false, 0.8},
                                    .dash = true,
                                    .dash_gap = 0.8,
                                    .name = &name_r_t,
                                    .name_gap = 0.8,
                                    .unit = &unit_r_t,
                                    .closing = Closing::small};

// Thicknesses and amplitude: the unit carries the ";".
constexpr CaptionRow row_caption_delta{
    .symbol = symbol("d   = %lg"), .unit = &unit_cm_semicolon, .closing = Closing::carried};
// The inline unit draws " cm;" and moves past "cm;". Closing carried draws no second ";" and only
// advances 3.5 cw.
constexpr CaptionRow row_caption_delta_plate1{
    .symbol = symbol("d   = %lg"), .sub = sub("1", 1.1), .unit = &unit_cm_semicolon, .closing = Closing::carried};
constexpr CaptionRow row_caption_delta_plate2{
    .symbol = symbol("d   = %lg"), .sub = sub("2", 1.1), .unit = &unit_cm_semicolon, .closing = Closing::carried};
// The subscript "c" is drawn in the text face, at 1 cw or the letter's end, whichever is later.
constexpr CaptionRow row_caption_delta_layer{
    .symbol = symbol("d   = %lg"), .sub = sub("c", 1), .unit = &unit_cm_semicolon, .closing = Closing::carried};
// No subscript, so the piece is drawn whole. Three blanks separate the letter from "=".
constexpr CaptionRow row_caption_a{
    .symbol = symbol("A   = %lg"), .unit = &unit_cm_semicolon, .closing = Closing::carried};
// Symbol-face d with a gap, then the row's dash. The unit carries the ";".
constexpr CaptionRow row_legend_delta{.symbol = symbol("d", 0.8),
                                      .dash = true,
                                      .dash_gap = 0.8,
                                      .name = &name_delta,
                                      .name_gap = 0.8,
                                      .unit = &unit_cm_semicolon,
                                      .closing = Closing::carried};
constexpr CaptionRow row_legend_delta_plate1{.symbol = symbol("d", 0.8),
                                             .sub = sub("1", 1.1),
                                             .dash = true,
                                             .dash_gap = 0.8,
                                             .name = &name_delta_plate1,
                                             .name_gap = 0.8,
                                             .unit = &unit_cm_semicolon,
                                             .closing = Closing::carried};
constexpr CaptionRow row_legend_delta_plate2{.symbol = symbol("d", 0.8),
                                             .sub = sub("2", 1.1),
                                             .dash = true,
                                             .dash_gap = 0.8,
                                             .name = &name_delta_plate2,
                                             .name_gap = 0.8,
                                             .unit = &unit_cm_semicolon,
                                             .closing = Closing::carried};
constexpr CaptionRow row_legend_delta_layer{.symbol = symbol("d", 0.8),
                                            .sub = sub("c", 1),
                                            .dash = true,
                                            .dash_gap = 0.8,
                                            .name = &name_delta_layer,
                                            .name_gap = 0.8,
                                            .unit = &unit_cm_semicolon,
                                            .closing = Closing::carried};
// Same layout as the thickness legends, with no subscript.
constexpr CaptionRow row_legend_a{.symbol = symbol("A", 0.8),
                                  .dash = true,
                                  .dash_gap = 0.8,
                                  .name = &name_a,
                                  .name_gap = 0.8,
                                  .unit = &unit_cm_semicolon,
                                  .closing = Closing::carried};

// Power: the short caption is one text with its unit and ";".
constexpr CaptionRow row_caption_q{.symbol = {Face::text, power_with_unit, 0, 0}, .closing = Closing::carried};
// The inline "W;" is drawn at the cursor without moving it. Closing carried then moves the cursor
// 3.5 cw from where "W;" starts.
constexpr CaptionRow row_legend_q{.symbol = plain("q", 0.8),
                                  .dash = true,
                                  .dash_gap = 0.8,
                                  .name = &name_q,
                                  .name_gap = 0.8,
                                  .unit = &unit_w_semicolon,
                                  .closing = Closing::carried};

// Energy per unit length (and per thickness): fractions, a shorter closing advance.
constexpr CaptionRow row_caption_q_per_v{
    .symbol_kind = SymbolKind::fraction_q_v, .value = plain(" = %lg "), .unit = &unit_q_per_v, .closing_advance = 2.5};
// The fraction draws q at 1.2 cw and v· italic and s in the Symbol face at 1.7 cw. It advances by
// max(W("v·s"), the sigma's end + 1), so " = value " starts clear of the sigma. The closing ";" is
// followed by 2.5 cw, not 3.5.
constexpr CaptionRow row_caption_q_per_v_delta{.symbol_kind = SymbolKind::fraction_q_v_sigma,
                                               .value = plain(" = %lg "),
                                               .unit = &unit_q_per_v_delta,
                                               .closing_advance = 2.5};

// Heat-transfer coefficient: black.
constexpr CaptionRow row_caption_alpha{.black = true, .symbol = symbol("a = %lg", 0.8), .unit = &unit_alpha};
// Uses the narrower middle "·s·" of unit_alpha_legend. The black colour is set once on the canvas
// for the whole row.
constexpr CaptionRow row_legend_alpha{
    .black = true, .symbol = symbol("a -"), .name = &name_alpha, .name_gap = 0.8, .unit = &unit_alpha_legend};

// Widths: inline cm and a separate ";".
constexpr CaptionRow row_caption_h1{.symbol = plain("h  = %lg", 0.9), .sub = sub("1", 1.1), .unit = &unit_cm};
// Text-face h with a 0.9 cw gap. A subscript reaching within 1 px of the "=" moves "  = value"
// right by the least amount that clears it, and the symbol's width grows by that shift.
constexpr CaptionRow row_caption_h2{.symbol = plain("h  = %lg", 0.9), .sub = sub("2", 1.1), .unit = &unit_cm};
// The d here is in the text face, so it reads as a Latin d, unlike the Symbol-face d of the
// thickness rows.
constexpr CaptionRow row_caption_d{.symbol = plain("d  = %lg", 0.9), .unit = &unit_cm};
// A 1.2 cw symbol gap and a 0.8 cw dash gap, but no name_gap: "cm" follows the name directly and
// the ";" follows "cm".
constexpr CaptionRow row_legend_h1{
    .symbol = plain("h", 1.2), .sub = sub("1", 1.1), .dash = true, .dash_gap = 0.8, .name = &name_h1, .unit = &unit_cm};
constexpr CaptionRow row_legend_h2{
    .symbol = plain("h", 1.2), .sub = sub("2", 1.1), .dash = true, .dash_gap = 0.8, .name = &name_h2, .unit = &unit_cm};
constexpr CaptionRow row_legend_d{
    .symbol = plain("d", 1.2), .dash = true, .dash_gap = 0.8, .name = &name_d, .unit = &unit_cm};

// Speeds of the oscillating electrode: italic v with an italic subscript.
constexpr CaptionRow row_caption_v_x{.symbol = italic(" v  =", 1.2),
                                     .sub = italic_sub("x", 1.1),
                                     .value = plain(" %lg"),
                                     .unit = &unit_v,
                                     .closing = Closing::unit};
// The head is " v" and the italic lean is h/6. With h 24, cw 8 and " v" 16 px wide, the subscript
// starts at max(8.8, 20) = 20, clear of the leaning v.
constexpr CaptionRow row_caption_v_y{.symbol = italic(" v  =", 1.2),
                                     .sub = italic_sub("y", 1.1),
                                     .value = plain(" %lg"),
                                     .unit = &unit_v,
                                     .closing = Closing::unit};
// "v" ends in a letter in the italic face, so h/12 px is added before the 0.8 cw gap. The
// subscript inside it does not move the dash.
constexpr CaptionRow row_legend_v_x{.symbol = italic("v", 0.8),
                                    .sub = italic_sub("x", 1.1),
                                    .dash = true,
                                    .dash_gap = 0.8,
                                    .name = &name_v_x,
                                    .unit = &unit_v,
                                    .closing = Closing::unit};
constexpr CaptionRow row_legend_v_y{.symbol = italic("v", 0.8),
                                    .sub = italic_sub("y", 1.1),
                                    .dash = true,
                                    .dash_gap = 0.8,
                                    .name = &name_v_y,
                                    .unit = &unit_v,
                                    .closing = Closing::unit};

// Concentration coefficient.
constexpr CaptionRow row_caption_k{.symbol = symbol("k  = %lg", 1), .unit = &unit_k};
// Both rows share unit_k. Its small "2" is placed at cw + W("cm2"), past the blank of its "cm ",
// as in unit_gamma.
constexpr CaptionRow row_legend_k{.symbol = symbol("k -", 1), .name = &name_k, .name_gap = 1, .unit = &unit_k};

// Pulsed sources.
constexpr Sub second_letter_t{SubMode::second_letter, "t", 1.1, false, 0};
// The letter is "q" at index 0 and the text face has no lean. With cw 8, "q" 8, "q " 12 and a
// small "1" 5 wide, the subscript starts at 8.8 and the shift is max(0, 8 + 5 + 1 − 12) = 2. The
// rest of the text moves 2 px right.
constexpr CaptionRow row_caption_q1{
    .symbol = {Face::text, power_with_unit, 0, 0}, .sub = sub("1", 1.1), .closing = Closing::carried};
constexpr CaptionRow row_caption_q2{
    .symbol = {Face::text, power_with_unit, 0, 0}, .sub = sub("2", 1.1), .closing = Closing::carried};
// unit_s moves past " s" after drawing it, and the ";" follows at full size.
constexpr CaptionRow row_caption_t_cycle{.symbol = plain("t  = %lg"), .sub = sub("0", 1.1), .unit = &unit_s};
// The caption's subscript is "P", the legend's "p". Each row draws its own text as given.
constexpr CaptionRow row_caption_t_pulse{.symbol = plain("t  = %lg"), .sub = sub("P", 1.1), .unit = &unit_s};
// The second letter "t" is drawn full size on the line. With h 24, cw 8, "D" 15, "D " 21 and "t" 7
// wide, "t" starts at max(8.8, 15 + 4) = 19. The shift is 19 + 7 + 1 − 21 = 6, so " =  value"
// starts at 21.
constexpr CaptionRow row_caption_delta_t{
    .black = true, .symbol = symbol("D =  %lg"), .sub = second_letter_t, .unit = &unit_s};
// Like row_legend_q, plus the subscript. "W;" does not move the cursor, and the carried closing
// adds 3.5 cw.
constexpr CaptionRow row_legend_q1{.symbol = plain("q", 0.8),
                                   .sub = sub("1", 1.1),
                                   .dash = true,
                                   .dash_gap = 0.8,
                                   .name = &name_q1,
                                   .name_gap = 0.8,
                                   .unit = &unit_w_semicolon,
                                   .closing = Closing::carried};
constexpr CaptionRow row_legend_q2{.symbol = plain("q", 0.8),
                                   .sub = sub("2", 1.1),
                                   .dash = true,
                                   .dash_gap = 0.8,
                                   .name = &name_q2,
                                   .name_gap = 0.8,
                                   .unit = &unit_w_semicolon,
                                   .closing = Closing::carried};
// No Unit: name_t_cycle carries its "s", and the closing draws the ";" right after it.
constexpr CaptionRow row_legend_t_cycle{
    .symbol = plain("t", 0.8), .sub = sub("0", 1.1), .dash = true, .dash_gap = 0.8, .name = &name_t_cycle};
constexpr CaptionRow row_legend_t_pulse{
    .symbol = plain("t", 0.8), .sub = sub("p", 1.1), .dash = true, .dash_gap = 0.8, .name = &name_t_pulse};
// Black, with a full-size second letter inside the symbol. The symbol's 0.8 cw gap is counted from
// its width, shift included.
constexpr CaptionRow row_legend_delta_t{.black = true,
                                        .symbol = symbol("D", 0.8),
                                        .sub = second_letter_t,
                                        .dash = true,
                                        .dash_gap = 0.8,
                                        .name = &name_delta_t};

// The two phases of composite plates.
constexpr CaptionRow row_caption_lambda_phase1{
    .black = true, .symbol = symbol(" l =  %lg"), .sub = sub("1", 1.1), .unit = &unit_lambda};
// The phase rows use unit_lambda, whose numerator starts nearer the bar's left end than in the
// plate rows' unit_lambda_wide.
constexpr CaptionRow row_caption_lambda_phase2{
    .black = true, .symbol = symbol("l =  %lg"), .sub = sub("2", 1.1), .unit = &unit_lambda};
constexpr CaptionRow row_caption_c_phase1{
    .symbol = plain("c  = %lg", 0.8), .sub = sub("1", 1.1), .unit = &unit_c_phase};
constexpr CaptionRow row_caption_c_phase2{
    .symbol = plain("c  = %lg", 0.8), .sub = sub("2", 1.1), .unit = &unit_c_phase};
constexpr CaptionRow row_caption_gamma_phase1{
    .symbol = symbol("g  = %lg", 1), .sub = sub("1", 1.1), .unit = &unit_gamma};
constexpr CaptionRow row_caption_gamma_phase2{
    .symbol = symbol("g  = %lg", 1), .sub = sub("2", 1.1), .unit = &unit_gamma};
// unit_kappa carries the ";", so the row's closing only advances.
constexpr CaptionRow row_caption_kappa_phase1{
    .symbol = symbol("k   = %lg"), .sub = sub("1", 1.1), .unit = &unit_kappa, .closing = Closing::carried};
constexpr CaptionRow row_caption_kappa_phase2{
    .symbol = symbol("k   = %lg"), .sub = sub("2", 1.1), .unit = &unit_kappa, .closing = Closing::carried};
// The subscript offset is 1 cw here against 1.1 cw for the second phase, as in the plate legends.
constexpr CaptionRow row_legend_lambda_phase1{
    .black = true, .symbol = symbol("l -"), .sub = sub("1", 1), .name = &name_lambda_phase1, .unit = &unit_lambda};
constexpr CaptionRow row_legend_lambda_phase2{
    .black = true, .symbol = symbol("l -"), .sub = sub("2", 1.1), .name = &name_lambda_phase2, .unit = &unit_lambda};
constexpr CaptionRow row_legend_c_phase1{.symbol = plain("c", 0.8),
                                         .sub = sub("1", 1.1),
                                         .dash = true,
                                         .dash_gap = 0.8,
                                         .name = &name_c_phase1,
                                         .name_gap = 0.8,
                                         .unit = &unit_c_phase};
constexpr CaptionRow row_legend_c_phase2{.symbol = plain("c", 0.8),
                                         .sub = sub("2", 1.1),
                                         .dash = true,
                                         .dash_gap = 0.8,
                                         .name = &name_c_phase2,
                                         .name_gap = 0.8,
                                         .unit = &unit_c_phase};
constexpr CaptionRow row_legend_gamma_phase1{
    .symbol = symbol("g -", 1), .sub = sub("1", 1.1), .name = &name_gamma_phase1, .name_gap = 1, .unit = &unit_gamma};
constexpr CaptionRow row_legend_gamma_phase2{
    .symbol = symbol("g -", 1), .sub = sub("2", 1.1), .name = &name_gamma_phase2, .name_gap = 1, .unit = &unit_gamma};
// The symbol is followed by the row's Symbol-face dash. The unit's text carries the ";".
constexpr CaptionRow row_legend_kappa_phase1{.symbol = symbol("k", 0.8),
                                             .sub = sub("1", 1.1),
                                             .dash = true,
                                             .dash_gap = 0.8,
                                             .name = &name_kappa_phase1,
                                             .name_gap = 0.8,
                                             .unit = &unit_kappa,
                                             .closing = Closing::carried};
constexpr CaptionRow row_legend_kappa_phase2{.symbol = symbol("k", 0.8),
                                             .sub = sub("2", 1.1),
                                             .dash = true,
                                             .dash_gap = 0.8,
                                             .name = &name_kappa_phase2,
                                             .name_gap = 0.8,
                                             .unit = &unit_kappa,
                                             .closing = Closing::carried};

}   // namespace

// ---------------------------------------------------------------------------
// The painters

#define VELMARIN_CAPTION_PAINTERS(X)                                                                                   \
    X(caption_lambda)                                                                                                  \
    X(legend_lambda)                                                                                                   \
    X(caption_lambda_plate1)                                                                                           \
    X(legend_lambda_plate1)                                                                                            \
    X(caption_lambda_plate2)                                                                                           \
    X(legend_lambda_plate2)                                                                                            \
    X(caption_c)                                                                                                       \
    X(legend_c)                                                                                                        \
    X(caption_c_plate1)                                                                                                \
    X(legend_c_plate1)                                                                                                 \
    X(caption_c_plate2)                                                                                                \
    X(legend_c_plate2)                                                                                                 \
    X(caption_gamma)                                                                                                   \
    X(legend_gamma)                                                                                                    \
    X(caption_gamma_plate1)                                                                                            \
    X(legend_gamma_plate1)                                                                                             \
    X(caption_gamma_plate2)                                                                                            \
    X(legend_gamma_plate2)                                                                                             \
    X(caption_t0)                                                                                                      \
    X(legend_t0)                                                                                                       \
    X(caption_v)                                                                                                       \
    X(legend_v)                                                                                                        \
    X(caption_r_t)                                                                                                     \
    X(legend_r_t)                                                                                                      \
    X(caption_delta)                                                                                                   \
    X(legend_delta)                                                                                                    \
    X(caption_delta_plate1)                                                                                            \
    X(legend_delta_plate1)                                                                                             \
    X(caption_delta_plate2)                                                                                            \
    X(legend_delta_plate2)                                                                                             \
    X(caption_delta_layer)                                                                                             \
    X(legend_delta_layer)                                                                                              \
    X(caption_q)                                                                                                       \
    X(legend_q)                                                                                                        \
    X(caption_q_per_v)                                                                                                 \
    X(caption_q_per_v_delta)                                                                                           \
    X(caption_alpha)                                                                                                   \
    X(legend_alpha)                                                                                                    \
    X(caption_h1)                                                                                                      \
    X(legend_h1)                                                                                                       \
    X(caption_h2)                                                                                                      \
    X(legend_h2)                                                                                                       \
    X(caption_d)                                                                                                       \
    X(legend_d)                                                                                                        \
    X(caption_v_x)                                                                                                     \
    X(legend_v_x)                                                                                                      \
    X(caption_v_y)                                                                                                     \
    X(legend_v_y)                                                                                                      \
    X(caption_a)                                                                                                       \
    X(legend_a)                                                                                                        \
    X(caption_k)                                                                                                       \
    X(legend_k)                                                                                                        \
    X(caption_q1)                                                                                                      \
    X(legend_q1)                                                                                                       \
    X(caption_q2)                                                                                                      \
    X(legend_q2)                                                                                                       \
    X(caption_t_cycle)                                                                                                 \
    X(legend_t_cycle)                                                                                                  \
    X(caption_t_pulse)                                                                                                 \
    X(legend_t_pulse)                                                                                                  \
    X(caption_delta_t)                                                                                                 \
    X(legend_delta_t)                                                                                                  \
    X(caption_lambda_phase1)                                                                                           \
    X(legend_lambda_phase1)                                                                                            \
    X(caption_lambda_phase2)                                                                                           \
    X(legend_lambda_phase2)                                                                                            \
    X(caption_c_phase1)                                                                                                \
    X(legend_c_phase1)                                                                                                 \
    X(caption_c_phase2)                                                                                                \
    X(legend_c_phase2)                                                                                                 \
    X(caption_gamma_phase1)                                                                                            \
    X(legend_gamma_phase1)                                                                                             \
    X(caption_gamma_phase2)                                                                                            \
    X(legend_gamma_phase2)                                                                                             \
    X(caption_kappa_phase1)                                                                                            \
    X(legend_kappa_phase1)                                                                                             \
    X(caption_kappa_phase2)                                                                                            \
    X(legend_kappa_phase2)

// Defines one public painter per list entry, forwarding to paint_caption with the row of the same
// name. Every name in the list therefore needs a row_ constant in the anonymous namespace above,
// or the build fails.
#define VELMARIN_DEFINE_PAINTER(name)                                                                                  \
    void name(Canvas& dc, double value, int h, int* cursor, double x0, double y, int cw)                               \
    {                                                                                                                  \
        paint_caption(row_##name, dc, value, h, cursor, x0, y, cw);                                                    \
    }
VELMARIN_CAPTION_PAINTERS(VELMARIN_DEFINE_PAINTER)
#undef VELMARIN_DEFINE_PAINTER

namespace {
// Pairs the stringized name with the painter's address. The trailing comma of each expansion is
// allowed in the array's brace list.
#define VELMARIN_NAME_PAINTER(name) NamedCaptionPainter{#name, &name},
// The entries follow the list's order, and the names are exactly the function names.
constexpr NamedCaptionPainter all_painters[] = {VELMARIN_CAPTION_PAINTERS(VELMARIN_NAME_PAINTER)};
#undef VELMARIN_NAME_PAINTER
}   // namespace

// The array has static storage, so the returned span stays valid for the life of the program.
std::span<const NamedCaptionPainter> caption_painters() { return all_painters; }

// Compares the whole name, case-sensitively, with each entry in list order and returns the first
// painter that matches. An empty or unknown name returns nullptr, which callers must check before
// calling.
CaptionPainter find_caption_painter(std::string_view name)
{
    for (const NamedCaptionPainter& entry : all_painters)
        if (name == entry.name) return entry.painter;
    return nullptr;
}
