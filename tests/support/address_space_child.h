// Tests of what the program does where its address space is limited: the
// test runs again in a child process of this same program (a fresh process,
// whose threads are only those it makes), which sets its own limit.
//
//   TEST(Parent, ...) { ... run_in_child("Child.*", "VELMARIN_X_CHILD", log) ... }
//   TEST(Child, ...)  { if (!in_child("VELMARIN_X_CHILD")) GTEST_SKIP() << ...; limit_address_space(48 << 20); ... }
#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// The sanitizers reserve address space of their own, far beyond any small
// limit, and make threads of their own: a limit cannot be tried under them.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define VELMARIN_UNDER_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define VELMARIN_UNDER_SANITIZER 1
#endif
#endif
#ifndef VELMARIN_UNDER_SANITIZER
#define VELMARIN_UNDER_SANITIZER 0
#endif

// The address space the process holds now, in bytes.
inline std::uint64_t address_space_held()
{
    std::ifstream statm("/proc/self/statm");
    std::uint64_t pages = 0;
    statm >> pages;
    return pages * static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
}

// Limits the process to what it holds now and `room` bytes more.
inline bool limit_address_space(std::uint64_t room)
{
    const rlimit limit{address_space_held() + room, address_space_held() + room};
    return setrlimit(RLIMIT_AS, &limit) == 0;
}

inline bool in_child(const char* variable) { return std::getenv(variable) != nullptr; }

// Runs the tests `filter` of this program in a child with `variable` set,
// its output in `log`: the child's exit status, 128 and the signal's number
// where a signal ended it (as the shell tells it).
inline int run_in_child(const std::string& filter, const char* variable, const std::filesystem::path& log)
{
    std::filesystem::create_directories(log.parent_path());
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string command =
        std::string(variable) + "=1 '" + self + "' --gtest_filter='" + filter + "' > '" + log.string() + "' 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
