#include "qt_messages.h"

#include "gui_app.h"
#include "start_needs.h"

#include <QString>
#include <QtGlobal>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

namespace {

// A message of Qt's held during the start, with its context as Qt gave it
// (the context's texts are copied: Qt's may not outlive the call).
struct HeldMessage {
    QtMsgType type = QtDebugMsg;
    std::string file;
    std::string function;
    std::string category;
    int line = 0;
    QString text;
};

std::mutex lock;
QtMessageHandler qt_handler = nullptr;
bool starting = false;
bool refusals_tolerated = false;
std::vector<HeldMessage> held;
std::atomic<int> threads_refused{0};

// Qt's words where it could not make a thread (it goes on without it), and
// where the display's connection broke (it ends the process next).
bool says(const QString& text, const char* start) { return text.startsWith(QLatin1String(start)); }
constexpr const char* thread_refused_words = "QThread::start: Thread creation error";
constexpr const char* display_broke_words = "The X11 connection broke";

void say(const std::string& text)
{
    std::fprintf(stderr, "%s\n", text.c_str());
    std::fflush(stderr);
}

void pass_on(const HeldMessage& m)
{
    const QMessageLogContext context(m.file.empty() ? nullptr : m.file.c_str(), m.line,
                                     m.function.empty() ? nullptr : m.function.c_str(),
                                     m.category.empty() ? nullptr : m.category.c_str());
    if (qt_handler != nullptr) qt_handler(m.type, context, m.text);
}

void program_message(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    const bool refused = says(text, thread_refused_words);
    if (refused) ++threads_refused;
    std::unique_lock<std::mutex> guard(lock);
    // Qt waits for some of its threads to answer (the one that serves the
    // session's message bus, for the accessibility of the first window):
    // one that never started would hold the program for ever, so the start
    // ends here, before Qt waits.
    if (refused && starting && !refusals_tolerated) end_for_want_of_threads();
    // Qt ends the process right after these words, during the start too.
    if (type == QtWarningMsg && says(text, display_broke_words)) {
        say(display_lost_text());
        return;
    }
    if (starting) {
        // At the start a fatal message is Qt's platform failing: Qt would
        // abort the process after it.
        if (type == QtFatalMsg) {
            say(display_fault_text());
            std::_Exit(1);
        }
        // A thread refused ended the start above, or is one of the drawing
        // threads, which the platform counts and does without.
        if (!says(text, thread_refused_words))
            held.push_back(HeldMessage{type, context.file ? context.file : "", context.function ? context.function : "",
                                       context.category ? context.category : "", context.line, text});
        return;
    }
    guard.unlock();
    if (refused) {
        say(thread_refused_later_text());
        return;
    }
    if (qt_handler != nullptr) qt_handler(type, context, text);
}

}   // namespace

void hold_qt_messages()
{
    const std::lock_guard<std::mutex> guard(lock);
    starting = true;
    const QtMessageHandler before = qInstallMessageHandler(program_message);
    if (before != program_message) qt_handler = before;
}

void release_qt_messages()
{
    std::vector<HeldMessage> said;
    {
        const std::lock_guard<std::mutex> guard(lock);
        starting = false;
        said.swap(held);
    }
    for (const HeldMessage& m : said) pass_on(m);
}

int qt_threads_refused() { return threads_refused.load(); }

void tolerate_thread_refusals(bool on)
{
    const std::lock_guard<std::mutex> guard(lock);
    refusals_tolerated = on;
}
