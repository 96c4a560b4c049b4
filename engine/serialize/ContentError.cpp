/*
 * Formats a content problem into one message, logs and throws it, and keeps its four parts for
 * handlers to read separately.
 */
#include "engine/serialize/ContentError.h"

#include "engine/core/Log.h"

namespace engine
{

// The base class is initialized before the members, so Format reads the strings before they are
// moved from.
ContentError::ContentError(std::string file, std::string objectPath, std::string field, std::string problem)
    : std::runtime_error(Format(file, objectPath, field, problem)), _file(std::move(file)),
      _objectPath(std::move(objectPath)), _field(std::move(field)), _problem(std::move(problem))
{
}

// Empty parts are left out: without an object path the text reads "Content error in
// 'project.json', field 'type': ...".
std::string ContentError::Format(std::string_view file, std::string_view objectPath, std::string_view field,
                                 std::string_view problem)
{
    std::string text = "Content error in '";
    text += file;
    text += '\'';
    if (!objectPath.empty())
    {
        text += ", object '";
        text += objectPath;
        text += '\'';
    }
    if (!field.empty())
    {
        text += ", field '";
        text += field;
        text += '\'';
    }
    text += ": ";
    text += problem;
    return text;
}

void ContentError::Throw(std::string file, std::string objectPath, std::string field, std::string problem)
{
    ContentError error(std::move(file), std::move(objectPath), std::move(field), std::move(problem));
    Log::Error(error.what());
    throw error;
}

} // namespace engine
