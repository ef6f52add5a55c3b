// The toolkit's own dialogs speak the interface language: a file chooser
// opened through the platform in a Russian session shows Russian labels and
// buttons, and English again once the language is English.
#include "dialog_driver.h"
#include "filedlg.h"
#include "lang.h"
#include "qt_language.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <filesystem>
#include <string>
#include <vector>

namespace {

struct ChooserTexts {
    std::string look_in;
    std::string file_name;
    std::string file_type;
    std::vector<std::string> buttons;
};

bool has_cyrillic(const std::string& text)
{
    for (QChar c : QString::fromStdString(text))
        if (c.unicode() >= 0x0400 && c.unicode() <= 0x04FF) return true;
    return false;
}

// Opens the platform's file chooser as a command would, reads what it shows
// once it is up, and cancels it.
ChooserTexts texts_of_open_chooser()
{
    ChooserTexts out;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (chooser == nullptr) return;
        poll.stop();
        const auto label = [&](const char* name) {
            const auto* l = chooser->findChild<QLabel*>(QString::fromLatin1(name));
            return l ? l->text().remove(QLatin1Char('&')).toStdString() : std::string();
        };
        out.look_in = label("lookInLabel");
        out.file_name = label("fileNameLabel");
        out.file_type = label("fileTypeLabel");
        for (const QPushButton* b : chooser->findChildren<QPushButton*>())
            if (!b->text().isEmpty()) out.buttons.push_back(b->text().remove(QLatin1Char('&')).toStdString());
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
    set_language(Language::russian);
    const ChooserTexts russian = texts_of_open_chooser();
    EXPECT_EQ(qt_texts_language(), Language::russian);
    for (const std::string& text : {russian.look_in, russian.file_name, russian.file_type})
        EXPECT_TRUE(has_cyrillic(text)) << text;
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

TEST_F(QtLanguage, EveryLanguageHasItsTranslationInstalled)
{
    const QString source = QStringLiteral("Look in:");
    for (Language language : {Language::ukrainian, Language::german, Language::french, Language::russian}) {
        set_language(language);
        follow_language_in_qt();
        EXPECT_EQ(qt_texts_language(), language);
        EXPECT_NE(QCoreApplication::translate("QFileDialog", "Look in:"), source);
    }
}

TEST_F(QtLanguage, AMissingTranslationLeavesEnglishWithoutAWord)
{
    const std::filesystem::path empty = std::filesystem::temp_directory_path() / "velmarin-no-translations";
    std::filesystem::create_directories(empty);
    ASSERT_TRUE(use_qt_translation(Language::russian));
    EXPECT_FALSE(use_qt_translation(Language::german, empty.string()));
    EXPECT_EQ(qt_texts_language(), Language::english);
    // The Russian translation before it is gone too: the toolkit is English.
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Look in:"));
    std::filesystem::remove(empty);
}

}   // namespace
