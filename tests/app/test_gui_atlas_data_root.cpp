// A data root that points nowhere, or to something that cannot be listed:
// the steel chooser that would open in it says once which folder is at fault
// and why, and the command stops there.
#include "frame_test_support.h"

#include "atlas_files.h"
#include "commands.h"
#include "control_ids.h"
#include "steel_choice.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <unistd.h>

namespace {

class MissingDataRoot : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (const char* old = std::getenv("VELMARIN_DATA")) saved_ = old;
        setenv("VELMARIN_DATA", "/nonexistent/velmarin-data", 1);
        start_program("ENG");
        ASSERT_NE(main_window, nullptr);
    }
    void TearDown() override
    {
        stop_program();
        if (saved_)
            setenv("VELMARIN_DATA", saved_->c_str(), 1);
        else
            unsetenv("VELMARIN_DATA");
    }

private:
    std::optional<std::string> saved_;
};

TEST_F(MissingDataRoot, EachChooserNamesTheMissingFolderOnceAndTheCommandStops)
{
    struct Row {
        int command;
        std::string folder;
    };
    const Row rows[] = {
        {cmd::atlas_cct_diagram, "/nonexistent/velmarin-data/Seyffarth CCT Atlas"},
        {cmd::seyffarth_choose_steel, "/nonexistent/velmarin-data/Seyffarth CCT Atlas"},
        {cmd::shorshorov_structure_at_point, "/nonexistent/velmarin-data/Shorsorov CCT Atlas"},
        {cmd::shorshorov_choose_steel, "/nonexistent/velmarin-data/Shorsorov CCT Atlas"},
    };
    for (const Row& row : rows) {
        // A chooser that opened would take this answer.
        push_chooser_answer(ChooserAnswer{true, "/tmp/some.sp0", 1, {}});
        int dialogs = 0;
        {
            const DialogHookScope scope;
            push_dialog_hook([&](Window* dlg, const std::string&) {
                ++dialogs;
                dialog_click(dlg, ctl::point_range::cancel);
            });
            run_menu_command(row.command);
        }
        invalidate_window(main_window, true);
        process_pending_messages();
        EXPECT_EQ(pending_chooser_answers(), 1u) << row.command;
        ChooserAnswer unused;
        take_chooser_answer(unused);
        EXPECT_EQ(dialogs, 0) << row.command;
        EXPECT_EQ(frame.current_paint, blank_on_paint) << row.command;
        EXPECT_TRUE(steel_choices.seyffarth_steel.file_name.empty()) << row.command;
        EXPECT_TRUE(steel_choices.shorshorov_steel.file_name.empty()) << row.command;
        const auto boxes = message_box_take_log();
        ASSERT_EQ(boxes.size(), 1u) << row.command;
        EXPECT_NE(boxes[0].text.find(row.folder), std::string::npos) << boxes[0].text;
        EXPECT_NE(boxes[0].text.find("VELMARIN_DATA"), std::string::npos) << boxes[0].text;
    }
}

// The one message box the Seyffarth steel chooser gives over `root`, in
// `language`; "" when it opened instead.
std::string chooser_refusal(const std::string& root, const char* language)
{
    setenv("VELMARIN_DATA", root.c_str(), 1);
    start_program(language);
    push_chooser_answer(ChooserAnswer{true, "/tmp/some.sp0", 1, {}});
    run_menu_command(cmd::seyffarth_choose_steel);
    process_pending_messages();
    const bool chooser_opened = pending_chooser_answers() == 0;
    ChooserAnswer unused;
    if (!chooser_opened) take_chooser_answer(unused);
    const auto boxes = message_box_take_log();
    stop_program();
    if (chooser_opened || boxes.size() != 1) return {};
    return boxes[0].text;
}

// A data root that is there but cannot be searched is not "missing": the
// message says the folder cannot be opened and gives the system's reason in
// the program's language, whatever the environment's.
TEST(ClosedDataRoot, TheChooserSaysTheFolderCannotBeOpenedAndWhy)
{
    namespace fs = std::filesystem;
    std::optional<std::string> saved;
    if (const char* old = std::getenv("VELMARIN_DATA")) saved = old;
    const fs::path dir = fs::temp_directory_path() / ("velmarin-closed-root-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "plain") << "a file where the data folder should be";
    const std::string under_file = (dir / "plain" / "Seyffarth CCT Atlas").string();
    EXPECT_EQ(chooser_refusal((dir / "plain").string(), "ENG"),
              "The atlas folder " + under_file +
                  " cannot be opened: Not a directory. Set VELMARIN_DATA to a folder that holds the atlases and that "
                  "you may read.");
    EXPECT_EQ(chooser_refusal((dir / "plain").string(), "RUS"),
              "Папку атласа " + under_file +
                  " не удаётся открыть: Не папка. Укажите в VELMARIN_DATA папку с атласами, доступную вам для чтения.");
    // Without the right to search the data root (root may search anything).
    if (::geteuid() != 0) {
        fs::create_directories(dir / "closed" / "Seyffarth CCT Atlas");
        fs::permissions(dir / "closed", fs::perms::none);
        const std::string closed = (dir / "closed" / "Seyffarth CCT Atlas").string();
        EXPECT_EQ(chooser_refusal((dir / "closed").string(), "GER"),
                  "Der Atlasordner " + closed +
                      " kann nicht geöffnet werden: Keine Berechtigung. Setzen Sie VELMARIN_DATA auf einen Ordner, der "
                      "die Atlanten enthält und den Sie lesen dürfen.");
        fs::permissions(dir / "closed", fs::perms::owner_all);
    }
    fs::remove_all(dir);
    if (saved)
        setenv("VELMARIN_DATA", saved->c_str(), 1);
    else
        unsetenv("VELMARIN_DATA");
}

}   // namespace
