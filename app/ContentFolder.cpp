/*
 * Picks the content folder by looking for a project.json in up to two places, and records each
 * place tried so that a failure can name them.
 */
#include "app/ContentFolder.h"

#include <filesystem>
#include <system_error>

namespace Quorvane::App
{

ContentSearch FindContentFolder(const std::string& requested, const std::string& developmentFolder)
{
    namespace fs = std::filesystem;
    // A requested folder is returned unchecked, so a filled `folder` doesn't prove here that
    // project.json exists.
    if (!requested.empty())
        return {requested, requested};

    ContentSearch search;
    std::error_code error;
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    std::string places[2];
    // An executable at /opt/q/bin/quorvane gives /opt/q/share/quorvane. If the link can't be read,
    // this place stays empty and is skipped.
    if (!error)
        places[0] = (executable.parent_path().parent_path() / "share" / "quorvane").string();
    places[1] = developmentFolder;
    for (const std::string& place : places)
    {
        if (place.empty())
            continue;
        search.tried += (search.tried.empty() ? "" : ", ") + place;
        if (fs::is_regular_file(fs::path(place) / "project.json", error))
        {
            search.folder = place;
            return search;
        }
    }
    return search;
}

} // namespace Quorvane::App
