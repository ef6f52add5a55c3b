/*
 * Words the Size, Type and Date Modified columns of the toolkit's file-system model in the
 * program's language. A view reads through ChooserModel::data, which maps the index to the source
 * model, reads the file's details there and words them with the chooser_* helpers and the Text5
 * tables; every other role and column passes through unchanged. fit_chooser_columns is separate:
 * after each folder load it sizes the detail view's columns and widens the dialog to them.
 */
#include "chooser_model.h"

#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLocale>
#include <QScreen>
#include <QScrollBar>
#include <QTreeView>

#include <algorithm>
#include <iterator>

namespace {

// The columns of the toolkit's file-system model.
constexpr int size_column = 1;
constexpr int type_column = 2;
constexpr int date_column = 3;

// Each Text5 holds English, Russian, Ukrainian, German and French, in that order.
const Text5 folder_type{"Folder", "Папка", "Тека", "Ordner", "Dossier"};
const Text5 drive_type{"Drive", "Диск", "Диск", "Laufwerk", "Lecteur"};
const Text5 plain_file_type{"File", "Файл", "Файл", "Datei", "Fichier"};
// %1: the file's suffix.
const Text5 suffix_file_type{"%1 File", "Файл %1", "Файл %1", "%1-Datei", "Fichier %1"};
const Text5 unknown_type{"Unknown", "Неизвестно", "Невідомо", "Unbekannt", "Inconnu"};
// %1: the count of bytes; the larger units follow a number with a fraction.
const Text5 bytes_unit{"%1 bytes", "%1 байт", "%1 байт", "%1 Bytes", "%1 octets"};
const Text5 kilo_unit{"KB", "КБ", "КБ", "KB", "Ko"};
const Text5 mega_unit{"MB", "МБ", "МБ", "MB", "Mo"};
const Text5 giga_unit{"GB", "ГБ", "ГБ", "GB", "Go"};
const Text5 tera_unit{"TB", "ТБ", "ТБ", "TB", "To"};

QString text(const Text5& texts, Language language) { return QString::fromUtf8(pick(texts, language)); }

QLocale locale_of(Language language)
{
    switch (language) {
    case Language::english: return QLocale(QLocale::English, QLocale::UnitedKingdom);
    case Language::russian: return QLocale(QLocale::Russian, QLocale::Russia);
    case Language::ukrainian: return QLocale(QLocale::Ukrainian, QLocale::Ukraine);
    case Language::german: return QLocale(QLocale::German, QLocale::Germany);
    case Language::french: return QLocale(QLocale::French, QLocale::France);
    }
    return QLocale::c();
}

// The empty test matters because QDir of an empty path stands for the current folder.
bool is_root(const QString& path) { return !path.isEmpty() && QDir(path).isRoot(); }

}   // namespace

QString chooser_size_text(qint64 bytes, Language language)
{
    QLocale locale = locale_of(language);
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    if (bytes < 1024) return text(bytes_unit, language).arg(locale.toString(bytes));
    const Text5* units[] = {&kilo_unit, &mega_unit, &giga_unit, &tera_unit};
    double value = static_cast<double>(bytes) / 1024.0;
    size_t unit = 0;
    while (value >= 1024.0 && unit + 1 < std::size(units)) {
        value /= 1024.0;
        ++unit;
    }
    return locale.toString(value, 'f', 2) + QLatin1Char(' ') + text(*units[unit], language);
}

QString chooser_date_text(const QDateTime& when, Language language)
{
    // The month by name, so a date reads the same way in every language.
    return locale_of(language).toString(when, QStringLiteral("d MMM yyyy HH:mm"));
}

QString chooser_folder_type(Language language) { return text(folder_type, language); }

QString chooser_file_type(const QString& suffix, Language language)
{
    if (suffix.isEmpty()) return text(plain_file_type, language);
    return text(suffix_file_type, language).arg(suffix);
}

ChooserModel::ChooserModel(Language language, QObject* parent) : QIdentityProxyModel(parent), language_(language) {}

// Falls back to the base data when the source is not a QFileSystemModel, for roles other than
// display, and for other columns.
QVariant ChooserModel::data(const QModelIndex& index, int role) const
{
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (files == nullptr || role != Qt::DisplayRole || !index.isValid()) return QIdentityProxyModel::data(index, role);
    const int column = index.column();
    if (column != size_column && column != type_column && column != date_column)
        return QIdentityProxyModel::data(index, role);
    const QModelIndex source = mapToSource(index);
    const QFileInfo info = files->fileInfo(source);
    switch (column) {
    case size_column:
        if (files->isDir(source)) return QString();
        return chooser_size_text(files->size(source), language_);
    case type_column:
        // A root is tested first because it is a directory too and would otherwise read as a
        // folder.
        if (is_root(info.absoluteFilePath())) return text(drive_type, language_);
        if (info.isDir()) return chooser_folder_type(language_);
        if (info.isFile()) return chooser_file_type(info.suffix(), language_);
        return text(unknown_type, language_);
    default: {
        const QDateTime when = files->lastModified(source);
        return when.isValid() ? chooser_date_text(when, language_) : QString();
    }
    }
}

void fit_chooser_columns(QFileDialog& dialog)
{
    // "treeView" is the detail view's object name in the toolkit's non-native dialog; without it,
    // or without a file-system model behind the proxy, nothing is connected.
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    auto* files = qobject_cast<QFileSystemModel*>(dialog.proxyModel() ? dialog.proxyModel()->sourceModel() : nullptr);
    if (view == nullptr || files == nullptr) return;
    const auto fit = [view, &dialog] {
        if (view->model() == nullptr) return;
        int wanted = 0;
        for (int column = 0; column < view->model()->columnCount(view->rootIndex()); ++column) {
            if (view->isColumnHidden(column)) continue;
            view->resizeColumnToContents(column);
            wanted += view->columnWidth(column);
        }
        // The chooser widens to show the columns whole, never past its screen.
        const int extra = wanted - view->viewport()->width();
        // The chooser only grows and its height stays: with a viewport of 600, columns of 700, a
        // dialog 800 wide and a scroll bar of 17, it becomes 917 wide, capped at the screen's free
        // width.
        if (extra <= 0) return;
        const QScreen* screen = dialog.screen() ? dialog.screen() : QGuiApplication::primaryScreen();
        // With no screen, the cap is the width plus the extra, so the scroll bar's width is then
        // not added.
        const int room = screen ? screen->availableGeometry().width() : dialog.width() + extra;
        dialog.resize(std::min(dialog.width() + extra + view->verticalScrollBar()->sizeHint().width(), room),
                      dialog.height());
    };
    // The view is the connection's context, so the fit stops with the view; it runs after each
    // folder the model finishes reading.
    QObject::connect(files, &QFileSystemModel::directoryLoaded, view, fit);
}
