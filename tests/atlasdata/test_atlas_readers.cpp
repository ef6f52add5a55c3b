#include "atlas_files.h"
#include "atlas_reports.h"
#include "curve_set.h"
#include "lang.h"
#include "msgbox.h"
#include "text_code.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

const fs::path fixtures = fs::path(VELMARIN_TEST_OUTPUT_DIR) / "atlas_reader_fixtures";

std::string write_file(const std::string& name, const std::string& content)
{
    const fs::path p = fixtures / name;
    fs::create_directories(p.parent_path());
    std::error_code ec;
    fs::permissions(p, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, ec);
    std::ofstream(p, std::ios::binary | std::ios::trunc) << content;
    return p.string();
}

std::string missing_path(const std::string& name) { return (fixtures / "absent" / name).string(); }

// A curve set: 24 header numbers, then the given records, written as the
// digitizer writes it (N, then N - 1 numbers).
std::string curve_file_text(const std::vector<double>& records, double count_adjust = 0)
{
    std::vector<double> v(24, 0.0);
    v[0] = 0;
    v[1] = 0;
    v[2] = 5.9914;
    v[3] = 900;
    v.insert(v.end(), records.begin(), records.end());
    std::string s = " " + std::to_string(static_cast<long>(v.size() + 1 + count_adjust)) + " ";
    for (std::size_t i = 0; i < v.size(); ++i) {
        if ((i + 1) % 5 == 0) s += "\n";
        char buf[64];
        std::snprintf(buf, sizeof buf, " %g", v[i]);
        s += buf;
    }
    return s;
}

}   // namespace

// ---------------------------------------------------------------- descriptor

TEST(SteelDescriptorReader, ReadsNamesAndLinesOfAWindowsFile)
{
    const std::string path = write_file("d1.sp0",
                                        "CCT\\S355.SPL  PROP\\S355.SPL\r\nLAB\\S355.TXT\tSTR\\S355.TX_\r\n"
                                        "Steel S355 for tests\r\n0.18 0.35 1.45 0.02 0.01 0 0 0 0 0 0 0 0.03\r\n"
                                        "S355.BMP 360 240 3 6 12 25 60 120\r\nS355J2\r\n");
    SteelDescriptor d;
    const AtlasReadResult r = read_steel_descriptor(path, d);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(d.cct_curves, "CCT\\S355.SPL");
    EXPECT_EQ(d.property_curves, "PROP\\S355.SPL");
    EXPECT_EQ(d.labels, "LAB\\S355.TXT");
    EXPECT_EQ(d.structure, "STR\\S355.TX_");
    EXPECT_EQ(d.fifth_line, "Steel S355 for tests");
    EXPECT_EQ(d.composition_line, "0.18 0.35 1.45 0.02 0.01 0 0 0 0 0 0 0 0.03");
    EXPECT_EQ(d.grade_line, "S355J2 ");   // its line end becomes a blank

    MicrographLine m;
    EXPECT_EQ(parse_micrograph_line(d.micrograph_line, m), 9);
    EXPECT_EQ(m.file, "S355.BMP");
    EXPECT_EQ(m.width, 360u);
    EXPECT_EQ(m.height, 240u);
    EXPECT_EQ(m.thresholds[0], 3.0);
    EXPECT_EQ(m.thresholds[5], 120.0);
    EXPECT_EQ(parse_micrograph_line("S355.BMP 360 x", m), 2);
    EXPECT_EQ(parse_micrograph_line("   ", m), 0);
}

TEST(SteelDescriptorReader, LineLayoutCases)
{
    SteelDescriptor d;
    // An empty fifth line is skipped with the white space after the names:
    // the composition line is read as the fifth line.
    std::string path = write_file("d2.sp0", "a b c d\n\n0.2 0.3 1.1\nM.BMP 3 2 1 2 3 4 5 6\nGRADE\nextra\n");
    ASSERT_TRUE(read_steel_descriptor(path, d).ok);
    EXPECT_EQ(d.fifth_line, "0.2 0.3 1.1");
    EXPECT_EQ(d.composition_line, "M.BMP 3 2 1 2 3 4 5 6");
    EXPECT_EQ(d.grade_line, "extra ");

    // A last line without a line break still gives the grade, without a blank.
    path = write_file("d3.sp0", "a b c d\nfifth\n0.2\nM.BMP 3 2 1 2 3 4 5 6\nGRADE");
    ASSERT_TRUE(read_steel_descriptor(path, d).ok);
    EXPECT_EQ(d.grade_line, "GRADE");
}

TEST(SteelDescriptorReader, FaultsAreNamed)
{
    struct Case {
        const char* name;
        std::string content;
        const char* expected;
    };
    const Case cases[] = {
        {"empty.sp0", "", "ends before the name of its CCT curve file (name 1 of 4)"},
        {"three.sp0", "a b c", "ends before the name of its structure table (name 4 of 4)"},
        {"noline.sp0", "a b c d\nfifth\n0.2\nM.BMP 3 2 1 2 3 4 5 6\n", "ends before its grade line (line 8)"},
        {"longname.sp0", std::string(300, 'n') + " b c d\n1\n2\n3\n4\n", "name of its CCT curve file is longer than"},
        {"longline.sp0", "a b c d\nfifth\n" + std::string(250, '1') + "\n3\n4\n",
         "composition line is longer than 249 characters"},
    };
    for (const Case& c : cases) {
        SteelDescriptor d;
        const std::string path = write_file(c.name, c.content);
        const AtlasReadResult r = read_steel_descriptor(path, d);
        EXPECT_FALSE(r.ok) << c.name;
        EXPECT_FALSE(r.missing) << c.name;
        EXPECT_NE(r.message.find("File " + path), std::string::npos) << r.message;
        EXPECT_NE(r.message.find(c.expected), std::string::npos) << r.message;
    }
}

// The limits count letters: 171 Cyrillic letters take 342 bytes in UTF-8
// and fit a name of 255 characters; 249 of them fit a line, in either code.
TEST(SteelDescriptorReader, LimitsCountLettersNotBytes)
{
    std::string name, grade;
    for (int i = 0; i < 171; ++i) name += "Ж";
    for (int i = 0; i < 249; ++i) grade += "Д";
    const std::string text = name + " b c d\nfifth\n0.2\nM.BMP 3 2 1 2 3 4 5 6\n" + grade;
    for (const std::string& bytes : {text, to_code_page(text, charset_cyrillic)}) {
        SteelDescriptor d;
        const AtlasReadResult r = read_steel_descriptor_text(bytes, "cyrillic.sp0", d);
        ASSERT_TRUE(r.ok) << r.message;
        EXPECT_EQ(d.cct_curves, name);
        EXPECT_EQ(d.grade_line, grade);
    }
    SteelDescriptor d;
    EXPECT_NE(read_steel_descriptor_text(name + name + " b c d\n", "long.sp0", d).message.find("longer than 255"),
              std::string::npos);
    EXPECT_NE(read_steel_descriptor_text("a b c d\nfifth\n" + grade + "Д\n3\n4\n", "long.sp0", d)
                  .message.find("longer than 249"),
              std::string::npos);
}

TEST(SteelDescriptorReader, MissingFileLeavesTheBuffersAndIsReported)
{
    SteelDescriptor d;
    d.grade_line = "previous";
    const std::string path = missing_path("none.sp0");
    const AtlasReadResult r = read_steel_descriptor(path, d);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.missing);
    EXPECT_EQ(r.message, " File not present " + path);
    EXPECT_EQ(d.grade_line, "previous");

    message_box_set_record_mode(true);
    message_box_take_log();
    report_atlas_failure(nullptr, r);
    report_atlas_failure(nullptr, AtlasReadResult{});
    const auto log = message_box_take_log();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].text, " File not present " + path);
    EXPECT_EQ(log[0].caption, "  Message!");
}

// ---------------------------------------------------------------- curve sets

TEST(CurveFileReader, DigitizedSetOfOneCurve)
{
    // One curve of 3 points: N = 25 + 2 + 6 + 1 = 34, 33 numbers after the count.
    const std::string path = write_file("one.spl", curve_file_text({2, 16711680, 0.5, 800, 1.5, 600, 2.5, 400, 350}));
    CurveSet set;
    const AtlasReadResult r = read_curve_file(path, set);
    ASSERT_TRUE(r.ok) << r.message;
    ASSERT_EQ(set.size(), 34u);
    EXPECT_EQ(set[0], 34.0);
    EXPECT_EQ(set[3], 5.9914);
    EXPECT_EQ(set[4], 900.0);
    std::vector<double> xs, ys;
    int n = 0, colour = 0;
    ASSERT_TRUE(extract_curve(set, xs, ys, n, colour, 0));
    EXPECT_EQ(n, 2);
    EXPECT_EQ(colour, 16711700);   // "%g" keeps six digits of a colour with blue
    EXPECT_EQ(ys, (std::vector<double>{800, 600, 400}));
    EXPECT_EQ(set[33], 350.0);

    // A file that carries one number more than the count's share reads alike.
    const std::string longer = write_file("one_more.spl", curve_file_text({2, 255, 0, 1, 1, 2, 2, 3, 0, 0}, -1));
    ASSERT_TRUE(read_curve_file(longer, set).ok);
    EXPECT_EQ(set.size(), 34u);
}

TEST(CurveFileReader, FaultsAreNamedAndWholeCurvesKept)
{
    struct Case {
        const char* name;
        std::string content;
        const char* expected;
        std::size_t kept;   // size of the set that remains
    };
    const std::vector<double> two_curves{1, 255, 0, 800, 1, 700, 0, 1, 65280, 0, 600, 2, 500, 310};
    std::string truncated = curve_file_text(two_curves);
    truncated.resize(truncated.size() - 12);
    const Case cases[] = {
        {"empty.spl", "", "is empty", 1},
        {"count_text.spl", "abc 1 2 3", "line 1: its count \"abc\" is not a finite number", 1},
        {"huge.spl", "1e9 0 0 0", "its count 1e+09 is not a whole number from 25 to 7999", 1},
        {"small.spl", "10 1 2 3 4 5 6 7 8 9", "its count 10 is not a whole number from 25 to 7999", 1},
        {"fraction.spl", "30.5 1", "is not a whole number", 1},
        {"header_short.spl", "40 1 2 3", "it ends after 3 of the 39 numbers", 1},
        {"truncated.spl", truncated, "numbers its count announces", 32},
        {"bad_number.spl", curve_file_text({1, 255, 0, 800, 1, 700, 0}).replace(40, 0, " x1y "),
         "is not a finite number", 1},
        {"infinite.spl", curve_file_text({1, 255, 0, 800, 1, 700, 0}).replace(40, 0, " 1e999 "),
         "line 3: number 14 (\"1e999\") is not a finite number", 1},
        {"nul.spl", curve_file_text({1, 255, 0, 800, 1, 700, 0}).replace(40, 0, std::string(" 1\0 ", 4)),
         "line 3: it holds a NUL byte; an atlas file is plain text", 1},
        {"too_many_points.spl", curve_file_text({150, 255, 0, 1, 0}), "a curve has 0 to 100 points", 25},
        {"runs_past.spl", curve_file_text({1, 255, 0, 800, 1, 700, 0, 5, 0, 1, 2}), "runs past", 32},
        {"colour.spl", curve_file_text({1, -5, 0, 800, 1, 700, 0}), "line 6: curve 1 has the colour number -5", 25},
        {"nan.spl", curve_file_text({1, 255, 0, 800, 1, 700, 0}).replace(3, 0, " nan "), "not a finite number", 1},
        {"extra.spl", curve_file_text({1, 255, 0, 800, 1, 700, 0}) + " 1 2 3", "holds more than", 32},
    };
    for (const Case& c : cases) {
        CurveSet set{1, 2, 3};
        const std::string path = write_file(c.name, c.content);
        const AtlasReadResult r = read_curve_file(path, set);
        EXPECT_FALSE(r.ok) << c.name;
        EXPECT_NE(r.message.find("File " + path), std::string::npos) << r.message;
        EXPECT_NE(r.message.find(c.expected), std::string::npos) << c.name << ": " << r.message;
        EXPECT_EQ(set.size(), c.kept) << c.name;
        if (!set.empty()) {
            EXPECT_EQ(set[0], set.size() == 1 ? 0.0 : static_cast<double>(set.size())) << c.name;
        }
    }
}

TEST(CurveFileReader, MissingFileLeavesAnEmptySet)
{
    CurveSet set{40, 1, 2};
    const std::string path = missing_path("none.spl");
    const AtlasReadResult r = read_curve_file(path, set);
    EXPECT_TRUE(r.missing);
    EXPECT_EQ(r.message, " File not present " + path);
    EXPECT_EQ(set, CurveSet{0});
}

// ---------------------------------------------------------------- CCT labels

TEST(LabelFileReader, RecordsWithSevenCharacterTexts)
{
    const std::string path = write_file("l1.txt", "grpA 11 13\r\nABCDEFG 1.5 700\r\n\r\n  x  -2 1e2 ");
    std::vector<LabelRecord> records;
    const AtlasReadResult r = read_label_file(path, records);
    ASSERT_TRUE(r.ok) << r.message;
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].text, "grpA");
    EXPECT_EQ(records[0].y, 13.0);
    EXPECT_EQ(records[1].text, "ABCDEFG");
    EXPECT_EQ(records[1].x, 1.5);
    EXPECT_EQ(records[2].x, -2.0);
    EXPECT_EQ(records[2].y, 100.0);
}

// The digitizer's file is told by its empty first line and its count alone
// on the next, never by how its tokens count up: a number is as good a label
// text as any in both forms.
TEST(LabelFileReader, TheDigitizersFormIsToldByItsEmptyFirstLine)
{
    struct Case {
        const char* name;
        const char* content;
        LabelForm form;
        std::vector<std::string> texts;   // the records read
    };
    const Case cases[] = {
        {"d_number.txt", "\n 2\n30 1.5 700\n40 2 650", LabelForm::digitized, {"30", "40"}},
        {"d_letter.txt", "\n 2\nF 1.5 700\n30 2 650", LabelForm::digitized, {"F", "30"}},
        {"d_crlf.txt", "\r\n 1\r\n5 1 2\r\n", LabelForm::digitized, {"5"}},
        {"d_empty.txt", "\n 0", LabelForm::digitized, {}},
        {"a_numbers.txt", "1 2 3\n4 5 6\n", LabelForm::atlas, {"1", "4"}},
        // Ten tokens, the first a whole number: still the atlas's records.
        {"a_ten.txt", "3 0.25 868\n7 1.5 700\n9 2 650\n", LabelForm::atlas, {"3", "7", "9"}},
        // A blank line before records of three fields is no count line.
        {"a_blank_first.txt", "\n5 1 2\n6 3 4", LabelForm::atlas, {"5", "6"}},
    };
    for (const Case& c : cases) {
        std::vector<LabelRecord> records;
        LabelForm form = c.form == LabelForm::atlas ? LabelForm::digitized : LabelForm::atlas;
        const AtlasReadResult r = read_label_file(write_file(c.name, c.content), records, &form);
        ASSERT_TRUE(r.ok) << c.name << ": " << r.message;
        EXPECT_EQ(form, c.form) << c.name;
        std::vector<std::string> texts;
        for (const LabelRecord& record : records) texts.push_back(record.text);
        EXPECT_EQ(texts, c.texts) << c.name;
    }
}

TEST(LabelFileReader, FaultsAreNamed)
{
    struct Case {
        const char* name;
        std::string content;
        const char* expected;
    };
    std::string many;
    for (int i = 0; i < 2700; ++i) many += "t 1 2\n";
    const Case cases[] = {
        {"empty.txt", "", "empty.txt is empty; a label file holds its labels as records \"text x y\""},
        {"blank.txt", "\r\n  \r\n\x1A", "blank.txt is empty"},
        {"long.txt", "ABCDEFGH 1 2", "\"ABCDEFGH\" of label 1 is longer than 7 characters"},
        {"short.txt", "a 1 2\nb 3", "line 2: label 2 (\"b\") lacks its y"},
        {"shorter.txt", "a 1 2\nb 3 4 c", "label 3 (\"c\") lacks its x and y"},
        {"count.txt", "\n 3\nF 1.5 700\n30 2 650", "line 2: its count line announces 3 labels but 2 follow"},
        {"count_word.txt", "\n x\n30 1.5 700", "line 2: its count line holds \"x\""},
        // An atlas file with a number as its first label and one stray
        // token: the stray token is named, not a count line it lacks.
        {"stray.txt", "4 1.5 700\n30 2 650\nx", "line 3: label 3 (\"x\") lacks its x and y"},
        {"stray_ten.txt", "4 1 2\n7 3 4\n9 5 6\n12", "line 4: label 4 (\"12\") lacks its x and y"},
        {"number.txt", "a 1 2\nb x 4", "label 2 (\"b\") has a position that is not two finite numbers"},
        {"infinite.txt", "a 1 2\nb 3\n-inf", "line 2: label 2 (\"b\") has a position that is not two finite"},
        {"nul.txt", std::string("a 1 2\nb\0c 3 4", 14), "line 2: it holds a NUL byte; an atlas file is plain text"},
        {"cyrillic.txt", "ФерритыА 1 2", "\"ФерритыА\" of label 1 is longer than 7 characters"},
        {"many.txt", many, "more than 2665 label records"},
    };
    for (const Case& c : cases) {
        std::vector<LabelRecord> records;
        const std::string path = write_file(c.name, c.content);
        const AtlasReadResult r = read_label_file(path, records);
        EXPECT_FALSE(r.ok) << c.name;
        EXPECT_NE(r.message.find("File " + path), std::string::npos) << r.message;
        EXPECT_NE(r.message.find(c.expected), std::string::npos) << c.name << ": " << r.message;
    }
    std::vector<LabelRecord> records(2);
    const AtlasReadResult r = read_label_file(missing_path("none.txt"), records);
    EXPECT_EQ(r.message, " File not present " + missing_path("none.txt"));
    EXPECT_EQ(records.size(), 2u);
}

// ---------------------------------------------------------- structure table

TEST(StructureTableReader, TenRowsAndTheDerivedValues)
{
    std::string text = "Kuhlzeit(850-500) F   Zw   P\r\n";
    for (int i = 1; i <= 10; ++i) text += std::to_string(i * 2) + " 10 30 5 " + std::to_string(400 - i) + " \r\n";
    std::vector<StructureRow> rows;
    const AtlasReadResult r = read_structure_table(write_file("s1.tx_", text), rows);
    ASSERT_TRUE(r.ok) << r.message;
    ASSERT_EQ(rows.size(), 10u);   // last row index 9
    EXPECT_EQ(rows[9].cooling_time, 20.0);
    EXPECT_DOUBLE_EQ(rows[9].x, std::log(20.0));
    EXPECT_EQ(rows[9].martensite, 55.0);
    EXPECT_EQ(rows[9].hv, 390.0);
    EXPECT_TRUE(rows[9].complete);

    // Records run across lines; a last record of four numbers counts.
    const AtlasReadResult r4 = read_structure_table(
        write_file("s2.tx_", "header with a very long text " + std::string(200, '-') + "\n1 0 10\n 0 500 2 5 20 5 \n"),
        rows);
    ASSERT_TRUE(r4.ok) << r4.message;
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].martensite, 90.0);
    EXPECT_FALSE(rows[1].complete);
    EXPECT_EQ(rows[1].hv, 0.0);
    EXPECT_EQ(rows[1].martensite, 70.0);
}

// The header line is skipped, so its text is never a reason to refuse the
// table: a header in a code page no file is read in, or one that joins UTF-8
// to a code page, leaves the rows read, and a fault below it keeps its
// line's number.
TEST(StructureTableReader, TheHeaderLineIsNotJudged)
{
    const struct {
        const char* name;
        std::string header;
    } headers[] = {
        {"German of code page 437", "K\x81hlzeit(850-500) F   Zw   P"},   // "Kühlzeit"
        {"Polish of code page 1250", "Czas ch\xB3odzenia F B P HV"},   // "chłodzenia"
        {"UTF-8 joined to code page 1251", "Время " + to_code_page("охлаждения", charset_cyrillic) + " F B P"},
        {"a NUL byte", std::string("t8/5\0 F B P", 11)},
    };
    for (const auto& h : headers)
        for (const char* end : {"\r\n", "\n", "\r"}) {
            std::vector<StructureRow> rows;
            const std::string text = h.header + end + "3 10 20 30 400" + end + "10 40 30 20 250" + end;
            const AtlasReadResult r = read_structure_text(text, "h.tx_", rows);
            EXPECT_TRUE(r.ok) << h.name << ": " << r.message;
            ASSERT_EQ(rows.size(), 2u) << h.name;
            EXPECT_DOUBLE_EQ(rows[1].martensite, 10) << h.name;
            const std::string bad = h.header + end + "3 10 20 30 400" + end + "10 40 x 20 250" + end;
            EXPECT_NE(read_structure_text(bad, "h.tx_", rows).message.find("File h.tx_, line 3: row 2 holds \"x\""),
                      std::string::npos)
                << h.name;
        }
    // The rows are judged as ever: a NUL byte among them is named on its line.
    std::vector<StructureRow> rows;
    EXPECT_EQ(read_structure_text(std::string("h\n1 2 3 4 5\n6 7\0 8 9 10\n", 25), "n.tx_", rows).message,
              "File n.tx_, line 3: it holds a NUL byte; an atlas file is plain text");
}

TEST(StructureTableReader, FaultsAreNamed)
{
    struct Case {
        const char* name;
        std::string content;
        const char* expected;
        std::size_t kept;
    };
    std::string many = "h\n";
    for (int i = 0; i < 201; ++i) many += "1 2 3 4 5\n";
    const Case cases[] = {
        {"empty.tx_", "", "is empty", 0},
        {"header.tx_", "only a header\n", "holds no rows under its header line", 0},
        {"partial.tx_", "h\n1 2 3 4 5\n6 7 8\n", "ends inside row 2 (3 of its five numbers)", 1},
        {"text.tx_", "h\n1 2 3 4 5\n6 7 x 9 10\n", "line 3: row 2 holds \"x\", which is not a finite number", 1},
        {"four.tx_", "h\n1 2 3 4 5\n6 7 8 9\nend", "line 4: row 2 holds \"end\", which is not a finite number", 1},
        {"inf.tx_", "h\n1 2 3 4 5\n6 7 inf 9 10\n", "line 3: row 2 holds \"inf\", which is not a finite number", 1},
        {"zero.tx_", "h\n1 2 3 4 5\n0 7 8 9 10\n", "line 3: row 2 gives the cooling time 0 s", 1},
        {"negative.tx_", "h\n1 2 3 4 5\n\n-2 7 8 9 10\n", "line 4: row 2 gives the cooling time -2 s", 1},
        {"many.tx_", many, "more than 200 rows", 200},
    };
    for (const Case& c : cases) {
        std::vector<StructureRow> rows;
        const std::string path = write_file(c.name, c.content);
        const AtlasReadResult r = read_structure_table(path, rows);
        EXPECT_FALSE(r.ok) << c.name;
        EXPECT_NE(r.message.find("File " + path), std::string::npos) << r.message;
        EXPECT_NE(r.message.find(c.expected), std::string::npos) << c.name << ": " << r.message;
        EXPECT_EQ(rows.size(), c.kept) << c.name;
    }
    std::vector<StructureRow> rows;
    const AtlasReadResult r = read_structure_table(missing_path("none.tx_"), rows);
    EXPECT_TRUE(r.missing);
    EXPECT_EQ(r.message, "File " + missing_path("none.tx_") + " not exist... ");
}

// ---------------------------------------------------- Shorshorov steel file

namespace {

std::string shorshorov_text(int data_rows)
{
    std::string s = "Title one\r\nTitle two\r\nTitle three\r\n  MIC\\09G2S.BMP  \r\nunused\r\n"
                    "0.1 0.6 1.5 0.1 0.2 0 0.02 0.03 0.2 0 0 0 0.02 0.01 0.05\r\n"
                    "1 3\r\n10 30 100 300\r\n\r\n\r\nline a\r\nline b\r\nline c\r\n1 490 21 58 150\r\n";
    s += "0.3 100 0 300 0 0 0\r\n300 500 40 1500 80 100 100\r\n";
    for (int i = 0; i < data_rows; ++i) {
        const double w = 0.5 * std::pow(1.6, i);
        char buf[128];
        std::snprintf(buf, sizeof buf, "%g %d %d %d %d %d %d\r\n", w, 160 + 10 * i, 30 - i, 500 + 30 * i, 70 - i,
                      std::min(20 + 5 * i, 100), std::min(2 * i, 100));
        s += buf;
    }
    return s;
}

}   // namespace

TEST(ShorshorovFileReader, HeaderThresholdsBaseLineAndRows)
{
    const std::string path = write_file("g.301", shorshorov_text(12));
    // The file need not be writable: it is only read.
    chmod(path.c_str(), 0444);
    ShorshorovSteelFile steel;
    const AtlasReadResult r = read_shorshorov_steel_file(path, steel);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(steel.titles[2], "Title three");
    EXPECT_EQ(steel.micrograph_file, "MIC\\09G2S.BMP");
    EXPECT_EQ(steel.composition_line, "0.1 0.6 1.5 0.1 0.2 0 0.02 0.03 0.2 0 0 0 0.02 0.01 0.05");
    EXPECT_EQ(steel.thresholds[0], 1.0);
    EXPECT_EQ(steel.thresholds[5], 300.0);
    EXPECT_EQ(steel.lines[0], "line a");
    EXPECT_EQ(steel.base_metal_line(), "1 490 21 58 150");
    ASSERT_EQ(steel.rows.size(), 14u);   // two range rows and twelve data rows, none repeated
    const ShorshorovRow& last = steel.rows.back();
    EXPECT_EQ(last.hv, 270.0);
    EXPECT_EQ(last.rm, 830.0);
    EXPECT_EQ(last.a, 19.0);
    EXPECT_EQ(last.z, 59.0);
    EXPECT_EQ(last.martensite(), 22.0);
    EXPECT_EQ(last.ferrite(), 25.0);
    EXPECT_EQ(last.pearlite_bainite(), 53.0);
    EXPECT_DOUBLE_EQ(steel.rows[2].x(), std::log(0.5));
    chmod(path.c_str(), 0644);
}

// A steel file typed from the format's text: its rows give W, HV, then the
// elongation A in per cent before the tensile strength Rm in MPa.
TEST(ShorshorovFileReader, RowsGiveElongationBeforeTensileStrength)
{
    const std::string path = write_file("by_hand.301",
                                        "Title one\nTitle two\nGrade\nG.BMP\nunused\n"
                                        "0.1 0.3 1.2 0 0 0 0.02 0.02 0 0 0 0 0 0 0\n"
                                        "1 3 10 30 100 300\n\nA\nB\nC\n1 540 23 48 160\n"
                                        "0.1 100 0 300 0 0 0\n"
                                        "600 700 70 1400 70 100 100\n"
                                        "2 160 23 540 48 30 0\n");
    ShorshorovSteelFile steel;
    const AtlasReadResult r = read_shorshorov_steel_file(path, steel);
    ASSERT_TRUE(r.ok) << r.message;
    ASSERT_EQ(steel.rows.size(), 3u);
    const ShorshorovRow& row = steel.rows[2];
    EXPECT_EQ(row.cooling_rate, 2.0);
    EXPECT_EQ(row.hv, 160.0);
    EXPECT_EQ(row.a, 23.0);
    EXPECT_EQ(row.rm, 540.0);
    EXPECT_EQ(row.z, 48.0);
    EXPECT_EQ(row.ferrite(), 70.0);
    EXPECT_EQ(row.martensite(), 0.0);
    // The range rows: A's axis from 0 to 70 %, Rm's from 300 to 1400 MPa.
    EXPECT_EQ(steel.rows[0].a, 0.0);
    EXPECT_EQ(steel.rows[1].a, 70.0);
    EXPECT_EQ(steel.rows[0].rm, 300.0);
    EXPECT_EQ(steel.rows[1].rm, 1400.0);
}

TEST(ShorshorovFileReader, FaultsAreNamed)
{
    struct Case {
        const char* name;
        std::string content;
        const char* expected;
    };
    std::string partial = shorshorov_text(3);
    partial += "5 6 7\n";
    std::string bad = shorshorov_text(3);
    bad += "5 6 7 8 9 ten 11\n";
    std::string many = shorshorov_text(199);
    const std::string header_only = shorshorov_text(0);
    const Case cases[] = {
        {"t.100", "one\ntwo\n", "ends before its third title line (line 3)"},
        {"c.100", "1\n2\n3\n4\n5\n", "ends before its composition line (line 6)"},
        {"th.100", "1\n2\n3\n4\n5\n6\n1 2 3", "ends before its six cooling-rate thresholds (after 3)"},
        {"thx.100", "1\n2\n3\n4\n5\n6\n1 2 x", "line 7: cooling-rate threshold 3 (\"x\") is not a finite number"},
        {"nul.100", std::string("1\n2\n3\nM\0.BMP\n", 12), "line 4: it holds a NUL byte; an atlas file is plain text"},
        {"base.100", "1\n2\n3\n4\n5\n6\n1 2 3 4 5 6\nA\nB\nC\n", "ends before its base-metal line"},
        {"p.100", partial, "ends inside row 6 (3 of its seven numbers)"},
        {"b.100", bad, "line 20: row 6 holds \"ten\", which is not a finite number"},
        {"w0.100", shorshorov_text(3) + "0 1 2 3 4 5 6\n", "line 20: row 6 gives the cooling rate 0 °C/s"},
        {"wneg.100", shorshorov_text(1) + "-5 1 2 3 4 5 6\n", "line 18: row 4 gives the cooling rate -5 °C/s"},
        {"winf.100", shorshorov_text(1) + "1e400 1 2 3 4 5 6\n",
         "line 18: row 4 holds \"1e400\", which is not a finite"},
        {"m.100", many, "more than 200 rows"},
        {"h.100", header_only, "holds 2 rows; the two range rows and at least one data row are needed"},
    };
    for (const Case& c : cases) {
        ShorshorovSteelFile steel;
        const std::string path = write_file(c.name, c.content);
        const AtlasReadResult r = read_shorshorov_steel_file(path, steel);
        EXPECT_FALSE(r.ok) << c.name;
        EXPECT_NE(r.message.find("File " + path), std::string::npos) << r.message;
        EXPECT_NE(r.message.find(c.expected), std::string::npos) << c.name << ": " << r.message;
    }
    ShorshorovSteelFile steel;
    const AtlasReadResult r = read_shorshorov_steel_file(missing_path("none.100"), steel);
    EXPECT_TRUE(r.missing);
    EXPECT_EQ(r.message, "File " + missing_path("none.100") + " not exist... ");
}

// ---------------------------------------------------------------- file names

TEST(AtlasPaths, WindowsNamesFindTheFiles)
{
    const std::string descriptor = write_file("names/Steel.SP0", "x");
    const std::string target = write_file("names/Curves/s355_cct.spl", "y");
    EXPECT_EQ(resolve_atlas_path("CURVES\\S355_CCT.SPL\r", descriptor), target);
    EXPECT_EQ(resolve_atlas_path("curves/s355_cct.spl", descriptor), target);
    EXPECT_EQ(resolve_atlas_path(".\\Curves\\..\\Curves\\S355_cct.SPL", descriptor), target);
    // No match: the name as written, under the folder, so the message names it.
    EXPECT_EQ(resolve_atlas_path("CURVES\\NONE.SPL", descriptor),
              (fixtures / "names" / "Curves" / "NONE.SPL").string());
    EXPECT_EQ(resolve_atlas_path("Missing\\None.spl", descriptor),
              (fixtures / "names" / "Missing" / "None.spl").string());
    EXPECT_EQ(resolve_atlas_path(target, "/elsewhere/file"), target);

    setenv("VELMARIN_DATA", (fixtures / "names").c_str(), 1);
    EXPECT_EQ(data_root(), (fixtures / "names").string());
    EXPECT_EQ(resolve_atlas_path("C:\\Velmarin\\curves\\S355_CCT.spl", "/elsewhere/file"), target);
    EXPECT_EQ(seyffarth_atlas_folder(), (fixtures / "names" / "Seyffarth CCT Atlas").string());
    EXPECT_EQ(shorshorov_atlas_folder(), (fixtures / "names" / "Shorsorov CCT Atlas").string());
    unsetenv("VELMARIN_DATA");
    EXPECT_EQ(data_root(), VELMARIN_SOURCE_DATA_DIR);

    // A file name that is a folder is not a file.
    CurveSet set;
    const AtlasReadResult folder = read_curve_file((fixtures / "names").string(), set);
    EXPECT_FALSE(folder.ok);
    EXPECT_EQ(folder.message, "File " + (fixtures / "names").string() + " is a folder, not a file; it is not read");
}

// Names written on a Russian system: Cyrillic capitals in code page 1251 in
// the descriptor, small UTF-8 letters on disk; and capitals of every script.
TEST(AtlasPaths, CyrillicNamesFindTheirFilesWhateverTheCaseAndCodePage)
{
    const std::string descriptor = write_file("cyrillic/Сталь.sp0", "x");
    const std::string table = write_file("cyrillic/сталь/таб.tx_", "y");
    const std::string german = write_file("cyrillic/größe/übersicht.spl", "z");
    struct Case {
        const char* written;
        std::string expected;
    };
    const Case cases[] = {
        {"СТАЛЬ\\ТАБ.TX_", table},   // UTF-8 capitals
        {"\xD1\xD2\xC0\xCB\xDC\\\xD2\xC0\xC1.TX_", table},   // the same in code page 1251
        {"\xF1\xF2\xE0\xEB\xFC/\xF2\xE0\xE1.tx_", table},   // small letters in code page 1251
        {"Сталь\\Таб.Tx_", table},
        {"GRÖSSE\\ÜBERSICHT.SPL",
         fs::path(german).parent_path().parent_path().append("GRÖSSE").append("ÜBERSICHT.SPL").string()},
        {"GRÖßE\\ÜBERSICHT.SPL", german},   // UTF-8 capitals, ß has none
        {"GR\xD6\xDF"
         "E\\\xDC"
         "BERSICHT.SPL",
         german},   // the same in code page 1252
    };
    for (const Case& c : cases) EXPECT_EQ(resolve_atlas_path(c.written, descriptor), c.expected) << c.written;
}

// Faults of a whole file, named by every reader before it reads a number: a
// UTF-16 byte-order mark, a NUL byte and the line it stands on.
TEST(AtlasReaders, Utf16MarksAndNulBytesAreNamed)
{
    using Reader = std::function<AtlasReadResult(const std::string&)>;
    struct ReaderCase {
        const char* name;
        std::string sound;   // a sound file of the kind, NUL put on its line 3
        Reader read;
    };
    const ReaderCase readers[] = {
        {"d.sp0", "A B\nC D\nfifth\n0.1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\nM.BMP 1 1 1 2 3 4 5 6\nGrade\n",
         [](const std::string& p) {
             SteelDescriptor d;
             return read_steel_descriptor(p, d);
         }},
        {"c.spl", curve_file_text({1, 255, 0, 800, 1, 500, 0}),
         [](const std::string& p) {
             CurveSet c;
             return read_curve_file(p, c);
         }},
        {"l.txt", "A 1 2\nB 3 4\nC 5 6\n",
         [](const std::string& p) {
             std::vector<LabelRecord> l;
             return read_label_file(p, l);
         }},
        {"s.tx_", "h\n1 2 3 4 5\n6 7 8 9 10\n",
         [](const std::string& p) {
             std::vector<StructureRow> r;
             return read_structure_table(p, r);
         }},
        {"w.301", shorshorov_text(3),
         [](const std::string& p) {
             ShorshorovSteelFile f;
             return read_shorshorov_steel_file(p, f);
         }},
    };
    for (const ReaderCase& rc : readers) {
        const std::string sound = write_file(rc.name, rc.sound);
        ASSERT_TRUE(rc.read(sound).ok) << rc.name << ": " << rc.read(sound).message;

        // A UTF-8 byte-order mark is no part of the text: the file reads as
        // it does without one. The mark of two-byte text is named.
        const std::string bom = write_file(std::string("bom_") + rc.name, "\xEF\xBB\xBF" + rc.sound);
        const AtlasReadResult b = rc.read(bom);
        EXPECT_TRUE(b.ok) << rc.name << ": " << b.message;
        const std::string utf16 = write_file(std::string("utf16_") + rc.name, "\xFF\xFE" + rc.sound);
        EXPECT_NE(rc.read(utf16).message.find("File " + utf16 + " begins with the byte-order mark of UTF-16 text"),
                  std::string::npos)
            << rc.name;
        // Without its mark, UTF-16 is named all the same, not taken for a
        // file with NUL bytes in it.
        std::string two_bytes;
        for (char c : rc.sound) two_bytes += std::string{c, '\0'};
        const std::string unmarked = write_file(std::string("utf16le_") + rc.name, two_bytes);
        EXPECT_EQ(rc.read(unmarked).message,
                  "File " + unmarked +
                      " holds UTF-16 text (two bytes a letter, without a byte-order mark); atlas files are plain "
                      "text of one byte per letter: save it as ANSI or UTF-8 text")
            << rc.name;

        std::string with_nul = rc.sound;
        std::size_t third = 0;
        for (int line = 1; line < 3; ++line) third = with_nul.find('\n', third) + 1;
        with_nul.insert(third + 1, 1, '\0');
        const std::string nul = write_file(std::string("nul_") + rc.name, with_nul);
        const AtlasReadResult n = rc.read(nul);
        EXPECT_EQ(n.message, "File " + nul + ", line 3: it holds a NUL byte; an atlas file is plain text") << rc.name;
    }
}

// A steel's files read as its descriptor does where their own text gives no
// evidence (one letter alone reads "Ä" in code page 1252, "Д" in 1251); with
// no descriptor's page to go by, such a file is refused naming the pages.
TEST(AtlasReaders, LabelsAndTablesTakeTheDescriptorsCodePage)
{
    const std::string descriptor_text =
        "A B\r\nC D\r\nfifth\r\n0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\r\nM.BMP 1 1 1 2 3 4 5 6\r\n";
    struct Case {
        std::string grade;   // the descriptor's last line, as written
        TextCoding coding;
        const char* label;   // the label "\xC4" as the steel reads it; nullptr: refused
    };
    const Case cases[] = {
        {to_code_page("Stahl für Brücken", charset_western), TextCoding::cp1252, "Ä"},
        {to_code_page("Сталь для мостов", charset_cyrillic), TextCoding::cp1251, "Д"},
        {"S355J2", TextCoding::ascii, nullptr},
        {"\xF3\xD4\xC1\xCC\xD8 \xC4\xCC\xD1 \xCD\xCF\xD3\xD4\xCF\xD7", TextCoding::koi8r, "д"},   // KOI8-R
    };
    for (const Case& c : cases)
        for (const Language language : {Language::english, Language::russian}) {
            set_language(language);
            SteelDescriptor d;
            ASSERT_TRUE(read_steel_descriptor_text(descriptor_text + c.grade + "\r\n", "d.sp0", d).ok) << c.grade;
            EXPECT_EQ(d.text_coding, c.coding) << c.grade;
            std::vector<LabelRecord> labels;
            const AtlasReadResult read = read_label_text("\xC4 0.5 700\r\n", "l.txt", labels, nullptr, d.text_coding);
            std::vector<StructureRow> rows;
            // The structure table's header line is not judged.
            ASSERT_TRUE(read_structure_text("t8/5 \xC4\r\n3 10 20 30 400\r\n", "s.tx_", rows, d.text_coding).ok);
            if (!c.label) {
                EXPECT_NE(read.message.find("File l.txt looks written in code page 1251"), std::string::npos)
                    << read.message;
                continue;
            }
            ASSERT_TRUE(read.ok) << read.message;
            ASSERT_EQ(labels.size(), 1u);
            EXPECT_EQ(labels[0].text, c.label);
        }
    clear_language();

    // KOI8-R labels alone ("Аус", "Мн"): their capitals fall right only in
    // KOI8-R; code page 1251 reads a capital after a small letter ("бХУ",
    // "нО"), as it does a unit of its own ("рН"). The steel's KOI8-R decides;
    // without it they are refused, and a steel of code page 1251 does not
    // make them "бХУ".
    const std::string koi8_labels = "\xE1\xD5\xD3 1 2\r\n\xED\xCE 3 4\r\n";
    for (const TextCoding steel : {TextCoding::ascii, TextCoding::koi8r, TextCoding::cp1251}) {
        std::vector<LabelRecord> labels;
        const AtlasReadResult read = read_label_text(koi8_labels, "l.txt", labels, nullptr, steel);
        if (steel != TextCoding::koi8r) {
            EXPECT_FALSE(read.ok);
            EXPECT_NE(read.message.find("KOI8-R"), std::string::npos) << read.message;
            continue;
        }
        ASSERT_TRUE(read.ok) << read.message;
        ASSERT_EQ(labels.size(), 2u);
        EXPECT_EQ(labels[0].text, "Аус");
        EXPECT_EQ(labels[1].text, "Мн");
    }
}

// A short Cyrillic grade written on an old system is the grade its writer
// typed, in the steel's every window: its capitals read as small letters
// or signs in another code page ("10ио", "40•", "16ѓ‘"), which no grade is.
TEST(AtlasReaders, ShortGradesOfOldSystemsReadAsWritten)
{
    const std::string names = "A B\nC D\nfifth\n0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\nM.BMP 1 1 1 2 3 4 5 6\n";
    const struct {
        const char* grade;   // as its writer meant it
        std::string bytes;
        TextCoding coding;
    } cases[] = {
        {"10ХН", "10\xE8\xEE", TextCoding::koi8r}, {"12МХ", "12\xED\xE8", TextCoding::koi8r},
        {"16ГС", "16\xE7\xF3", TextCoding::koi8r}, {"35ХМ", "35\xE8\xED", TextCoding::koi8r},
        {"40Х", "40\xE8", TextCoding::koi8r},      {"40Х", "40\x95", TextCoding::cp866},
        {"16ГС", "16\x83\x91", TextCoding::cp866},   // of the Mac, whose capitals are those of code page 866
    };
    for (const auto& c : cases) {
        SteelDescriptor d;
        const AtlasReadResult r = read_steel_descriptor_text(names + c.bytes + "\n", "g.sp0", d);
        ASSERT_TRUE(r.ok) << c.grade << ": " << r.message;
        EXPECT_EQ(d.grade_line, std::string(c.grade) + " ");
        EXPECT_EQ(d.text_coding, c.coding) << c.grade;
    }
}

// Files from older systems end their lines with a carriage return alone.
TEST(AtlasReaders, CarriageReturnsAloneEndLines)
{
    std::vector<StructureRow> rows;
    const std::string table = write_file("cr.tx_", "t8/5 F B P HV\r3 10 20 30 400\r10 40 30 20 250\r");
    const AtlasReadResult r = read_structure_table(table, rows);
    ASSERT_TRUE(r.ok) << r.message;
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_DOUBLE_EQ(rows[1].cooling_time, 10);
    EXPECT_DOUBLE_EQ(rows[1].martensite, 10);

    SteelDescriptor d;
    const std::string descriptor = write_file("cr.sp0", "A B\rC D\rfifth\r0.1 0 0\rM.BMP 1 1\rGrade\r");
    ASSERT_TRUE(read_steel_descriptor(descriptor, d).ok);
    EXPECT_EQ(d.fifth_line, "fifth");
    EXPECT_EQ(d.composition_line, "0.1 0 0");
    EXPECT_EQ(d.grade_line, "Grade ");

    // A fault is named on its line, counted as the line ends are.
    const std::string bad = write_file("cr_bad.tx_", "h\r1 2 3 4 5\r\r6 7 x 9 10\r");
    EXPECT_NE(read_structure_table(bad, rows).message.find("line 4: row 2 holds \"x\""), std::string::npos);
}

// Shares are per cent of the structure: a value beyond the rounding of a
// digitized atlas (-1 to 101 %) is refused on its line.
TEST(AtlasReaders, SharesBeyondZeroToHundredAreRefusedOnTheirLine)
{
    struct Case {
        const char* name;
        std::string content;
        const char* expected;
    };
    std::string shorshorov_high = shorshorov_text(3);
    shorshorov_high.replace(shorshorov_high.rfind(" 30 4\r\n"), 7, " 150 4\r\n");
    std::string shorshorov_low = shorshorov_text(3);
    shorshorov_low.replace(shorshorov_low.rfind(" 30 4\r\n"), 7, " 30 -50\r\n");
    const Case cases[] = {
        {"f150.tx_", "h\n1 2 3 4 5\n2 150 0 0 300\n",
         "line 3: row 2 gives ferrite = 150 %; a share lies from 0 to 100 %"},
        {"b-50.tx_", "h\n1 2 3 4 5\n2 10 -50 0 300\n", "line 3: row 2 gives bainite = -50 %"},
        {"p101.5.tx_", "h\n1 0 0 101.5 5\n", "line 2: row 1 gives pearlite = 101.5 %"},
        {"f-1.2.tx_", "h\n1 -1.2 0 0 5\n", "line 2: row 1 gives ferrite = -1.2 %"},
        {"hi.301", shorshorov_high, "line 19: row 5 gives 100 - ferrite = 150 %"},
        {"lo.301", shorshorov_low, "line 19: row 5 gives martensite = -50 %"},
    };
    for (const Case& c : cases) {
        const std::string path = write_file(c.name, c.content);
        AtlasReadResult r;
        if (std::string(c.name).ends_with(".tx_")) {
            std::vector<StructureRow> rows;
            r = read_structure_table(path, rows);
        } else {
            ShorshorovSteelFile f;
            r = read_shorshorov_steel_file(path, f);
        }
        EXPECT_FALSE(r.ok) << c.name;
        EXPECT_NE(r.message.find("File " + path + ", " + c.expected), std::string::npos) << c.name << ": " << r.message;
    }
}

// Martensite is what ferrite, bainite and pearlite leave: a row whose three
// add up to more than 100 % (beyond the half per cent of a digitized
// diagram's rounding) is refused on its line, and the rows before it kept.
// Within the rounding the shares are taken in proportion, martensite 0.
TEST(StructureTableReader, RowsWhoseSharesAddPastTheWholeAreRefusedOnTheirLine)
{
    struct Case {
        const char* name;
        const char* content;
        const char* expected;
        std::size_t kept;
    };
    const Case cases[] = {
        {"sum130.tx_", "Kuhlzeit(850-500) F   Zw   P\n2 50 30 20 300\n5 60 40 30 250\n8 70 10 20 200\n",
         "line 3: row 2 gives ferrite + bainite + pearlite = 130 %; the shares of a row add up to 100 % at most", 1},
        {"sum100.51.tx_", "h\n1 60.31 20.1 20.1 300\n", "line 2: row 1 gives ferrite + bainite + pearlite = 100.51 %",
         0},
        {"sum_ends.tx_", "h\n1 100.8 0.6 0 300\n", "line 2: row 1 gives ferrite + bainite + pearlite = 101.4 %", 0},
    };
    for (const Case& c : cases) {
        std::vector<StructureRow> rows;
        const std::string path = write_file(c.name, c.content);
        const AtlasReadResult r = read_structure_table(path, rows);
        EXPECT_FALSE(r.ok) << c.name;
        EXPECT_NE(r.message.find("File " + path + ", " + c.expected), std::string::npos) << c.name << ": " << r.message;
        EXPECT_EQ(rows.size(), c.kept) << c.name;
    }

    std::vector<StructureRow> rows;
    const AtlasReadResult r = read_structure_table(
        write_file("sum100.5.tx_", "h\n1 60.3 20.1 20.1 300\n2 50 30 20 250\n3 40 30 20 200\n"), rows);
    ASSERT_TRUE(r.ok) << r.message;
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_NEAR(rows[0].ferrite, 60.0, 1e-12);
    EXPECT_NEAR(rows[0].bainite, 20.0, 1e-12);
    EXPECT_NEAR(rows[0].pearlite, 20.0, 1e-12);
    EXPECT_NEAR(rows[0].martensite, 0.0, 1e-12);
    EXPECT_EQ(rows[1].ferrite, 50.0);
    EXPECT_EQ(rows[1].martensite, 0.0);
    EXPECT_EQ(rows[2].martensite, 10.0);
}

// The rounding of a digitized atlas: a share a little below 0 or above 100
// reads as that end.
TEST(AtlasReaders, SharesWithinRoundingAreHeldAtTheirEnds)
{
    std::vector<StructureRow> rows;
    const AtlasReadResult table = read_structure_table(
        write_file("rounding.tx_", "t8/5 F B P HV\n2 -0.3 100.4 0 420\n5 100.4 -0.3 -1 300\n"), rows);
    ASSERT_TRUE(table.ok) << table.message;
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].ferrite, 0.0);
    EXPECT_EQ(rows[0].bainite, 100.0);
    EXPECT_EQ(rows[0].martensite, 0.0);
    EXPECT_EQ(rows[1].ferrite, 100.0);
    EXPECT_EQ(rows[1].bainite, 0.0);
    EXPECT_EQ(rows[1].pearlite, 0.0);

    std::string text = shorshorov_text(1);
    text += "5 300 20 800 50 100.4 -0.3\r\n";
    ShorshorovSteelFile steel;
    const AtlasReadResult file = read_shorshorov_steel_text(text, "rounding.301", steel);
    ASSERT_TRUE(file.ok) << file.message;
    ASSERT_EQ(steel.rows.size(), 4u);
    EXPECT_EQ(steel.rows[3].c6, 100.0);
    EXPECT_EQ(steel.rows[3].c7, 0.0);
    EXPECT_EQ(steel.rows[3].ferrite(), 0.0);
    EXPECT_EQ(steel.rows[3].pearlite_bainite(), 100.0);
}

// DOS and Windows editors end a text with Ctrl-Z (0x1A), after the last line
// end or in its place: every reader takes the text before it, as if the
// mark were not there.
TEST(AtlasReaders, TextsEndBeforeTheDosEndOfFileMark)
{
    struct Case {
        const char* name;
        std::string content;   // without its end
        std::size_t records;   // curve-set numbers, labels or rows read
    };
    const Case cases[] = {
        {"set.spl", curve_file_text({1, 255, 0.5, 800, 1.5, 600, 350}), 32},
        {"atlas.txt", "F 1.5 700\r\nZw 2 450\r\nM 0.5 300", 3},
        {"digitized.txt", "\r\n 2\r\nF 1.5 700\r\nM 0.5 300", 2},
        {"table.tx_", "Kuhlzeit(850-500) F   Zw   P\r\n2 10 30 5 420 \r\n5 40 30 20 250 ", 2},
        {"steel.301", shorshorov_text(2), 4},
        {"steel.sp0", "A.SPL B.SPL C.TXT D.TX_\r\nfifth\r\n0.1 0.3\r\nM.BMP 1 1 1 2 3 4 5 6\r\nGrade", 4},
    };
    for (const Case& c : cases) {
        for (const char* end : {"\r\n\x1A", "\x1A", "\x1A\x1A\x1A"}) {
            const std::string text = c.content + end;
            const std::string name = c.name;
            AtlasReadResult r;
            std::size_t records = 0;
            if (name.ends_with(".spl")) {
                CurveSet set;
                r = read_curve_text(text, name, set);
                records = set.size();
            } else if (name.ends_with(".txt")) {
                std::vector<LabelRecord> labels;
                r = read_label_text(text, name, labels);
                records = labels.size();
                EXPECT_EQ(labels.empty() ? "" : labels.back().text, "M") << name;
            } else if (name.ends_with(".tx_")) {
                std::vector<StructureRow> rows;
                r = read_structure_text(text, name, rows);
                records = rows.size();
                EXPECT_EQ(rows.empty() ? 0.0 : rows.back().hv, 250.0) << name;
            } else if (name.ends_with(".301")) {
                ShorshorovSteelFile steel;
                r = read_shorshorov_steel_text(text, name, steel);
                records = steel.rows.size();
            } else {
                SteelDescriptor d;
                r = read_steel_descriptor_text(text, name, d);
                EXPECT_EQ(d.grade_line.substr(0, 5), "Grade") << name;
                EXPECT_EQ(d.grade_line.find('\x1A'), std::string::npos) << name;
                records = 4;
            }
            EXPECT_TRUE(r.ok) << name << ": " << r.message;
            EXPECT_EQ(records, c.records) << name;
        }
    }
}

// A control byte inside the text is a byte of it: the message shows it
// written out, never as an empty token.
TEST(AtlasReaders, ControlBytesInsideATextAreShownInTheMessage)
{
    std::vector<StructureRow> rows;
    const AtlasReadResult table = read_structure_text("h\n1 2 3 4 5\n\x1A\n6 7 8 9 10\n", "t.tx_", rows);
    EXPECT_NE(table.message.find("line 3: row 2 holds \"\\x1A\", which is not a finite number"), std::string::npos)
        << table.message;
    std::vector<LabelRecord> labels;
    const AtlasReadResult label = read_label_text("F 1 2\nZ\x7F 3\x01 4\n", "l.txt", labels);
    EXPECT_NE(label.message.find("label 2 (\"Z\\x7F\") has a position"), std::string::npos) << label.message;
}

// Shares taken in proportion down to 100 % leave martensite at 0, never at
// a rounding residue below it.
TEST(StructureTableReader, MartensiteOfRowsScaledToTheWholeIsNeverBelowZero)
{
    const char* const rows_text[] = {"1 33.4 33.3 33.4 300", "1 60.3 20.1 20.1 300", "1 0.1 0.2 100.1 300",
                                     "1 33.3 33.3 33.4 300", "1 70.1 29.9 0.3 300"};
    for (const char* row : rows_text) {
        std::vector<StructureRow> rows;
        const AtlasReadResult r = read_structure_text(std::string("h\n") + row + "\n", "sum.tx_", rows);
        ASSERT_TRUE(r.ok) << row << ": " << r.message;
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_GE(rows[0].martensite, 0.0) << row;
        EXPECT_NEAR(rows[0].martensite, 0.0, 1e-12) << row;
        EXPECT_NEAR(rows[0].ferrite + rows[0].bainite + rows[0].pearlite, 100.0, 1e-12) << row;
    }
}

// A text in a code page no reader takes, or joining UTF-8 to a code page on
// one line, is refused by every reader with the file, the line where it
// lies, and what the text looks like; a file of UTF-8 lines and code-page
// lines reads as written.
TEST(AtlasReaders, CodePagesNoReaderTakesAreNamed)
{
    const std::string grade_1251 = to_code_page("09Г2Д", charset_cyrillic);
    struct Case {
        const char* name;
        std::string text;
        const char* message;   // nullptr: read
    };
    const Case cases[] = {
        {"polish.sp0",
         "A B C D\r\nfifth\r\n0.1\r\nM.BMP 1 1\r\nStal o niskiej zawarto\x9C"
         "ci, strefa wp\xB3ywu ciep\xB3"
         "a\r\n",
         "File polish.sp0 looks written in code page 1250 (Polish, Czech and other Central European languages)"},
        {"joined.sp0", "A B C D\r\nfifth\r\n0.1\r\nM.BMP 1 1\r\nСталь для мостов " + grade_1251 + "\r\n",
         "File joined.sp0, line 5: it joins UTF-8 text and text in another code page on one line"},
        {"lines.sp0", "A B C D\r\nfifth\r\n0.1\r\nM.BMP 1 1\r\nСталь для мостов\r\n" + grade_1251 + "\r\n", nullptr},
    };
    for (const Case& c : cases) {
        SteelDescriptor d;
        const AtlasReadResult r = read_steel_descriptor_text(c.text, c.name, d);
        EXPECT_EQ(r.ok, c.message == nullptr) << c.name << ": " << r.message;
        if (c.message == nullptr) {
            EXPECT_EQ(d.grade_line, "Сталь для мостов ") << c.name;
            continue;
        }
        EXPECT_EQ(r.message.substr(0, std::strlen(c.message)), c.message) << c.name;
    }
}
