// The schemes' summary and caption texts in the five languages, and the
// table of each scheme's texts, panel and thermal-cycle window.
#include "scheme_views.h"

#include "heat_text.h"
#include "numfmt.h"
#include "schemes.h"
#include "temperature_windows.h"

namespace {

// By scheme number.
const SchemeView scheme_views[15] = {
    {},
    /* 1 */ {ppr1_summary, ppr1_caption, ppr1_draw_panel, thermal_cycle_window},
    /* 2 */ {ppr2_summary, ppr2_caption, ppr2_draw_panel, thermal_cycle_window},
    /* 3 */ {ppr3_summary, ppr3_caption, ppr3_draw_panel, thermal_cycle_window},
    /* 4 */ {ppr4_summary, ppr4_caption, ppr4_draw_panel, thermal_cycle_window},
    /* 5 */ {ppr5_summary, ppr5_caption, ppr5_draw_panel, thermal_cycle_window},
    /* 6 */ {ppr9_summary, ppr9_caption, ppr9_draw_panel, thermal_cycle_window},
    /* 7 */ {ppr10_summary, ppr10_caption, ppr10_draw_panel, oscillating_thermal_cycle_window},
    /* 8 */ {ppr11_summary, ppr11_caption, ppr11_draw_panel, oscillating_thermal_cycle_window},
    /* 9 */ {ppr14_summary, ppr14_caption, ppr14_draw_panel, thermal_cycle_window},
    /* 10 */ {ppr15_summary, ppr15_caption, ppr15_draw_panel, thermal_cycle_window},
    /* 11 */ {rom1_summary, rom1_caption, rom1_draw_panel, pulse_thermal_cycle_window},
    /* 12 */ {rom2_summary, rom2_caption, rom2_draw_panel, pulse_thermal_cycle_window},
    /* 13 */ {rom3_summary, rom3_caption, rom3_draw_panel, pulse_thermal_cycle_window},
    /* 14 */ {comp_summary, comp_caption, comp_draw_panel, composite_thermal_cycle_window},
};

}   // namespace

// Maps a scheme number to its row in the table. The pointer refers into static storage, so it
// stays valid for the whole run and is never to be freed by the caller.
const SchemeView* scheme_view(int n)
{
    // Only 1 through 14 are accepted. Row 0 is an empty placeholder so that row n serves scheme n,
    // and the table has 15 rows, so 15 or more would read past its end. For example, n = 0, -3 or
    // 15 each give nullptr, while n = 14 gives the composite-plate row.
    if (n < 1 || n > 14) return nullptr;
    // The row pairs the scheme's summary, caption and panel functions with its thermal-cycle
    // window. Rows 7 and 8 use the oscillating window, rows 11 to 13 the pulse window, row 14 the
    // composite one, and the rest the plain window.
    return &scheme_views[n];
}

namespace {
// Not owned here: set_view_override keeps the caller's pointer as given, so the view it points to
// must outlive every installed_view call made while it is set. Setting nullptr returns control to
// the table lookup.
const SchemeView* view_override = nullptr;
}   // namespace

// No copy of the view is taken, so later changes to the pointed-to view show through
// installed_view.
void set_view_override(const SchemeView* view) { view_override = view; }

// Returns a reference rather than a pointer, so callers need no null check: the fallback below
// guarantees there is always an object to refer to.
const SchemeView& installed_view()
{
    // An override wins over the table row, whatever scheme is installed at the time.
    if (view_override != nullptr) return *view_override;
    // A function-local static gives one default-constructed, empty view that lives past every
    // call, so handing out a reference to it is valid. A local temporary would leave the reference
    // dangling.
    static const SchemeView none{};
    // The installed scheme's number is read afresh on each call and passed through scheme_view,
    // which turns any number outside 1 to 14 into nullptr.
    const SchemeView* view = scheme_view(installed_scheme());
    // Example: with no override and installed scheme 0, scheme_view gives nullptr and the empty
    // view is returned; with installed scheme 11, the rom1 row with the pulse window comes back.
    return view ? *view : none;
}

// Forwards the number and returns the operations' result unchanged. No separate view step is
// needed, because installed_view looks up the installed scheme each time it is called.
bool install_scheme(int n) { return install_scheme_operations(n); }

// Like install_scheme, this and reinstall_start_scheme only forward to the operations. The view
// follows by itself through installed_view's lookup.
void install_start_scheme() { install_start_operations(); }

void reinstall_start_scheme() { reinstall_start_operations(); }

namespace {

// The material line of the summaries that name the material in their
// language's short words, and the short regime line of the plate schemes:
// speed, thickness, heat transfer and power.
void material_line(char* line1, double lambda, double c, double rho, double T0)
{
    // Every Text5 in this file lists its five entries in the order English, Russian, Ukrainian,
    // German, French. Here the English and French entries carry the same short words. Being
    // static, the table is built once, on the first call.
    static const Text5 material{"Cond=%g, Cap=%g, dens=%g, To=%g,", "Тпров=%g, Темк=%g, плотн=%g, Тс=%g,",
                                "теплопров=%g, теплоємн=%g, густ=%g, Тс=%g,",
                                "Wärmeleitf=%g, Wärmekap=%g, Dichte=%g, Ta=%g,", "Cond=%g, Cap=%g, dens=%g, To=%g,"};
    // Each entry has four %g fields, filled in the order conductivity, capacity, density, initial
    // temperature. An entry with a different count or order of fields would misprint the line,
    // since the values are passed positionally.
    put_text(line1, cformat(pick(material), lambda, c, rho, T0));
}

void plate_regime_line(char* line2, double v, double delta, double alpha, double q)
{
    // Called from the short-text branches of schemes 1, 3 and 5. Each entry takes speed,
    // thickness, heat transfer and power as four %g fields. As in material_line, the English and
    // French entries are the same.
    static const Text5 regime_line{" V=%g, s=%g, Transf=%g, q=%g", " V=%g, s=%g, Тотд=%g, q=%g",
                                   " V=%g, s=%g, тепловідд=%g, q=%g", " V=%g, s=%g, Wärmeüb=%g, q=%g",
                                   " V=%g, s=%g, Transf=%g, q=%g"};
    put_text(line2, cformat(pick(regime_line), v, delta, alpha, q));
}

// Line 1 of the schemes whose English summary names the material in words
// of its own: those words in English, the material line elsewhere.
void material_line_or(char* line1, const char* english, double lambda, double c, double rho, double T0)
{
    // Only English uses the caller's own words. French, Russian, Ukrainian and German fall back to
    // material_line, whose French entry matches its short English one. The english format passed
    // in must take lambda, c, rho and T0 in that order, because they are passed positionally.
    if (current_language() == Language::english)
        put_text(line1, cformat(english, lambda, c, rho, T0));
    else
        material_line(line1, lambda, c, rho, T0);
}

// The two lines of the pulsed schemes' summaries.
void pulse_material_line(char* line1, const PulseParameters& p)
{
    static const Text5 material{"Wmax=%g, Wmin=%g, velocity=%g, conductivity=%g, Heat capasity=%g,",
                                "Wmax=%g, Wmin=%g, скорость=%g, теплопроводность=%g, теплоемкость=%g,",
                                "Wmax=%g, Wmin=%g, швидкість=%g, теплопровідність=%g, теплоємність=%g,",
                                "Wmax=%g, Wmin=%g, Geschwindigkeit=%g, Wärmeleitfähigkeit=%g, Wärmekapazität=%g,",
                                "Wmax=%g, Wmin=%g, vitesse=%g, conductivité=%g, capacité thermique=%g,"};
    put_text(line1, cformat(pick(material), p.q1, p.q2, p.v, p.lambda, p.c));
}

// The time shown is the one the last computed cycle was observed at.
void pulse_regime_line(char* line2, const PulseParameters& p, double t_now)
{
    // Five %g fields, fed in order from rho, t_cycle, t_pulse, the t_now argument and T0, under
    // the labels density, t0, tp, t and Ti.
    static const Text5 regime{" density=%g, t0=%g, tp=%g, t=%g, Ti=%g", " плотность=%g, t0=%g, tp=%g, t=%g, Ti=%g",
                              " густина=%g, t0=%g, tp=%g, t=%g, Ti=%g", " Dichte=%g, t0=%g, tp=%g, t=%g, Ti=%g",
                              " densité=%g, t0=%g, tp=%g, t=%g, Ti=%g"};
    // t_now is a separate argument because it comes from a scheme's pulse state rather than from
    // its parameters. Each rom summary passes the t_now of its own scheme.
    put_text(line2, cformat(pick(regime), p.rho, p.t_cycle, p.t_pulse, t_now, p.T0));
}

}   // namespace

// ---------------------------------------------------------------------------
// Scheme 1: thin plate

void ppr1_summary(char* line1, char* line2, char* title)
{
    // The parameters are read from the shared scheme_state on each call, so the summary shows
    // whatever values the scheme holds at that moment.
    const Ppr1Parameters& p = scheme_state.ppr1.parameters;
    // Russian, Ukrainian and German get the short shared lines. English and French get long lines
    // that carry units and two derived energies.
    switch (current_language()) {
    case Language::russian:
    case Language::ukrainian:
    case Language::german:
        material_line(line1, p.lambda, p.c, p.rho, p.T0);
        plate_regime_line(line2, p.v, p.delta, p.alpha, p.q);
        break;
    case Language::english:
    case Language::french: {
        static const Text5 material{"Thermal conductivity=%g, W/cm*deg; Heat capacity=%g, J/gram*deg; "
                                    "Density=%g, gram/cm^3; To=%g, C;",
                                    "", "", "",
                                    "Conductivité=%g, W/cm*deg; Capacité thermique=%g, J/g*deg; "
                                    "Densité=%g, g/cm^3; To=%g, C;"};
        // The faces' coefficient is a heat transfer, named as scheme 3 names
        // its own.
        static const Text5 regime{"V=%g, cm/s; Plate thickness=%g, cm; Heat transfer=%g, W/(cm^2*deg); "
                                  "P=%g, W; Pl=%g, J/cm; Ps=%g, J/cm^2.",
                                  "", "", "",
                                  "V=%g, cm/s; épaisseur=%g, cm; Transfert thermique=%g, W/(cm^2*deg); "
                                  "P=%g, W; Pl=%g, J/cm; Ps=%g, J/cm^2."};
        // The empty middle entries belong to Russian, Ukrainian and German, which this switch
        // sends to the other branch, so only the English and French entries are used here.
        put_text(line1, cformat(pick(material), p.lambda, p.c, p.rho, p.T0));
        // Pl = q / v is the energy per unit length and Ps = q / v / delta the energy per unit
        // area. For example, q = 3000 W, v = 0.5 cm/s and delta = 0.3 cm give Pl = 6000 J/cm and
        // Ps = 20000 J/cm^2. Six values fill six %g fields.
        put_text(line2, cformat(pick(regime), p.v, p.delta, p.alpha, p.q, p.q / p.v, p.q / p.v / p.delta));
        break;
    }
    }
    // The title is written after the switch, whatever branch ran. Its Text5 is built on each call,
    // unlike the static formats.
    put_text(title,
             pick(Text5{"1. Welding of thin plate", "1. Сварка тонкой пластины", "1. Зварювання тонкої пластини",
                        "1. Die Schweissung der feinen Platte", "1. La soudure de la plaque fine"}));
}

void ppr1_caption(char* line1, char* line2, char* line3)
{
    // Each braced list is one caption line with its five language variants, in the same order as
    // the Text5 tables. The three lists go, in order, to the three output buffers.
    put_caption(line1, line2, line3,
                {"1. Welding of", "1. Сварка ", "1.Зварювання", "1. Die Schweissung", "1. La soudure"},
                {"thin", "тонкой", "тонкої", "der feinen", "de la plaque"},
                {"plate", "пластины", "пластини", "Platte", "fine"});
}

// ---------------------------------------------------------------------------
// Scheme 2: semi-infinite, optionally multi-layer body

void ppr2_summary(char* line1, char* line2, char* title)
{
    const Ppr2Parameters& p = scheme_state.ppr2.parameters;
    // Line 2 names the speed, the contact resistance, the power and the
    // energy per unit length, each with its unit, in every language.
    static const Text5 regime{
        " V=%g, [cm/s]; Thermal contact resistence=%g, [cm^2*deg/W], W=%g, [W]; Linear W=%g, [J/cm].",
        " V=%g, [см/с]; термическое сопротивление=%g, [см^2*град/Вт], мощность=%g, [Вт]; "
        "погонная энергия=%g, [Дж/см].",
        " V=%g, [см/с]; термічний опір=%g, [см^2*град/Вт], потужність=%g, [Вт]; погонна енергія=%g, [Дж/см].",
        " V=%g, [cm/s]; Wärmewiderstand=%g, [cm^2*Grad/W], Leistung=%g, [W]; Streckenenergie=%g, [J/cm].",
        " V=%g, [cm/s]; Résistance de contact=%g, [cm^2*deg/W], P=%g, [W]; énergie linéique=%g, [J/cm]."};
    switch (current_language()) {
    case Language::russian:
    case Language::ukrainian:
    case Language::german: material_line(line1, p.lambda, p.c, p.rho, p.T0); break;
    case Language::english:
    case Language::french: {
        static const Text5 material{"Thermal conductivity=%g, [W/cm*deg]; Heat capacity=%g, "
                                    "[J/gram*deg]; Density=%g, [gram/cm^3]; Initial t=%g, [C]",
                                    "", "", "",
                                    "Conductivité=%g, [W/cm*deg]; Capacité thermique=%g, "
                                    "[J/g*deg]; Densité=%g, [g/cm^3]; t initiale=%g, [C]"};
        // Here too, the three empty entries of the long material table are never reached, because
        // their languages take the material_line branch.
        put_text(line1, cformat(pick(material), p.lambda, p.c, p.rho, p.T0));
        break;
    }
    }
    // The fourth value is derived as q / v. For example, q = 1500 W and v = 0.25 cm/s print a
    // linear energy of 6000 J/cm, and R_T fills the contact-resistance field.
    put_text(line2, cformat(pick(regime), p.v, p.R_T, p.q, p.q / p.v));
    // The comparison is exact: a contact resistance of exactly zero titles the body as a single
    // one, and any other value, however small, as multi-layer. The caption does not make this
    // choice and names the multi-layer body in both cases.
    if (p.R_T == 0) {
        put_text(title,
                 pick(Text5{"2. Welding of semiinfinite body", "2. Сварка полубесконечного тела",
                            "2. Зварювання напівнескінченного тіла", "2. Die Schweissung des halbunendlichen Körpers",
                            "2. La soudure du corps semi-infini"}));
    } else {
        put_text(
            title,
            pick(Text5{"2. Welding of semiinfinite multi-layer body", "2. Сварка полубесконечного многослойного тела",
                       "2. Зварювання напівнескінченного багатошарового тіла",
                       "2. Die Schweissung des halbunendlichen Blätterkörpers",
                       "2. La soudure du corps semi-infini feuilleté"}));
    }
}

void ppr2_caption(char* line1, char* line2, char* line3)
{
    put_caption(
        line1, line2, line3, {"2.Welding of", "2.Сварка", "2. Зварювання", "2.Die Schweissung", "2.La soudure"},
        {"semiinfinite", "полубесконечного", "напівнескінченного", "des halbunendlichen", "du corps semi-infini"},
        {"multi-layer body", "многослойного тела", "багатошарового тіла", "Blätterkörpers", "feuilleté"});
}

// ---------------------------------------------------------------------------
// Scheme 3: multi-layer plate

void ppr3_summary(char* line1, char* line2, char* title)
{
    const Ppr3Parameters& p = scheme_state.ppr3.parameters;
    // Unlike scheme 1, German takes the long branch here, with its own words, so only Russian and
    // Ukrainian use the short shared lines.
    switch (current_language()) {
    case Language::russian:
    case Language::ukrainian:
        material_line(line1, p.lambda, p.c, p.rho, p.T0);
        plate_regime_line(line2, p.v, p.delta, p.alpha, p.q);
        break;
    case Language::english:
    case Language::german:
    case Language::french: {
        static const Text5 material{"Thermal conductivity=%g, W/cm*deg; Heat capacity=%g, J/g*deg; "
                                    "Density=%g, g/cm^3; To=%g, C, V=%g, cm/s",
                                    "", "",
                                    "Wärmeleitfähigkeit=%g, W/cm*Grad; Wärmekapazität=%g, J/g*Grad; "
                                    "Dichte=%g, g/cm^3; Ta=%g, C, V=%g, cm/s",
                                    "Conductivité=%g, W/cm*deg; Capacité thermique=%g, J/g*deg; "
                                    "Densité=%g, g/cm^3; To=%g, C, V=%g, cm/s"};
        static const Text5 regime{"Plate thickness=%g, cm; Heat transfer=%g, W/(cm^2*deg);  P=%g, W, "
                                  "Pl=%g, J/cm; P=%g, J/cm^2.",
                                  "", "",
                                  "Plattendicke=%g, cm; Wärmeübergang=%g, W/(cm^2*Grad);  P=%g, W, "
                                  "Pl=%g, J/cm; Ps=%g, J/cm^2.",
                                  "épaisseur=%g, cm; Transfert thermique=%g, W/(cm^2*deg);  P=%g, W, "
                                  "Pl=%g, J/cm; Ps=%g, J/cm^2."};
        put_text(line1, cformat(pick(material), p.lambda, p.c, p.rho, p.T0, p.v));
        // The same derivation as in scheme 1: for q = 2000 W, v = 0.4 cm/s and delta = 0.5 cm, the
        // fourth field prints 5000 J/cm and the fifth 10000 J/cm^2.
        put_text(line2, cformat(pick(regime), p.delta, p.alpha, p.q, p.q / p.v, p.q / p.v / p.delta));
        break;
    }
    }
    put_text(title,
             pick(Text5{"3. Multi-layer homogeneous plate", "3. Многослойная однородная пластина",
                        "3. Багатошарова однорідна пластина", "3. Blätter- gleichartigen Platten",
                        "3. Plaques feuilletées homogènes"}));
}

void ppr3_caption(char* line1, char* line2, char* line3)
{
    // The German caption fits on two lines, so its third-line entry is a single space.
    put_caption(line1, line2, line3,
                {"3. Multi-layer", "3.Сварка", "3.Зварювання", "3. Blätter- gleichartigen", "3. Plaques"},
                {"homogeneous", "многослойной", "багатошарової", "Platten", "feuilletées"},
                {"plate", "однородной пластины", "однорідної пластини", " ", "homogènes"});
}

// ---------------------------------------------------------------------------
// Scheme 4: two plates of different width

void ppr4_summary(char* line1, char* line2, char* title)
{
    const Ppr4Parameters& p = scheme_state.ppr4.parameters;
    static const Text5 regime{" V=%g, thickness=%g, heat transfer=%g, h1=%g, h2=%g, q=%g",
                              " V=%g, толщина=%g, теплоотдача=%g, h1=%g, h2=%g, q=%g",
                              " V=%g, товщина=%g, тепловіддача=%g, h1=%g, h2=%g, q=%g",
                              " V=%g, Dicke=%g, Wärmeübergang=%g, h1=%g, h2=%g, q=%g",
                              " V=%g, épaisseur=%g, transfert thermique=%g, h1=%g, h2=%g, q=%g"};
    // The scheme's own English words are passed as a format. material_line_or fills them with
    // lambda, c, rho and T0 in that order.
    material_line_or(line1, "conductivity=%g, capacity=%g, density=%g, To=%g", p.lambda, p.c, p.rho, p.T0);
    // Six fields: the plate widths h1 and h2 sit between heat transfer and power.
    put_text(line2, cformat(pick(regime), p.v, p.delta, p.alpha, p.h1, p.h2, p.q));
    put_text(title,
             pick(Text5{"4. Welding of two homogeneous plates of various width",
                        "4.Сварка двух однородных пластин различной ширины",
                        "4.Зварювання двох однорідних пластин різної ширини",
                        "4. Die Schweissung zwei gleichartiger Platten verschiedener Breite",
                        "4. La soudure de deux plaques homogènes de la largeur diverse"}));
}

void ppr4_caption(char* line1, char* line2, char* line3)
{
    put_caption(line1, line2, line3,
                {"4. Welding of", "4.Сварка двух", "4.Зварювання двох", "4.Die Schweissung", "4.La soudure de deux"},
                {"two homogeneous", "однородных пластин", "однорідних пластин", "zwei gleichartiger Platten",
                 "plaques homogènes"},
                {"plates of various width", "различной ширины", "різної ширини", "verschiedener Breite",
                 "de la largeur diverse"});
}

// ---------------------------------------------------------------------------
// Scheme 5: two dissimilar plates

void ppr5_summary(char* line1, char* line2, char* title)
{
    const Ppr5Parameters& p = scheme_state.ppr5.parameters;
    // Russian and Ukrainian show only the first plate: lambda1, c1, rho1 and delta1 go to the
    // shared lines, and the second plate's values are left out.
    switch (current_language()) {
    case Language::russian:
    case Language::ukrainian:
        material_line(line1, p.lambda1, p.c1, p.rho1, p.T0);
        plate_regime_line(line2, p.v, p.delta1, p.alpha, p.q);
        break;
    case Language::english:
    case Language::german:
    case Language::french: {
        // Each plate's value under its own index: the second plate's
        // capacity and density are not the first's.
        static const Text5 material{"Conductiv: c1=%g, c2=%g; Capacity: g1=%g, g2=%g; Density: g1=%g, g2=%g;", "", "",
                                    "Wärmeleitf: l1=%g, l2=%g; Wärmekap: c1=%g, c2=%g; Dichte: r1=%g, r2=%g;",
                                    "Conductivité: c1=%g, c2=%g; Capacité: g1=%g, g2=%g; Densité: g1=%g, g2=%g;"};
        static const Text5 regime{" Initial t=%g,Thickness: d1=%g, d2=%g; Heat transfer=%g, Power=%g", "", "",
                                  " Ta=%g, Dicke: d1=%g, d2=%g; Wärmeübergang=%g, Leistung=%g",
                                  " t initiale=%g, épaisseur: d1=%g, d2=%g; Transfert thermique=%g, Puissance=%g"};
        // Values are passed pairwise per property, the first plate and then the second, matching
        // the paired index labels of each format.
        put_text(line1, cformat(pick(material), p.lambda1, p.lambda2, p.c1, p.c2, p.rho1, p.rho2));
        put_text(line2, cformat(pick(regime), p.T0, p.delta1, p.delta2, p.alpha, p.q));
        break;
    }
    }
    put_text(title,
             pick(Text5{"5. Welding two heterogenious plates", "5. Сварка двух разнородных пластин",
                        "5. Зварювання двох різнорідних пластин", "5. Die Schweissung zwei ungleichartiger Platten",
                        "5. La soudure de deux plaques diverses"}));
}

void ppr5_caption(char* line1, char* line2, char* line3)
{
    put_caption(line1, line2, line3,
                {"5. Welding two", "5. Сварка двух", "5.Зварювання двох", "5. Die Schweissung zwei", "5.La soudure"},
                {"heterogenious ", "разнородных", "різнорідних", "ungleichartiger", "de deux plaques"},
                {"plates", "пластин", "пластин", "Platten", "diverses"});
}

// ---------------------------------------------------------------------------
// Scheme 6: strip electrode on a massive body

void ppr9_summary(char* line1, char* line2, char* title)
{
    // The row for scheme 6 in the table is the ppr9 set, so from scheme 6 to 10 the function names
    // and scheme numbers differ. The number shown to the user comes from the title and caption
    // texts.
    const Ppr9Parameters& p = scheme_state.ppr9.parameters;
    static const Text5 regime{" V=%g, half width of strip=%g, Power=%g", " V=%g, полуширина ленты=%g, мощность=%g",
                              " V=%g, напівширина стрічки=%g, потужність=%g", " V=%g, halbe Bandbreite=%g, Leistung=%g",
                              " V=%g, demi-largeur de la bande=%g, puissance=%g"};
    material_line_or(line1, "Thermal conductivity=%g; Heat capacity=%g; Density=%g; Initial t=%g,", p.lambda, p.c,
                     p.rho, p.T0);
    // B fills the half-width field. Only three fields are used, with no thickness or heat
    // transfer.
    put_text(line2, cformat(pick(regime), p.v, p.B, p.q));
    put_text(title,
             pick(Text5{"6. Surfacing by strip electrodes of a massive body",
                        "6. Наплавка ленточным электродом массивного тела",
                        "6. Наплавка стрічковим електродом масивного тіла",
                        "6. Auftragschweißen von der Bandelektrode des massiven Körpers",
                        "6. Rechargement par l'électrode à bandes du corps massif"}));
}

void ppr9_caption(char* line1, char* line2, char* line3)
{
    put_caption(line1, line2, line3,
                {"6.Surfacing by strip", "6.Наплавка ", "6.Наплавка стрічковим", "6.Auftragschweißen von",
                 "6.Rechargement par"},
                {"electrodes", "ленточным электродом", "електродом", "der Bandelektrode", "l'électrode à bandes"},
                {"of a massive body", "массивного тела", "масивного тіла", "des massiven Körpers", "du corps massif"});
}

// ---------------------------------------------------------------------------
// Scheme 7: oscillating electrode on a plate

void ppr10_summary(char* line1, char* line2, char* title)
{
    const Ppr10Parameters& p = scheme_state.ppr10.parameters;
    static const Text5 regime{" Vx=%g, Thickness=%g; heat transfer=%g, amplitude=%g; Vy=%g; Power=%g",
                              " Vx=%g, толщина=%g; теплоотдача=%g, амплитуда=%g; Vy=%g; мощность=%g",
                              " Vx=%g, товщина=%g; тепловіддача=%g, амплітуда=%g; Vy=%g; потужність=%g",
                              " Vx=%g, Dicke=%g; Wärmeübergang=%g, Amplitude=%g; Vy=%g; Leistung=%g",
                              " Vx=%g, épaisseur=%g; transfert thermique=%g, amplitude=%g; Vy=%g; puissance=%g"};
    material_line_or(line1, "Thermal conductivity=%g; Heat capacity=%g; Density=%g; Initial t=%g,", p.lambda, p.c,
                     p.rho, p.T0);
    // Six fields: v_x comes first, then delta, alpha, the amplitude A, v_y and q.
    put_text(line2, cformat(pick(regime), p.v_x, p.delta, p.alpha, p.A, p.v_y, p.q));
    put_text(title,
             pick(Text5{"7. Surfacing of plate by oscillating electrode",
                        "7. Наплавка пластины источником совершающим пилообразные колебания",
                        "7. Наплавка пластини джерелом з пилковими коливаннями",
                        " 7. Auftragschweißen der Platte von der Quelle begehend die "
                        "sägezahnförmigen Schwingungen ",
                        "7. Rechargement de la plaque par la source faisant les hésitations en "
                        "forme de scie"}));
}

void ppr10_caption(char* line1, char* line2, char* line3)
{
    put_caption(line1, line2, line3,
                {"7. Surfacing", "7.Наплавка пластины,", "7.Наплавка пластини", " 7. Auftragschweißen der Platte",
                 "7. Rechargement de la plaque par"},
                {"of plate  by", "пилообразные", "джерелом з", "von der Quelle begehend ", "la source faisant"},
                {"oscillating electrodes", "колебания источника", "пилковими коливаннями",
                 "die sägezahnförmigen Schwingungen", "les hésitations en forme de scie"});
}

// ---------------------------------------------------------------------------
// Scheme 8: oscillating electrode on a massive body

void ppr11_summary(char* line1, char* line2, char* title)
{
    const Ppr11Parameters& p = scheme_state.ppr11.parameters;
    static const Text5 regime{" Vx=%g, heat transfer=%g, amplitude=%g; Vy=%g; Power=%g",
                              " Vx=%g, теплоотдача=%g, амплитуда=%g; Vy=%g; мощность=%g",
                              " Vx=%g, тепловіддача=%g, амплітуда=%g; Vy=%g; потужність=%g",
                              " Vx=%g, Wärmeübergang=%g, Amplitude=%g; Vy=%g; Leistung=%g",
                              " Vx=%g, transfert thermique=%g, amplitude=%g; Vy=%g; puissance=%g"};
    material_line_or(line1, "Thermal conductivity=%g; Heat capacity=%g; Density=%g; Initial t=%g,", p.lambda, p.c,
                     p.rho, p.T0);
    // The same order as scheme 7 without the thickness: v_x, alpha, A, v_y and q fill five fields.
    put_text(line2, cformat(pick(regime), p.v_x, p.alpha, p.A, p.v_y, p.q));
    put_text(title,
             pick(Text5{"8. Surfacing of body by oscillating electrode",
                        "8. Наплавка массивного тела источником совершающим пилообразные "
                        "колебания",
                        "8. Наплавка масивного тіла джерелом пилкових коливань",
                        " 8. Auftragschweißen des massiven Körpers von der Quelle begehend die "
                        "sägezahnförmigen Schwingungen ",
                        "8. Rechargement du corps massif par la source faisant les hésitations "
                        "en forme de scie"}));
}

void ppr11_caption(char* line1, char* line2, char* line3)
{
    put_caption(line1, line2, line3,
                {"8.Surfacing of", "8.Наплавка массивно-", "Наплавка масивного",
                 " 8. Auftragschweißen des massiven Körpers", "8. Rechargement du corps massif"},
                {"body by saw-tooth", "го тела, пилообразные", "тіла джерелом з", "von der Quelle begehend ",
                 "par la source faisant"},
                {"oscillating electrode", "колебания источника", "пилковими коливаннями",
                 "die sägezahnförmigen Schwingungen", "les hésitations en forme de scie"});
}

// ---------------------------------------------------------------------------
// Scheme 9: deep penetration by a line source

void ppr14_summary(char* line1, char* line2, char* title)
{
    const Ppr14Parameters& p = scheme_state.ppr14.parameters;
    static const Text5 regime{" V=%g; f -concentration coef=%g; Power=%g.",
                              " V=%g; f - коэффициент сосредоточенности=%g; мощность=%g.",
                              " V=%g; f - коефіцієнт зосередженості=%g; потужність=%g.",
                              " V=%g; f - Konzentrationskoeffizient=%g; Leistung=%g.",
                              " V=%g; f - coefficient de concentration=%g; puissance=%g."};
    material_line_or(line1, "Thermal conductivity=%g; Heat capacity=%g; Density=%g; Initial t=%g;", p.lambda, p.c,
                     p.rho, p.T0);
    // f fills the concentration-coefficient field, between speed and power.
    put_text(line2, cformat(pick(regime), p.v, p.f, p.q));
    put_text(title,
             pick(Text5{"9.EBW of solid body with deep penetration by line heat source",
                        "9. Сварка массивного тела с глубоким проплавлением",
                        "9. Зварювання масивного тіла з глибоким проплавленням",
                        "9. Die Schweissung des massiven Körpers der feinen mit dem tiefen Eindringen",
                        "9. La soudure du corps massif avec la pénétration profonde"}));
}

void ppr14_caption(char* line1, char* line2, char* line3)
{
    put_caption(
        line1, line2, line3,
        {"9. EBW of solid body", "9.Сварка массивного", "9.Зварювання масивного", "9.Die Schweissung des ",
         "9.La soudure du corps"},
        {"with deep penetration", "тела с глубоким ", "тіла з глибоким", "massiven Körpers feinen", "massif avec la"},
        {"by line heat source", "проплавлением", "проплавленням", "mit tiefen Eindringen", "pénétration profonde"});
}

// ---------------------------------------------------------------------------
// Scheme 10: normal-circular source on a massive body

void ppr15_summary(char* line1, char* line2, char* title)
{
    const Ppr15Parameters& p = scheme_state.ppr15.parameters;
    static const Text5 regime{
        " V=%g, Concentration coef=%g, Power=%g", " V=%g, коэффициент сосредоточенности=%g, мощность=%g",
        " V=%g, коефіцієнт зосередженості=%g, потужність=%g", " V=%g, Konzentrationskoeffizient=%g, Leistung=%g",
        " V=%g, coefficient de concentration=%g, puissance=%g"};
    material_line_or(line1, "Thermal conductivity=%g; Heat capacity=%g; Density=%g; Initial t=%g,", p.lambda, p.c,
                     p.rho, p.T0);
    // Here the concentration coefficient is held in k, placed between speed and power.
    put_text(line2, cformat(pick(regime), p.v, p.k, p.q));
    put_text(title,
             pick(Text5{"10. Welding a massive body by a normal - circular source",
                        "10. Сварка массивного тела нормально-круговым источником",
                        "10. Зварювання масивного тіла нормально-круговим джерелом",
                        "10. Die Schweissung des massiven Körpers von der normalen - kreisförmigen Quelle",
                        "10. La soudure du corps massif par la source normale - circulaire"}));
}

void ppr15_caption(char* line1, char* line2, char* line3)
{
    put_caption(
        line1, line2, line3,
        {"10.Welding a massive", "10.Сварка массивного", "10.Зварювання масивного", "10.Die Schweissung des",
         "10.La soudure corps"},
        {"body by a normal-", "тела нормально-", "тіла нормально-", "massiven Körpers von der", "massif par la source"},
        {"circular source", "круговым источником", "круговим джерелом", "normalen-kreisförmigen Quelle",
         "normale-circulaire"});
}

// ---------------------------------------------------------------------------
// Scheme 11: pulsed source on a massive body

void rom1_summary(char* line1, char* line2, char* title)
{
    // Reads rom1's parameters and passes the time from rom1's own pulse state. The other two
    // pulsed summaries do the same with their own state, so each shows its own scheme's time.
    const PulseParameters& p = scheme_state.rom1.parameters;
    pulse_material_line(line1, p);
    pulse_regime_line(line2, p, scheme_state.rom1.pulse.t_now);
    put_text(title,
             pick(Text5{
                 "11. Welding a massive body by a pulse source", "11.Сварка массивного тела импульсным источником",
                 "11.Зварювання масивного тіла імпульсним джерелом", "11.Die Impulsquelle, den halbunendlichen Körper",
                 "11. La soudure du corps massif par la source d'impulsion"}));
}

void rom1_caption(char* line1, char* line2, char* line3)
{
    put_caption(line1, line2, line3,
                {"11.Welding a ", "11.Сварка массивного", "11.Зварювання", "11.Die Schweissung", "11.La soudure du "},
                {"massive body by", "тела импульсным", "масивного тіла", "des massiven Körpers", "corps massif par la"},
                {"a pulse source", "источником", "імпульсним джерелом", "von der Impulsquelle", "source d'impulsion"});
}

// ---------------------------------------------------------------------------
// Scheme 12: pulsed source on a plate

void rom2_summary(char* line1, char* line2, char* title)
{
    const PulseParameters& p = scheme_state.rom2.parameters;
    pulse_material_line(line1, p);
    // The time comes from rom2's pulse state, not from rom1's or rom3's.
    pulse_regime_line(line2, p, scheme_state.rom2.pulse.t_now);
    put_text(
        title,
        pick(Text5{"12. Welding a plate by a pulse source", "12.Сварка пластины импульсным источником",
                   "12.Зварювання пластини імпульсним джерелом", "12. Die Schweissung der Platte von der Impulsquelle",
                   "12. La soudure de la plaque par la source d'impulsion"}));
}

void rom2_caption(char* line1, char* line2, char* line3)
{
    put_caption(line1, line2, line3,
                {"12.Welding", "12.Сварка пластины", "12.Зварювання", "12.Die Schweissung", "12.La soudure de"},
                {"a plate by", "импульсным", "пластини", "der Platte von", "la plaque par la"},
                {"a pulse source", "источником", "імпульсним джерелом", "der Impulsquelle", "source d'impulsion"});
}

// ---------------------------------------------------------------------------
// Scheme 13: pulsed source on a thin plate

void rom3_summary(char* line1, char* line2, char* title)
{
    const PulseParameters& p = scheme_state.rom3.parameters;
    pulse_material_line(line1, p);
    // The time comes from rom3's pulse state.
    pulse_regime_line(line2, p, scheme_state.rom3.pulse.t_now);
    put_text(
        title,
        pick(Text5{" 13. Welding of a thin plate by a pulse source ", "13.Сварка тонкой пластины импульсным источником",
                   "13. Зварювання тонкої пластини імпульсним джерелом",
                   "13. Die Schweissung der feinen Platte von der Impulsquelle ",
                   "13. La soudure de la plaque fine par la source d'impulsion"}));
}

void rom3_caption(char* line1, char* line2, char* line3)
{
    put_caption(
        line1, line2, line3,
        {"13. Welding of", "13.Сварка тонкой", "13.Зварювання", "13.Die Schweissung der", "13. La soudure de"},
        {"a thin plate by", "пластины импульсным", "тонкої пластини", "feinen Platte von", "la plaque fine par"},
        {"a pulse source", "источником", "імпульсним джерелом", "der Impulsquelle ", "la source d'impulsion"});
}

// ---------------------------------------------------------------------------
// Scheme 14: composite plates

void comp_summary(char* line1, char* line2, char* title)
{
    const CompParameters& p = scheme_state.comp.parameters;
    // Russian and Ukrainian share one text, so plain format strings go straight to cformat without
    // a Text5 table.
    switch (current_language()) {
    case Language::russian:
    case Language::ukrainian:
        put_text(line1,
                 cformat("Теплопр1=%g, Теплопр2=%g, Теплоемк1=%g, Теплоемк2=%g, "
                         "Плотн1=%g, Плотн2=%g,",
                         p.lambda1, p.lambda2, p.c1, p.c2, p.rho1, p.rho2));
        // In a printf-style format, %% prints a single percent sign, so the labels read %1 and %2.
        // With p1 = 60 and p2 = 40, the line starts " %1=60, %2=40". Six fields follow: p1, p2,
        // T0, v, delta and q.
        put_text(line2,
                 cformat(" %%1=%g, %%2=%g, То=%g, v=%g, толщина=%g, Мощность=%g", p.p1, p.p2, p.T0, p.v, p.delta, p.q));
        break;
    case Language::english:
    case Language::german:
    case Language::french: {
        static const Text5 material{"Conductivity: k1=%g, k2=%g; Capacity: c1=%g, c2=%g; Density: g1=%g,g2=%g;", "", "",
                                    "Wärmeleitf: k1=%g, k2=%g; Wärmekap: c1=%g, c2=%g; Dichte: g1=%g,g2=%g;",
                                    "Conductivité: k1=%g, k2=%g; Capacité: c1=%g, c2=%g; Densité: g1=%g,g2=%g;"};
        static const Text5 regime{" Volume: p1=%g, p2=%g; initial t=%g; V==%g; Thickness=%g; Power=%g", "", "",
                                  " Volumen: p1=%g, p2=%g; Ta=%g; V=%g; Dicke=%g; Leistung=%g",
                                  " Volume: p1=%g, p2=%g; t initiale=%g; V=%g; épaisseur=%g; Puissance=%g"};
        // The long branch passes the same six values per line, in the same order as the short
        // branch, so both branches show the same data.
        put_text(line1, cformat(pick(material), p.lambda1, p.lambda2, p.c1, p.c2, p.rho1, p.rho2));
        put_text(line2, cformat(pick(regime), p.p1, p.p2, p.T0, p.v, p.delta, p.q));
        break;
    }
    }
    put_text(title,
             pick(Text5{"14. Welding  of  composit plates", "14. Сварка композитных пластин",
                        "14. Зварювання композитних пластин", "14. Die Schweissung Verbundwerkstoff der Platten",
                        "14. La soudure composit des plaques"}));
}

void comp_caption(char* line1, char* line2, char* line3)
{
    put_caption(line1, line2, line3,
                {"14.Welding", "14.Сварка", "14.Зварювання", "14.Die Schweissung", "14.La soudure"},
                {"of composit", "композитных", "композитних", "Verbundwerkstoff", "composit"},
                {"plates", "пластин", "пластин", "der Platten", "des plaques"});
}
