// What Qt says on the standard error, inside the platform layer.
//
// While the application starts, Qt's messages are held back. Where the start
// fails (a display named that does not answer), the user reads the
// program's own sentence, in the program's language, and nothing of Qt's
// (its English advice to reinstall the application, its list of platform
// plugins); the process ends with status 1. Once the start has succeeded,
// what was held goes out as Qt would have said it.
//
// Later, a display that goes away under the program (its X server ended, the
// network down) is told in the program's sentence, in the window's language,
// in place of Qt's; Qt then ends the process with status 1 itself. So is a
// thread Qt could not make once the program runs (Qt goes on without it).
#pragma once

// Installs the handler and holds Qt's messages from now on. Call it before
// the application is created.
void hold_qt_messages();

// The start succeeded: what was held goes out, and Qt's messages pass from
// now on (but for a lost display, above).
void release_qt_messages();

// A thread Qt cannot make while the application starts ends the start with
// the program's sentence (end_for_want_of_threads), before Qt waits for it;
// only where refusals are tolerated (the threads of Qt's drawing, which the
// platform makes one by one and counts) does the start go on.
void tolerate_thread_refusals(bool on);

// How many times Qt could not make a thread since the handler was
// installed (Qt says so and goes on without the thread).
int qt_threads_refused();
