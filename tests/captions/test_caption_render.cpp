// Draws every painter, one per line, in each language: Greek letters,
// subscripts, stacked units and bars. The drawing is compared with its
// recording stored in recordings/ (see stored_recording.h;
// VELMARIN_UPDATE_RECORDINGS=1 rewrites them) and rendered into PNG files for
// a person to look at.
#include "captions.h"
#include "fonts.h"
#include "image_canvas.h"
#include "lang.h"
#include "recording_canvas.h"
#include "recording_listing.h"
#include "stored_recording.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

struct LanguageFile {
    Language language;
    const char* suffix;
};

}   // namespace

TEST(CaptionRender, AllPaintersInEveryLanguage)
{
    init_fonts();
    for (const LanguageFile lf : {LanguageFile{Language::english, "en"}, LanguageFile{Language::russian, "ru"},
                                  LanguageFile{Language::ukrainian, "ua"}, LanguageFile{Language::german, "de"},
                                  LanguageFile{Language::french, "fr"}}) {
        set_language(lf.language);
        constexpr int h = 21;
        constexpr int line_height = 34;
        constexpr int per_image = 20;
        const auto painters = caption_painters();
        // The painters from `first` on, as many as one picture holds.
        const auto draw = [&](Canvas& dc, std::size_t first) {
            dc.set_background_mode(BackgroundMode::transparent);
            FontRecord font = text_font;
            font.face = "Times New Roman";
            font.height = h;
            font.charset = language_charset();
            dc.select_font(font);
            const int cw = dc.text_extent("S").cx;
            for (std::size_t i = first; i < painters.size() && i < first + per_image; ++i) {
                // A caller's colour: the black painters show by turning black.
                dc.set_text_color(Rgb{128, 0, 0});
                int cursor = 0;
                const double y = 20 + static_cast<double>(i - first) * line_height;
                painters[i].painter(dc, 0.38, h, &cursor, 10, y, cw);
                EXPECT_GT(cursor, 0) << painters[i].name;
            }
        };
        std::string listing;
        for (std::size_t first = 0, part = 1; first < painters.size(); first += per_image, ++part) {
            RecordingCanvas recording;
            draw(recording, first);
            listing += "part " + std::to_string(part) + "\n" + recording_listing(recording);
            ImageCanvas image(900, 20 + per_image * line_height);
            draw(image.canvas(), first);
            const std::string path =
                std::string(VELMARIN_TEST_OUTPUT_DIR) + "/captions_" + lf.suffix + "_" + std::to_string(part) + ".png";
            EXPECT_TRUE(image.save_png(path)) << path;
        }
        const std::string difference =
            compare_with_stored_recording(std::filesystem::path(VELMARIN_TEST_SOURCE_DIR) / "recordings" /
                                              (std::string("captions_") + lf.suffix + ".txt"),
                                          "the caption painters", lf.suffix, listing);
        EXPECT_TRUE(difference.empty()) << difference;
    }
    set_language(Language::english);
}
