// One Seyffarth and one Shorshorov steel, written by hand as other systems
// write them: in code page 1251, in code page 1252, in UTF-8 and in UTF-8
// with a byte-order mark, in KOI8-R and code page 866 of old Unix and DOS
// systems; short texts that only their shape tells (a letter or sign of code
// page 1252 alone, labels typed partly in the other alphabet); lines ended by CR LF or by CR alone; the names in
// the files in capitals, those on disk in small letters. Every atlas window
// of each steel, in English, Russian and German, must draw the letters the
// file shows: the same grade, titles and labels in every language, never the
// letters of the other code page. The table of what each window drew is
// written to test-output/atlas_text_coding/table.md.
#include "atlas_files.h"
#include "dialog_start_records.h"
#include "fonts.h"
#include "heatsource.h"
#include "image_canvas.h"
#include "lang.h"
#include "program_state.h"
#include "recording_canvas.h"
#include "scheme_views.h"
#include "seyffarth_frame.h"
#include "seyffarth_sweeps.h"
#include "shorshorov.h"
#include "steel_choice.h"
#include "text_code.h"

#include <gtest/gtest.h>

#include <iconv.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

enum class Coding { cp1251, cp1252, utf8, utf8_bom, koi8r, cp866 };

// What one steel's files say, in the letters a reader sees.
struct Letters {
    const char* grade;
    const char* title1;
    const char* title2;
    const char* folder_in_file;   // the data folder as the files name it
    const char* folder_on_disk;   // the same folder on disk, small letters
    const char* label1;
    const char* label2;
};

struct Written {
    Coding coding;
    const char* tag;
    const char* line_end;
    Letters letters;
};

const Letters cyrillic{"09Г2Д", "Сталь для мостов", "ЗТВ в зависимости от W", "ДАННЫЕ", "данные", "Аус", "Мн"};
const Letters german{"Größe", "Stahl für Brücken", "Wärmeeinflusszone über W", "ÜBERSICHT", "übersicht", "Zwö", "Ü"};

// Texts that only their shape tells: a letter or sign of code page 1252
// alone ("S355 Ö", "Ü", "100×20", "N/mm²", "à"), labels and a grade whose
// first letter was typed in the other alphabet ("Аc3" and "Мs" with a
// Cyrillic capital, "Cт3сп" with a Latin C).
const Letters western_signs{"S355 Ö", "Plate 100×20, N/mm²", "Acier à grain fin, Bar Ø 20", "ÖL", "öl", "Ü", "Öl"};
const Letters mixed_labels{"Cт3сп", "Cт3сп", "Cт3сп 20 °C", "СТ3", "ст3", "Аc3", "Мs"};
// A short grade the only letters of another alphabet: in another code page
// its capitals read as small letters ("10ио") or a sign ("40•").
const Letters koi8_grade{"10ХН", "Steel for bridges", "HAZ over W", "DATA", "data", "Аус", "Мн"};
const Letters cp866_grade{"40Х", "Steel for bridges", "HAZ over W", "DATA", "data", "Аус", "Мн"};

const Written files[] = {
    {Coding::cp1251, "CP1251", "\r\n", cyrillic},
    {Coding::cp1252, "CP1252", "\r", german},
    {Coding::utf8, "UTF-8", "\r", cyrillic},
    {Coding::utf8_bom, "UTF-8+BOM", "\r\n", german},
    {Coding::koi8r, "KOI8-R", "\n", cyrillic},
    {Coding::cp866, "CP866", "\r\n", cyrillic},
    {Coding::cp1252, "CP1252-signs", "\r\n", western_signs},
    {Coding::cp1251, "CP1251-mixed", "\r\n", mixed_labels},
    {Coding::koi8r, "KOI8-R-grade", "\n", koi8_grade},
    {Coding::cp866, "CP866-grade", "\r\n", cp866_grade},
};

const Language languages[] = {Language::english, Language::russian, Language::german};

// The text in a code page of old systems, as their editors wrote it.
std::string in_old_code_page(const std::string& utf8, const char* code_page)
{
    const iconv_t cd = iconv_open(code_page, "UTF-8");
    std::string in = utf8;
    std::string out(utf8.size(), '\0');
    char* src = in.data();
    char* dst = out.data();
    std::size_t in_left = in.size();
    std::size_t out_left = out.size();
    const std::size_t done = iconv(cd, &src, &in_left, &dst, &out_left);
    iconv_close(cd);
    EXPECT_NE(done, static_cast<std::size_t>(-1)) << utf8;
    out.resize(out.size() - out_left);
    return out;
}

std::string bytes_of(const Written& w, const std::string& utf8)
{
    switch (w.coding) {
    case Coding::koi8r: return in_old_code_page(utf8, "KOI8-R");
    case Coding::cp866: return in_old_code_page(utf8, "CP866");
    case Coding::cp1251: return to_code_page(utf8, charset_cyrillic);
    case Coding::cp1252: return to_code_page(utf8, charset_western);
    case Coding::utf8: return utf8;
    case Coding::utf8_bom: return "\xEF\xBB\xBF" + utf8;
    }
    return utf8;
}

std::string lines(const Written& w, const std::vector<std::string>& text)
{
    std::string s;
    for (const std::string& l : text) s += l + w.line_end;
    return s;
}

void write(const fs::path& path, const std::string& bytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

void copy_from_sample(const fs::path& from, const fs::path& to)
{
    fs::create_directories(to.parent_path());
    fs::copy_file(from, to, fs::copy_options::overwrite_existing);
}

// The Seyffarth steel: descriptor, label file and structure table by hand;
// the curve sets and the micrograph (numbers and pixels, no letters) from
// the sample atlas.
SteelChoice write_seyffarth(const fs::path& root, const Written& w)
{
    const Letters& l = w.letters;
    const fs::path sample = fs::path(seyffarth_atlas_folder()) / "s355j2";
    const fs::path data = root / l.folder_on_disk;
    copy_from_sample(sample / "cct.spl", data / "cct.spl");
    copy_from_sample(sample / "prop.spl", data / "prop.spl");
    copy_from_sample(sample / "micro.bmp", data / "micro.bmp");
    copy_from_sample(sample / "struct.tx_", data / "struct.tx_");
    write(data / "labels.txt",
          bytes_of(
              w,
              lines(w,
                    {"A 11 11", "B 11 11", "C 11 11", std::string(l.label1) + " 0.25 867", "F 5.61 730", "P 5.63 628",
                     "B 0.21 568", std::string(l.label2) + " 0.14 323", "Ms 0.1 431", "Ac3 4.3 842", "Ac1 4.3 719"})));
    const std::string dir = std::string(l.folder_in_file) + "\\";
    const fs::path descriptor = root / (std::string(l.folder_on_disk) + ".sp0");
    write(descriptor,
          bytes_of(w,
                   lines(w,
                         {dir + "CCT.SPL " + dir + "PROP.SPL", dir + "LABELS.TXT " + dir + "STRUCT.TX_",
                          std::string(l.title1), "0.18 0.4 1.45 0.02 0.01 0.1 0 0 0 0 0 0 0.03 0 0 0",
                          dir + "MICRO.BMP 600 400 3 8 20 50 150 400", l.grade})));
    SteelChoice steel;
    steel.file_name = descriptor.string();
    steel.filter_index = 1;
    steel.accepted = true;
    return steel;
}

// The Shorshorov steel, all by hand but its micrograph.
SteelChoice write_shorshorov(const fs::path& root, const Written& w)
{
    const Letters& l = w.letters;
    copy_from_sample(fs::path(shorshorov_atlas_folder()) / "09G2S.bmp",
                     root / (std::string(l.folder_on_disk) + ".bmp"));
    const fs::path path = root / (std::string(l.folder_on_disk) + ".301");
    write(path,
          bytes_of(w,
                   lines(w,
                         {
                             l.title1,
                             l.title2,
                             l.grade,
                             std::string(l.folder_in_file) + ".BMP",
                             "C Si Mn Cr Ni Mo S P Cu Nb Ti B Al N2 V",
                             "0.1 0.65 1.5 0.1 0.1 0 0.02 0.02 0.2 0 0 0 0 0 0",
                             "1 3 10 30 100 300",
                             "",
                             "Base metal:",
                             "  -  Rm,MPa  A,%  Z,%  HV30",
                             "W,C/s HV A,% Rm,MPa Z,% 100-F,% M,%",
                             "1 533 27.1 49 158",
                             "0.1 0 0 0 0 0 0",
                             "600 700 70 1400 70 100 100",
                             "0.75 158 27.1 533 49 19.6 0",
                             "2 176 25.2 553 48.6 36 0.1",
                             "6 209 21.8 593 46.8 63.1 1.9",
                             "16 246 18 666 43.2 84.2 11.6",
                             "48 303 13.7 829 38.3 96.2 42",
                             "150 361 10.5 1018 34.9 99.5 79.6",
                             "300 380 9.5 1080 34 99.9 92",
                         })));
    SteelChoice steel;
    steel.file_name = path.string();
    steel.filter_index = 3;
    steel.filters = shorshorov_steel_filters(current_language());
    steel.accepted = true;
    return steel;
}

using Routine = KeptWindow (*)(const PointRecord*, int, Window*, Canvas&, int, SteelChoice, int);

struct AtlasWindow {
    const char* name;
    Routine routine;
    const PointRecord* params;
    bool shorshorov;
    bool plate = false;   // swept over the plate thickness: the thin plate's scheme
};

constexpr PointRecord haz_point{.y = 0.05, .z = 0.0, .T_from = 850.0, .T_to = 500.0};

const AtlasWindow windows[] = {
    {"Seyffarth structure at a point", seyffarth_structure_at_point_window, &properties_start, false},
    {"Seyffarth structure diagram", seyffarth_structure_diagram_window, &properties_start, false},
    {"Seyffarth properties at a point", seyffarth_properties_at_point_window, &properties_start, false},
    {"Seyffarth properties diagram", seyffarth_properties_diagram_window, &properties_start, false},
    {"Seyffarth CCT at a point", seyffarth_cct_at_point_window, &properties_start, false},
    {"Seyffarth CCT diagram", seyffarth_cct_diagram_window, &properties_start, false},
    {"Seyffarth micrograph", seyffarth_micrograph_window, &properties_start, false},
    {"Seyffarth structure vs energy", seyffarth_structure_vs_energy_window, &energy_start, false},
    {"Seyffarth properties vs energy", seyffarth_properties_vs_energy_window, &energy_start, false},
    {"Seyffarth structure vs preheat", seyffarth_structure_vs_preheat_window, &preheat_start, false},
    {"Seyffarth properties vs preheat", seyffarth_properties_vs_preheat_window, &preheat_start, false},
    {"Seyffarth structure vs thickness", seyffarth_structure_vs_thickness_window, &thickness_start, false, true},
    {"Seyffarth properties vs thickness", seyffarth_properties_vs_thickness_window, &thickness_start, false, true},
    {"Seyffarth HAZ profile", seyffarth_haz_profile_window, &haz_point, false},
    {"Shorshorov structure at a point", shorshorov_structure_at_point_window, &property_start, true},
    {"Shorshorov HAZ profile", shorshorov_haz_profile_window, &property_start, true},
    {"Shorshorov micrograph", shorshorov_micrograph_window, &property_start, true},
    {"Shorshorov structure vs energy", shorshorov_structure_vs_energy_window, &energy_start, true},
    {"Shorshorov properties vs energy", shorshorov_properties_vs_energy_window, &energy_start, true},
    {"Shorshorov structure vs preheat", shorshorov_structure_vs_preheat_window, &preheat_start, true},
    {"Shorshorov properties vs preheat", shorshorov_properties_vs_preheat_window, &preheat_start, true},
    {"Shorshorov structure vs thickness", shorshorov_structure_vs_thickness_window, &thickness_start, true, true},
    {"Shorshorov properties vs thickness", shorshorov_properties_vs_thickness_window, &thickness_start, true, true},
};

// The letters of `utf8` as a reader that took the wrong code page would
// show them.
std::vector<std::string> misread(const Written& w, const std::string& utf8)
{
    std::vector<std::string> out;
    const std::string bytes = bytes_of(w, utf8);
    for (const int charset : {charset_cyrillic, charset_western}) {
        std::string shown;
        for (const char c : bytes) shown += file_text(std::string(1, c), charset);
        if (shown != utf8) out.push_back(shown);
    }
    return out;
}

// One cell: the file's letters the window drew ("grade", "title", "label"),
// or what it drew in their place.
std::string cell(const Written& w, const AtlasWindow& win, const SteelChoice& steel, bool& sound)
{
    RecordingCanvas dc;
    win.routine(win.params, 50, nullptr, dc, 0, steel, 0);
    std::string all;
    for (const auto& t : dc.texts) all += font_text_to_unicode(t.font, t.text) + "\n";
    const Letters& l = w.letters;
    std::string found;
    const std::pair<const char*, const char*> parts[] = {
        {"grade", l.grade}, {"title", l.title1}, {"title", l.title2}, {"label", l.label1}, {"label", l.label2}};
    std::string wrong;
    for (const auto& [what, letters] : parts) {
        if (all.find(letters) != std::string::npos && found.find(letters) == std::string::npos)
            found += std::string(found.empty() ? "" : ", ") + letters;
        for (const std::string& bad : misread(w, letters))
            if (all.find(bad) != std::string::npos) wrong += (wrong.empty() ? "" : ", ") + bad;
    }
    if (all.find("\uFFFD") != std::string::npos) wrong += wrong.empty() ? "\uFFFD" : ", \uFFFD";
    for (const MessageBoxRecord& box : shown_boxes()) wrong += (wrong.empty() ? "box: " : "; box: ") + box.text;
    sound = wrong.empty() && all.find(l.grade) != std::string::npos;
    if (!wrong.empty()) return "**" + wrong + "**" + (found.empty() ? "" : " (" + found + ")");
    return found.empty() ? "-" : found;
}

void save_png(const AtlasWindow& win, const SteelChoice& steel, const std::string& name)
{
    ImageCanvas image(1024, 768);
    image.canvas().set_text_color(Rgb{128, 0, 0});
    win.routine(win.params, 50, nullptr, image.canvas(), 0, steel, 0);
    image.save_png((fs::path(VELMARIN_TEST_OUTPUT_DIR) / "atlas_text_coding" / (name + ".png")).string());
}

}   // namespace

TEST(AtlasTextCoding, EveryWindowDrawsTheFilesLettersInEveryLanguage)
{
    const fs::path root = fs::path(VELMARIN_TEST_OUTPUT_DIR) / "atlas_text_coding";
    fs::remove_all(root);
    std::string table = "| window | language |";
    for (const Written& w : files) table += std::string(" ") + w.tag + " |";
    table += "\n|---|---|";
    for (std::size_t i = 0; i < std::size(files); ++i) table += "---|";
    table += "\n";
    for (const AtlasWindow& win : windows)
        for (const Language language : languages) {
            table += std::string("| ") + win.name + " | " + language_tag(language) + " |";
            for (const Written& w : files) {
                reset_program_state(language);
                if (win.plate) {
                    ASSERT_TRUE(install_scheme(1));
                    current_model.prepare();
                }
                const fs::path folder = root / w.tag;
                const SteelChoice steel = win.shorshorov ? write_shorshorov(folder / "shorshorov", w)
                                                         : write_seyffarth(folder / "seyffarth", w);
                bool sound = false;
                const std::string drawn = cell(w, win, steel, sound);
                table += " " + drawn + " |";
                EXPECT_TRUE(sound) << win.name << ", " << language_tag(language) << ", " << w.tag << ": " << drawn;
                // Pictures to look at: the two code pages in an English and
                // a Russian window of each atlas.
                const bool code_page = w.coding == Coding::cp1251 || w.coding == Coding::cp1252;
                if (code_page && language != Language::german &&
                    (win.routine == seyffarth_cct_diagram_window ||
                     win.routine == shorshorov_structure_at_point_window))
                    save_png(win, steel,
                             std::string(win.shorshorov ? "shorshorov_" : "seyffarth_") + w.tag + "_" +
                                 language_tag(language));
            }
            table += "\n";
        }
    std::ofstream(root / "table.md") << table;
}
