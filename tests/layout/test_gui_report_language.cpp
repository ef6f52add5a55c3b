// The reports the windows give where they have nothing to draw (a point
// without a cooling time, a zone without a profile, a point that never
// warms, an isotherm that runs to the end of its search or that a section
// never reaches, a point no heat reaches within the search) speak the
// window's language, their units too: the language check that holds the
// windows and dialogs finds no word of another language in any of them.
#include "layout_check.h"

#include "cooling_reports.h"
#include "dialog_start_records.h"
#include "failed_cooling.h"
#include "haz_zone_report.h"
#include "heatsource.h"
#include "lang.h"
#include "msgbox.h"
#include "program_state.h"
#include "recording_canvas.h"
#include "temperature_windows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Why a point has no cooling time, for every reason there is.
std::vector<std::string> cooling_reports()
{
    std::vector<std::string> out;
    for (CoolingStatus status :
         {CoolingStatus::speed_not_positive, CoolingStatus::power_not_positive, CoolingStatus::not_finite,
          CoolingStatus::peak_below, CoolingStatus::peak_beyond_search, CoolingStatus::not_cooled,
          CoolingStatus::interval_unresolved}) {
        const CoolingTime c = failed_cooling(status);
        out.push_back(cooling_failure_text(c, 0.5, 0.3));
        if (status == CoolingStatus::peak_below) out.push_back(peak_fault_text(c));
    }
    return out;
}

// Why there is no zone to profile, for every reason there is.
std::vector<std::string> zone_reports()
{
    std::vector<std::string> out;
    for (HazZoneStatus status : {HazZoneStatus::no_profile, HazZoneStatus::not_heated, HazZoneStatus::not_finite,
                                 HazZoneStatus::top_beyond_search, HazZoneStatus::beyond_width}) {
        HazZone zone;
        zone.status = status;
        zone.z = 0.3;
        zone.y_beyond = 2;
        out.push_back(haz_zone_failure_text(zone));
    }
    return out;
}

// What the thermal-cycle window says at a point 30 cm beside the start
// scheme's weld, which never warms by 50 degrees, and the isotherm window of
// an isotherm at the initial temperature, which fills the whole body.
std::vector<std::string> window_reports(Language language)
{
    reset_program_state();
    set_language(language);
    message_box_set_record_mode(true);
    message_box_take_log();
    const PointRecord far{.y = 30, .z = 0};
    RecordingCanvas cycle;
    thermal_cycle_window(&far, 50, nullptr, cycle, 0, 0);
    IsothermRecord everywhere = isotherm_start;
    everywhere.T[0] = current_model.initial_temperature();
    choose_isotherm_section(trace_isotherm_xy);
    RecordingCanvas isotherms;
    isotherm_window(&everywhere, 40, nullptr, isotherms, 0, 0);
    std::vector<std::string> out;
    for (const MessageBoxRecord& box : message_box_take_log()) out.push_back(box.text);
    return out;
}

// The legend of isotherms a section 50 cm beside the weld never reaches:
// each row names its isotherm with the section's peak, and its box says so.
std::vector<std::string> not_reached_reports()
{
    IsothermRecord aside = isotherm_start;
    aside.section = 50;
    choose_isotherm_section(trace_isotherm_xz);
    RecordingCanvas dc;
    isotherm_window(&aside, 40, nullptr, dc, 0, 0);
    std::vector<std::string> out;
    for (const auto& t : dc.texts)
        if (t.text.rfind("t=", 0) == 0) out.push_back(t.text);
    for (const MessageBoxRecord& box : message_box_take_log()) out.push_back(box.text);
    return out;
}

TEST(ReportLanguage, EveryReasonSpeaksTheWindowsLanguage)
{
    for (Language language :
         {Language::english, Language::russian, Language::ukrainian, Language::german, Language::french}) {
        set_language(language);
        std::vector<std::string> reports = cooling_reports();
        for (std::string& text : zone_reports()) reports.push_back(std::move(text));
        const std::vector<std::string> shown = window_reports(language);
        EXPECT_EQ(shown.size(), 2u) << language_tag(language);
        reports.insert(reports.end(), shown.begin(), shown.end());
        // A point the heat reaches, if at all, beyond the search: still at
        // the start scheme's initial temperature at the search's rear end.
        reports.push_back(peak_beyond_search_text(0.5, 0.3, current_model.initial_temperature()));
        const std::vector<std::string> legend = not_reached_reports();
        EXPECT_EQ(legend.size(), 2u * isotherm_count) << language_tag(language);
        reports.insert(reports.end(), legend.begin(), legend.end());
        for (const std::string& text : reports) {
            EXPECT_FALSE(text.empty());
            for (const std::string& word : foreign_words(text, language))
                ADD_FAILURE() << language_tag(language) << ": \"" << word << "\" in \"" << text << "\"";
        }
    }
    set_language(Language::english);
    message_box_set_record_mode(false);
}

}   // namespace
