// Control numbers of our dialog templates (resources/dialogs/*.rc), one
// namespace a dialog, each control named for what it is in that dialog:
// one number may stand for different controls in different dialogs (10318
// is the Ukrainian language in one and carbon in another). A dialog's
// language variants (_E, _RU, ...) share its numbers. Buttons numbered IDOK
// and IDCANCEL are id_ok and id_cancel (rc_parser.h).
#pragma once

namespace ctl {

// ABOUT: the About box.
namespace about {
inline constexpr int credits = 104;   // the line under the edition
inline constexpr int ok = 10028;
}   // namespace about

// LANGUAGES: the language choice at start.
namespace languages {
inline constexpr int ukrainian = 10318;
inline constexpr int russian = 10319;
inline constexpr int english = 10320;
inline constexpr int french = 10321;
inline constexpr int german = 10322;
inline constexpr int ok = 10028;
}   // namespace languages

// GRAPHICSMODE: colour or black and white.
namespace graphics_mode {
inline constexpr int colour = 10318;
inline constexpr int black_white = 10319;
inline constexpr int ok = 10028;
}   // namespace graphics_mode

// PROGRESS: the progress window of long computations.
namespace progress {
inline constexpr int bar = 10027;
}   // namespace progress

// VELOCITY: the point and cooling interval of the cooling rate and of the
// steel models at a point.
namespace velocity {
inline constexpr int y = 10147;
inline constexpr int z = 10148;
inline constexpr int t_from = 10151;
inline constexpr int t_to = 10152;
inline constexpr int ok = 10150;
inline constexpr int cancel = 10149;
}   // namespace velocity

// PROPERTIES, PROPERTY, SEYFFARTHPOGONENERGY, THICKNESS and PREHEAT: the
// point and range dialogs of the steel windows. All five number the point,
// the cooling interval and their buttons alike; the range dialogs add their
// ranges below.
namespace point_range {
inline constexpr int y = 10153;
inline constexpr int z = 10154;
inline constexpr int t_from = 10155;
inline constexpr int t_to = 10156;
inline constexpr int ok = 10158;
inline constexpr int cancel = 10157;
}   // namespace point_range

// SEYFFARTHPOGONENERGY: the ranges of power and speed of the dependences on
// energy input.
namespace energy {
inline constexpr int p_min = 10159;
inline constexpr int p_max = 10160;
inline constexpr int v_min = 10333;
inline constexpr int v_max = 10334;
}   // namespace energy

// THICKNESS: the range of plate thickness.
namespace thickness {
inline constexpr int min = 10328;
inline constexpr int max = 10329;
}   // namespace thickness

// PREHEAT: the range of preheat temperature.
namespace preheat {
inline constexpr int min = 10328;
inline constexpr int max = 10329;
}   // namespace preheat

// TERMOCYCLYS: the point of the thermal cycle (quasi-stationary and pulsed
// schemes).
namespace thermal_cycle {
inline constexpr int y = 10147;
inline constexpr int z = 10148;
inline constexpr int ok = 10150;
inline constexpr int cancel = 10149;
}   // namespace thermal_cycle

// TERMOCYCLYSPPR1: the thin plate's, which has no depth.
namespace thermal_cycle_thin_plate {
inline constexpr int y = 10147;
inline constexpr int ok = 10150;
inline constexpr int cancel = 10149;
}   // namespace thermal_cycle_thin_plate

// TERMOCYCLYSALTAJ: the oscillating electrode's: the point and the time
// window t1..t2.
namespace thermal_cycle_oscillating {
inline constexpr int y = 10161;
inline constexpr int z = 10162;
inline constexpr int x = 10163;
inline constexpr int t1 = 10164;
inline constexpr int t2 = 10165;
inline constexpr int ok = 10150;
inline constexpr int cancel = 10149;
}   // namespace thermal_cycle_oscillating

// TERMOCYCLYSCOMP: the composite plates': y and the start time.
namespace thermal_cycle_composite {
inline constexpr int y = 10147;
inline constexpr int start_time = 10148;
inline constexpr int ok = 10150;
inline constexpr int cancel = 10149;
}   // namespace thermal_cycle_composite

// ISOTERMESxy, ISOTERMESyz, ISOTERMESxz and ISOTERMESxyPPR1: five isotherm
// temperatures and the section plane's place (z, x or y by the plane; the
// thin plate's dialog has none).
namespace isotherms {
inline constexpr int temperatures = 102;   // the group box of the five
inline constexpr int isoline_1 = 10136;
inline constexpr int isoline_2 = 10137;
inline constexpr int isoline_3 = 10138;
inline constexpr int isoline_4 = 10139;
inline constexpr int isoline_5 = 10140;
inline constexpr int section = 10143;
inline constexpr int ok = 10146;
inline constexpr int cancel = 10145;
}   // namespace isotherms

// CHEMISTRY: the composition of the Kasatkin-Seyffarth model, one combo box
// an element; OK is IDOK.
namespace kasatkin_chemistry {
inline constexpr int c = 10067;
inline constexpr int mn = 10068;
inline constexpr int si = 10069;
inline constexpr int cr = 10005;
inline constexpr int mo = 10007;
inline constexpr int ni = 10009;
inline constexpr int v = 10011;
inline constexpr int ti = 10012;
inline constexpr int al = 10014;
inline constexpr int nb = 10016;
inline constexpr int w = 10018;
inline constexpr int cu = 10019;
}   // namespace kasatkin_chemistry

// CHEMISTRYION: the composition of the Ion model; OK is IDOK.
namespace ion_chemistry {
inline constexpr int c = 10067;
inline constexpr int si = 10068;
inline constexpr int mn = 10069;
inline constexpr int p = 10005;
inline constexpr int s = 10007;
inline constexpr int cr = 10009;
inline constexpr int ni = 10011;
inline constexpr int cu = 10012;
}   // namespace ion_chemistry

// CHEMISTRYCHOICE: the element the Kasatkin-Seyffarth chemistry sweeps
// vary, one radio button an element; OK is IDOK.
namespace kasatkin_choice {
inline constexpr int c = 10318;
inline constexpr int mn = 10319;
inline constexpr int si = 10320;
inline constexpr int cr = 10321;
inline constexpr int mo = 10322;
inline constexpr int ni = 10323;
inline constexpr int v = 10324;
inline constexpr int ti = 10325;
inline constexpr int al = 10327;
inline constexpr int nb = 10330;
inline constexpr int w = 10331;
inline constexpr int cu = 10326;
}   // namespace kasatkin_choice

// IONCHOICE: the element the Ion chemistry sweep varies; OK is IDOK.
namespace ion_choice {
inline constexpr int c = 10318;
inline constexpr int si = 10319;
inline constexpr int mn = 10320;
inline constexpr int p = 10321;
inline constexpr int s = 10322;
inline constexpr int cr = 10323;
inline constexpr int ni = 10324;
inline constexpr int cu = 10325;
}   // namespace ion_choice

// MODUL: the model chooser, one frame cell a scheme, numbered in the order of
// the schemes.
namespace model_chooser {
inline constexpr int scheme_1 = 10051;
inline constexpr int scheme_2 = 10052;
inline constexpr int scheme_3 = 10053;
inline constexpr int scheme_4 = 10054;
inline constexpr int scheme_5 = 10055;
inline constexpr int scheme_6 = 10056;
inline constexpr int scheme_7 = 10057;
inline constexpr int scheme_8 = 10058;
inline constexpr int scheme_9 = 10059;
inline constexpr int scheme_10 = 10060;
inline constexpr int scheme_11 = 10061;
inline constexpr int scheme_12 = 10062;
inline constexpr int scheme_13 = 10063;
inline constexpr int scheme_14 = 10064;
}   // namespace model_chooser

// The data dialogs of the heat-source schemes, by the template's stem: one
// edit a value, named as its legend, and the buttons.

// In every data dialog: the frame round the place of the scheme's picture
// (not in the English and German variants of PPR4DATA).
namespace data_dialog {
inline constexpr int picture_frame = 10021;
}   // namespace data_dialog

// PPR1DATA: scheme 1, the thin plate.
namespace ppr1_data {
inline constexpr int lambda = 10073;
inline constexpr int c = 10074;
inline constexpr int gamma = 10075;
inline constexpr int t0 = 10076;
inline constexpr int v = 10077;
inline constexpr int delta = 10078;
inline constexpr int alpha = 10079;
inline constexpr int q = 10080;
inline constexpr int ok = 10082;
inline constexpr int cancel = 10081;
}   // namespace ppr1_data

// PPR2DATA: scheme 2, the semi-infinite, optionally layered body.
namespace ppr2_data {
inline constexpr int lambda = 10083;
inline constexpr int c = 10085;
inline constexpr int gamma = 10087;
inline constexpr int t0 = 10089;
inline constexpr int v = 10091;
inline constexpr int delta_layer = 10092;
inline constexpr int r_t = 10093;
inline constexpr int q = 10094;
inline constexpr int ok = 10096;
inline constexpr int cancel = 10095;
}   // namespace ppr2_data

// PPR3DATA: scheme 3, the layered plate.
namespace ppr3_data {
inline constexpr int lambda = 10098;
inline constexpr int c = 10099;
inline constexpr int gamma = 10100;
inline constexpr int t0 = 10101;
inline constexpr int v = 10102;
inline constexpr int delta = 10103;
inline constexpr int alpha = 10104;
inline constexpr int r_t = 10105;
inline constexpr int delta_layer = 10106;
inline constexpr int q = 10107;
inline constexpr int ok = 10109;
inline constexpr int cancel = 10108;
}   // namespace ppr3_data

// PPR4DATA: scheme 4, two plates of different width.
namespace ppr4_data {
inline constexpr int lambda = 10110;
inline constexpr int c = 10111;
inline constexpr int gamma = 10112;
inline constexpr int t0 = 10113;
inline constexpr int v = 10114;
inline constexpr int delta = 10115;
inline constexpr int alpha = 10116;
inline constexpr int h1 = 10117;
inline constexpr int h2 = 10118;
inline constexpr int q = 10119;
inline constexpr int ok = 10120;
inline constexpr int cancel = 10121;
}   // namespace ppr4_data

// PPR5DATA: scheme 5, two dissimilar plates.
namespace ppr5_data {
inline constexpr int lambda_plate1 = 10122;
inline constexpr int lambda_plate2 = 10123;
inline constexpr int c_plate1 = 10124;
inline constexpr int c_plate2 = 10125;
inline constexpr int gamma_plate1 = 10126;
inline constexpr int gamma_plate2 = 10127;
inline constexpr int t0 = 10128;
inline constexpr int v = 10129;
inline constexpr int delta_plate1 = 10130;
inline constexpr int delta_plate2 = 10131;
inline constexpr int alpha = 10132;
inline constexpr int q = 10133;
inline constexpr int ok = 10134;
inline constexpr int cancel = 10135;
}   // namespace ppr5_data

// PPR9DATA: scheme 6, the strip electrode.
namespace ppr9_data {
inline constexpr int lambda = 10199;
inline constexpr int c = 10200;
inline constexpr int gamma = 10201;
inline constexpr int t0 = 10202;
inline constexpr int v = 10203;
inline constexpr int d = 10204;
inline constexpr int q = 10205;
inline constexpr int ok = 10206;
inline constexpr int cancel = 10207;
}   // namespace ppr9_data

// PPR10DATA: scheme 7, the oscillating electrode on a plate.
namespace ppr10_data {
inline constexpr int lambda = 10208;
inline constexpr int c = 10209;
inline constexpr int gamma = 10210;
inline constexpr int t0 = 10211;
inline constexpr int v_x = 10212;
inline constexpr int delta = 10213;
inline constexpr int alpha = 10214;
inline constexpr int a = 10215;
inline constexpr int v_y = 10216;
inline constexpr int q = 10217;
inline constexpr int ok = 10218;
inline constexpr int cancel = 10219;
}   // namespace ppr10_data

// PPR11DATA: scheme 8, the oscillating electrode on a massive body.
namespace ppr11_data {
inline constexpr int lambda = 10220;
inline constexpr int c = 10221;
inline constexpr int gamma = 10222;
inline constexpr int t0 = 10223;
inline constexpr int v_x = 10224;
inline constexpr int alpha = 10225;
inline constexpr int a = 10226;
inline constexpr int v_y = 10227;
inline constexpr int q = 10228;
inline constexpr int ok = 10229;
inline constexpr int cancel = 10230;
}   // namespace ppr11_data

// PPR14DATA: scheme 9, the line source of deep penetration.
namespace ppr14_data {
inline constexpr int lambda = 10231;
inline constexpr int c = 10232;
inline constexpr int gamma = 10233;
inline constexpr int t0 = 10234;
inline constexpr int v = 10235;
inline constexpr int k = 10236;
inline constexpr int q = 10237;
inline constexpr int ok = 10238;
inline constexpr int cancel = 10239;
}   // namespace ppr14_data

// PPR15DATA: scheme 10, the normal-circular source.
namespace ppr15_data {
inline constexpr int lambda = 10240;
inline constexpr int c = 10241;
inline constexpr int gamma = 10242;
inline constexpr int t0 = 10243;
inline constexpr int v = 10244;
inline constexpr int k = 10245;
inline constexpr int q = 10246;
inline constexpr int ok = 10247;
inline constexpr int cancel = 10248;
}   // namespace ppr15_data

// ROM1DATA: scheme 11, the pulsed source on a massive body.
namespace rom1_data {
inline constexpr int q1 = 10249;
inline constexpr int q2 = 10250;
inline constexpr int v = 10251;
inline constexpr int lambda = 10252;
inline constexpr int c = 10253;
inline constexpr int gamma = 10254;
inline constexpr int t_cycle = 10255;
inline constexpr int t_pulse = 10256;
inline constexpr int delta_t = 10257;
inline constexpr int t0 = 10258;
inline constexpr int delta = 10259;
inline constexpr int ok = 10260;
inline constexpr int cancel = 10261;
}   // namespace rom1_data

// ROM2DATA: scheme 12, the pulsed source on a plate.
namespace rom2_data {
inline constexpr int q1 = 10262;
inline constexpr int q2 = 10263;
inline constexpr int v = 10264;
inline constexpr int lambda = 10265;
inline constexpr int c = 10266;
inline constexpr int gamma = 10267;
inline constexpr int t_cycle = 10268;
inline constexpr int t_pulse = 10269;
inline constexpr int delta_t = 10270;
inline constexpr int t0 = 10271;
inline constexpr int delta = 10272;
inline constexpr int ok = 10273;
inline constexpr int cancel = 10274;
}   // namespace rom2_data

// ROM3DATA: scheme 13, the pulsed source on a thin plate.
namespace rom3_data {
inline constexpr int q1 = 10275;
inline constexpr int q2 = 10276;
inline constexpr int v = 10277;
inline constexpr int lambda = 10278;
inline constexpr int c = 10279;
inline constexpr int gamma = 10280;
inline constexpr int t_cycle = 10281;
inline constexpr int t_pulse = 10282;
inline constexpr int delta_t = 10283;
inline constexpr int t0 = 10284;
inline constexpr int delta = 10285;
inline constexpr int ok = 10287;
inline constexpr int cancel = 10288;
}   // namespace rom3_data

// CompDATA: scheme 14, the composite plates.
namespace comp_data {
inline constexpr int lambda_phase1 = 10289;
inline constexpr int lambda_phase2 = 10290;
inline constexpr int c_phase1 = 10291;
inline constexpr int c_phase2 = 10292;
inline constexpr int gamma_phase1 = 10293;
inline constexpr int gamma_phase2 = 10294;
inline constexpr int kappa_phase1 = 10295;
inline constexpr int kappa_phase2 = 10296;
inline constexpr int t0 = 10297;
inline constexpr int v = 10298;
inline constexpr int delta = 10299;
inline constexpr int q = 10300;
inline constexpr int ok = 10301;
inline constexpr int cancel = 10302;
}   // namespace comp_data

// PCX_DIALOG: the diagram digitizer. Its Cancel is IDCANCEL. The axis
// controls are shown disabled, for reference; the Russian variant has the
// structure input instead of them.
namespace digitizer {
inline constexpr int input_curves = 10318;
inline constexpr int input_labels = 10319;
inline constexpr int input_axes = 10320;
inline constexpr int input_structure = 10321;   // Russian variant only
inline constexpr int spline = 10355;   // stores the curve entered
inline constexpr int choose_colour = 1013;
inline constexpr int choose_picture = 1001;
inline constexpr int save_curves = 1002;
inline constexpr int save_labels = 1003;
inline constexpr int save_structure = 1004;   // Russian variant only
inline constexpr int ok = 10356;
inline constexpr int x_left = 10070;
inline constexpr int x_right = 10071;
inline constexpr int y_bottom = 10072;
inline constexpr int y_top = 10073;
inline constexpr int x_log = 1005;
inline constexpr int y_log = 1006;
inline constexpr int build_axes = 1012;
}   // namespace digitizer

// AXIS: the ends of the axes of a calibration.
namespace axes {
inline constexpr int x_left = 10070;
inline constexpr int x_right = 10071;
inline constexpr int y_bottom = 10072;
inline constexpr int y_top = 10073;
inline constexpr int x_log = 1005;
inline constexpr int y_log = 1006;
inline constexpr int build_axes = 1012;
}   // namespace axes

// VICKERSHARDNESS: the hardness of the curve about to be stored.
namespace vickers_hardness {
inline constexpr int hardness = 1008;
inline constexpr int without_hardness = 1011;
inline constexpr int ok = 1010;
}   // namespace vickers_hardness

// TXT: the text of a label.
namespace label {
inline constexpr int text = 1014;
inline constexpr int ok = 1010;
inline constexpr int cancel = 1011;
}   // namespace label

// TXT2: the phase shares and hardness of a structure point.
namespace structure_point {
inline constexpr int ferrite = 1015;
inline constexpr int pearlite = 1016;
inline constexpr int bainite = 1017;
inline constexpr int hardness = 1018;
inline constexpr int ok = 1010;
inline constexpr int cancel = 1011;
}   // namespace structure_point

}   // namespace ctl
