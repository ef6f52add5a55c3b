/*
 * Runs the open and save choosers on Qt's own file dialog and translates between the request's
 * classic conventions and Qt's. Both public choosers go through run: it first takes a queued test
 * answer, returns false in test mode, and otherwise builds, runs and reads back a QFileDialog. The
 * request's file name and filter index are written only when a file is chosen, so a cancel leaves
 * them as they were.
 */
#include "filedlg.h"

#include "chooser_model.h"
#include "dialog_driver.h"
#include "gui_app.h"
#include "qt_language.h"
#include "window_internal.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

QString qt_filter(const FileFilter& f)
{
    QString patterns = qs(f.pattern);
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    QString description = qs(f.description).trimmed();
    if (description.isEmpty()) description = patterns;
    return description + QStringLiteral(" (") + patterns + QLatin1Char(')');
}

bool run(FileDialogRequest& r, bool save)
{
    ChooserAnswer a;
    // A queued test answer replaces the dialog entirely; a refused answer returns false and leaves
    // the request untouched.
    if (take_chooser_answer(a)) {
        if (!a.accept) return false;
        r.file_name = a.path;
        r.filter_index = a.filter_index;
        return true;
    }
    if (dialog_test_mode()) return false;
    ensure_gui_app();
    follow_language_in_qt();
    QWidget* parent = is_window(r.owner) && r.owner->top ? r.owner->top.data() : nullptr;
    QString dir = qs(r.initial_dir);
    // The starting folder falls back from a missing initial_dir to the proposed file's folder,
    // when it exists, and then to the current directory.
    if (dir.isEmpty() || !QDir(dir).exists()) {
        QFileInfo proposed(qs(r.file_name));
        dir = !r.file_name.empty() && proposed.dir().exists() ? proposed.absolutePath() : QDir::currentPath();
    }
    QFileDialog dlg(parent, qs(r.title), dir);
    // Qt applies a proxy model only to its own dialog, not to a native one.
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    dlg.setProxyModel(new ChooserModel(current_language(), &dlg));
    fit_chooser_columns(dlg);
    dlg.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dlg.setFileMode(save || !r.must_exist ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    QStringList filters;
    for (const auto& f : r.filters) filters << qt_filter(f);
    if (!filters.isEmpty()) {
        dlg.setNameFilters(filters);
        // filter_index counts from 1; 0 or any index past the list selects the first filter.
        int index = r.filter_index >= 1 && r.filter_index <= filters.size() ? r.filter_index : 1;
        dlg.selectNameFilter(filters[index - 1]);
    }
    if (!r.file_name.empty()) dlg.selectFile(QFileInfo(qs(r.file_name)).fileName());
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return false;
    QString chosen = dlg.selectedFiles().front();
    std::string ext = r.default_extension;
    if (!ext.empty() && ext[0] == '.') ext.erase(0, 1);
    // The extension is appended only when saving: with default_extension ".txt", a typed "report"
    // becomes "report.txt", while "report.dat" or a default of "*" is left alone.
    if (save && !ext.empty() && ext != "*" && QFileInfo(chosen).suffix().isEmpty())
        chosen += QLatin1Char('.') + qs(ext);
    r.file_name = QDir::toNativeSeparators(chosen).toStdString();
    int index = static_cast<int>(filters.indexOf(dlg.selectedNameFilter()));
    // If the selected filter is not found, indexOf gives -1 and the index reports the first
    // filter.
    r.filter_index = index >= 0 ? index + 1 : 1;
    return true;
}

}   // namespace

// Entries are description and pattern pairs separated by NULs. "Bmp\0*.bmp\0\0" yields one filter
// {Bmp, *.bmp}, then the empty description stops the loop. A description with no NUL after it is
// dropped, and one with nothing after its NUL gets an empty pattern.
std::vector<FileFilter> parse_filter_list(std::string_view list)
{
    std::vector<FileFilter> out;
    size_t pos = 0;
    while (pos < list.size()) {
        size_t end = list.find('\0', pos);
        if (end == std::string_view::npos) end = list.size();
        std::string description(list.substr(pos, end - pos));
        if (description.empty()) break;   // the empty entry ends the list
        pos = end + 1;
        if (pos > list.size()) break;
        size_t pend = list.find('\0', pos);
        if (pend == std::string_view::npos) pend = list.size();
        out.push_back(FileFilter{description, std::string(list.substr(pos, pend - pos))});
        pos = pend + 1;
    }
    return out;
}

bool file_open_dialog(FileDialogRequest& request) { return run(request, false); }
bool file_save_dialog(FileDialogRequest& request) { return run(request, true); }
unsigned long file_dialog_error() { return 0; }
