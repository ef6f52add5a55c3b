/*
 * Returns the first usable home: HOME where set and not empty, then the password entry of the real
 * user id if that names an existing directory, then the current folder.
 */
#include "home_folder.h"

#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <system_error>
#include <unistd.h>
#include <vector>

std::string home_folder()
{
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
    const long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
    // A non-positive answer from sysconf means no size is suggested, and 16384 bytes are used.
    std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    std::error_code ec;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
        found->pw_dir != nullptr && *found->pw_dir != '\0' && std::filesystem::is_directory(found->pw_dir, ec))
        return found->pw_dir;
    const std::filesystem::path here = std::filesystem::current_path(ec);
    // If even the current folder cannot be read, "." stands for it.
    return ec ? std::string(".") : here.string();
}
