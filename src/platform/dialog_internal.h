// Inside the platform layer only: what the dialog sources share. dialog.cpp
// runs dialogs (units, modal loop, keys), dialog_build.cpp makes them from
// their templates, dialog_widgets.cpp draws the controls Qt has no match
// for, dialog_controls.cpp is the control API and dialog_driver.cpp acts as
// the user in tests.
#pragma once

#include "dialog.h"
#include "window_internal.h"

#include <QString>

#include <cstdint>
#include <string>
#include <string_view>

class QComboBox;

namespace platform_detail {

inline QString qs(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// The window when it is a live dialog, else nullptr.
Window* dialog_window(const Window* d);
// The first control with the id that has a widget, else nullptr.
ControlState* control_of(const Window* d, int id);
// The control's combo box, else nullptr.
QComboBox* combo_of(const Window* d, int id);

std::intptr_t send_command(Window* d, int id, int code = 0);
// Enter: the focused push button, else the default one, else IDOK.
void press_enter(Window* d);
// Closing the window: the Cancel button when there is one and it is enabled.
void press_cancel(Window* d);

// The dialog and its controls, made from the template and not yet shown;
// nullptr (a message box says why) when the template is missing.
Window* build_dialog(std::string_view name, Window* owner, DialogProc proc, bool modal);

// Arranges what ends a modal dialog about to enter its loop when no user
// may: the next test hook, or in test mode an end with -1.
void drive_modal_dialog(Window* d);

}   // namespace platform_detail
