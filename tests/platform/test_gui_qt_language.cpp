// The toolkit's own dialogs speak the interface language: a file chooser
// opened through the platform in a Russian session shows Russian labels and
// buttons, and English again once the language is English.
#include "chooser_model.h"
#include "dialog_driver.h"
#include "filedlg.h"
#include "lang.h"
#include "qt_language.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// The label texts have their '&' mnemonic markers removed. Only buttons with non-empty text are
// listed.
struct ChooserTexts {
    std::string look_in;
    std::string file_name;
    std::string file_type;
    std::vector<std::string> buttons;
};

bool has_cyrillic(const std::string& text)
{
    // The test counts UTF-16 code units of the decoded text, and one unit in the range is enough.
    // Empty text gives false.
    for (QChar c : QString::fromStdString(text))
        if (c.unicode() >= 0x0400 && c.unicode() <= 0x04FF) return true;
    return false;
}

// Opens the platform's file chooser as a command would, reads what it shows
// once it is up, and cancels it.
ChooserTexts texts_of_open_chooser()
{
    ChooserTexts out;
    // file_open_dialog runs a modal loop and does not return until the chooser closes. This timer
    // fires every 10 ms inside that loop, finds the chooser as the active modal widget, reads it
    // and rejects it.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (chooser == nullptr) return;
        // The timer is stopped before reading, so the chooser is read and rejected only once.
        poll.stop();
        const auto label = [&](const char* name) {
            // A label looked up by its object name that is missing gives an empty string. An empty
            // string then fails both the Cyrillic check and the English comparison.
            const auto* l = chooser->findChild<QLabel*>(QString::fromLatin1(name));
            return l ? l->text().remove(QLatin1Char('&')).toStdString() : std::string();
        };
        out.look_in = label("lookInLabel");
        out.file_name = label("fileNameLabel");
        out.file_type = label("fileTypeLabel");
        for (const QPushButton* b : chooser->findChildren<QPushButton*>())
            if (!b->text().isEmpty()) out.buttons.push_back(b->text().remove(QLatin1Char('&')).toStdString());
        // Rejecting cancels the chooser, which is why file_open_dialog is expected to return
        // false.
        chooser->reject();
    });
    poll.start(10);
    FileDialogRequest request;
    request.filters = {{" 1.Bmp ", "*.bmp"}};
    request.initial_dir = std::filesystem::temp_directory_path().string();
    request.title = "chooser";
    EXPECT_FALSE(file_open_dialog(request));
    return out;
}

// What the chooser's detail view shows for a folder's rows, read once the
// folder is listed and the columns fitted.
struct ListedRow {
    std::string size;
    std::string type;
    std::string date;
};

struct Listing {
    ListedRow folder;
    ListedRow file;
    bool columns_fit = false;
};

// Reads another column of the same row, taken under the row's own parent.
std::string cell(const QAbstractItemModel& model, const QModelIndex& row, int column)
{
    return model.index(row.row(), column, row.parent()).data().toString().toStdString();
}

// Polls until both named rows are listed and each of the first four columns is at least as wide as
// its size hint. After 500 tries, about five seconds at 10 ms, it reads whatever is there and
// reports columns_fit as false.
Listing listing_of_open_chooser(const std::filesystem::path& folder, const std::string& folder_name,
                                const std::string& file_name)
{
    Listing out;
    QTimer poll;
    int tries = 0;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (chooser == nullptr) return;
        auto* view = chooser->findChild<QTreeView*>(QStringLiteral("treeView"));
        const QAbstractItemModel* model = view ? view->model() : nullptr;
        QModelIndex folder_row;
        QModelIndex file_row;
        if (model != nullptr) {
            // Only the rows under the view's root index are searched, that is the entries of the
            // folder shown.
            for (int r = 0; r < model->rowCount(view->rootIndex()); ++r) {
                const QModelIndex name = model->index(r, 0, view->rootIndex());
                if (name.data().toString().toStdString() == folder_name) folder_row = name;
                if (name.data().toString().toStdString() == file_name) file_row = name;
            }
        }
        bool fit = folder_row.isValid() && file_row.isValid();
        for (int column = 0; fit && column < 4; ++column)
            fit = view->columnWidth(column) >= static_cast<const QAbstractItemView*>(view)->sizeHintForColumn(column);
        if (!fit && ++tries < 500) return;
        poll.stop();
        // If either row was never found, both rows keep empty strings, and the expectations on
        // them fail.
        if (folder_row.isValid() && file_row.isValid()) {
            out.folder = {cell(*model, folder_row, 1), cell(*model, folder_row, 2), cell(*model, folder_row, 3)};
            out.file = {cell(*model, file_row, 1), cell(*model, file_row, 2), cell(*model, file_row, 3)};
        }
        out.columns_fit = fit;
        chooser->reject();
    });
    poll.start(10);
    FileDialogRequest request;
    request.filters = {{" Text ", "*.txt"}};
    request.initial_dir = folder.string();
    request.title = "chooser";
    EXPECT_FALSE(file_open_dialog(request));
    return out;
}

// The test mode is turned off, so the real chooser is shown. TearDown puts English back in the
// program and in the toolkit for the tests after it.
class QtLanguage : public ::testing::Test {
protected:
    void SetUp() override { set_dialog_test_mode(false); }
    void TearDown() override
    {
        set_language(Language::english);
        follow_language_in_qt();
    }
};

TEST_F(QtLanguage, FileChooserSpeaksRussianAndEnglishAgain)
{
    // Only the program's language is set here, with no call to follow_language_in_qt. Opening the
    // chooser must bring the Russian toolkit texts with it, as qt_texts_language then shows.
    set_language(Language::russian);
    const ChooserTexts russian = texts_of_open_chooser();
    EXPECT_EQ(qt_texts_language(), Language::russian);
    for (const std::string& text : {russian.look_in, russian.file_name, russian.file_type})
        EXPECT_TRUE(has_cyrillic(text)) << text;
    // Without this guard, an empty button list would pass the loop below without checking
    // anything.
    ASSERT_FALSE(russian.buttons.empty());
    for (const std::string& text : russian.buttons) EXPECT_TRUE(has_cyrillic(text)) << text;

    set_language(Language::english);
    const ChooserTexts english = texts_of_open_chooser();
    EXPECT_EQ(qt_texts_language(), Language::english);
    EXPECT_EQ(english.look_in, "Look in:");
    EXPECT_EQ(english.file_name, "File name:");
    EXPECT_EQ(english.file_type, "Files of type:");
    for (const std::string& text : english.buttons) EXPECT_FALSE(has_cyrillic(text)) << text;
}

// The toolkit words a folder's type, a size and a date by itself, in
// English or after the system locale; the chooser shows them in the
// interface language and widens its columns to them.
TEST_F(QtLanguage, FileChooserListsTypesSizesAndDatesInItsLanguage)
{
    // The folder holds a subfolder and a 100-byte file with a fixed modification time, so the
    // expected size and date texts are the same on every run.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "velmarin-chooser-listing";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "welds");
    {
        QFile file(QString::fromStdString((folder / "cycle.txt").string()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(100, 'x'));
        ASSERT_TRUE(file.flush());
        ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2024, 12, 5), QTime(10, 30)), QFileDevice::FileModificationTime));
    }
    struct Case {
        Language language;
        std::string folder_type;
        std::string file_type;
        std::string size;
        std::string date;
    };
    const Case cases[] = {
        {Language::russian, "Папка", "Файл txt", "100 байт", "5 дек. 2024 10:30"},
        {Language::ukrainian, "Тека", "Файл txt", "100 байт", "5 груд. 2024 10:30"},
        {Language::german, "Ordner", "txt-Datei", "100 Bytes", "5 Dez. 2024 10:30"},
        {Language::french, "Dossier", "Fichier txt", "100 octets", "5 déc. 2024 10:30"},
        {Language::english, "Folder", "txt File", "100 bytes", "5 Dec 2024 10:30"},
    };
    for (const Case& c : cases) {
        set_language(c.language);
        const Listing listing = listing_of_open_chooser(folder, "welds", "cycle.txt");
        SCOPED_TRACE(c.folder_type);
        EXPECT_EQ(listing.folder.type, c.folder_type);
        // A folder's size cell is expected to be empty in every language.
        EXPECT_EQ(listing.folder.size, "");
        EXPECT_EQ(listing.file.type, c.file_type);
        EXPECT_EQ(listing.file.size, c.size);
        EXPECT_EQ(listing.file.date, c.date);
        // The columns must have been widened to the translated words, not only filled with them.
        EXPECT_TRUE(listing.columns_fit);
    }
    // The folder is removed after the last language so later runs start from the same contents.
    std::filesystem::remove_all(folder);
}

TEST(ChooserTexts, SizesInTheLargestWholeUnitWithTheLanguagesDecimalMark)
{
    EXPECT_EQ(chooser_size_text(1023, Language::english).toStdString(), "1023 bytes");
    // 1536 bytes is 1.5 times 1024, so it is given in KB with two decimals. 1023 bytes stays below
    // 1024 and is given in bytes.
    EXPECT_EQ(chooser_size_text(1536, Language::english).toStdString(), "1.50 KB");
    EXPECT_EQ(chooser_size_text(1536, Language::russian).toStdString(), "1,50 КБ");
    EXPECT_EQ(chooser_size_text(5LL * 1024 * 1024, Language::french).toStdString(), "5,00 Mo");
    EXPECT_EQ(chooser_size_text(3LL * 1024 * 1024 * 1024, Language::ukrainian).toStdString(), "3,00 ГБ");
}

TEST_F(QtLanguage, EveryLanguageHasItsTranslationInstalled)
{
    // translate returns its source text when no translation is installed, so a result different
    // from the source shows that a translation is active.
    const QString source = QStringLiteral("Look in:");
    for (Language language : {Language::ukrainian, Language::german, Language::french, Language::russian}) {
        set_language(language);
        // Here the toolkit is told of each language directly, without opening any dialog.
        follow_language_in_qt();
        EXPECT_EQ(qt_texts_language(), language);
        EXPECT_NE(QCoreApplication::translate("QFileDialog", "Look in:"), source);
    }
}

TEST_F(QtLanguage, AMissingTranslationLeavesEnglishWithoutAWord)
{
    // An empty folder, which holds no translation file for German.
    const std::filesystem::path empty = std::filesystem::temp_directory_path() / "velmarin-no-translations";
    std::filesystem::create_directories(empty);
    // The Russian translation is installed first from the default place. The German one then fails
    // in the empty folder, and the toolkit is expected to fall back to English.
    ASSERT_TRUE(use_qt_translation(Language::russian));
    EXPECT_FALSE(use_qt_translation(Language::german, empty.string()));
    EXPECT_EQ(qt_texts_language(), Language::english);
    // The Russian translation before it is gone too: the toolkit is English.
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Look in:"));
    // The folder was never filled, so removing it as an empty folder is enough.
    std::filesystem::remove(empty);
}

}   // namespace
