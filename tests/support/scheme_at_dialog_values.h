// Start values shared by the tests and the benchmarks: scheme n installed as
// the model chooser does, and its data dialog's start texts handed to it as
// the dialog's OK does.
#pragma once

#include "heatsource.h"
#include "modelchoice.h"
#include "scheme_views.h"

#include <optional>
#include <string>
#include <vector>

// The record scheme n's data dialog hands to `set_data` from its start
// texts; none when the scheme has no dialog or its texts do not read.
inline std::optional<SchemeData> dialog_start_data(int n)
{
    const DataDialog* dialog = find_data_dialog(n);
    if (dialog == nullptr) return std::nullopt;
    std::vector<std::string> texts;
    for (const DataValue& v : dialog->values) texts.push_back(v.default_text);
    SchemeData data;
    if (!read_data_values(*dialog, texts, &data).empty()) return std::nullopt;
    return data;
}

inline bool install_scheme_at_dialog_values(int n)
{
    current_model = HeatSourceModel{};
    install_start_scheme();
    if (!install_scheme(n)) return false;
    const std::optional<SchemeData> data = dialog_start_data(n);
    if (!data) return false;
    current_model.set_data(*data);
    return true;
}
