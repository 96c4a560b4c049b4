#pragma once

#include <string>

namespace Quorvane::App
{

struct ContentSearch
{
    std::string folder; // the first place holding a project.json; empty when none does
    std::string tried;  // every place looked at, for the message when none holds one
};

// Where the game's content is: `requested` (from --content) when given, else share/quorvane beside the
// running executable's install prefix (<exe dir>/../share/quorvane), else `developmentFolder`, the source
// tree's content/ compiled in for running from a build.
ContentSearch FindContentFolder(const std::string& requested, const std::string& developmentFolder);

} // namespace Quorvane::App
