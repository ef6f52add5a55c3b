// Every scheme's summary lines, title and picture captions in the five
// languages, with each block at its start values.
#include <gtest/gtest.h>

#include <string>

#include "heatsource.h"
#include "lang.h"
#include "program_state.h"
#include "scheme_start_records.h"
#include "scheme_views.h"

namespace {

// One table row: a scheme's summary and caption functions, the language they are run in, and the
// six exact strings they must produce in that language.
struct TextCase {
    // Scheme stem, used only in the test name; together with the language it must be unique across
    // the table, because the generated test names cannot repeat.
    const char* stem;
    // Selected with set_language before either function runs, so the same two functions yield a
    // different row's strings for each of the five languages.
    Language language;
    // Called as summary(line1, line2, title): the first two buffers receive the parameter lines,
    // the third receives the scheme title.
    void (*summary)(char*, char*, char*);
    // Called as caption(c1, c2, c3) with three buffers, one for each line of the picture caption.
    void (*caption)(char*, char*, char*);
    // The six expected strings are compared whole with operator==, so leading and trailing spaces
    // count: for example " V=0.1, s=5, Тотд=0, q=4500" starts with a space, and ppr3's German
    // third caption is a single space.
    const char* line1;
    const char* line2;
    const char* title;
    const char* caption1;
    const char* caption2;
    const char* caption3;
};

// Every summary line in its own language. Every value is named for what it
// is (scheme 2's contact resistance, power and energy per unit length; the
// faces' heat transfer; each of scheme 5's plates under its own index). The
// summary lines of the pulsed schemes show the time the last window observed
// (none yet: 0).
const TextCase text_cases[] = {
    {"ppr1", Language::english, ppr1_summary, ppr1_caption,
     "Thermal conductivity=0.3, W/cm*deg; Heat capacity=0.628, J/gram*deg; Density=7.8, gram/cm^3; To=20, C;",
     "V=0.1, cm/s; Plate thickness=5, cm; Heat transfer=0, W/(cm^2*deg); P=4500, W; Pl=45000, J/cm; Ps=9000, J/cm^2.",
     "1. Welding of thin plate", "1. Welding of", "thin", "plate"},
    {"ppr1", Language::russian, ppr1_summary, ppr1_caption, "Тпров=0.3, Темк=0.628, плотн=7.8, Тс=20,",
     " V=0.1, s=5, Тотд=0, q=4500", "1. Сварка тонкой пластины", "1. Сварка ", "тонкой", "пластины"},
    {"ppr1", Language::ukrainian, ppr1_summary, ppr1_caption, "теплопров=0.3, теплоємн=0.628, густ=7.8, Тс=20,",
     " V=0.1, s=5, тепловідд=0, q=4500", "1. Зварювання тонкої пластини", "1.Зварювання", "тонкої", "пластини"},
    {"ppr1", Language::german, ppr1_summary, ppr1_caption, "Wärmeleitf=0.3, Wärmekap=0.628, Dichte=7.8, Ta=20,",
     " V=0.1, s=5, Wärmeüb=0, q=4500", "1. Die Schweissung der feinen Platte", "1. Die Schweissung", "der feinen",
     "Platte"},
    {"ppr1", Language::french, ppr1_summary, ppr1_caption,
     "Conductivité=0.3, W/cm*deg; Capacité thermique=0.628, J/g*deg; Densité=7.8, g/cm^3; To=20, C;",
     "V=0.1, cm/s; épaisseur=5, cm; Transfert thermique=0, W/(cm^2*deg); P=4500, W; Pl=45000, J/cm; Ps=9000, J/cm^2.",
     "1. La soudure de la plaque fine", "1. La soudure", "de la plaque", "fine"},
    {"ppr2", Language::english, ppr2_summary, ppr2_caption,
     "Thermal conductivity=0.3, [W/cm*deg]; Heat capacity=0.628, [J/gram*deg]; Density=7.8, [gram/cm^3]; Initial t=20, "
     "[C]",
     " V=0.1, [cm/s]; Thermal contact resistence=0, [cm^2*deg/W], W=4500, [W]; Linear W=45000, [J/cm].",
     "2. Welding of semiinfinite body", "2.Welding of", "semiinfinite", "multi-layer body"},
    {"ppr2", Language::russian, ppr2_summary, ppr2_caption, "Тпров=0.3, Темк=0.628, плотн=7.8, Тс=20,",
     " V=0.1, [см/с]; термическое сопротивление=0, [см^2*град/Вт], мощность=4500, [Вт]; погонная энергия=45000, "
     "[Дж/см].",
     "2. Сварка полубесконечного тела", "2.Сварка", "полубесконечного", "многослойного тела"},
    {"ppr2", Language::ukrainian, ppr2_summary, ppr2_caption, "теплопров=0.3, теплоємн=0.628, густ=7.8, Тс=20,",
     " V=0.1, [см/с]; термічний опір=0, [см^2*град/Вт], потужність=4500, [Вт]; погонна енергія=45000, [Дж/см].",
     "2. Зварювання напівнескінченного тіла", "2. Зварювання", "напівнескінченного", "багатошарового тіла"},
    {"ppr2", Language::german, ppr2_summary, ppr2_caption, "Wärmeleitf=0.3, Wärmekap=0.628, Dichte=7.8, Ta=20,",
     " V=0.1, [cm/s]; Wärmewiderstand=0, [cm^2*Grad/W], Leistung=4500, [W]; Streckenenergie=45000, [J/cm].",
     "2. Die Schweissung des halbunendlichen Körpers", "2.Die Schweissung", "des halbunendlichen", "Blätterkörpers"},
    {"ppr2", Language::french, ppr2_summary, ppr2_caption,
     "Conductivité=0.3, [W/cm*deg]; Capacité thermique=0.628, [J/g*deg]; Densité=7.8, [g/cm^3]; t initiale=20, "
     "[C]",
     " V=0.1, [cm/s]; Résistance de contact=0, [cm^2*deg/W], P=4500, [W]; énergie linéique=45000, [J/cm].",
     "2. La soudure du corps semi-infini", "2.La soudure", "du corps semi-infini", "feuilleté"},
    {"ppr3", Language::english, ppr3_summary, ppr3_caption,
     "Thermal conductivity=0.3, W/cm*deg; Heat capacity=0.628, J/g*deg; Density=7.8, g/cm^3; To=20, C, V=0.1, cm/s",
     "Plate thickness=5, cm; Heat transfer=0.003, W/(cm^2*deg);  P=4500, W, Pl=45000, J/cm; P=9000, J/cm^2.",
     "3. Multi-layer homogeneous plate", "3. Multi-layer", "homogeneous", "plate"},
    {"ppr3", Language::russian, ppr3_summary, ppr3_caption, "Тпров=0.3, Темк=0.628, плотн=7.8, Тс=20,",
     " V=0.1, s=5, Тотд=0.003, q=4500", "3. Многослойная однородная пластина", "3.Сварка", "многослойной",
     "однородной пластины"},
    {"ppr3", Language::ukrainian, ppr3_summary, ppr3_caption, "теплопров=0.3, теплоємн=0.628, густ=7.8, Тс=20,",
     " V=0.1, s=5, тепловідд=0.003, q=4500", "3. Багатошарова однорідна пластина", "3.Зварювання", "багатошарової",
     "однорідної пластини"},
    {"ppr3", Language::german, ppr3_summary, ppr3_caption,
     "Wärmeleitfähigkeit=0.3, W/cm*Grad; Wärmekapazität=0.628, J/g*Grad; Dichte=7.8, g/cm^3; Ta=20, C, V=0.1, cm/s",
     "Plattendicke=5, cm; Wärmeübergang=0.003, W/(cm^2*Grad);  P=4500, W, Pl=45000, J/cm; Ps=9000, J/cm^2.",
     "3. Blätter- gleichartigen Platten", "3. Blätter- gleichartigen", "Platten", " "},
    {"ppr3", Language::french, ppr3_summary, ppr3_caption,
     "Conductivité=0.3, W/cm*deg; Capacité thermique=0.628, J/g*deg; Densité=7.8, g/cm^3; To=20, C, V=0.1, cm/s",
     "épaisseur=5, cm; Transfert thermique=0.003, W/(cm^2*deg);  P=4500, W, Pl=45000, J/cm; Ps=9000, J/cm^2.",
     "3. Plaques feuilletées homogènes", "3. Plaques", "feuilletées", "homogènes"},
    {"ppr4", Language::english, ppr4_summary, ppr4_caption, "conductivity=0.1, capacity=0.15, density=7.8, To=20",
     " V=0.1, thickness=0.6, heat transfer=0.0008, h1=16, h2=4, q=520",
     "4. Welding of two homogeneous plates of various width", "4. Welding of", "two homogeneous",
     "plates of various width"},
    {"ppr4", Language::russian, ppr4_summary, ppr4_caption, "Тпров=0.1, Темк=0.15, плотн=7.8, Тс=20,",
     " V=0.1, толщина=0.6, теплоотдача=0.0008, h1=16, h2=4, q=520", "4.Сварка двух однородных пластин различной ширины",
     "4.Сварка двух", "однородных пластин", "различной ширины"},
    {"ppr4", Language::ukrainian, ppr4_summary, ppr4_caption, "теплопров=0.1, теплоємн=0.15, густ=7.8, Тс=20,",
     " V=0.1, товщина=0.6, тепловіддача=0.0008, h1=16, h2=4, q=520",
     "4.Зварювання двох однорідних пластин різної ширини", "4.Зварювання двох", "однорідних пластин", "різної ширини"},
    {"ppr4", Language::german, ppr4_summary, ppr4_caption, "Wärmeleitf=0.1, Wärmekap=0.15, Dichte=7.8, Ta=20,",
     " V=0.1, Dicke=0.6, Wärmeübergang=0.0008, h1=16, h2=4, q=520",
     "4. Die Schweissung zwei gleichartiger Platten verschiedener Breite", "4.Die Schweissung",
     "zwei gleichartiger Platten", "verschiedener Breite"},
    {"ppr4", Language::french, ppr4_summary, ppr4_caption, "Cond=0.1, Cap=0.15, dens=7.8, To=20,",
     " V=0.1, épaisseur=0.6, transfert thermique=0.0008, h1=16, h2=4, q=520",
     "4. La soudure de deux plaques homogènes de la largeur diverse", "4.La soudure de deux", "plaques homogènes",
     "de la largeur diverse"},
    {"ppr5", Language::english, ppr5_summary, ppr5_caption,
     "Conductiv: c1=0.09, c2=0.315; Capacity: g1=0.152856, g2=0.238462; Density: g1=7.8, g2=2.6;",
     " Initial t=20,Thickness: d1=1, d2=2; Heat transfer=0, Power=1000", "5. Welding two heterogenious plates",
     "5. Welding two", "heterogenious ", "plates"},
    {"ppr5", Language::russian, ppr5_summary, ppr5_caption, "Тпров=0.09, Темк=0.152856, плотн=7.8, Тс=20,",
     " V=0.2, s=1, Тотд=0, q=1000", "5. Сварка двух разнородных пластин", "5. Сварка двух", "разнородных", "пластин"},
    {"ppr5", Language::ukrainian, ppr5_summary, ppr5_caption, "теплопров=0.09, теплоємн=0.152856, густ=7.8, Тс=20,",
     " V=0.2, s=1, тепловідд=0, q=1000", "5. Зварювання двох різнорідних пластин", "5.Зварювання двох", "різнорідних",
     "пластин"},
    {"ppr5", Language::german, ppr5_summary, ppr5_caption,
     "Wärmeleitf: l1=0.09, l2=0.315; Wärmekap: c1=0.152856, c2=0.238462; Dichte: r1=7.8, r2=2.6;",
     " Ta=20, Dicke: d1=1, d2=2; Wärmeübergang=0, Leistung=1000", "5. Die Schweissung zwei ungleichartiger Platten",
     "5. Die Schweissung zwei", "ungleichartiger", "Platten"},
    {"ppr5", Language::french, ppr5_summary, ppr5_caption,
     "Conductivité: c1=0.09, c2=0.315; Capacité: g1=0.152856, g2=0.238462; Densité: g1=7.8, g2=2.6;",
     " t initiale=20, épaisseur: d1=1, d2=2; Transfert thermique=0, Puissance=1000",
     "5. La soudure de deux plaques diverses", "5.La soudure", "de deux plaques", "diverses"},
    {"ppr9", Language::english, ppr9_summary, ppr9_caption,
     "Thermal conductivity=0.3; Heat capacity=0.628; Density=7.8; Initial t=20,",
     " V=0.1, half width of strip=5, Power=4500", "6. Surfacing by strip electrodes of a massive body",
     "6.Surfacing by strip", "electrodes", "of a massive body"},
    {"ppr9", Language::russian, ppr9_summary, ppr9_caption, "Тпров=0.3, Темк=0.628, плотн=7.8, Тс=20,",
     " V=0.1, полуширина ленты=5, мощность=4500", "6. Наплавка ленточным электродом массивного тела", "6.Наплавка ",
     "ленточным электродом", "массивного тела"},
    {"ppr9", Language::ukrainian, ppr9_summary, ppr9_caption, "теплопров=0.3, теплоємн=0.628, густ=7.8, Тс=20,",
     " V=0.1, напівширина стрічки=5, потужність=4500", "6. Наплавка стрічковим електродом масивного тіла",
     "6.Наплавка стрічковим", "електродом", "масивного тіла"},
    {"ppr9", Language::german, ppr9_summary, ppr9_caption, "Wärmeleitf=0.3, Wärmekap=0.628, Dichte=7.8, Ta=20,",
     " V=0.1, halbe Bandbreite=5, Leistung=4500", "6. Auftragschweißen von der Bandelektrode des massiven Körpers",
     "6.Auftragschweißen von", "der Bandelektrode", "des massiven Körpers"},
    {"ppr9", Language::french, ppr9_summary, ppr9_caption, "Cond=0.3, Cap=0.628, dens=7.8, To=20,",
     " V=0.1, demi-largeur de la bande=5, puissance=4500", "6. Rechargement par l'électrode à bandes du corps massif",
     "6.Rechargement par", "l'électrode à bandes", "du corps massif"},
    {"ppr14", Language::english, ppr14_summary, ppr14_caption,
     "Thermal conductivity=0.1; Heat capacity=0.16; Density=7.8; Initial t=20;",
     " V=0.3; f -concentration coef=2; Power=10000.", "9.EBW of solid body with deep penetration by line heat source",
     "9. EBW of solid body", "with deep penetration", "by line heat source"},
    {"ppr14", Language::russian, ppr14_summary, ppr14_caption, "Тпров=0.1, Темк=0.16, плотн=7.8, Тс=20,",
     " V=0.3; f - коэффициент сосредоточенности=2; мощность=10000.",
     "9. Сварка массивного тела с глубоким проплавлением", "9.Сварка массивного", "тела с глубоким ", "проплавлением"},
    {"ppr14", Language::ukrainian, ppr14_summary, ppr14_caption, "теплопров=0.1, теплоємн=0.16, густ=7.8, Тс=20,",
     " V=0.3; f - коефіцієнт зосередженості=2; потужність=10000.",
     "9. Зварювання масивного тіла з глибоким проплавленням", "9.Зварювання масивного", "тіла з глибоким",
     "проплавленням"},
    {"ppr14", Language::german, ppr14_summary, ppr14_caption, "Wärmeleitf=0.1, Wärmekap=0.16, Dichte=7.8, Ta=20,",
     " V=0.3; f - Konzentrationskoeffizient=2; Leistung=10000.",
     "9. Die Schweissung des massiven Körpers der feinen mit dem tiefen Eindringen", "9.Die Schweissung des ",
     "massiven Körpers feinen", "mit tiefen Eindringen"},
    {"ppr14", Language::french, ppr14_summary, ppr14_caption, "Cond=0.1, Cap=0.16, dens=7.8, To=20,",
     " V=0.3; f - coefficient de concentration=2; puissance=10000.",
     "9. La soudure du corps massif avec la pénétration profonde", "9.La soudure du corps", "massif avec la",
     "pénétration profonde"},
    {"ppr15", Language::english, ppr15_summary, ppr15_caption,
     "Thermal conductivity=0.1; Heat capacity=0.15; Density=7.8; Initial t=20,",
     " V=0.4, Concentration coef=2, Power=2000", "10. Welding a massive body by a normal - circular source",
     "10.Welding a massive", "body by a normal-", "circular source"},
    {"ppr15", Language::russian, ppr15_summary, ppr15_caption, "Тпров=0.1, Темк=0.15, плотн=7.8, Тс=20,",
     " V=0.4, коэффициент сосредоточенности=2, мощность=2000",
     "10. Сварка массивного тела нормально-круговым источником", "10.Сварка массивного", "тела нормально-",
     "круговым источником"},
    {"ppr15", Language::ukrainian, ppr15_summary, ppr15_caption, "теплопров=0.1, теплоємн=0.15, густ=7.8, Тс=20,",
     " V=0.4, коефіцієнт зосередженості=2, потужність=2000",
     "10. Зварювання масивного тіла нормально-круговим джерелом", "10.Зварювання масивного", "тіла нормально-",
     "круговим джерелом"},
    {"ppr15", Language::german, ppr15_summary, ppr15_caption, "Wärmeleitf=0.1, Wärmekap=0.15, Dichte=7.8, Ta=20,",
     " V=0.4, Konzentrationskoeffizient=2, Leistung=2000",
     "10. Die Schweissung des massiven Körpers von der normalen - kreisförmigen Quelle", "10.Die Schweissung des",
     "massiven Körpers von der", "normalen-kreisförmigen Quelle"},
    {"ppr15", Language::french, ppr15_summary, ppr15_caption, "Cond=0.1, Cap=0.15, dens=7.8, To=20,",
     " V=0.4, coefficient de concentration=2, puissance=2000",
     "10. La soudure du corps massif par la source normale - circulaire", "10.La soudure corps", "massif par la source",
     "normale-circulaire"},
    {"ppr10", Language::english, ppr10_summary, ppr10_caption,
     "Thermal conductivity=0.3; Heat capacity=0.628; Density=7.8; Initial t=20,",
     " Vx=0.28, Thickness=5; heat transfer=0.0003, amplitude=4.6; Vy=7; Power=5000",
     "7. Surfacing of plate by oscillating electrode", "7. Surfacing", "of plate  by", "oscillating electrodes"},
    {"ppr10", Language::russian, ppr10_summary, ppr10_caption, "Тпров=0.3, Темк=0.628, плотн=7.8, Тс=20,",
     " Vx=0.28, толщина=5; теплоотдача=0.0003, амплитуда=4.6; Vy=7; мощность=5000",
     "7. Наплавка пластины источником совершающим пилообразные колебания", "7.Наплавка пластины,", "пилообразные",
     "колебания источника"},
    {"ppr10", Language::ukrainian, ppr10_summary, ppr10_caption, "теплопров=0.3, теплоємн=0.628, густ=7.8, Тс=20,",
     " Vx=0.28, товщина=5; тепловіддача=0.0003, амплітуда=4.6; Vy=7; потужність=5000",
     "7. Наплавка пластини джерелом з пилковими коливаннями", "7.Наплавка пластини", "джерелом з",
     "пилковими коливаннями"},
    {"ppr10", Language::german, ppr10_summary, ppr10_caption, "Wärmeleitf=0.3, Wärmekap=0.628, Dichte=7.8, Ta=20,",
     " Vx=0.28, Dicke=5; Wärmeübergang=0.0003, Amplitude=4.6; Vy=7; Leistung=5000",
     " 7. Auftragschweißen der Platte von der Quelle begehend die sägezahnförmigen Schwingungen ",
     " 7. Auftragschweißen der Platte", "von der Quelle begehend ", "die sägezahnförmigen Schwingungen"},
    {"ppr10", Language::french, ppr10_summary, ppr10_caption, "Cond=0.3, Cap=0.628, dens=7.8, To=20,",
     " Vx=0.28, épaisseur=5; transfert thermique=0.0003, amplitude=4.6; Vy=7; puissance=5000",
     "7. Rechargement de la plaque par la source faisant les hésitations en forme de scie",
     "7. Rechargement de la plaque par", "la source faisant", "les hésitations en forme de scie"},
    {"ppr11", Language::english, ppr11_summary, ppr11_caption,
     "Thermal conductivity=0.3; Heat capacity=0.628; Density=7.8; Initial t=20,",
     " Vx=0.28, heat transfer=0.0003, amplitude=4.6; Vy=7; Power=5000", "8. Surfacing of body by oscillating electrode",
     "8.Surfacing of", "body by saw-tooth", "oscillating electrode"},
    {"ppr11", Language::russian, ppr11_summary, ppr11_caption, "Тпров=0.3, Темк=0.628, плотн=7.8, Тс=20,",
     " Vx=0.28, теплоотдача=0.0003, амплитуда=4.6; Vy=7; мощность=5000",
     "8. Наплавка массивного тела источником совершающим пилообразные колебания", "8.Наплавка массивно-",
     "го тела, пилообразные", "колебания источника"},
    {"ppr11", Language::ukrainian, ppr11_summary, ppr11_caption, "теплопров=0.3, теплоємн=0.628, густ=7.8, Тс=20,",
     " Vx=0.28, тепловіддача=0.0003, амплітуда=4.6; Vy=7; потужність=5000",
     "8. Наплавка масивного тіла джерелом пилкових коливань", "Наплавка масивного", "тіла джерелом з",
     "пилковими коливаннями"},
    {"ppr11", Language::german, ppr11_summary, ppr11_caption, "Wärmeleitf=0.3, Wärmekap=0.628, Dichte=7.8, Ta=20,",
     " Vx=0.28, Wärmeübergang=0.0003, Amplitude=4.6; Vy=7; Leistung=5000",
     " 8. Auftragschweißen des massiven Körpers von der Quelle begehend die sägezahnförmigen Schwingungen ",
     " 8. Auftragschweißen des massiven Körpers", "von der Quelle begehend ", "die sägezahnförmigen Schwingungen"},
    {"ppr11", Language::french, ppr11_summary, ppr11_caption, "Cond=0.3, Cap=0.628, dens=7.8, To=20,",
     " Vx=0.28, transfert thermique=0.0003, amplitude=4.6; Vy=7; puissance=5000",
     "8. Rechargement du corps massif par la source faisant les hésitations en forme de scie",
     "8. Rechargement du corps massif", "par la source faisant", "les hésitations en forme de scie"},
    {"rom1", Language::english, rom1_summary, rom1_caption,
     "Wmax=1250, Wmin=500, velocity=1, conductivity=0.4, Heat capasity=0.628,",
     " density=7.8, t0=1, tp=0.5, t=0, Ti=20", "11. Welding a massive body by a pulse source", "11.Welding a ",
     "massive body by", "a pulse source"},
    {"rom1", Language::russian, rom1_summary, rom1_caption,
     "Wmax=1250, Wmin=500, скорость=1, теплопроводность=0.4, теплоемкость=0.628,",
     " плотность=7.8, t0=1, tp=0.5, t=0, Ti=20", "11.Сварка массивного тела импульсным источником",
     "11.Сварка массивного", "тела импульсным", "источником"},
    {"rom1", Language::ukrainian, rom1_summary, rom1_caption,
     "Wmax=1250, Wmin=500, швидкість=1, теплопровідність=0.4, теплоємність=0.628,",
     " густина=7.8, t0=1, tp=0.5, t=0, Ti=20", "11.Зварювання масивного тіла імпульсним джерелом", "11.Зварювання",
     "масивного тіла", "імпульсним джерелом"},
    {"rom1", Language::german, rom1_summary, rom1_caption,
     "Wmax=1250, Wmin=500, Geschwindigkeit=1, Wärmeleitfähigkeit=0.4, Wärmekapazität=0.628,",
     " Dichte=7.8, t0=1, tp=0.5, t=0, Ti=20", "11.Die Impulsquelle, den halbunendlichen Körper", "11.Die Schweissung",
     "des massiven Körpers", "von der Impulsquelle"},
    {"rom1", Language::french, rom1_summary, rom1_caption,
     "Wmax=1250, Wmin=500, vitesse=1, conductivité=0.4, capacité thermique=0.628,",
     " densité=7.8, t0=1, tp=0.5, t=0, Ti=20", "11. La soudure du corps massif par la source d'impulsion",
     "11.La soudure du ", "corps massif par la", "source d'impulsion"},
    {"rom2", Language::english, rom2_summary, rom2_caption,
     "Wmax=1250, Wmin=500, velocity=1, conductivity=0.4, Heat capasity=0.628,",
     " density=7.8, t0=1, tp=0.5, t=0, Ti=20", "12. Welding a plate by a pulse source", "12.Welding", "a plate by",
     "a pulse source"},
    {"rom2", Language::russian, rom2_summary, rom2_caption,
     "Wmax=1250, Wmin=500, скорость=1, теплопроводность=0.4, теплоемкость=0.628,",
     " плотность=7.8, t0=1, tp=0.5, t=0, Ti=20", "12.Сварка пластины импульсным источником", "12.Сварка пластины",
     "импульсным", "источником"},
    {"rom2", Language::ukrainian, rom2_summary, rom2_caption,
     "Wmax=1250, Wmin=500, швидкість=1, теплопровідність=0.4, теплоємність=0.628,",
     " густина=7.8, t0=1, tp=0.5, t=0, Ti=20", "12.Зварювання пластини імпульсним джерелом", "12.Зварювання",
     "пластини", "імпульсним джерелом"},
    {"rom2", Language::german, rom2_summary, rom2_caption,
     "Wmax=1250, Wmin=500, Geschwindigkeit=1, Wärmeleitfähigkeit=0.4, Wärmekapazität=0.628,",
     " Dichte=7.8, t0=1, tp=0.5, t=0, Ti=20", "12. Die Schweissung der Platte von der Impulsquelle",
     "12.Die Schweissung", "der Platte von", "der Impulsquelle"},
    {"rom2", Language::french, rom2_summary, rom2_caption,
     "Wmax=1250, Wmin=500, vitesse=1, conductivité=0.4, capacité thermique=0.628,",
     " densité=7.8, t0=1, tp=0.5, t=0, Ti=20", "12. La soudure de la plaque par la source d'impulsion",
     "12.La soudure de", "la plaque par la", "source d'impulsion"},
    {"rom3", Language::english, rom3_summary, rom3_caption,
     "Wmax=1250, Wmin=500, velocity=1, conductivity=0.4, Heat capasity=0.628,",
     " density=7.8, t0=1, tp=0.5, t=0, Ti=20", " 13. Welding of a thin plate by a pulse source ", "13. Welding of",
     "a thin plate by", "a pulse source"},
    {"rom3", Language::russian, rom3_summary, rom3_caption,
     "Wmax=1250, Wmin=500, скорость=1, теплопроводность=0.4, теплоемкость=0.628,",
     " плотность=7.8, t0=1, tp=0.5, t=0, Ti=20", "13.Сварка тонкой пластины импульсным источником", "13.Сварка тонкой",
     "пластины импульсным", "источником"},
    {"rom3", Language::ukrainian, rom3_summary, rom3_caption,
     "Wmax=1250, Wmin=500, швидкість=1, теплопровідність=0.4, теплоємність=0.628,",
     " густина=7.8, t0=1, tp=0.5, t=0, Ti=20", "13. Зварювання тонкої пластини імпульсним джерелом", "13.Зварювання",
     "тонкої пластини", "імпульсним джерелом"},
    {"rom3", Language::german, rom3_summary, rom3_caption,
     "Wmax=1250, Wmin=500, Geschwindigkeit=1, Wärmeleitfähigkeit=0.4, Wärmekapazität=0.628,",
     " Dichte=7.8, t0=1, tp=0.5, t=0, Ti=20", "13. Die Schweissung der feinen Platte von der Impulsquelle ",
     "13.Die Schweissung der", "feinen Platte von", "der Impulsquelle "},
    {"rom3", Language::french, rom3_summary, rom3_caption,
     "Wmax=1250, Wmin=500, vitesse=1, conductivité=0.4, capacité thermique=0.628,",
     " densité=7.8, t0=1, tp=0.5, t=0, Ti=20", "13. La soudure de la plaque fine par la source d'impulsion",
     "13. La soudure de", "la plaque fine par", "la source d'impulsion"},
    {"comp", Language::english, comp_summary, comp_caption,
     "Conductivity: k1=0.44, k2=0.12; Capacity: c1=0.22, c2=0.148; Density: g1=2.7,g2=7.8;",
     " Volume: p1=0.75, p2=0.25; initial t=20; V==6; Thickness=0.1; Power=3000", "14. Welding  of  composit plates",
     "14.Welding", "of composit", "plates"},
    {"comp", Language::russian, comp_summary, comp_caption,
     "Теплопр1=0.44, Теплопр2=0.12, Теплоемк1=0.22, Теплоемк2=0.148, Плотн1=2.7, Плотн2=7.8,",
     " %1=0.75, %2=0.25, То=20, v=6, толщина=0.1, Мощность=3000", "14. Сварка композитных пластин", "14.Сварка",
     "композитных", "пластин"},
    {"comp", Language::ukrainian, comp_summary, comp_caption,
     "Теплопр1=0.44, Теплопр2=0.12, Теплоемк1=0.22, Теплоемк2=0.148, Плотн1=2.7, Плотн2=7.8,",
     " %1=0.75, %2=0.25, То=20, v=6, толщина=0.1, Мощность=3000", "14. Зварювання композитних пластин", "14.Зварювання",
     "композитних", "пластин"},
    {"comp", Language::german, comp_summary, comp_caption,
     "Wärmeleitf: k1=0.44, k2=0.12; Wärmekap: c1=0.22, c2=0.148; Dichte: g1=2.7,g2=7.8;",
     " Volumen: p1=0.75, p2=0.25; Ta=20; V=6; Dicke=0.1; Leistung=3000",
     "14. Die Schweissung Verbundwerkstoff der Platten", "14.Die Schweissung", "Verbundwerkstoff", "der Platten"},
    {"comp", Language::french, comp_summary, comp_caption,
     "Conductivité: k1=0.44, k2=0.12; Capacité: c1=0.22, c2=0.148; Densité: g1=2.7,g2=7.8;",
     " Volume: p1=0.75, p2=0.25; t initiale=20; V=6; épaisseur=0.1; Puissance=3000",
     "14. La soudure composit des plaques", "14.La soudure", "composit", "des plaques"},
};

// Parameterized fixture that runs SummaryAndCaptionAsWritten once per TextCase row; SetUp and
// TearDown bracket every one of those runs.
class SchemeTexts : public ::testing::TestWithParam<TextCase> {
protected:
    // Runs before each row; the expected texts assume each scheme's values as they start, so no
    // row may depend on what an earlier row or test left behind.
    void SetUp() override
    {
        reset_program_state();   // no window has fixed a time yet
    }
    // Restores English after each row, because the SchemeTexts2 tests below expect English strings
    // without selecting a language themselves.
    void TearDown() override { set_language(Language::english); }
};

// Checks that one scheme's summary and caption, in one language, produce exactly the strings in
// its table row.
TEST_P(SchemeTexts, SummaryAndCaptionAsWritten)
{
    // Reference to the current row; the table is a static array, so the row lives for the whole
    // test.
    const TextCase& t = GetParam();
    // The language must be set before the calls below, since the same function pointers return the
    // text for whichever language is current.
    set_language(t.language);
    // Buffers hold garbage first, as the windows' buffers do.
    char line1[heat_text_size], line2[heat_text_size], title[heat_text_size];
    // One string of heat_text_size - 1 '#' characters, used to fill each summary buffer before the
    // call.
    std::string garbage(heat_text_size - 1, '#');
    // The three summary buffers start full of '#', so an expected string can match only if the
    // summary writes and terminates its own text instead of relying on zeroed memory.
    for (char* b : {line1, line2, title}) std::copy(garbage.begin(), garbage.end() + 1, b);
    // A single call fills all three buffers; the checks that follow read them in the same order
    // the function was given them.
    t.summary(line1, line2, title);
    // std::string reads up to the first terminator, so a missing terminator shows up as a trailing
    // run of '#' in the failure message, not as a silent pass.
    EXPECT_EQ(std::string(line1), t.line1);
    EXPECT_EQ(std::string(line2), t.line2);
    EXPECT_EQ(std::string(title), t.title);

    // The caption buffers are not pre-filled, so this half of the test relies on caption
    // terminating each of its three lines itself.
    char c1[heat_text_size], c2[heat_text_size], c3[heat_text_size];
    // For schemes such as ppr1, the title is split across the three caption lines; for ppr2, the
    // captions already hold the layered wording ("multi-layer body") that the title gains only
    // when the contact resistance is nonzero.
    t.caption(c1, c2, c3);
    EXPECT_EQ(std::string(c1), t.caption1);
    EXPECT_EQ(std::string(c2), t.caption2);
    EXPECT_EQ(std::string(c3), t.caption3);
}

// Builds the suffix gtest appends to each parameterized test name from the row's stem and
// language, giving names such as ppr1_english or rom3_french.
std::string case_name(const ::testing::TestParamInfo<TextCase>& info)
{
    // Must list the names in the enumerator order of Language starting at zero, because the
    // language value is cast to int and used directly as the index.
    static const char* names[] = {"english", "russian", "ukrainian", "german", "french"};
    // Example: for the row {"ppr14", Language::german, ...}, if german is enumerator 3, this
    // yields "ppr14" + "_" + names[3] = "ppr14_german".
    return std::string(info.param.stem) + "_" + names[static_cast<int>(info.param.language)];
}

// Instantiates one test per table row: 14 stems times five languages gives 70 cases, each named by
// case_name.
INSTANTIATE_TEST_SUITE_P(AllSchemes, SchemeTexts, ::testing::ValuesIn(text_cases), case_name);

// A layered body names itself so in every language; the captions stay.
TEST(SchemeTexts2, LayeredBodyTitle)
{
    // Value-initializes the whole ppr2 parameter block, so only the contact resistance set on the
    // next line is nonzero during this test.
    scheme_state.ppr2.parameters = {};
    // A nonzero contact resistance selects the layered title. With R_T at 0, as in the table,
    // English gives "2. Welding of semiinfinite body"; with 0.5 it gives "2. Welding of
    // semiinfinite multi-layer body".
    scheme_state.ppr2.parameters.R_T = 0.5;
    // Expected layered titles, one per language, in the same order as the languages array below;
    // the two arrays are paired by index.
    const char* titles[] = {
        "2. Welding of semiinfinite multi-layer body", "2. Сварка полубесконечного многослойного тела",
        "2. Зварювання напівнескінченного багатошарового тіла", "2. Die Schweissung des halbunendlichen Blätterkörpers",
        "2. La soudure du corps semi-infini feuilleté"};
    // Must have the same length and order as titles, since element i of each is used together in
    // the loop.
    Language languages[] = {Language::english, Language::russian, Language::ukrainian, Language::german,
                            Language::french};
    // The bound of 5 matches the length of both arrays above; adding a language means growing both
    // arrays and this bound together.
    for (int i = 0; i < 5; ++i) {
        // Switches language before each call, so the same parameter values yield each language's
        // title in turn.
        set_language(languages[i]);
        // The buffers are not pre-filled; only the title is checked here, and l1 and l2 are passed
        // only because the function writes all three.
        char l1[heat_text_size], l2[heat_text_size], title[heat_text_size];
        // The parameter lines are not compared, because with every field but R_T at zero they
        // differ from the table's start-value strings.
        ppr2_summary(l1, l2, title);
        // EXPECT_STREQ compares the C strings directly up to their terminators, so the title must
        // be terminated by ppr2_summary.
        EXPECT_STREQ(title, titles[i]);
    }
    // Puts English back, because this test bypasses the fixture's TearDown and the next test
    // expects English text.
    set_language(Language::english);
    // Clears the ppr2 block again so the 0.5 contact resistance does not carry into tests that run
    // later.
    scheme_state.ppr2.parameters = {};
}

// The strip's width is entered whole and shown as its half.
TEST(SchemeTexts2, StripHalfWidthInSummary)
{
    // Starts from a value-initialized ppr9 block, so the values checked below come only from
    // ppr9_set_data.
    scheme_state.ppr9.parameters = {};
    // Takes the dialog's start record for ppr9 with its speed field set to 0.1; each
    // member-pointer and value pair names one field to change, and the width field keeps the
    // dialog's own value.
    const Ppr9Data values = changed(ppr9_dialog_start, {{&Ppr9Data::speed, 0.1}});
    // Passes the dialog values through ppr9_set_data, which fills scheme_state.ppr9.parameters,
    // including the half width B.
    ppr9_set_data(values);
    // After the set call, the stored B must be 0.4, the half of the width the dialog holds; the
    // summary then prints B as it is.
    EXPECT_DOUBLE_EQ(scheme_state.ppr9.parameters.B, 0.4);
    // The buffers are not pre-filled; only l2 is compared, since it holds the speed, half width
    // and power.
    char l1[heat_text_size], l2[heat_text_size], title[heat_text_size];
    ppr9_summary(l1, l2, title);
    // Speed 0.1 and power 4500 match the start-value row, while the width shows the stored 0.4
    // instead of the 5 printed at start values.
    EXPECT_STREQ(l2, " V=0.1, half width of strip=0.4, Power=4500");
    // Resets the ppr9 block so the changed width does not remain in scheme_state after this test.
    scheme_state.ppr9.parameters = {};
}

}   // namespace
