// Small Shorshorov steel files written on the fly, for the tests of the
// results and of the windows.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

// A steel file with the header of the atlas format and the given rows
// ("W HV A Rm Z c6 c7" per line, range rows first).
inline std::string write_steel_file(const std::string& name, const std::string& rows)
{
    const std::filesystem::path dir = std::filesystem::path(VELMARIN_TEST_OUTPUT_DIR) / "shorshorov_fixtures";
    std::filesystem::create_directories(dir);
    const std::filesystem::path path = dir / name;
    std::ofstream out(path, std::ios::binary);
    out << "Fixture steel\nSteel F1\nGrade F1 title\nF1.BMP\nC Si Mn\n0.2 0.3 1.1 0 0 0 0.02 0.02 0 0 0 0 0 0 0\n"
           "1 3 10 30 100 300\n\nBase metal:\n  -  Rm A Z HV30\nW HV A Rm Z c6 c7\n1 500 25 50 150\n"
        << rows;
    return path.string();
}
