// The user's home folder, where the program puts what it writes for the user
// (a printed page without a printer).
#pragma once

#include <string>

// $HOME where it is set; without it (a service, a scheduled job, "env -i")
// the home the password database gives the user, where that folder exists;
// else the current folder. Never the root folder for want of HOME.
std::string home_folder();
