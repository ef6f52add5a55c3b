// What the atlas windows say about files they cannot use: valid UTF-8 that
// names the file in the letters of its name, under folders with Cyrillic
// names and from descriptors written in code page 1251; and for a micrograph
// that is there but gives no picture, the loader's own reason.
#include "atlas_files.h"
#include "dialog_start_records.h"
#include "lang.h"
#include "program_state.h"
#include "recording_canvas.h"
#include "seyffarth_frame.h"
#include "shorshorov.h"
#include "steel_choice.h"
#include "text_code.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const fs::path root = fs::path(VELMARIN_TEST_OUTPUT_DIR) / "atlas_messages";

void write(const fs::path& path, const std::string& bytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// What stands where a file should: nothing, or a folder, or a file that
// cannot be opened (a folder for a user whom permissions do not stop).
void make_unopenable(const fs::path& path)
{
    fs::remove_all(path);
    if (geteuid() == 0) {
        fs::create_directories(path);
        return;
    }
    write(path, "h\n1 2 3 4 5\n");
    chmod(path.c_str(), 0);
}

// A Seyffarth steel of the sample's files under `folder`, its descriptor in
// code page 1251 naming the files in Cyrillic capitals (small letters on
// disk) and the picture `picture`.
SteelChoice cyrillic_seyffarth(const fs::path& folder, const std::string& picture = "МИКРО.BMP")
{
    const fs::path sample = fs::path(seyffarth_atlas_folder()) / "s355j2";
    const fs::path data = folder / "данные";
    fs::create_directories(data);
    fs::copy_file(sample / "prop.spl", data / "свойства.spl", fs::copy_options::overwrite_existing);
    fs::copy_file(sample / "labels.txt", data / "метки.txt", fs::copy_options::overwrite_existing);
    fs::copy_file(sample / "struct.tx_", data / "таблица.tx_", fs::copy_options::overwrite_existing);
    const fs::path descriptor = folder / "сталь.sp0";
    write(descriptor,
          to_code_page("ДАННЫЕ\\ДИАГРАММА.SPL ДАННЫЕ\\СВОЙСТВА.SPL\r\n"
                       "ДАННЫЕ\\МЕТКИ.TXT ДАННЫЕ\\ТАБЛИЦА.TX_\r\n"
                       "Образец\r\n"
                       "0.18 0.4 1.45 0.02 0.01 0.1 0 0 0 0 0 0 0.03 0 0 0\r\n"
                       "ДАННЫЕ\\" +
                           picture +
                           " 600 400 3 8 20 50 150 400\r\n"
                           "09Г2Д\r\n",
                       charset_cyrillic));
    SteelChoice steel;
    steel.file_name = descriptor.string();
    steel.filter_index = 1;
    steel.accepted = true;
    return steel;
}

std::string boxes_text()
{
    std::string all;
    for (const MessageBoxRecord& box : shown_boxes()) all += box.text + "\n";
    return all;
}

}   // namespace

// The descriptor names a CCT curve set that is not there and a structure
// table that cannot be opened; the folders above have Cyrillic names.
TEST(AtlasMessages, FilesOfACodePageDescriptorAreNamedInUtf8)
{
    // Each test keeps to its own folder: the tests may run side by side.
    const fs::path folder = root / "descriptor" / "атлас данные";
    fs::remove_all(folder);
    const SteelChoice steel = cyrillic_seyffarth(folder);
    make_unopenable(folder / "данные" / "таблица.tx_");
    for (const Language language : {Language::english, Language::russian}) {
        reset_program_state(language);
        RecordingCanvas cct;
        seyffarth_cct_diagram_window(&properties_start, 50, nullptr, cct, 0, steel, 0);
        RecordingCanvas structure;
        seyffarth_structure_at_point_window(&properties_start, 50, nullptr, structure, 0, steel, 0);
        const std::string text = boxes_text();
        EXPECT_TRUE(is_utf8(text)) << text;
        EXPECT_NE(text.find(" File not present " + (folder / "данные" / "ДИАГРАММА.SPL").string()), std::string::npos)
            << text;
        EXPECT_NE(text.find((folder / "данные" / "таблица.tx_").string()), std::string::npos) << text;
    }
}

// A micrograph that is there but gives no picture: the box gives the
// loader's reason, in the Seyffarth and the Shorshorov window alike.
TEST(AtlasMessages, MicrographFailuresGiveTheLoadersReason)
{
    const fs::path sample_picture = fs::path(seyffarth_atlas_folder()) / "s355j2" / "micro.bmp";
    std::string whole;
    {
        std::ifstream in(sample_picture, std::ios::binary);
        whole.assign(std::istreambuf_iterator<char>(in), {});
    }
    struct Case {
        const char* name;
        void (*make)(const fs::path&, const std::string&);
        const char* reason;
    };
    const Case cases[] = {
        {"pipe", [](const fs::path& p, const std::string&) { mkfifo(p.c_str(), 0644); }, "is a pipe, not a file"},
        {"device", [](const fs::path& p, const std::string&) { fs::create_symlink("/dev/zero", p); },
         "is a device, not a file"},
        {"cut", [](const fs::path& p, const std::string& bmp) { write(p, bmp.substr(0, bmp.size() / 2)); },
         "it is cut short"},
        {"loop", [](const fs::path& p, const std::string&) { fs::create_symlink(p.filename(), p); },
         "is a link that leads round in a loop"},
        {"unreadable", [](const fs::path& p, const std::string&) { write(p, "no picture at all"); },
         "it is not a picture in a format that can be read"},
    };
    const PointRecord shorshorov_point{.y = 0.5, .z = 0.5, .T_from = 850.0, .T_to = 500.0};
    for (const Case& c : cases) {
        const fs::path folder = root / "micrographs" / c.name;
        fs::remove_all(folder);
        const SteelChoice seyffarth = cyrillic_seyffarth(folder / "seyffarth", "МИКРО.BMP");
        c.make(folder / "seyffarth" / "данные" / "микро.bmp", whole);
        const fs::path shorshorov_file = folder / "shorshorov" / "steel.301";
        write(shorshorov_file,
              "T1\nT2\nT3\nМИКРО.BMP\nu\n0.1 0.3 1.2 0 0 0 0.02 0.02 0 0 0 0 0 0 0\n"
              "1 3 10 30 100 300\n\nA\nB\nC\n1 540 23 48 160\n"
              "0.1 100 0 300 0 0 0\n600 700 70 1400 70 100 100\n"
              "1 150 30 500 60 20 0\n100 400 10 1100 40 95 80\n");
        c.make(folder / "shorshorov" / "микро.bmp", whole);
        SteelChoice shorshorov;
        shorshorov.file_name = shorshorov_file.string();
        shorshorov.filter_index = 3;
        shorshorov.accepted = true;

        reset_program_state();
        RecordingCanvas dc;
        seyffarth_micrograph_window(&properties_start, 50, nullptr, dc, 0, seyffarth, 0);
        const std::string seyffarth_boxes = boxes_text();
        EXPECT_NE(seyffarth_boxes.find(c.reason), std::string::npos) << c.name << ": " << seyffarth_boxes;
        EXPECT_NE(seyffarth_boxes.find("микро.bmp"), std::string::npos) << c.name << ": " << seyffarth_boxes;
        EXPECT_EQ(seyffarth_boxes.find("not present"), std::string::npos) << c.name << ": " << seyffarth_boxes;

        RecordingCanvas sd;
        shorshorov_micrograph_window(&shorshorov_point, 50, nullptr, sd, 0, shorshorov, 0);
        const std::string shorshorov_boxes = boxes_text();
        EXPECT_NE(shorshorov_boxes.find(c.reason), std::string::npos) << c.name << ": " << shorshorov_boxes;
        EXPECT_EQ(shorshorov_boxes.find("not exist"), std::string::npos) << c.name << ": " << shorshorov_boxes;
    }
    // Nothing there at all: the atlas's own words.
    reset_program_state();
    const fs::path none = root / "micrographs" / "none";
    fs::remove_all(none);
    RecordingCanvas dc;
    seyffarth_micrograph_window(&properties_start, 50, nullptr, dc, 0, cyrillic_seyffarth(none, "НЕТ.BMP"), 0);
    EXPECT_NE(boxes_text().find(" File not present " + (none / "данные" / "НЕТ.BMP").string()), std::string::npos);
}
