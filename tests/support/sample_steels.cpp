/*
 * Builds SteelChoice records as an accepted chooser would leave them, pointing at sample atlas
 * files. It can also write a copy of one Seyffarth steel whose label file is packed with circled
 * labels.
 */
#include "sample_steels.h"

#include "atlas_files.h"

#include <filesystem>
#include <fstream>

SteelChoice sample_seyffarth_steel(const std::string& file, int steel_class)
{
    SteelChoice s;
    // The atlas folder and the file name are joined with "/".
    s.file_name = seyffarth_atlas_folder() + "/" + file;
    s.filter_index = steel_class;
    s.accepted = true;
    return s;
}

SteelChoice sample_shorshorov_steel(const std::string& file, int group)
{
    SteelChoice s;
    s.file_name = shorshorov_atlas_folder() + "/" + file;
    s.filter_index = group;
    s.filters = shorshorov_steel_filters(current_language());
    // Only the Shorshorov choice gets filters, and they follow the language current at the time of
    // the call.
    s.accepted = true;
    return s;
}

SteelChoice sample_seyffarth_steel() { return sample_seyffarth_steel("S355J2.sp0", 1); }

SteelChoice sample_shorshorov_steel() { return sample_shorshorov_steel("09G2S.301", 3); }

// The label file holds 11 lines besides the circled ones (three header lines, six texts, Ac3 and
// Ac1), so its lines total label_records_max.
int crowded_labels_circled() { return label_records_max - 11; }

SteelChoice crowded_labels_steel(const std::string& dir)
{
    namespace fs = std::filesystem;
    fs::create_directories(dir);
    const fs::path sample = fs::path(seyffarth_atlas_folder()) / "s355j2";
    // The three data files are copied from the sample folder, replacing any left by an earlier
    // run.
    for (const char* f : {"cct.spl", "prop.spl", "struct.tx_"})
        fs::copy_file(sample / f, fs::path(dir) / f, fs::copy_options::overwrite_existing);
    const int circled = crowded_labels_circled();
    std::ofstream labels(fs::path(dir) / "labels.txt", std::ios::binary);
    labels << "A 11 " << 11 + circled << "\nB 0 0\nC 0 0\n";
    for (const char* text : {"A", "F", "P", "B", "M", "Ms"}) labels << text << " 2 600\n";
    labels << "Ac3 2 842\nAc1 2 719\n";
    // The label texts repeat after 100: 0 to 99, then 0 again.
    for (int i = 0; i < circled; ++i) labels << i % 100 << " 2 600\n";
    // The temporary stream is flushed and closed at the end of the statement, before the path to
    // it is returned.
    std::ofstream(fs::path(dir) / "steel.sp0", std::ios::binary)
        << "cct.spl prop.spl labels.txt struct.tx_\nCrowded labels\n0.2 0.3 1.2\nm.bmp 6 4 1 2 3 4 5 6\nCROWD\n";
    SteelChoice s;
    s.file_name = (fs::path(dir) / "steel.sp0").string();
    s.filter_index = 1;
    s.accepted = true;
    return s;
}
