#pragma once

#include <string>
#include <vector>

namespace Quorvane::Tools::Autoplay
{
class AutoplayRegistry;
}

namespace Quorvane::App
{

// What a run can start: the scenes of `contentFolder`'s project.json in build order, then the code-built
// sandboxes. A project.json that can't be read throws its content error.
std::vector<std::string> StartableScenes(const std::string& contentFolder);

// The names, comma-separated, for messages.
std::string JoinNames(const std::vector<std::string>& names);

// The lists --help ends with: the scenes --scene can start (or why they can't be listed) and the autoplays.
std::string StartLists(const std::string& contentFolder, const std::string& contentTried,
                       const Tools::Autoplay::AutoplayRegistry& autoplays);

} // namespace Quorvane::App
