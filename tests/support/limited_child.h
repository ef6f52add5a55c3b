// Tests of what the program does where the system gives it little: the test
// program runs some of its own tests again in a child process, started under
// limits of processes (RLIMIT_NPROC) or open files (RLIMIT_NOFILE) set before
// the child begins, so that the Qt application of the child starts under
// them. The wait for the child is bounded: a child that hangs is ended and
// the test fails, it never holds the run.
//
//   const ChildRun run = run_limited_child("Child.*", "VELMARIN_X_CHILD", ChildLimits{.processes = 1});
//   EXPECT_EQ(run.status, 1) << run.output;
//
// A limit of processes binds no process of the superuser, which the CI runs
// as: run as root, the child takes the unprivileged user "nobody" (65534)
// first, whose processes are then the only ones counted. Run as another
// user, that user's other processes count too, so a child may find fewer
// threads than the limit allows, never more. The address sanitizer's leak
// check makes a thread of its own at the end of the process: it is off in
// the child.
#pragma once

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

struct ChildLimits {
    int processes = -1;   // RLIMIT_NPROC: the child itself and its threads; -1 leaves it
    int files = -1;   // RLIMIT_NOFILE, soft; -1 leaves it
    int files_hard = -1;   // RLIMIT_NOFILE, hard; -1: as the soft one
};

struct ChildRun {
    int status = -1;   // the exit status; 128 and the signal's number where one ended it
    bool timed_out = false;   // still running when the wait ended: it was ended then
    bool unprivileged_cannot_run = false;   // "nobody" may not run this program here
    std::string output;   // its standard output and error
};

namespace limited_child_detail {

constexpr int cannot_run_status = 77;

// What the child is started with, made before the fork: the child itself
// makes no allocation, for the parent may have threads.
struct Start {
    std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::vector<std::string> arguments;
    std::vector<std::string> environment;
    std::vector<char*> argv;
    std::vector<char*> envp;
};

inline Start start_of(const std::string& filter, const char* variable)
{
    Start start;
    start.arguments = {start.self, "--gtest_filter=" + filter};
    std::string asan = "ASAN_OPTIONS=detect_leaks=0";
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry = *e;
        if (entry.rfind("ASAN_OPTIONS=", 0) == 0)
            asan = entry + ":detect_leaks=0";
        else if (entry.rfind("GTEST_TOTAL_SHARDS=", 0) != 0 && entry.rfind("GTEST_SHARD_", 0) != 0)
            start.environment.push_back(entry);   // the child runs its filter whole, whatever shard ran the parent
    }
    start.environment.push_back(asan);
    start.environment.push_back(std::string(variable) + "=1");
    for (std::string& a : start.arguments) start.argv.push_back(a.data());
    start.argv.push_back(nullptr);
    for (std::string& e : start.environment) start.envp.push_back(e.data());
    start.envp.push_back(nullptr);
    return start;
}

[[noreturn]] inline void become_child(const Start& start, const ChildLimits& limits, int out)
{
    dup2(out, STDOUT_FILENO);
    dup2(out, STDERR_FILENO);
    close(out);
    if (limits.processes >= 0 && geteuid() == 0) {
        if (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0) _exit(cannot_run_status);
        if (access(start.self.c_str(), X_OK) != 0) _exit(cannot_run_status);
    }
    if (limits.processes >= 0) {
        const rlimit limit{static_cast<rlim_t>(limits.processes), static_cast<rlim_t>(limits.processes)};
        setrlimit(RLIMIT_NPROC, &limit);
    }
    if (limits.files >= 0) {
        const int hard = limits.files_hard >= 0 ? limits.files_hard : limits.files;
        const rlimit limit{static_cast<rlim_t>(limits.files), static_cast<rlim_t>(hard)};
        setrlimit(RLIMIT_NOFILE, &limit);
    }
    execve(start.self.c_str(), start.argv.data(), start.envp.data());
    _exit(127);
}

// Reads what the child says until it closes its end or the time is out.
inline bool read_until_closed(int in, std::string& output, std::chrono::steady_clock::time_point deadline)
{
    char buffer[4096];
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        pollfd p{in, POLLIN, 0};
        const int ready = poll(&p, 1, static_cast<int>(left.count()));
        if (ready < 0) continue;
        if (ready == 0) return false;
        const ssize_t n = read(in, buffer, sizeof buffer);
        if (n <= 0) return true;
        output.append(buffer, static_cast<std::size_t>(n));
    }
}

}   // namespace limited_child_detail

// Runs the tests `filter` of this program in a child with `variable` set,
// under `limits`, waiting at most `wait`.
inline ChildRun run_limited_child(const std::string& filter, const char* variable, const ChildLimits& limits,
                                  std::chrono::seconds wait = std::chrono::seconds(90))
{
    using namespace limited_child_detail;
    ChildRun run;
    const Start start = start_of(filter, variable);
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) return run;
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        become_child(start, limits, ends[1]);
    }
    close(ends[1]);
    const auto deadline = std::chrono::steady_clock::now() + wait;
    const bool closed = child > 0 && read_until_closed(ends[0], run.output, deadline);
    close(ends[0]);
    if (child < 0) return run;
    int status = 0;
    // The child closed its end as it ended; one that did not is ended now.
    while (closed && waitpid(child, &status, WNOHANG) == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (waitpid(child, &status, WNOHANG) == 0) {
        run.timed_out = true;
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
    }
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.unprivileged_cannot_run = run.status == cannot_run_status;
    return run;
}
