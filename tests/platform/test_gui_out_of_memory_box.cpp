// Memory runs out in a command, and the message box that would tell the
// user cannot be had either (its texts and its window need memory too): the
// words go to the standard error instead, in the window's language, and the
// program goes on; the box's own failure never ends it. Allocation is made
// to fail by this program's own operator new, which the sanitizers' own
// allocator does not leave to a program: the case is skipped under them.
#include "address_space_child.h"
#include "app_runtime.h"
#include "dialog_driver.h"
#include "lang.h"
#include "msgbox.h"
#include "window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>

namespace {

// While set, every allocation fails, as where the address space is full.
bool no_memory = false;

}   // namespace

#if !VELMARIN_UNDER_SANITIZER
void* operator new(std::size_t size)
{
    if (no_memory) throw std::bad_alloc();
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#endif

namespace {

int commands = 0;

std::intptr_t starving_proc(Window*, const Message& m)
{
    if (m.msg != Msg::command) return 0;
    ++commands;
    // From here on nothing can be allocated: the box's texts neither.
    no_memory = true;
    throw std::bad_alloc();
}

TEST(OutOfMemoryBox, WhereNotEvenTheBoxCanBeHadTheWordsGoToTheStandardErrorAndTheProgramGoesOn)
{
    if (VELMARIN_UNDER_SANITIZER) GTEST_SKIP() << "the sanitizers keep operator new to themselves";
    set_dialog_test_mode(true);
    WindowClass cls;
    cls.name = "OOM_BOX";
    cls.proc = starving_proc;
    register_window_class(cls);
    Window* w = create_window("OOM_BOX", "OOM_BOX", 0, 0, 300, 200);
    ASSERT_NE(w, nullptr);
    message_box_take_log();
    const std::pair<Language, const char*> languages[] = {
        {Language::english, "There is not enough memory to finish this"},
        {Language::german, "Nicht genügend Speicher"}};
    for (const auto& [language, words] : languages) {
        set_language(language);
        testing::internal::CaptureStderr();
        send_message(w, Message{Msg::command, 10307});
        no_memory = false;
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find(words), std::string::npos) << said;
        EXPECT_TRUE(message_box_take_log().empty());
    }
    set_language(Language::english);
    EXPECT_EQ(commands, 2);
    // The window still serves its messages.
    no_memory = false;
    message_box(w, "still here", "Velmarin");
    EXPECT_EQ(message_box_take_log().size(), 1u);
    destroy_window(w);
    process_pending_messages();
    set_dialog_test_mode(false);
}

}   // namespace
