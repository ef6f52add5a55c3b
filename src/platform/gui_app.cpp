#include "gui_app.h"

#include "font_layout.h"
#include "lang.h"
#include "numfmt.h"
#include "thread_room.h"
#include "window_internal.h"

#include <QApplication>
#include <QPointer>
#include <QThreadPool>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <vector>

namespace {

// The GuiApp alive (one at a time) and the application it created. The
// application is ended by the GuiApp alone, never by the end of the process:
// where Qt ends the process itself (its display went away), ending the
// application then would reach for a display and per-thread storage that are
// gone.
GuiApp* owner = nullptr;
QApplication* owned_app = nullptr;

// Set where a thread of Qt's pool was asked for and never came: the pool
// then waits for it for ever when the application ends.
bool pool_thread_lost = false;
int drawing_thread_count = 0;

// Qt's drawing of large pictures and fills, its smooth scaling and its
// conversion of large images cut the work into parts, hand them to the
// threads of Qt's global pool and wait until every part is done. A thread the
// pool cannot make (no address space or no thread left to the user) never
// runs its part, and that wait never ends. So the pool makes its threads now,
// at the start, one by one while the system gives them, and keeps them for
// the program's life: no drawing later waits on a thread being made.
int start_drawing_threads()
{
    QThreadPool* pool = QThreadPool::globalInstance();
    if (pool == nullptr) return 0;
    pool->setExpiryTimeout(-1);
    struct Gate {
        std::mutex lock;
        std::condition_variable changed;
        int started = 0;
        bool open = false;
    };
    const auto gate = std::make_shared<Gate>();
    const int wanted = pool->maxThreadCount();
    int started = 0;
    for (int asked = 1; asked <= wanted && thread_can_start(); ++asked) {
        // Each task holds its thread until the gate opens, so that the next
        // one needs a thread of its own.
        pool->start([gate] {
            std::unique_lock<std::mutex> lock(gate->lock);
            ++gate->started;
            gate->changed.notify_all();
            gate->changed.wait(lock, [&] { return gate->open; });
        });
        std::unique_lock<std::mutex> lock(gate->lock);
        if (!gate->changed.wait_for(lock, std::chrono::seconds(10), [&] { return gate->started == asked; })) {
            pool_thread_lost = true;
            break;
        }
        started = asked;
    }
    {
        const std::lock_guard<std::mutex> lock(gate->lock);
        gate->open = true;
    }
    gate->changed.notify_all();
    if (started > 0) pool->setMaxThreadCount(started);
    return started;
}

const Text5 no_display{
    "Velmarin cannot start: there is no display to show its windows on (neither DISPLAY nor WAYLAND_DISPLAY "
    "is set). Start it in a desktop session, over \"ssh -X\", or on a virtual display such as Xvfb.",
    "Velmarin не может запуститься: нет дисплея, на котором показать его окна (не задан ни DISPLAY, ни "
    "WAYLAND_DISPLAY). Запустите программу в графическом сеансе, через \"ssh -X\" или на виртуальном дисплее, "
    "например Xvfb.",
    "Velmarin не може запуститися: немає дисплея, на якому показати його вікна (не задано ні DISPLAY, ні "
    "WAYLAND_DISPLAY). Запустіть програму в графічному сеансі, через \"ssh -X\" або на віртуальному дисплеї, "
    "наприклад Xvfb.",
    "Velmarin kann nicht starten: Es gibt keinen Bildschirm, auf dem es seine Fenster zeigen kann (weder DISPLAY "
    "noch WAYLAND_DISPLAY ist gesetzt). Starten Sie das Programm in einer Desktop-Sitzung, über \"ssh -X\" oder "
    "auf einem virtuellen Bildschirm wie Xvfb.",
    "Velmarin ne peut pas démarrer : il n'y a aucun écran où montrer ses fenêtres (ni DISPLAY ni WAYLAND_DISPLAY "
    "n'est défini). Lancez le programme dans une session graphique, par « ssh -X » ou sur un écran virtuel tel "
    "que Xvfb."};
const Text5 silent_display{
    "Velmarin cannot start: the display \"%s\" does not answer. Start the program once the display runs.",
    "Velmarin не может запуститься: дисплей \"%s\" не отвечает. Запустите программу, когда дисплей будет "
    "работать.",
    "Velmarin не може запуститися: дисплей \"%s\" не відповідає. Запустіть програму, коли дисплей працюватиме.",
    "Velmarin kann nicht starten: Der Bildschirm \"%s\" antwortet nicht. Starten Sie das Programm, sobald der "
    "Bildschirm läuft.",
    "Velmarin ne peut pas démarrer : l'écran « %s » ne répond pas. Lancez le programme une fois l'écran en "
    "marche."};

// A fatal message while the application starts is Qt's platform plugin
// failing (a display named that does not answer): Qt would abort the
// process. It is told in plain words, and the program ends with status 1.
QtMessageHandler handler_before_start = nullptr;

void starting_message(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type != QtFatalMsg) {
        if (handler_before_start != nullptr) handler_before_start(type, context, text);
        return;
    }
    std::fprintf(stderr, "%s\n%s\n", text.toLocal8Bit().constData(), display_fault_text().c_str());
    std::fflush(stderr);
    std::_Exit(1);
}

void create_app()
{
    if (!display_named()) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Before Qt makes its first thread.
    fit_threads_to_address_space();
    // QApplication keeps references to both for its whole life.
    static int argc = 1;
    static char name[] = "velmarin";
    static char* argv[] = {name, nullptr};
    handler_before_start = qInstallMessageHandler(starting_message);
    auto* app = new QApplication(argc, argv);
    qInstallMessageHandler(handler_before_start);
    // Without an owner nobody ends it: it stays to the end of the process.
    if (owner != nullptr) owned_app = app;
    drawing_thread_count = start_drawing_threads();
}

// Every top-level widget that is nobody's child: help pages, windows the
// platform layer no longer tracks.
void delete_parentless_widgets()
{
    std::vector<QPointer<QWidget>> tops;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->parentWidget() == nullptr) tops.emplace_back(w);
    for (const QPointer<QWidget>& w : tops) delete w.data();
}

}   // namespace

GuiApp::GuiApp(Start start)
{
    if (owner == nullptr) owner = this;
    if (start == Start::now) ensure_gui_app();
}

GuiApp::~GuiApp()
{
    if (owner != this) return;
    if (QCoreApplication::instance() != nullptr) {
        platform_detail::release_windows();
        delete_parentless_widgets();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The fonts hold on to the font database, which goes with the application.
    release_font_caches();
    // Ending the application waits for every thread of Qt's pool, one that
    // never came too: such an application is left to the end of the process.
    if (!pool_thread_lost) delete owned_app;
    owned_app = nullptr;
    owner = nullptr;
}

void ensure_gui_app()
{
    if (QCoreApplication::instance() != nullptr) return;
    create_app();
}

int drawing_threads() { return drawing_thread_count; }

bool display_named()
{
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') return true;
    }
    return false;
}

std::string display_fault_text()
{
    if (!display_named()) return pick(no_display);
    const char* name = "";
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(variable);
        if (value == nullptr || *value == '\0') continue;
        name = value;
        break;
    }
    return cformat(pick(silent_display), name);
}
