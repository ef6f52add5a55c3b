#include "file_write.h"

#include "ascii.h"
#include "lang.h"
#include "numfmt.h"
#include "system_reason.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The name the user chose, and where a link led when it led elsewhere.
std::string shown_name(const std::string& path, const fs::path& target)
{
    if (target.string() == path) return path;
    return path + " (" + target.string() + ")";
}

WriteOutcome cannot_write(const std::string& name, int err)
{
    return {false,
            cformat(pick(Text5{"The file %s cannot be written: %s.", "Файл %s не удаётся записать: %s.",
                               "Файл %s не вдається записати: %s.", "Die Datei %s kann nicht geschrieben werden: %s.",
                               "Le fichier %s ne peut pas être écrit : %s."}),
                    name.c_str(), system_reason(err).c_str())};
}

WriteOutcome no_name()
{
    return {false,
            pick(Text5{"No file name was given; nothing is written. Choose a file name.",
                       "Имя файла не задано; ничего не записано. Выберите имя файла.",
                       "Ім'я файлу не задано; нічого не записано. Виберіть ім'я файлу.",
                       "Es wurde kein Dateiname angegeben; es wird nichts geschrieben. Wählen Sie einen "
                       "Dateinamen.",
                       "Aucun nom de fichier n'a été donné ; rien n'est écrit. Choisissez un nom de fichier."})};
}

WriteOutcome not_regular(const std::string& name)
{
    return {false,
            cformat(pick(Text5{"%s is not an ordinary file (a folder, a device or a pipe); nothing is written to "
                               "it. Choose a file name.",
                               "%s — не обычный файл (папка, устройство или канал); в него ничего не записано. "
                               "Выберите имя файла.",
                               "%s — не звичайний файл (тека, пристрій або канал); до нього нічого не записано. "
                               "Виберіть ім'я файлу.",
                               "%s ist keine gewöhnliche Datei (ein Ordner, ein Gerät oder eine Pipe); es wird "
                               "nichts hineingeschrieben. Wählen Sie einen Dateinamen.",
                               "%s n'est pas un fichier ordinaire (un dossier, un périphérique ou un tube) ; rien "
                               "n'y est écrit. Choisissez un nom de fichier."}),
                    name.c_str())};
}

WriteOutcome read_only(const std::string& name)
{
    return {false,
            cformat(pick(Text5{"The file %s is read-only; it is left as it was. Choose another name or allow "
                               "writing to the file.",
                               "Файл %s только для чтения; он оставлен без изменений. Выберите другое имя или "
                               "разрешите запись в файл.",
                               "Файл %s лише для читання; його залишено без змін. Виберіть інше ім'я або "
                               "дозвольте запис у файл.",
                               "Die Datei %s ist schreibgeschützt; sie bleibt, wie sie war. Wählen Sie einen "
                               "anderen Namen oder heben Sie den Schreibschutz auf.",
                               "Le fichier %s est en lecture seule ; il reste tel quel. Choisissez un autre nom "
                               "ou autorisez l'écriture dans le fichier."}),
                    name.c_str())};
}

bool write_all(int fd, std::string_view text, int& err)
{
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            err = errno;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    // The rename may reach the disk before the data: only a file known to be
    // on the disk may take the old one's place.
    if (::fsync(fd) != 0 && errno != EINVAL) {
        err = errno;
        return false;
    }
    return true;
}

void sync_folder(const fs::path& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    // The rename is done; a folder that cannot be synced loses nothing.
    [[maybe_unused]] const int synced = ::fsync(fd);
    ::close(fd);
}

WriteOutcome name_taken(const std::string& name)
{
    WriteOutcome w = cannot_write(name, EEXIST);
    w.name_taken = true;
    return w;
}

// The written temporary file takes the target's name. A new name is taken
// only where nothing stands under it at that moment: the rename refuses to
// replace, or, on a file system without that rename, a hard link (which
// never replaces) takes the name before the temporary name goes.
bool put_in_place(const fs::path& temp, const fs::path& target, WriteMode mode, int& err)
{
    if (mode == WriteMode::replace) {
        if (::rename(temp.c_str(), target.c_str()) == 0) return true;
        err = errno;
        return false;
    }
    if (::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) {
        err = errno;
        return false;
    }
    if (::link(temp.c_str(), target.c_str()) != 0) {
        err = errno;
        return false;
    }
    ::unlink(temp.c_str());
    return true;
}

// The longest file name the folder's file system takes (NAME_MAX).
std::size_t longest_name(const fs::path& folder)
{
    const long n = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    return n > 0 ? static_cast<std::size_t>(n) : std::size_t{255};
}

// The temporary file beside the target: ".<name>.<pid>-<attempt>~", the
// target's name cut (at a whole UTF-8 letter) where the whole would pass the
// longest name the folder takes, so a target of any name that may stand
// there can be saved.
std::string temporary_name(const std::string& name, int attempt, std::size_t name_max)
{
    // Appended piece by piece: prepending to a temporary sets off a false
    // -Wrestrict inside std::string at -O3 with GCC 12.
    std::string suffix = ".";
    suffix += std::to_string(::getpid());
    suffix += '-';
    suffix += std::to_string(attempt);
    suffix += '~';
    const std::size_t room = name_max > suffix.size() + 2 ? name_max - suffix.size() - 1 : 1;
    std::size_t keep = std::min(name.size(), room);
    while (keep > 0 && keep < name.size() && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) --keep;
    std::string temp = ".";
    temp.append(name, 0, keep);
    temp += suffix;
    return temp;
}

}   // namespace

WriteOutcome write_file_whole(const std::string& path, std::string_view text, WriteMode mode)
{
    // Under a file-size limit the system would end the program at the write
    // that passes it, losing the user's unsaved work and leaving the
    // temporary file; ignored, the write fails with EFBIG and is reported.
    static const bool size_signal_ignored = [] {
        std::signal(SIGXFSZ, SIG_IGN);
        return true;
    }();
    (void)size_signal_ignored;
    if (path.empty()) return no_name();

    // Follow links to the file they name, which is the one to replace.
    fs::path target = path;
    bool exists = true;
    struct stat st {};
    for (int hops = 0;; ++hops) {
        if (::lstat(target.c_str(), &st) != 0) {
            if (errno != ENOENT) return cannot_write(shown_name(path, target), errno);
            exists = false;   // a new file (or a link to a file still to come)
            break;
        }
        if (mode == WriteMode::create_new) return name_taken(path);   // a link too: nothing is written through
        if (!S_ISLNK(st.st_mode)) break;
        if (hops >= 40) return cannot_write(path, ELOOP);
        std::error_code ec;
        const fs::path next = fs::read_symlink(target, ec);
        if (ec) return cannot_write(shown_name(path, target), ec.value());
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    const std::string name = shown_name(path, target);
    if (exists) {
        if (!S_ISREG(st.st_mode)) return not_regular(name);
        // Root may write anything: a file without write permission is still
        // one the user has protected.
        if ((st.st_mode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0) return read_only(name);
    }

    fs::path folder = target.parent_path();
    if (folder.empty()) folder = ".";
    const std::size_t name_max = longest_name(folder);
    fs::path temp;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temp = folder / temporary_name(target.filename().string(), attempt, name_max);
        // A new file takes the usual mode (the umask applies); a replaced one
        // gets its own mode before it is visible under the name.
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, exists ? 0600 : 0666);
        if (fd < 0 && errno != EEXIST) return cannot_write(name, errno);
    }
    if (fd < 0) return cannot_write(name, EEXIST);

    int err = 0;
    bool ok = true;
    if (exists) {
        if (::fchmod(fd, st.st_mode & 07777) != 0) {
            err = errno;
            ok = false;
        }
        // Keep the owner where we may (a file saved by root stays the user's);
        // where we may not, the file is the saver's, as any new file is.
        if (ok && (st.st_uid != ::geteuid() || st.st_gid != ::getegid())) {
            [[maybe_unused]] const int owned = ::fchown(fd, st.st_uid, st.st_gid);
        }
    }
    ok = ok && write_all(fd, text, err);
    if (::close(fd) != 0 && ok) {
        err = errno;
        ok = false;
    }
    if (ok && !put_in_place(temp, target, mode, err)) ok = false;
    if (!ok && err == EEXIST && mode == WriteMode::create_new) {
        ::unlink(temp.c_str());
        return name_taken(path);
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return cannot_write(name, err ? err : EIO);
    }
    sync_folder(folder);
    return {};
}

namespace {

// The code point of the UTF-8 sequence at text[i] and its length; 0 for a
// byte that starts no whole sequence.
std::size_t utf8_sequence(std::string_view text, std::size_t i, char32_t& cp)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char b = byte(i);
    std::size_t n = 0;
    if (b < 0x80) {
        cp = b;
        return 1;
    }
    if (b >= 0xC2 && b <= 0xDF) {
        n = 2;
        cp = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
        n = 3;
        cp = b & 0x0F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        n = 4;
        cp = b & 0x07;
    } else {
        return 0;
    }
    if (i + n > text.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    const char32_t least[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < least[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}

// Whether a code point may stand in a file name as it is: ASCII letters,
// digits, '-' and '_', and the printing characters beyond ASCII (no C1
// controls, no-break or invisible spaces, direction marks or line breaks).
bool kept_in_file_name(char32_t cp)
{
    if (cp < 0x80) return ascii_alnum(static_cast<char>(cp)) || cp == '-' || cp == '_';
    if (cp <= 0xA0 || cp == 0xAD) return false;
    if ((cp >= 0x2000 && cp <= 0x200F) || (cp >= 0x2028 && cp <= 0x202F) || (cp >= 0x205F && cp <= 0x206F))
        return false;
    return cp != 0x3000 && cp != 0xFEFF;
}

}   // namespace

std::string safe_file_stem(std::string_view name)
{
    // Room for a prefix, a number and the extension within the 255 bytes a
    // file name may take.
    constexpr std::size_t most = 200;
    std::string out;
    bool gap = false;
    for (std::size_t i = 0; i < name.size();) {
        char32_t cp = 0;
        const std::size_t n = utf8_sequence(name, i, cp);
        if (n == 0 || !kept_in_file_name(cp)) {
            gap = true;
            i += n == 0 ? 1 : n;
            continue;
        }
        const bool mark = gap && !out.empty() && out.back() != '-' && out.back() != '_' && cp != '-' && cp != '_';
        if (out.size() + (mark ? 1 : 0) + n > most) break;
        if (mark) out.push_back('_');
        gap = false;
        out.append(name.substr(i, n));
        i += n;
    }
    while (!out.empty() && (out.back() == '_' || out.back() == '-')) out.pop_back();
    while (!out.empty() && (out.front() == '_' || out.front() == '-')) out.erase(0, 1);
    return out.empty() ? std::string("page") : out;
}
