#include "qt_language.h"

#include "gui_app.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QString>
#include <QTranslator>

namespace {

// The translator in force belongs to the application, so it goes with it; a
// new application starts from the toolkit's English.
QPointer<QTranslator> installed;
Language installed_language = Language::english;
// The language last followed, and for which application: a translation that
// is missing is looked for once, not at every chooser.
QPointer<QCoreApplication> followed_app;
Language followed_language = Language::english;

const char* qt_code(Language language)
{
    switch (language) {
    case Language::english: return "en";
    case Language::russian: return "ru";
    case Language::ukrainian: return "uk";
    case Language::german: return "de";
    case Language::french: return "fr";
    }
    return "en";
}

void remove_installed()
{
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed.data();
    }
    installed_language = Language::english;
}

}   // namespace

bool use_qt_translation(Language language, const std::string& folder)
{
    ensure_gui_app();
    remove_installed();
    followed_app = QCoreApplication::instance();
    followed_language = language;
    if (language == Language::english) return true;
    const QString where =
        folder.empty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : QString::fromStdString(folder);
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral("qtbase_") + QLatin1String(qt_code(language)), where)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    installed = translator;
    installed_language = language;
    return true;
}

void follow_language_in_qt()
{
    ensure_gui_app();
    const Language language = current_language();
    if (followed_app == QCoreApplication::instance() && followed_language == language) return;
    use_qt_translation(language);
}

Language qt_texts_language() { return installed ? installed_language : Language::english; }
