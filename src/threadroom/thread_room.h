// Threads that fit the address space the process is given.
//
// Where an address-space limit is set (ulimit -v, RLIMIT_AS), what a thread
// reserves counts against it whether it is used or not: the C library gives
// every new thread a stack as large as the stack limit (8 MB as a rule), and
// every thread that allocates while another holds the heap an arena of its
// own (64 MB of address space each). Eight threads then hold some 600 MB
// before they compute anything, and a limit of a few hundred megabytes leaves
// no room for a printed page or another thread.
#pragma once

#include <cstddef>

// The stack a thread is given where the limit is set: the deepest point
// computation and the toolkit's drawing threads use a small part of it.
inline constexpr std::size_t limited_thread_stack = std::size_t{1} << 20;

// Whether an address-space limit is set for the process.
bool address_space_limited();

// Where an address-space limit is set, threads made from now on get a stack
// of limited_thread_stack and every thread allocates from the one main heap,
// whatever arenas they would have had; without a limit nothing changes. Call
// it before the threads it is to cover are made; it acts once, and later
// calls do nothing. Safe from any thread.
void fit_threads_to_address_space();

// Whether a thread can be made now: one is made, with the stack new threads
// get, and joined. The C library keeps the stack of a thread that ended for
// the next one, so a thread made right after a true answer finds its room.
bool thread_can_start();
