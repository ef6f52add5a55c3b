/*
 * Compares a drawing's listing with the stored one line by line, or writes it over the stored file
 * in update mode. compare_with_stored_recording first names the data and output folders, then
 * either writes the file or reads it whole and asks first_recording_difference for the first line
 * that differs. Two lines agree when they are equal as text, or when parts_of splits both into the
 * same fixed text and equally long coordinate lists that differ by at most tolerance at each
 * number. A line of unknown kind, or whose words do not parse, is compared as whole text.
 */
#include "stored_recording.h"

#include "atlas_files.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string_view>
#include <vector>

namespace {

// The largest difference allowed between matching coordinates: 10 and 11 agree, 10 and 12 do not.
constexpr long tolerance = 1;   // pixels

// A listing line taken apart: its coordinates, and everything else as text.
struct LineParts {
    // The line with each coordinate word replaced by "# ", so two lines that differ only in
    // coordinates have equal text here.
    std::string fixed;
    // Every number of the coordinate words, in order; a word "3,4" gives two entries.
    std::vector<long> coordinates;
};

// The first n words of `line` (split at single blanks) and what follows them.
bool peel(std::string_view line, std::size_t n, std::vector<std::string_view>& words, std::string_view& rest)
{
    words.clear();
    std::size_t at = 0;
    while (words.size() < n) {
        const std::size_t blank = line.find(' ', at);
        if (blank == std::string_view::npos) {
            // Running out of blanks is accepted only when just the last wanted word remains: "text
            // 10" with n = 3 fails, while "text 10 20" gives three words and an empty rest.
            if (words.size() + 1 != n || at > line.size()) return false;
            words.push_back(line.substr(at));
            at = line.size();
            break;
        }
        words.push_back(line.substr(at, blank - at));
        at = blank + 1;
    }
    rest = at <= line.size() ? line.substr(at) : std::string_view{};
    return true;
}

// "x" or "x,y" appended to `out`; false when the word is not such.
bool take_numbers(std::string_view word, std::vector<long>& out)
{
    while (true) {
        long value = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        // An empty word, a sign without digits or a value too large for long fails here; "12,"
        // fails too, since the empty tail after the comma is parsed as well.
        if (error != std::errc{} || end == word.data()) return false;
        out.push_back(value);
        const auto used = static_cast<std::size_t>(end - word.data());
        if (used == word.size()) return true;
        if (word[used] != ',') return false;
        word.remove_prefix(used + 1);
    }
}

// Every blank-separated word of `words` as numbers.
bool take_all_numbers(std::string_view words, std::vector<long>& out)
{
    std::size_t at = 0;
    while (at < words.size()) {
        // A double blank gives an empty word, which take_numbers rejects; an empty string adds
        // nothing and succeeds.
        const std::size_t blank = std::min(words.find(' ', at), words.size());
        if (!take_numbers(words.substr(at, blank - at), out)) return false;
        at = blank + 1;
    }
    return true;
}

// The coordinates are the words at `positions` of the first `n` words; the
// other words and the rest of the line are kept as text.
bool split_words(std::string_view line, std::size_t n, std::initializer_list<std::size_t> positions, LineParts& parts)
{
    std::vector<std::string_view> words;
    std::string_view rest;
    if (!peel(line, n, words, rest)) return false;
    for (std::size_t i = 0; i < words.size(); ++i) {
        bool coordinate = false;
        for (std::size_t p : positions) coordinate = coordinate || p == i;
        if (coordinate) {
            if (!take_numbers(words[i], parts.coordinates)) return false;
            // The placeholder keeps the word's place in the fixed text, so a coordinate is never
            // matched against a word kept as text.
            parts.fixed += "# ";
        } else {
            parts.fixed.append(words[i]).append(" ");
        }
    }
    parts.fixed.append(rest);
    return true;
}

LineParts parts_of(const std::string& line)
{
    LineParts parts;
    const std::string_view view(line);
    bool split = false;
    if (view.rfind("text ", 0) == 0) {
        split = split_words(view, 3, {1, 2}, parts);
    } else if (view.rfind("line ", 0) == 0) {
        split = split_words(view, 5, {1, 2, 3, 4}, parts);
    } else if (view.rfind("shape ", 0) == 0) {
        split = split_words(view, 8, {2, 3, 4, 5, 6, 7}, parts);
    } else if (view.rfind("polyline ", 0) == 0) {
        // The pen's four words, then one word per point.
        std::vector<std::string_view> words;
        std::string_view points;
        split = peel(view, 5, words, points);
        for (std::string_view w : words) parts.fixed.append(w).append(" ");
        split = split && take_all_numbers(points, parts.coordinates);
    } else if (view.rfind("picture ", 0) == 0) {
        // The name may hold blanks: the place is the last four words.
        std::size_t blank = view.size();
        // Each step finds the blank before the previous one, so after four steps blank sits before
        // the first of the last four words; the blank > 0 test keeps blank - 1 from wrapping
        // around.
        for (int i = 0; i < 4 && blank != std::string_view::npos && blank > 0; ++i) blank = view.rfind(' ', blank - 1);
        split = blank != std::string_view::npos && blank > 0;
        if (split) {
            parts.fixed = std::string(view.substr(0, blank));
            split = take_all_numbers(view.substr(blank + 1), parts.coordinates);
        }
    }
    // A failed split may have left some coordinates behind; resetting makes the whole line fixed
    // text, so it agrees only with an identical line.
    if (!split) parts = LineParts{line, {}};
    return parts;
}

bool lines_agree(const std::string& stored, const std::string& drawn)
{
    if (stored == drawn) return true;
    const LineParts a = parts_of(stored);
    const LineParts b = parts_of(drawn);
    // "text 10 20 Hi" and "text 11 20 Hi" both give "text # # Hi", with {10, 20} against {11, 20},
    // and so agree.
    if (a.fixed != b.fixed || a.coordinates.size() != b.coordinates.size()) return false;
    for (std::size_t i = 0; i < a.coordinates.size(); ++i)
        if (std::labs(a.coordinates[i] - b.coordinates[i]) > tolerance) return false;
    return true;
}

std::vector<std::string> lines_of(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    // A final newline yields no empty last line; a carriage return stays part of the line and so
    // of the fixed text.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// `text` with every `from` replaced by `to`.
std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    if (from.empty()) return text;
    // The search resumes after the inserted text, so a `to` that contains `from` is not replaced
    // again.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

bool update_mode()
{
    const char* update = std::getenv("VELMARIN_UPDATE_RECORDINGS");
    // Any non-empty value other than "0" turns update mode on.
    return update != nullptr && *update != '\0' && std::string_view(update) != "0";
}

}   // namespace

std::string first_recording_difference(const std::string& stored, const std::string& drawn)
{
    const std::vector<std::string> a = lines_of(stored);
    const std::vector<std::string> b = lines_of(drawn);
    // Runs to the end of the longer listing; a line that one side lacks shows as "(no line)" and
    // always differs.
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        const std::string none = "(no line)";
        const std::string& was = i < a.size() ? a[i] : none;
        const std::string& is = i < b.size() ? b[i] : none;
        if (i < a.size() && i < b.size() && lines_agree(was, is)) continue;
        return "line " + std::to_string(i + 1) + ":\n  stored: " + was + "\n  drawn:  " + is;
    }
    return "";
}

std::string with_places_named(const std::string& listing)
{
    // The data folder is replaced before the output folder.
    return replaced(replaced(listing, data_root(), "<data>"), VELMARIN_TEST_OUTPUT_DIR, "<output>");
}

std::string compare_with_stored_recording(const std::filesystem::path& stored, const std::string& window,
                                          const std::string& language, const std::string& listing)
{
    const std::string drawn = with_places_named(listing);
    if (update_mode()) {
        std::filesystem::create_directories(stored.parent_path());
        // Binary mode writes and later reads the bytes unchanged, so line endings take part in the
        // comparison.
        std::ofstream out(stored, std::ios::binary);
        out << drawn;
        // A successful write returns "" just as a match does, so the test passes.
        return out ? "" : "cannot write " + stored.string();
    }
    std::ifstream in(stored, std::ios::binary);
    if (!in)
        return window + ", language " + language + ": no stored recording " + stored.string() +
            " (VELMARIN_UPDATE_RECORDINGS=1 writes it)";
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::string difference = first_recording_difference(text, drawn);
    if (difference.empty()) return "";
    return window + ", language " + language + ", differs from " + stored.string() + " at " + difference +
        "\n(if the change is meant, VELMARIN_UPDATE_RECORDINGS=1 rewrites the stored recordings)";
}
