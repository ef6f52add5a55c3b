/*
 * Reads a whole regular file into a string, up to a byte cap the caller gives, or returns a status
 * and a message that names the file. The file is opened once, without blocking, and fstat on that
 * descriptor turns away anything that is not a regular file or is larger than the cap before any
 * byte is read. An optional HeadCheck then judges the first bytes, read with pread so the later
 * read() still starts at offset 0. The main loop reads until end of file and refuses the file if
 * it turns out larger than the cap. On every return the Descriptor closes the file.
 */
#include "file_read.h"

#include "system_reason.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

ReadOutcome refused(ReadStatus status, std::string message) { return ReadOutcome{status, std::move(message)}; }

// Whole megabytes or kilobytes only when the cap is an exact multiple: 16777216 gives "16 MB", but
// 1536 gives "1536 bytes" because 1536 % 1024 is 512.
std::string size_text(std::size_t bytes)
{
    if (bytes >= (1u << 20) && bytes % (1u << 20) == 0) return std::to_string(bytes >> 20) + " MB";
    if (bytes >= (1u << 10) && bytes % (1u << 10) == 0) return std::to_string(bytes >> 10) + " KB";
    return std::to_string(bytes) + " bytes";
}

// Reached only for a mode that S_ISREG has already refused, so the last line covers any other
// kind.
const char* kind_of(mode_t mode)
{
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not an ordinary file";
}

// Closes the descriptor however the read ends.
struct Descriptor {
    // -1 means nothing was opened, so the destructor closes nothing.
    int fd = -1;
    ~Descriptor()
    {
        if (fd >= 0) ::close(fd);
    }
};

// The file's first bytes, from its start whatever has been read: false
// where they cannot be read.
bool read_head(int fd, std::size_t wanted, std::string& head)
{
    // pread at offset got never moves the file offset, so the read loop in read_file_whole still
    // starts at byte 0. An early end of file (n == 0) leaves a shorter head, and EINTR is retried.
    head.assign(wanted, '\0');
    std::size_t got = 0;
    while (got < wanted) {
        const ssize_t n = ::pread(fd, head.data() + got, wanted - got, static_cast<off_t>(got));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    head.resize(got);
    return true;
}

}   // namespace

ReadOutcome read_file_whole(const std::string& path, std::size_t max_size, std::string_view what, std::string& bytes)
{
    return read_file_whole(path, max_size, what, bytes, HeadCheck{});
}

ReadOutcome read_file_whole(const std::string& path, std::size_t max_size, std::string_view what, std::string& bytes,
                            const HeadCheck& head)
{
    bytes.clear();
    const std::string file = "File " + path;
    // open would see only the part of the name before an embedded NUL, so such a name is reported
    // as missing, like an empty one.
    if (path.empty() || path.find('\0') != std::string::npos)
        return refused(ReadStatus::missing, file + " does not exist");
    // Without blocking: a pipe with no writer, or a device, must not hold the
    // program; it is turned away below before anything is read from it.
    Descriptor d;
    d.fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (d.fd < 0) {
        const int err = errno;
        // These three errno values all mean the name leads to no file; any other failure keeps the
        // system's reason, in English.
        if (err == ENOENT || err == ENOTDIR || err == ENAMETOOLONG)
            return refused(ReadStatus::missing, file + " does not exist");
        if (err == ELOOP) return refused(ReadStatus::link_loop, file + " is a link that leads round in a loop");
        if (err == ENXIO) return refused(ReadStatus::not_regular, file + " is a socket or a device; it is not read");
        return refused(ReadStatus::unreadable, file + " cannot be opened: " + system_reason(err, Language::english));
    }
    struct stat st {};
    if (::fstat(d.fd, &st) != 0)
        return refused(ReadStatus::unreadable, file + " cannot be read: " + system_reason(errno, Language::english));
    if (!S_ISREG(st.st_mode))
        return refused(ReadStatus::not_regular, file + " is " + kind_of(st.st_mode) + ", not a file; it is not read");
    const std::string too_large = file + " is larger than " + size_text(max_size) + "; it is not " + std::string(what);
    // A negative size or one above the cap is refused here, before any byte is read.
    if (st.st_size < 0 || static_cast<unsigned long long>(st.st_size) > max_size)
        return refused(ReadStatus::too_large, too_large);
    // The head is read only when a fault function is set; with head_bytes 0 it is given an empty
    // head.
    if (head.fault) {
        std::string first;
        if (!read_head(d.fd, head.head_bytes, first))
            return refused(ReadStatus::unreadable,
                           file + " cannot be read: " + system_reason(errno, Language::english));
        if (std::string fault = head.fault(first); !fault.empty())
            return refused(ReadStatus::refused_by_head, file + ": " + fault);
    }

    // One more byte than the cap is asked for, so a file that grew since the
    // size was taken is seen to be too large.
    bytes.resize(static_cast<std::size_t>(st.st_size) + 1);
    std::size_t got = 0;
    for (;;) {
        // When the buffer is full and already holds more than the cap, the loop stops. Otherwise
        // it grows to min(cap + 1, 2 * size + 4096). Example: size 100 and cap 1000 give a buffer
        // of 101. If the file has grown, the buffer fills and grows to 1001; once that fills, 1001
        // > 1000 ends the loop, and the file is refused as too large.
        if (got == bytes.size()) {
            if (bytes.size() > max_size) break;
            bytes.resize(std::min(max_size + 1, bytes.size() * 2 + 4096));
        }
        const ssize_t n = ::read(d.fd, bytes.data() + got, bytes.size() - got);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int err = errno;
            // The buffer is cleared so the caller never gets part of a file that failed.
            bytes.clear();
            return refused(ReadStatus::unreadable, file + " cannot be read: " + system_reason(err, Language::english));
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    if (got > max_size) {
        bytes.clear();
        return refused(ReadStatus::too_large, too_large);
    }
    bytes.resize(got);
    // A default ReadOutcome has status ok and an empty message.
    return {};
}
