// What the Qt application needs of the system before it starts: files it
// may hold open (ulimit -n) and threads (ulimit -u, or no address space left
// for a thread's stack). Where one is missing no window can come up to say
// so: the program says it on the standard error, in the current language,
// and ends with status 1.
//
// Inside the platform layer (gui_app.cpp); no Qt here.
#pragma once

// The descriptors the application holds and opens for a while in its work,
// besides one per thread of Qt's (its event loop's wake-up): the standard
// three, the display's connection, the font configuration and font files
// read at start, image plugins loaded, a file read or written, a printer's
// connection, a file chooser's watch of its folder. GLib aborts the process
// where a thread of Qt's finds no descriptor for its event loop, and fonts
// and image plugins that find none fail without a word: so the limit is
// checked before the first of them.
inline constexpr int gui_descriptors = 24;

// How many of `threads_wanted` drawing threads the limit of open files
// leaves room for, beside those open now and gui_descriptors. The soft limit
// is raised towards the hard one where it is lower than that; where not even
// one thread finds room, the process ends with the limit and what it needs
// told.
int threads_the_descriptors_allow(int threads_wanted);

// The descriptors open now.
int descriptors_open();

// The standard error says that no thread can be made, and the process ends
// with status 1. Nothing of the process is ended on the way: Qt's threads
// may wait for one that never came.
[[noreturn]] void end_for_want_of_threads();

// The texts, in the current language: no thread to be had at the start,
// and a thread of the toolkit's refused once the program runs (it goes on
// without it).
const char* no_thread_text();
const char* thread_refused_later_text();
// The limit (ulimit -n) and the descriptors needed.
const char* no_descriptor_room_format();
