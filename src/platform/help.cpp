/*
 * Shows the program's own HTML help pages from resources in one modeless window that is built once
 * and reused. show_help picks the page for the current language, falling back to English, and then
 * loads it into the shared browser. The test helpers read back the state of that same window and
 * browser. Each of them returns an empty or zero result once the user has closed the window.
 */
#include "help.h"

#include "gui_app.h"
#include "lang.h"
#include "msgbox.h"
#include "resources.h"
#include "window_internal.h"

#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// QPointers become null when the window deletes itself on close, so the next show_help builds a
// fresh window.
QPointer<QWidget> help_top;
QPointer<QTextBrowser> help_browser;

// Language::english and any other language fall to "en".
const char* language_folder()
{
    switch (current_language()) {
    case Language::russian: return "ru";
    case Language::ukrainian: return "ua";
    case Language::german: return "de";
    case Language::french: return "fr";
    default: return "en";
    }
}

const Text5 help_title{"Velmarin Help", "Velmarin: справка", "Velmarin: довідка", "Velmarin: Hilfe", "Velmarin : aide"};
const Text5 help_missing{"The help pages are missing from the program's resources.",
                         "В ресурсах программы нет страниц справки.", "У ресурсах програми немає сторінок довідки.",
                         "Die Hilfeseiten fehlen in den Ressourcen des Programms.",
                         "Les pages d'aide manquent dans les ressources du programme."};

}   // namespace

bool show_help(Window* owner, std::string_view page)
{
    ensure_gui_app();
    // An empty page name means the contents page.
    std::string name(page.empty() ? std::string_view("index.html") : page);
    std::string path = resource_qt_path(std::string("help/") + language_folder() + "/" + name);
    // A page missing in the current language is looked for among the English pages.
    if (path.empty()) path = resource_qt_path("help/en/" + name);
    if (path.empty()) {
        message_box(owner, pick(help_missing), "Velmarin", mb_iconerror);
        return false;
    }
    if (!help_top) {
        // The window is parented to the owner's top widget only when the owner is a live window
        // that has one. Otherwise it stands alone.
        QWidget* parent = is_window(owner) && owner->top ? owner->top.data() : nullptr;
        auto* top = new QWidget(parent, Qt::Window);
        // The window is deleted on close, which nulls help_top and help_browser.
        top->setAttribute(Qt::WA_DeleteOnClose);
        auto* layout = new QVBoxLayout(top);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* browser = new QTextBrowser(top);
        // Links between pages open inside the browser, while links to the outside world do
        // nothing.
        browser->setOpenLinks(true);
        browser->setOpenExternalLinks(false);
        layout->addWidget(browser);
        top->resize(640, 520);
        help_top = top;
        help_browser = browser;
    }
    help_top->setWindowTitle(QString::fromUtf8(pick(help_title)));
    // The "qrc" prefix makes the resource path a URL of the form that help_current_page strips
    // back off.
    help_browser->setSource(QUrl(QStringLiteral("qrc") + QString::fromStdString(path)));
    // Help opened anew starts its own way back: the pages of earlier Help
    // commands (another language's among them) are not steps back from it.
    help_browser->clearHistory();
    help_top->show();
    help_top->raise();
    help_top->activateWindow();
    return true;
}

void close_help()
{
    if (help_top) help_top->close();
}

bool help_is_open() { return help_top && help_top->isVisible(); }

std::string help_window_title() { return help_top ? help_top->windowTitle().toStdString() : std::string(); }

std::string help_current_page()
{
    if (!help_browser) return {};
    QString s = help_browser->source().toString();
    const QString prefix = QStringLiteral("qrc:/resources/");
    if (s.startsWith(prefix)) s = s.mid(prefix.size());
    return s.toStdString();
}

int help_back_steps() { return help_browser ? help_browser->backwardHistoryCount() : 0; }

void help_follow_link(std::string_view page)
{
    // The page is resolved against the page shown, so a relative name reaches the page beside it.
    if (help_browser) help_browser->setSource(help_browser->source().resolved(QUrl(QString::fromUtf8(page))));
}

std::string help_page_text() { return help_browser ? help_browser->toPlainText().toStdString() : std::string(); }
