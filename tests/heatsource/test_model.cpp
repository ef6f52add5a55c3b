// Installing schemes into the current model.
#include <gtest/gtest.h>

#include "heatsource.h"
#include "scheme_start_records.h"
#include "scheme_views.h"
#include "temperature_windows.h"

namespace {

// Stand-ins that mark what the previous scheme left in the slots.
double old_temperature(double, double, double) { return -1; }
// The four value-returning functions give distinct negative results, so a call can tell which one
// sits in a slot; the tests themselves compare the pointers.
double old_power() { return -2; }
double old_thickness() { return -3; }
void old_set_regime(double, double, double, double) {}
bool old_oscillation_point(const PointRecord&) { return true; }
void old_oscillation_limits(int&, double&, double&, double&, double&) {}
void old_pulse_window(double&, double&) {}
double old_pulse_temperature(double, double, double, double) { return -4; }

// Only the eight slots that the tests check as kept or cleared are filled. The other slots keep
// whatever a default HeatSourceModel holds, and every install writes them anyway.
HeatSourceModel previous_scheme()
{
    HeatSourceModel m;
    m.temperature = old_temperature;
    m.power = old_power;
    m.thickness = old_thickness;
    m.set_regime = old_set_regime;
    m.set_oscillation_point = old_oscillation_point;
    m.oscillation_limits = old_oscillation_limits;
    m.pulse_time_window = old_pulse_window;
    m.pulse_temperature = old_pulse_temperature;
    return m;
}

// One expected outcome per quasi-stationary scheme. n is the number passed to install_scheme, and
// own lists the functions that must land in current_model. own is built by position, so the brace
// order must match the declaration order of HeatSourceModel's first ten fields.
struct Installed {
    int n;
    HeatSourceModel own;
    void (*summary)(char* line1, char* line2, char* title);
    void (*caption)(char* line1, char* line2, char* line3);
};

// The chooser number and the ppr suffix differ past 5: scheme 6 installs ppr9's functions, 9
// installs ppr14's and 10 installs ppr15's. Numbers 7, 8 and 11 to 14 belong to the time-domain
// table below.
const Installed quasi_stationary[] = {
    {1,
     {set_data_of<Ppr1Data, ppr1_set_data>, ppr1_prepare, ppr1_temperature, ppr1_velocity, ppr1_power, ppr1_thickness,
      ppr1_set_regime, ppr1_initial_temperature, ppr1_depth_range, ppr1_width_range},
     ppr1_summary,
     ppr1_caption},
    {2,
     {set_data_of<Ppr2Data, ppr2_set_data>, ppr2_prepare, ppr2_temperature, ppr2_velocity, ppr2_power, ppr2_thickness,
      ppr2_set_regime, ppr2_initial_temperature, ppr2_depth_range, ppr2_width_range},
     ppr2_summary,
     ppr2_caption},
    {3,
     {set_data_of<Ppr3Data, ppr3_set_data>, ppr3_prepare, ppr3_temperature, ppr3_velocity, ppr3_power, ppr3_thickness,
      ppr3_set_regime, ppr3_initial_temperature, ppr3_depth_range, ppr3_width_range},
     ppr3_summary,
     ppr3_caption},
    {4,
     {set_data_of<Ppr4Data, ppr4_set_data>, ppr4_prepare, ppr4_temperature, ppr4_velocity, ppr4_power, ppr4_thickness,
      ppr4_set_regime, ppr4_initial_temperature, ppr4_depth_range, ppr4_width_range},
     ppr4_summary,
     ppr4_caption},
    {5,
     {set_data_of<Ppr5Data, ppr5_set_data>, ppr5_prepare, ppr5_temperature, ppr5_velocity, ppr5_power, ppr5_thickness,
      ppr5_set_regime, ppr5_initial_temperature, ppr5_depth_range, ppr5_width_range},
     ppr5_summary,
     ppr5_caption},
    {6,
     {set_data_of<Ppr9Data, ppr9_set_data>, ppr9_prepare, ppr9_temperature, ppr9_velocity, ppr9_power, ppr9_thickness,
      ppr9_set_regime, ppr9_initial_temperature, ppr9_depth_range, ppr9_width_range},
     ppr9_summary,
     ppr9_caption},
    {9,
     {set_data_of<Ppr14Data, ppr14_set_data>, ppr14_prepare, ppr14_temperature, ppr14_velocity, ppr14_power,
      ppr14_thickness, ppr14_set_regime, ppr14_initial_temperature, ppr14_depth_range, ppr14_width_range},
     ppr14_summary,
     ppr14_caption},
    {10,
     {set_data_of<Ppr15Data, ppr15_set_data>, ppr15_prepare, ppr15_temperature, ppr15_velocity, ppr15_power,
      ppr15_thickness, ppr15_set_regime, ppr15_initial_temperature, ppr15_depth_range, ppr15_width_range},
     ppr15_summary,
     ppr15_caption},
};

// TearDown resets only current_model. Tests that change a scheme_state block clear it themselves
// before returning.
class Installing : public ::testing::Test {
protected:
    void TearDown() override { current_model = {}; }
};

// Each quasi-stationary scheme must write all ten of its own slots and its own texts. It must
// clear the pulse temperature and leave the oscillation and pulse-window slots of the previous
// scheme in place.
TEST_F(Installing, QuasiStationarySchemesWriteTheirOwnSlots)
{
    // The start scheme is scheme 2, whose cycle routine is taken as the one routine that every
    // scheme in this table must install.
    install_start_scheme();
    const WindowRoutine quasi_cycle = installed_view().cycle_routine;
    for (const Installed& s : quasi_stationary) {
        // Refilling the slots with the old_ functions before each install lets an equality with
        // old_ below prove that a slot was left alone rather than rewritten.
        current_model = previous_scheme();
        // Stop this test on a refused number, since the checks below would only compare what the
        // previous iteration left.
        ASSERT_TRUE(install_scheme(s.n)) << s.n;
        const HeatSourceModel& m = current_model;
        EXPECT_EQ(m.set_data, s.own.set_data) << s.n;
        EXPECT_EQ(m.prepare, s.own.prepare) << s.n;
        EXPECT_EQ(m.temperature, s.own.temperature) << s.n;
        EXPECT_EQ(m.velocity, s.own.velocity) << s.n;
        EXPECT_EQ(m.power, s.own.power) << s.n;
        EXPECT_EQ(m.thickness, s.own.thickness) << s.n;
        EXPECT_EQ(m.set_regime, s.own.set_regime) << s.n;
        EXPECT_EQ(m.initial_temperature, s.own.initial_temperature) << s.n;
        EXPECT_EQ(m.depth_range, s.own.depth_range) << s.n;
        EXPECT_EQ(m.width_range, s.own.width_range) << s.n;
        // The scheme's own texts and panel and the one cycle routine of
        // these schemes, by its number.
        EXPECT_EQ(installed_view().summary, s.summary) << s.n;
        EXPECT_EQ(installed_view().caption, s.caption) << s.n;
        // Panels are not listed in the table, so only their presence is required.
        EXPECT_NE(installed_view().draw_panel, nullptr) << s.n;
        EXPECT_EQ(installed_view().cycle_routine, quasi_cycle) << s.n;
        // Cleared and kept.
        EXPECT_EQ(m.pulse_temperature, nullptr) << s.n;
        EXPECT_EQ(m.set_oscillation_point, old_oscillation_point) << s.n;
        EXPECT_EQ(m.oscillation_limits, old_oscillation_limits) << s.n;
        EXPECT_EQ(m.pulse_time_window, old_pulse_window) << s.n;
        // installed_scheme reports the chooser number, so for the row that installs ppr14 it must
        // be 9, not 14.
        EXPECT_EQ(installed_scheme(), s.n);
    }
}

// The time-domain schemes: their own operations, scheme 2's power, the
// family's cycle routine, and the slots the table keeps or clears.
struct TimeDomainRow {
    int n;
    // Built with designated initializers: fields must appear in declaration order, and any field
    // left out is not compared by the test.
    HeatSourceModel own;   // the operations written
    PanelPainter panel;
    // Each family has one routine: oscillating schemes 7 and 8, pulsed schemes 11 to 13, and
    // composite scheme 14.
    WindowRoutine cycle;
    void (*summary)(char* line1, char* line2, char* title);
    void (*caption)(char* line1, char* line2, char* line3);
};

// None of these rows sets power, thickness or set_regime. The test expects ppr2_power and the two
// kept old_ functions in those slots.
const TimeDomainRow time_domain[] = {
    {7,
     {.set_data = set_data_of<Ppr10Data, ppr10_set_data>,
      .prepare = ppr10_prepare,
      .temperature = ppr10_temperature,
      .velocity = ppr10_velocity,
      .initial_temperature = ppr10_initial_temperature,
      .depth_range = ppr10_depth_range,
      .width_range = ppr10_width_range,
      .set_oscillation_point = ppr10_set_oscillation_point,
      .oscillation_limits = ppr10_oscillation_limits},
     ppr10_draw_panel,
     oscillating_thermal_cycle_window,
     ppr10_summary,
     ppr10_caption},
    {8,
     {.set_data = set_data_of<Ppr11Data, ppr11_set_data>,
      .prepare = ppr11_prepare,
      .temperature = ppr11_temperature,
      .velocity = ppr11_velocity,
      .initial_temperature = ppr11_initial_temperature,
      .depth_range = ppr11_depth_range,
      .width_range = ppr11_width_range,
      .set_oscillation_point = ppr11_set_oscillation_point,
      .oscillation_limits = ppr11_oscillation_limits},
     ppr11_draw_panel,
     oscillating_thermal_cycle_window,
     ppr11_summary,
     ppr11_caption},
    {11,
     {.set_data = set_data_of<PulseData, rom1_set_data>,
      .prepare = rom1_prepare,
      .velocity = rom1_velocity,
      .initial_temperature = rom1_initial_temperature,
      .depth_range = rom1_depth_range,
      .width_range = rom1_width_range,
      .pulse_time_window = rom1_pulse_time_window,
      .pulse_temperature = rom1_pulse_temperature},
     rom1_draw_panel,
     pulse_thermal_cycle_window,
     rom1_summary,
     rom1_caption},
    {12,
     {.set_data = set_data_of<PulseData, rom2_set_data>,
      .prepare = rom2_prepare,
      .velocity = rom2_velocity,
      .initial_temperature = rom2_initial_temperature,
      .depth_range = rom2_depth_range,
      .width_range = rom1_width_range,
      .pulse_time_window = rom2_pulse_time_window,
      .pulse_temperature = rom2_pulse_temperature},
     rom2_draw_panel,
     pulse_thermal_cycle_window,
     rom2_summary,
     rom2_caption},
    {13,
     {.set_data = set_data_of<PulseData, rom3_set_data>,
      .prepare = rom3_prepare,
      .velocity = rom3_velocity,
      .initial_temperature = rom3_initial_temperature,
      .depth_range = rom3_depth_range,
      .width_range = rom3_width_range,
      .pulse_time_window = rom3_pulse_time_window,
      .pulse_temperature = rom3_pulse_temperature},
     rom3_draw_panel,
     pulse_thermal_cycle_window,
     rom3_summary,
     rom3_caption},
    {14,
     {.set_data = set_data_of<CompData, comp_set_data>,
      .prepare = comp_prepare,
      .temperature = comp_temperature,
      .velocity = comp_velocity,
      .initial_temperature = comp_initial_temperature,
      .depth_range = comp_depth_range,
      .width_range = comp_width_range},
     comp_draw_panel,
     composite_thermal_cycle_window,
     comp_summary,
     comp_caption},
};

// For every time-domain scheme, the slots fall into four groups: written from the row, power from
// scheme 2, written or cleared by family, and kept.
TEST_F(Installing, TimeDomainSchemesFollowTheTable)
{
    for (const TimeDomainRow& s : time_domain) {
        current_model = previous_scheme();
        ASSERT_TRUE(install_scheme(s.n)) << s.n;
        const HeatSourceModel& m = current_model;
        // Scheme 14 is neither oscillating nor pulsed. It gets its own temperature, a null pulse
        // temperature, old_pulse_window, and the old oscillation slots.
        const bool oscillating = s.n == 7 || s.n == 8;
        // Only schemes 11 to 13 take the pulsed branch; their temperature slot ends up null.
        const bool pulsed = s.n >= 11 && s.n <= 13;
        // Own.
        EXPECT_EQ(m.set_data, s.own.set_data) << s.n;
        EXPECT_EQ(m.prepare, s.own.prepare) << s.n;
        EXPECT_EQ(m.velocity, s.own.velocity) << s.n;
        EXPECT_EQ(m.initial_temperature, s.own.initial_temperature) << s.n;
        EXPECT_EQ(m.depth_range, s.own.depth_range) << s.n;
        EXPECT_EQ(m.width_range, s.own.width_range) << s.n;   // scheme 12: scheme 11's
        EXPECT_EQ(installed_view().summary, s.summary) << s.n;
        EXPECT_EQ(installed_view().caption, s.caption) << s.n;
        EXPECT_EQ(installed_view().draw_panel, s.panel) << s.n;
        EXPECT_EQ(installed_view().cycle_routine, s.cycle) << s.n;
        // Scheme 2's power.
        EXPECT_EQ(m.power, ppr2_power) << s.n;
        // Temperature or pulse temperature, the other one cleared.
        if (pulsed) {
            EXPECT_EQ(m.temperature, nullptr) << s.n;
            EXPECT_EQ(m.pulse_temperature, s.own.pulse_temperature) << s.n;
            EXPECT_EQ(m.pulse_time_window, s.own.pulse_time_window) << s.n;
        } else {
            EXPECT_EQ(m.temperature, s.own.temperature) << s.n;
            EXPECT_EQ(m.pulse_temperature, nullptr) << s.n;
            // Non-pulsed schemes do not touch the pulse window, so the previous scheme's window
            // survives alongside a null pulse temperature.
            EXPECT_EQ(m.pulse_time_window, old_pulse_window) << s.n;
        }
        if (oscillating) {
            EXPECT_EQ(m.set_oscillation_point, s.own.set_oscillation_point) << s.n;
            EXPECT_EQ(m.oscillation_limits, s.own.oscillation_limits) << s.n;
        } else {
            EXPECT_EQ(m.set_oscillation_point, old_oscillation_point) << s.n;
            EXPECT_EQ(m.oscillation_limits, old_oscillation_limits) << s.n;
        }
        // Kept.
        EXPECT_EQ(m.thickness, old_thickness) << s.n;
        EXPECT_EQ(m.set_regime, old_set_regime) << s.n;
        EXPECT_EQ(installed_scheme(), s.n);
    }
}

// Scheme 7 writes its own temperature but not thickness or regime, so after scheme 1 those two
// still call ppr1's functions.
TEST_F(Installing, OscillatingPlateAfterThinPlateKeepsItsThicknessAndRegime)
{
    install_scheme(1);
    install_scheme(7);
    EXPECT_EQ(current_model.thickness, ppr1_thickness);
    EXPECT_EQ(current_model.set_regime, ppr1_set_regime);
    EXPECT_EQ(current_model.temperature, ppr10_temperature);
    EXPECT_EQ(installed_scheme(), 7);
}

// Going from pulsed to quasi-stationary clears pulse_temperature and installs ppr1_temperature,
// but scheme 1 does not write the pulse window.
TEST_F(Installing, ThinPlateAfterPulsedBodyClearsThePulseTemperature)
{
    install_scheme(11);
    EXPECT_EQ(installed_scheme(), 11);
    install_scheme(1);
    EXPECT_EQ(current_model.pulse_temperature, nullptr);
    EXPECT_EQ(current_model.temperature, ppr1_temperature);
    EXPECT_EQ(installed_scheme(), 1);
    // The pulse window of scheme 11 stays behind, as the table keeps it.
    EXPECT_EQ(current_model.pulse_time_window, rom1_pulse_time_window);
}

// The power the windows read with a pulsed plate installed is scheme 2's,
// not the plate's pulse powers.
TEST_F(Installing, PulsedPlateReportsSchemeTwosPower)
{
    // Both blocks are reset so that the expected 4500 comes from the ppr2 block's default, not
    // from an earlier test.
    scheme_state.ppr2.parameters = {};
    scheme_state.rom2.parameters = {};
    install_scheme(12);
    // With scheme 12 installed, power is ppr2_power and reads the ppr2 block, here 4500.
    EXPECT_EQ(current_model.power(), 4500);
    scheme_state.ppr2.parameters.q = 777;
    // Changing only the ppr2 block's q to 777 changes the answer, so power reads that block at
    // each call rather than a copy taken at install time.
    EXPECT_EQ(current_model.power(), 777);
    // Restored because TearDown does not reset scheme_state.
    scheme_state.ppr2.parameters = {};
}

TEST_F(Installing, UnknownSchemeChangesNothing)
{
    // Zero, negatives and numbers above 14 are all refused; 15 is the first number past the
    // time-domain table.
    for (int n : {0, -1, 15, 100}) {
        current_model = previous_scheme();
        EXPECT_FALSE(install_scheme(n)) << n;
        EXPECT_EQ(current_model.temperature, old_temperature) << n;
        EXPECT_EQ(current_model.power, old_power) << n;
        // A refused install must leave every slot as it was and report no scheme installed.
        EXPECT_EQ(installed_scheme(), 0) << n;
    }
}

TEST_F(Installing, StartUpInstallsSchemeTwo)
{
    // Clearing the model first shows that the start scheme, not leftovers, fills the slots, and
    // that installed_scheme reports 0 before any install.
    current_model = {};
    EXPECT_EQ(installed_scheme(), 0);
    install_start_scheme();
    EXPECT_EQ(installed_scheme(), 2);
    const HeatSourceModel& m = current_model;
    EXPECT_EQ(m.set_data, (set_data_of<Ppr2Data, ppr2_set_data>));
    EXPECT_EQ(m.prepare, ppr2_prepare);
    EXPECT_EQ(m.temperature, ppr2_temperature);
    EXPECT_EQ(m.velocity, ppr2_velocity);
    EXPECT_EQ(m.power, ppr2_power);
    EXPECT_EQ(m.thickness, ppr2_thickness);
    EXPECT_EQ(m.set_regime, ppr2_set_regime);
    EXPECT_EQ(m.initial_temperature, ppr2_initial_temperature);
    EXPECT_EQ(m.depth_range, ppr2_depth_range);
    EXPECT_EQ(m.width_range, ppr2_width_range);
    EXPECT_EQ(installed_view().summary, ppr2_summary);
    EXPECT_EQ(installed_view().caption, ppr2_caption);
    EXPECT_EQ(m.pulse_temperature, nullptr);
    // Scheme 2 writes none of the oscillation or pulse slots, so from a cleared model all four
    // stay null.
    EXPECT_EQ(m.set_oscillation_point, nullptr);
    EXPECT_EQ(m.oscillation_limits, nullptr);
    EXPECT_EQ(m.pulse_time_window, nullptr);

    // Start-up and installing scheme 2 from the chooser agree.
    current_model = {};
    // Choosing scheme 2 must give the same panel and cycle routine as start-up.
    install_scheme(2);
    EXPECT_EQ(installed_view().draw_panel, ppr2_draw_panel);
    EXPECT_EQ(installed_view().cycle_routine, thermal_cycle_window);

    // The window's creation writes the same functions again, except the
    // thickness, regime and depth range.
    current_model = previous_scheme();
    // Re-running start-up over the old_ functions rewrites temperature and power but leaves
    // old_thickness and old_set_regime. depth_range goes unchecked because previous_scheme never
    // fills it.
    reinstall_start_scheme();
    EXPECT_EQ(current_model.temperature, ppr2_temperature);
    EXPECT_EQ(current_model.power, ppr2_power);
    EXPECT_EQ(installed_view().cycle_routine, thermal_cycle_window);
    EXPECT_EQ(current_model.thickness, old_thickness);
    EXPECT_EQ(current_model.set_regime, old_set_regime);
    EXPECT_EQ(installed_view().draw_panel, ppr2_draw_panel);   // the views follow the number
}

TEST_F(Installing, PickingSchemeOneAfterAPulsedSourceClearsIt)
{
    current_model = previous_scheme();
    // A null temperature with a non-null pulse temperature is the state a pulsed scheme leaves
    // behind.
    current_model.temperature = nullptr;
    // Scheme 1 must fill temperature and clear pulse_temperature even when the model starts from
    // this state.
    install_scheme(1);
    EXPECT_EQ(current_model.pulse_temperature, nullptr);
    EXPECT_EQ(current_model.temperature, ppr1_temperature);
}

// Installing never resets a block: returning to a scheme finds what was
// entered for it, and the data of the scheme in between are kept as well.
TEST_F(Installing, ReturningToASchemeKeepsItsValues)
{
    // The blocks are cleared so the values read back come only from the records entered below.
    scheme_state.ppr1.parameters = {};
    scheme_state.ppr4.parameters = {};
    install_scheme(1);
    const Ppr1Data entered{.conductivity = 0.4,
                           .specific_heat = 0.5,
                           .density = 7.9,
                           .initial_temperature = 100,
                           .speed = 0.25,
                           .thickness = 1.5,
                           .heat_transfer = 0.01,
                           .power = 3000};
    // The record goes to scheme 1's own block through set_data; heat_transfer is stored as
    // parameters.alpha, as checked below.
    current_model.set_data(entered);
    install_scheme(4);
    // Scheme 4's block gets ppr4_dialog_start; the checks below require that to leave q at 4500
    // and h1 at 16.
    const Ppr4Data other = ppr4_dialog_start;
    current_model.set_data(other);
    install_scheme(1);
    // prepare runs after returning so the reads below use scheme 1's block as it was left: speed
    // 0.25, power 3000, thickness 1.5, initial temperature 100.
    current_model.prepare();
    EXPECT_EQ(current_model.velocity(), 0.25);
    EXPECT_EQ(current_model.power(), 3000);
    EXPECT_EQ(current_model.thickness(), 1.5);
    EXPECT_EQ(current_model.initial_temperature(), 100);
    EXPECT_EQ(scheme_state.ppr1.parameters.alpha, 0.01);
    EXPECT_EQ(scheme_state.ppr4.parameters.q, 4500.0);
    install_scheme(4);
    EXPECT_EQ(current_model.power(), 4500.0);
    // Another scheme's record is no data of this one: the block stays.
    current_model.set_data(entered);
    EXPECT_EQ(current_model.power(), 4500.0);
    EXPECT_EQ(scheme_state.ppr4.parameters.h1, 16.);
    scheme_state.ppr1.parameters = {};
    scheme_state.ppr4.parameters = {};
}

// The sweep protocol: save, set at each step, restore.
TEST_F(Installing, RegimeSweepRestores)
{
    // The block is reset so the sweep starts from scheme 3's defaults.
    scheme_state.ppr3.parameters = {};
    install_scheme(3);
    current_model.prepare();
    // The reference value at x = -2, y = 0.5, z = 0 is taken after prepare, before any regime
    // change.
    double before = current_model.temperature(-2, 0.5, 0);
    // The current regime is saved through the getters so it can be put back exactly.
    double v = current_model.velocity(), q = current_model.power();
    double T0 = current_model.initial_temperature(), d = current_model.thickness();
    // set_regime takes velocity, power, initial temperature and thickness in that order, matching
    // the restore call below.
    current_model.set_regime(0.2, 6000, 100, 2);
    // prepare follows each set_regime, because temperature is only compared after it runs.
    current_model.prepare();
    EXPECT_EQ(current_model.thickness(), 2);
    EXPECT_NE(current_model.temperature(-2, 0.5, 0), before);
    current_model.set_regime(v, q, T0, d);
    current_model.prepare();
    // Exact equality requires set_regime plus prepare to rebuild the same state from the saved
    // values, with no residue from the 0.2 and 6000 regime.
    EXPECT_EQ(current_model.temperature(-2, 0.5, 0), before);
    // Cleared again because TearDown leaves scheme_state untouched.
    scheme_state.ppr3.parameters = {};
}

}   // namespace
