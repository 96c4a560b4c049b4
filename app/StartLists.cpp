/*
 * Builds the text that tells a user which scenes and autoplays a run can start. StartableScenes
 * reads the names from the project file and adds the code-built ones; StartLists wraps them into
 * indented lines, with the autoplays after them. JoinNames makes the unwrapped form for use inside
 * a message.
 */
#include "app/StartLists.h"

#include "app/sandbox/RenderSandboxScene.h"
#include "engine/serialize/ProjectSettings.h"
#include "game/tools/Autoplay/AutoplayRegistry.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace Quorvane::App
{

namespace
{
// Comma-separated names on indented lines of at most about 100 characters.
std::string Wrapped(const std::vector<std::string>& names)
{
    constexpr std::size_t width = 100;
    std::string text = "  ";
    // Counts the characters on the current line, indent included; above 2 means that the line
    // already holds a name.
    std::size_t line = 2;
    for (std::size_t i = 0; i < names.size(); ++i)
    {
        const std::string item = names[i] + (i + 1 < names.size() ? "," : "");
        // The 1 is for the space before the item, and the comma is already part of it. At 90
        // characters an item of 9 still fits, while one of 10 starts a new line. A name too long
        // for any line gets one to itself, uncut.
        if (line > 2 && line + 1 + item.size() > width)
        {
            text += "\n  ";
            line = 2;
        }
        else if (line > 2)
        {
            text += ' ';
            ++line;
        }
        text += item;
        line += item.size();
    }
    return text + "\n";
}
} // namespace

std::vector<std::string> StartableScenes(const std::string& contentFolder)
{
    const std::filesystem::path file = std::filesystem::path(contentFolder) / "project.json";
    std::ifstream in(file, std::ios::binary);
    // A missing file is caught here, before parsing, so the message names the path.
    if (!in)
        throw std::runtime_error("can't read " + file.string());
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> names;
    const engine::ProjectSettings project = engine::ProjectSettings::Parse(text, file.string());
    for (const engine::SceneSettings& scene : project.Scenes())
        names.push_back(scene.name);
    // Appended after the project's own scenes, without a check for a name that is in both lists.
    for (std::string_view name : CodeBuiltSceneNames)
        names.emplace_back(name);
    return names;
}

std::string JoinNames(const std::vector<std::string>& names)
{
    std::string list;
    for (const std::string& name : names)
        list += (list.empty() ? "" : ", ") + name;
    return list;
}

std::string StartLists(const std::string& contentFolder, const std::string& contentTried,
                       const Tools::Autoplay::AutoplayRegistry& autoplays)
{
    std::string text = "\nScenes (--scene NAME; without it the project's first scene starts):\n";
    if (contentFolder.empty())
        text += "  none found: no content folder with a project.json (looked in " + contentTried + ")\n";
    else
    {
        // A broken project file becomes a line of the help text instead of ending it, so the
        // autoplays below are still listed.
        try
        {
            text += Wrapped(StartableScenes(contentFolder));
        }
        catch (const std::exception& e)
        {
            text += std::string("  none listed: ") + e.what() + "\n";
        }
    }
    text += "\nAutoplays (--autoplay NAME; the README says the scene and data folder each runs over):\n" +
            Wrapped(autoplays.Names());
    return text;
}

} // namespace Quorvane::App
