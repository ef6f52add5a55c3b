// The words of a point without a cooling time: the message at a point and
// the one line under a sweep that counts the points left out.
#include <gtest/gtest.h>

#include <string>

#include "cooling_reports.h"
#include "failed_cooling.h"
#include "recording_canvas.h"

namespace {

CoolingTime reached()
{
    CoolingTime c = failed_cooling(CoolingStatus::reached);
    c.time = 12;
    return c;
}

class CoolingReports : public ::testing::Test {
protected:
    // Switching back to English after each test keeps a language set inside one test from leaking
    // into the next, since the tests below call set_language freely.
    void TearDown() override { set_language(Language::english); }
};

TEST_F(CoolingReports, NoteCountsThePointsLeftOutByReason)
{
    // The 50 passed here is the total that every "of 50" in the note refers to; before anything is
    // left out the note is empty.
    SweepGaps gaps(50);
    EXPECT_EQ(gaps.note(), "");
    // Points whose cooling was reached go through leave_out but add nothing, so left_out ends at 8
    // + 2 = 10, not 50.
    for (int i = 0; i < 40; ++i) gaps.leave_out(reached());   // not counted
    for (int i = 0; i < 8; ++i) gaps.leave_out(failed_cooling(CoolingStatus::peak_below));
    gaps.leave_out(failed_cooling(CoolingStatus::not_cooled));
    gaps.leave_out(failed_cooling(CoolingStatus::not_cooled));
    EXPECT_EQ(gaps.left_out(), 10);
    EXPECT_TRUE(gaps.any());
    // all() stays false because 10 of the 50 points are left out; the next test makes it true by
    // leaving out 6 of 6.
    EXPECT_FALSE(gaps.all());
    // Each reason keeps its own count and they are joined with "; " in the order they first came,
    // peak_below before not_cooled.
    EXPECT_EQ(gaps.note(), "Not plotted: peak below 850 °C at 8 of 50 points; no cooling to 500 °C at 2 of 50 points");

    // The five languages, each with its own way of counting.
    struct Case {
        Language language;
        const char* note;
    };
    // English was checked just above, so this table holds the other languages, each with its own
    // wording of the counts.
    const Case cases[] = {
        {Language::russian,
         "Не построено: максимальная температура ниже 850 °C (точек: 8 из 50); "
         "нет охлаждения до 500 °C (точек: 2 из 50)"},
        {Language::ukrainian,
         "Не побудовано: максимальна температура нижче 850 °C (точок: 8 з 50); "
         "немає охолодження до 500 °C (точок: 2 з 50)"},
        {Language::german,
         "Nicht dargestellt: Höchsttemperatur unter 850 °C bei 8 von 50 Punkten; "
         "keine Abkühlung auf 500 °C bei 2 von 50 Punkten"},
        {Language::french,
         "Non tracé : température maximale inférieure à 850 °C pour 8 des 50 points; "
         "pas de refroidissement jusqu'à 500 °C pour 2 des 50 points"},
    };
    // The counts are stored once in gaps; note() is rebuilt in whatever language is current at
    // each call.
    for (const Case& c : cases) {
        set_language(c.language);
        EXPECT_EQ(gaps.note(), c.note);
    }
}

TEST_F(CoolingReports, EveryStatusHasItsReasonAndItsMessage)
{
    const CoolingStatus statuses[] = {CoolingStatus::speed_not_positive, CoolingStatus::power_not_positive,
                                      CoolingStatus::not_finite,         CoolingStatus::peak_below,
                                      CoolingStatus::not_cooled,         CoolingStatus::interval_unresolved};
    for (Language language :
         {Language::english, Language::russian, Language::ukrainian, Language::german, Language::french}) {
        set_language(language);
        // Six points and six statuses, one point each, so every point is left out and all() must
        // hold.
        SweepGaps gaps(6);
        for (CoolingStatus s : statuses) {
            gaps.leave_out(failed_cooling(s));
            // Each status also needs a non-empty message at a single point, here y=0.5, z=0.3.
            EXPECT_FALSE(cooling_failure_text(failed_cooling(s), 0.5, 0.3).empty());
        }
        EXPECT_TRUE(gaps.all());
        // Six reasons, one point each, in the order they came.
        const std::string note = gaps.note();
        std::size_t semicolons = 0;
        // Six distinct reasons give five separators; fewer would mean two statuses were merged
        // into one reason.
        for (char ch : note) semicolons += ch == ';';
        EXPECT_EQ(semicolons, 5u) << note;
    }
    set_language(Language::english);
    // A point that reached its cooling time has no failure text at all.
    EXPECT_EQ(cooling_failure_text(reached(), 0.5, 0.3), "");
    EXPECT_EQ(cooling_failure_text(failed_cooling(CoolingStatus::peak_below), 0.5, 0.3),
              "Maximum temperature=443 at y=0.5 z=0.3 [cm]");
    // A window that stops at a peak below the interval says what would reach it, in the window's language.
    struct PeakRow {
        Language language;
        const char* caption;
        const char* advice;
        const char* peak;
    };
    const PeakRow peak_rows[] = {
        {Language::english, "You are fault with temperature ... ",
         "The peak temperature at the point, 443 °C, does not reach 850 °C: choose a point nearer the weld line",
         "Maximum temperature=443 at y=0.5 z=0.3 [cm]"},
        {Language::russian, "Ошибка по температуре ... ",
         "Максимальная температура в точке, 443 °C, не достигает 850 °C: выберите точку ближе к линии шва",
         "Максимальная температура=443 при y=0.5 z=0.3 [см]"},
        {Language::ukrainian, "Помилка за температурою ... ",
         "Максимальна температура в точці, 443 °C, не досягає 850 °C: виберіть точку ближче до лінії шва",
         "Максимальна температура=443 при y=0.5 z=0.3 [см]"},
        {Language::german, "Fehler bei der Temperatur ... ",
         "Die Höchsttemperatur im Punkt, 443 °C, erreicht 850 °C nicht: wählen Sie einen Punkt näher",
         "Höchsttemperatur=443 bei y=0.5 z=0.3 [cm]"},
        {Language::french, "Erreur de température ... ",
         "La température maximale au point, 443 °C, n'atteint pas 850 °C : choisissez un point plus proche",
         "Température maximale=443 à y=0.5 z=0.3 [cm]"},
    };
    for (const PeakRow& row : peak_rows) {
        set_language(row.language);
        const CoolingTime below = failed_cooling(CoolingStatus::peak_below);
        EXPECT_EQ(peak_fault_caption(), row.caption);
        // rfind(advice, 0) == 0 checks only that the advice starts with the row's text, so the
        // German and French rows pin down a prefix and the rest may differ.
        EXPECT_EQ(peak_advice_text(below).rfind(row.advice, 0), 0u) << peak_advice_text(below);
        // The full fault text is the caption, a newline, then the advice, in that order.
        EXPECT_EQ(peak_fault_text(below), std::string(row.caption) + "\n" + peak_advice_text(below));
        EXPECT_EQ(cooling_failure_text(below, 0.5, 0.3), row.peak);
    }
    set_language(Language::english);
    EXPECT_EQ(cooling_failure_text(failed_cooling(CoolingStatus::not_cooled), 0.5, 0.3),
              "The point (y=0.5 z=0.3 [cm]) does not cool to 500 [C deg.] within 8000 cm behind the source");
    EXPECT_EQ(cooling_failure_text(failed_cooling(CoolingStatus::speed_not_positive), 0.5, 0.3),
              "The welding speed must be positive: v=-0.1");
}

// One format per language, each with a %g slot for the value passed with the reason.
const Text5 lookup_reason{"outside the atlas curves at %g s", "вне кривых атласа при %g с",
                          "поза кривими атласу при %g с", "ausserhalb der Atlaskurven bei %g s",
                          "hors des courbes de l'atlas à %g s"};

TEST_F(CoolingReports, WindowsAddReasonsOfTheirOwn)
{
    SweepGaps gaps(20);
    // A reason here is its text together with its value: the two calls at 300 merge into a count
    // of 2, while the value 2 makes a separate reason.
    gaps.leave_out(lookup_reason, 300);
    gaps.leave_out(lookup_reason, 300);
    gaps.leave_out(lookup_reason, 2);   // another value: another reason
    gaps.leave_out(failed_cooling(CoolingStatus::peak_below));
    // The window's own reasons come first in the note because they were left out first, ahead of
    // the peak_below point.
    EXPECT_EQ(gaps.note(),
              "Not plotted: outside the atlas curves at 300 s at 2 of 20 points; outside the atlas curves at 2 s "
              "at 1 of 20 points; peak below 850 °C at 1 of 20 points");
}

TEST_F(CoolingReports, NoteIsOneCentredLine)
{
    RecordingCanvas dc;
    SweepGaps gaps(50);
    // With nothing left out nothing is drawn and the y passed in, 700, comes back unchanged.
    EXPECT_EQ(draw_sweep_gap_note(dc, gaps, 0, 1000, 700), 700);
    EXPECT_TRUE(dc.texts.empty());

    for (int i = 0; i < 8; ++i) gaps.leave_out(failed_cooling(CoolingStatus::peak_below));
    FontRecord font;
    font.height = 20;
    font.face = "Times New Roman";
    dc.select_font(font);
    // The return value is the y just below the drawn line, 700 plus the text height.
    const int below = draw_sweep_gap_note(dc, gaps, 0, 1000, 700);
    ASSERT_EQ(dc.texts.size(), 1u);
    const Size size = dc.text_extent(gaps.note());
    EXPECT_EQ(dc.texts[0].text, "Not plotted: peak below 850 °C at 8 of 50 points");
    // Between 0 and 1000 the line is centred: its x is half of what is left of the 1000 after the
    // text's width.
    EXPECT_EQ(dc.texts[0].x, (1000 - size.cx) / 2);
    EXPECT_EQ(dc.texts[0].y, 700);
    EXPECT_EQ(below, 700 + size.cy);
    // Wider than the room: from the left edge.
    dc.clear();
    // The room from 100 to 110 is narrower than the text, so the line starts at the left edge,
    // 100.
    draw_sweep_gap_note(dc, gaps, 100, 110, 0);
    EXPECT_EQ(dc.texts[0].x, 100);
}

}   // namespace
