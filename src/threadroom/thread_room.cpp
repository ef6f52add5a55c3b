#include "thread_room.h"

#include <malloc.h>
#include <mutex>
#include <pthread.h>
#include <sys/resource.h>
#include <system_error>
#include <thread>

bool address_space_limited()
{
    rlimit limit{};
    return getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY;
}

void fit_threads_to_address_space()
{
    static std::once_flag once;
    std::call_once(once, [] {
        if (!address_space_limited()) return;
        pthread_attr_t attr;
        if (pthread_getattr_default_np(&attr) == 0) {
            pthread_attr_setstacksize(&attr, limited_thread_stack);
            pthread_setattr_default_np(&attr);
            pthread_attr_destroy(&attr);
        }
        // An arena of its own spares a thread the wait for the heap's lock;
        // where every megabyte of address space counts, the threads share.
        mallopt(M_ARENA_MAX, 1);
    });
}

bool thread_can_start()
{
    try {
        std::thread probe([] {});
        probe.join();
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}
