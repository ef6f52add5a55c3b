// The Qt application the platform layer needs (fonts, images, windows).
//
//   int main(int argc, char** argv)
//   {
//       GuiApp app;   // the application, until main returns
//       ...
//   }
//
// The GuiApp in main() owns the application. When it goes, the windows still
// open are closed, the fonts let go of and the application ended, all before
// main returns: once the process has begun to end, Qt's per-thread storage
// may already be gone and ending the application then crashes. A process
// that ends otherwise (Qt ends it when its display goes away) leaves the
// application as it is.
#pragma once

#include <string>

class GuiApp {
public:
    enum class Start { now, on_demand };
    // on_demand: the application is created by the first ensure_gui_app(),
    // for programs that may never need it.
    explicit GuiApp(Start start = Start::now);
    ~GuiApp();
    GuiApp(const GuiApp&) = delete;
    GuiApp& operator=(const GuiApp&) = delete;
};

// Makes sure a Qt application object exists; creates one when none does,
// on the offscreen platform when no display is named (display_named). Safe
// to call often; call it from the main thread. The application belongs to
// the GuiApp alive; without one it is never ended (a program should hold a
// GuiApp).
//
// The application's threads fit an address-space limit (thread_room.h), and
// the threads Qt's drawing hands work to are made when it starts and kept
// (drawing_threads gives how many the system gave). Where the platform
// cannot start, the process ends with status 1 and the reason on the
// standard error, in the current language, without Qt's own messages: a
// display named that does not answer (display_fault_text), too low a limit
// of open files, or no thread to be had (start_needs.h).
void ensure_gui_app();

// The threads Qt's drawing has (at least one once the application runs).
int drawing_threads();

// Whether a screen is named for the application: QT_QPA_PLATFORM names a Qt
// platform, or DISPLAY or WAYLAND_DISPLAY a display (an empty value names
// none).
bool display_named();

// In the current language, for the standard error: the program has no
// display (none is named), or the one named does not answer.
std::string display_fault_text();

// In the current language, for the standard error: the display went away
// under the program (Qt ends the process after it, with status 1).
std::string display_lost_text();
