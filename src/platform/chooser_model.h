// The file chooser's Size, Type and Date Modified columns in the interface
// language. The toolkit's file-system model words them itself, and does not
// follow the language: its folder type is looked up under a translation
// context the installed translations do not hold for every language, and
// its sizes and dates follow the system locale, whatever the program speaks.
//
//   QFileDialog dlg(...);
//   dlg.setOption(QFileDialog::DontUseNativeDialog);
//   dlg.setProxyModel(new ChooserModel(current_language(), &dlg));
//   fit_chooser_columns(dlg);
#pragma once

#include "lang.h"

#include <QDateTime>
#include <QIdentityProxyModel>
#include <QString>

class QFileDialog;

class ChooserModel : public QIdentityProxyModel {
public:
    explicit ChooserModel(Language language, QObject* parent = nullptr);
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    Language language_;
};

// The texts the columns show, for a language.
QString chooser_size_text(qint64 bytes, Language language);
QString chooser_date_text(const QDateTime& when, Language language);
QString chooser_folder_type(Language language);
QString chooser_file_type(const QString& suffix, Language language);

// Widens the detail view's columns to their texts whenever a folder is read,
// and the chooser to the columns, within its screen.
void fit_chooser_columns(QFileDialog& dialog);
