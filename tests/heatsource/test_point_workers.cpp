// Points on the machine's cores: every point computed once, each worker with
// the calling thread's scheme, block and regime, the same bits as the points
// in turn, and the calling thread's own state left as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <pthread.h>
#include <sched.h>
#include <set>
#include <thread>
#include <vector>

#include "address_space_child.h"
#include "heatsource.h"
#include "point_progress.h"
#include "scheme_views.h"
#include "thread_room.h"
#include "window_test_support.h"

namespace {

class PointWorkers : public ::testing::Test {
protected:
    void SetUp() override { reset_program_state(); }
    void TearDown() override { set_point_workers(0); }
};

TEST_F(PointWorkers, EveryPointOnceWhateverTheNumberOfWorkers)
{
    for (const int workers : {1, 2, 3, 8, 40}) {
        set_point_workers(workers);
        std::vector<std::atomic<int>> seen(17);
        std::mutex m;
        std::set<std::thread::id> threads;
        compute_points(17, [&](int i) {
            ++seen[static_cast<std::size_t>(i)];
            const std::lock_guard<std::mutex> lock(m);
            threads.insert(std::this_thread::get_id());
        });
        for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i], 1) << workers << " workers, point " << i;
        if (workers == 1) {
            EXPECT_EQ(threads, std::set<std::thread::id>{std::this_thread::get_id()});
        } else {
            EXPECT_LE(threads.size(), static_cast<std::size_t>(std::min(workers, 17)));
        }
    }
    int calls = 0;
    compute_points(0, [&](int) { ++calls; });
    EXPECT_EQ(calls, 0);
}

// The progress is told on the calling thread, the only one that may draw a
// progress window, with more points done each time and at last all of them.
TEST_F(PointWorkers, ProgressIsToldOnTheCallingThreadUpToEveryPoint)
{
    for (const int workers : {1, 4}) {
        set_point_workers(workers);
        std::vector<int> told;
        bool elsewhere = false;
        const std::thread::id caller = std::this_thread::get_id();
        compute_points(
            23, [](int) { std::this_thread::sleep_for(std::chrono::microseconds(200)); },
            [&](int done) {
                elsewhere = elsewhere || std::this_thread::get_id() != caller;
                told.push_back(done);
            });
        EXPECT_FALSE(elsewhere) << workers;
        ASSERT_FALSE(told.empty()) << workers;
        EXPECT_EQ(told.back(), 23) << workers;
        EXPECT_TRUE(std::is_sorted(told.begin(), told.end())) << workers;
        EXPECT_EQ(std::adjacent_find(told.begin(), told.end()), told.end()) << workers;
    }
}

// A sweep started while the workers are busy (a repaint while the progress
// is told) computes its points in turn and still leaves the calling
// thread's regime as it was.
TEST_F(PointWorkers, ASweepWhileTheWorkersAreBusyComputesInTurn)
{
    ASSERT_TRUE(install_scheme(1));
    current_model.prepare();
    set_point_workers(4);
    std::vector<int> outer(8, 0);
    int inner_points = 0;
    compute_points(
        8, [&](int i) { outer[static_cast<std::size_t>(i)] = 1; },
        [&](int) {
            compute_points(3, [&](int i) {
                current_model.set_regime(0.2 + i, 1000, 20, 2);
                current_model.prepare();
                ++inner_points;
            });
            EXPECT_EQ(current_model.velocity(), 0.1);
        });
    EXPECT_EQ(outer, std::vector<int>(8, 1));
    EXPECT_GE(inner_points, 3);
    EXPECT_EQ(inner_points % 3, 0);
    EXPECT_EQ(current_model.power(), 4500);
}

// One worker per core the program may run on: a process kept to fewer cores
// than the machine has (taskset, a container's CPU set) gets fewer workers.
TEST_F(PointWorkers, OnePerCoreTheProcessMayUseUnlessTold)
{
    cpu_set_t all;
    ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
    set_point_workers(0);
    EXPECT_EQ(point_workers(), CPU_COUNT(&all));
    std::vector<int> allowed;
    for (int cpu = 0; cpu < CPU_SETSIZE && allowed.size() < 2; ++cpu)
        if (CPU_ISSET(cpu, &all)) allowed.push_back(cpu);
    cpu_set_t fewer;
    CPU_ZERO(&fewer);
    for (int cpu : allowed) CPU_SET(cpu, &fewer);
    ASSERT_EQ(sched_setaffinity(0, sizeof fewer, &fewer), 0);
    EXPECT_EQ(point_workers(), static_cast<int>(allowed.size()));
    set_point_workers(3);
    EXPECT_EQ(point_workers(), 3);
    set_point_workers(-2);
    EXPECT_EQ(point_workers(), static_cast<int>(allowed.size()));
    ASSERT_EQ(sched_setaffinity(0, sizeof all, &all), 0);
    EXPECT_EQ(point_workers(), CPU_COUNT(&all));
}

// A worker computes with the scheme installed on the calling thread and the
// block its data dialog left, not with the defaults a new thread starts with.
TEST_F(PointWorkers, WorkersComputeWithTheCallingThreadsSchemeAndBlock)
{
    ASSERT_TRUE(install_scheme(4));
    const Ppr4Data values{.conductivity = 0.4,
                          .specific_heat = 0.5,
                          .density = 7.8,
                          .initial_temperature = 150,
                          .speed = 0.25,
                          .thickness = 0.8,
                          .heat_transfer = 0.001,
                          .width_1 = 10,
                          .width_2 = 6,
                          .power = 3000};
    current_model.set_data(values);
    current_model.prepare();
    const double here = current_model.temperature(-1.5, 0.3, 0);
    set_point_workers(3);
    std::vector<double> there(3);
    std::vector<double> power(3);
    compute_points(3, [&](int i) {
        there[static_cast<std::size_t>(i)] = current_model.temperature(-1.5, 0.3, 0);
        power[static_cast<std::size_t>(i)] = current_model.power();
    });
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(std::bit_cast<std::uint64_t>(there[i]), std::bit_cast<std::uint64_t>(here)) << i;
        EXPECT_EQ(power[i], 3000);
    }
}

// Each point sets its own regime: on the workers the calling thread's regime
// stays as it was; in turn the last point's stays in force, as sweeps have
// always left it.
TEST_F(PointWorkers, TheCallingThreadsRegimeIsLeftAsItWas)
{
    ASSERT_TRUE(install_scheme(1));
    current_model.prepare();
    const auto set_point_regime = [](int i) {
        current_model.set_regime(0.1 + 0.05 * i, 3000 + 500 * i, 20, 1.0);
        current_model.prepare();
    };
    set_point_workers(4);
    compute_points(6, set_point_regime);
    EXPECT_EQ(current_model.velocity(), 0.1);
    EXPECT_EQ(current_model.power(), 4500);
    EXPECT_EQ(current_model.thickness(), 5);

    // The points in turn on the calling thread pass through its state; it
    // is given back all the same.
    set_point_workers(1);
    compute_points(6, set_point_regime);
    EXPECT_EQ(current_model.velocity(), 0.1);
    EXPECT_EQ(current_model.power(), 4500);
    EXPECT_EQ(current_model.thickness(), 5);
}

std::uint64_t bits(double x) { return std::bit_cast<std::uint64_t>(x); }

// The cooling time at a point under each point's regime, every scheme that
// serves the sweeps: the same bits on four workers as in turn.
TEST_F(PointWorkers, CoolingTimesOfARegimeSweepAreTheSameBitsOnFourWorkers)
{
    for (const int scheme : {1, 2, 3, 4, 5, 6, 9, 10}) {
        SCOPED_TRACE(scheme);
        ASSERT_TRUE(install_scheme(scheme));
        current_model.prepare();
        const double v0 = current_model.velocity(), q0 = current_model.power();
        const double T0 = current_model.initial_temperature(), d0 = current_model.thickness();
        constexpr int n = 6;
        const auto sweep = [&](int workers) {
            set_point_workers(workers);
            std::vector<CoolingTime> out(n);
            compute_points(n, [&](int i) {
                current_model.set_regime(v0 * (0.6 + 0.2 * i), q0 * (0.5 + 0.3 * i), T0, d0);
                current_model.prepare();
                out[static_cast<std::size_t>(i)] = cooling_time_at_point(0.05, 0.0, 850, 500);
            });
            current_model.set_regime(v0, q0, T0, d0);
            current_model.prepare();
            return out;
        };
        const std::vector<CoolingTime> serial = sweep(1);
        const std::vector<CoolingTime> parallel = sweep(4);
        int reached = 0;
        for (std::size_t i = 0; i < serial.size(); ++i) {
            EXPECT_EQ(serial[i].status, parallel[i].status) << i;
            EXPECT_EQ(bits(serial[i].time), bits(parallel[i].time)) << i;
            EXPECT_EQ(bits(serial[i].t_max), bits(parallel[i].t_max)) << i;
            EXPECT_EQ(bits(serial[i].x_from), bits(parallel[i].x_from)) << i;
            EXPECT_EQ(bits(serial[i].x_to), bits(parallel[i].x_to)) << i;
            reached += serial[i].reached() ? 1 : 0;
        }
        EXPECT_GT(reached, 0);
    }
}

// Eight workers where the address space leaves 48 MB beyond what the
// process holds (ulimit -v): at the C library's 8 MB stacks and 64 MB heaps
// a thread, five would start at most. Here every worker starts, with a stack
// of its small size, and the cooling times of a regime sweep are the same
// bits as in turn.
TEST_F(PointWorkers, EightWorkersFitASmallAddressSpace)
{
    if (VELMARIN_UNDER_SANITIZER) {
        GTEST_SKIP() << "the sanitizers hold address space beyond any small limit";
    }
    const std::filesystem::path log = std::filesystem::path(VELMARIN_TEST_OUTPUT_DIR) / "point_workers_child.log";
    EXPECT_EQ(run_in_child("PointWorkersChild.*", "VELMARIN_WORKERS_CHILD", log), 0) << "see " << log;
}

// Each thread's first point waits (a while at most) until eight threads have
// come, so that each thread that can start takes part.
struct Roll {
    std::mutex lock;
    std::condition_variable changed;
    std::map<std::thread::id, std::size_t> stacks;   // each thread's stack size

    void call(std::size_t expected)
    {
        pthread_attr_t attr;
        std::size_t stack = 0;
        if (pthread_getattr_np(pthread_self(), &attr) == 0) {
            pthread_attr_getstacksize(&attr, &stack);
            pthread_attr_destroy(&attr);
        }
        std::unique_lock<std::mutex> held(lock);
        if (!stacks.emplace(std::this_thread::get_id(), stack).second) return;
        changed.notify_all();
        changed.wait_for(held, std::chrono::seconds(20), [&] { return stacks.size() >= expected; });
    }
};

TEST(PointWorkersChild, UnderASmallAddressSpace)
{
    if (!in_child("VELMARIN_WORKERS_CHILD")) {
        GTEST_SKIP() << "run by PointWorkers.EightWorkersFitASmallAddressSpace";
    }
    reset_program_state();
    ASSERT_TRUE(install_scheme(2));
    current_model.prepare();
    const double v0 = current_model.velocity(), q0 = current_model.power();
    const double T0 = current_model.initial_temperature(), d0 = current_model.thickness();
    constexpr int workers = 8, n = 16;
    Roll roll;
    const auto sweep = [&](int count, bool call_the_roll) {
        set_point_workers(count);
        std::vector<CoolingTime> out(n);
        compute_points(n, [&](int i) {
            if (call_the_roll) roll.call(workers);
            current_model.set_regime(v0 * (0.6 + 0.1 * i), q0 * (0.5 + 0.2 * i), T0, d0);
            current_model.prepare();
            out[static_cast<std::size_t>(i)] = cooling_time_at_point(0.05, 0.0, 850, 500);
        });
        return out;
    };
    const std::vector<CoolingTime> serial = sweep(1, false);
    ASSERT_TRUE(limit_address_space(std::uint64_t{48} << 20));
    ASSERT_TRUE(address_space_limited());
    const std::vector<CoolingTime> parallel = sweep(workers, true);
    set_point_workers(0);
    ASSERT_EQ(roll.stacks.size(), static_cast<std::size_t>(workers));
    for (const auto& [thread, stack] : roll.stacks) {
        if (thread != std::this_thread::get_id()) {
            EXPECT_EQ(stack, limited_thread_stack);
        }
    }
    for (std::size_t i = 0; i < serial.size(); ++i) {
        EXPECT_EQ(serial[i].status, parallel[i].status) << i;
        EXPECT_EQ(bits(serial[i].time), bits(parallel[i].time)) << i;
    }
}

}   // namespace
