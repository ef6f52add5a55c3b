#include "gui_app.h"

#include "font_layout.h"
#include "lang.h"
#include "numfmt.h"
#include "qt_messages.h"
#include "start_needs.h"
#include "thread_room.h"
#include "window_internal.h"

#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QThread>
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

// Qt's drawing of pictures and fills, its smooth scaling and its conversion
// of large images cut the work into parts, hand them to the threads of Qt's
// global pool and wait until every part is done; on this Qt no drawing does
// them on the calling thread. A thread the pool cannot make (no address
// space, no thread or no descriptor left to the user) never runs its part,
// and that wait never ends. So the pool makes its threads now, at the start,
// one by one while the system gives them, and keeps them for the program's
// life, and it may never ask for another: its limit is the threads it holds,
// the one that never came among them (the pool counts it as busy for ever).
// No drawing later waits on a thread being made. Where not one comes, the
// program cannot draw at all, and it says so and ends.
int start_drawing_threads(int wanted)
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
    int started = 0;
    for (int asked = 1; asked <= wanted && thread_can_start(); ++asked) {
        const int refused_before = qt_threads_refused();
        // Each task holds its thread until the gate opens, so that the next
        // one needs a thread of its own.
        pool->start([gate] {
            std::unique_lock<std::mutex> lock(gate->lock);
            ++gate->started;
            gate->changed.notify_all();
            gate->changed.wait(lock, [&] { return gate->open; });
        });
        // Qt says at once where it could not make the thread; the wait is
        // bounded for a thread made that never runs.
        std::unique_lock<std::mutex> lock(gate->lock);
        if (qt_threads_refused() != refused_before ||
            !gate->changed.wait_for(lock, std::chrono::seconds(10), [&] { return gate->started == asked; })) {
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
    pool->setMaxThreadCount(started + (pool_thread_lost ? 1 : 0));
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

const Text5 lost_display{
    "Velmarin ends: its connection to the display \"%s\" broke off (the display's server ended, or the network "
    "to it went down). Its windows are gone; the files it wrote before stay as they were.",
    "Velmarin завершает работу: оборвалась его связь с дисплеем \"%s\" (сервер дисплея завершился или пропала "
    "сеть до него). Его окна пропали; файлы, записанные им раньше, остались как были.",
    "Velmarin завершує роботу: обірвався його зв'язок із дисплеєм \"%s\" (сервер дисплея завершився або зникла "
    "мережа до нього). Його вікна зникли; файли, записані ним раніше, лишилися як були.",
    "Velmarin wird beendet: Seine Verbindung zum Bildschirm \"%s\" ist abgerissen (der Server des Bildschirms "
    "wurde beendet, oder das Netz zu ihm ist ausgefallen). Seine Fenster sind fort; die Dateien, die es vorher "
    "geschrieben hat, bleiben, wie sie waren.",
    "Velmarin s'arrête : sa connexion à l'écran « %s » s'est rompue (le serveur de l'écran s'est arrêté, ou le "
    "réseau jusqu'à lui est tombé). Ses fenêtres ont disparu ; les fichiers qu'il a écrits avant restent tels quels."};

// The display named: DISPLAY, WAYLAND_DISPLAY or the Qt platform, the first
// set.
const char* display_name()
{
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') return value;
    }
    return "";
}

void create_app()
{
    if (!display_named()) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Before Qt opens its first file or makes its first thread.
    const int threads = threads_the_descriptors_allow(QThread::idealThreadCount());
    fit_threads_to_address_space();
    if (!thread_can_start()) end_for_want_of_threads();
    // QApplication keeps references to both for its whole life.
    static int argc = 1;
    static char name[] = "velmarin";
    static char* argv[] = {name, nullptr};
    hold_qt_messages();
    auto* app = new QApplication(argc, argv);
    // Without an owner nobody ends it: it stays to the end of the process.
    if (owner != nullptr) owned_app = app;
    // The platform's threads that serve the windows (the display's events,
    // the session's message bus for accessibility) start before the drawing
    // threads take what the system gives: where one cannot, the start ends
    // (qt_messages.h).
    QAccessible::isActive();
    tolerate_thread_refusals(true);
    drawing_thread_count = start_drawing_threads(threads);
    tolerate_thread_refusals(false);
    if (drawing_thread_count == 0) end_for_want_of_threads();
    release_qt_messages();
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
    return cformat(pick(silent_display), display_name());
}

std::string display_lost_text() { return cformat(pick(lost_display), display_name()); }
