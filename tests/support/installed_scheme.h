// Scheme n installed with the record a data dialog hands it and its field
// prepared: the model as a window finds it after the dialog's OK.
#pragma once

#include "heatsource.h"
#include "scheme_views.h"

// False, with the model left as it was, where the scheme does not install.
inline bool install_scheme_with_data(int n, const SchemeData& data)
{
    if (!install_scheme(n)) return false;
    current_model.set_data(data);
    current_model.prepare();
    return true;
}
