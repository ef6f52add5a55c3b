// Writing a user's file so that it is never replaced by less.
//
//   WriteOutcome w = write_file_whole("/home/u/steel.spl", text);
//   if (!w.ok) message_box(owner, w.message, "  Message!", mb_iconerror);
//
// The text goes to a new file beside the target, is flushed to the disk and
// only then renamed over the target, so a full disk or a crash leaves the
// old file whole. A symbolic link is followed to the file it names, which is
// replaced there (the link stays a link); an existing file keeps its mode.
// A target that is not a regular file (a folder, a device such as /dev/null,
// a pipe) or that is read-only is refused and left untouched; the message
// names it.
#pragma once

#include <string>
#include <string_view>

struct WriteOutcome {
    bool ok = true;
    std::string message;   // for the user when !ok, in the current language
    // Under create_new: something stood under the name, or came there while
    // the text was written; it is left as it was.
    bool name_taken = false;
};

enum class WriteMode {
    replace,   // the user's chosen file: an existing one is replaced whole
    create_new,   // a name of the program's own choice: nothing under it is ever replaced
};

// Under create_new the text takes the name only where nothing stands there
// at the moment it is put there (the rename that ends the write refuses to
// replace), so a file another program made under the name in the meantime
// stays; the caller then chooses another name.
WriteOutcome write_file_whole(const std::string& path, std::string_view text, WriteMode mode = WriteMode::replace);

// A name (a window's title, a command's menu text) as the stem of a file
// name that is safe on every system: letters and digits of any script, '-'
// and '_' stay; every run of anything else (blanks, '/', '\\', ':', '.',
// quotes, control characters, bytes that are not UTF-8) becomes one '_',
// none at either end or beside a '-'. At most 200 bytes (whole letters),
// so that the file name stays within what every system takes; "page" when
// nothing is left.
std::string safe_file_stem(std::string_view name);
