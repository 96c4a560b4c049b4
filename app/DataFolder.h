#pragma once

#include <string>

namespace Quorvane::App
{

// The user's data folder for the game under the XDG rules: $XDG_DATA_HOME/quorvane when that is an
// absolute path, else $HOME/.local/share/quorvane. Empty when neither can be found.
std::string DefaultDataFolder();

} // namespace Quorvane::App
