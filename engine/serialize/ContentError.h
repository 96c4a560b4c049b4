#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace engine
{

// A content file that can't be loaded: names the file, the object path and the field, then the problem.
class ContentError : public std::runtime_error
{
public:
    ContentError(std::string file, std::string objectPath, std::string field, std::string problem);

    const std::string& File() const { return _file; }
    const std::string& ObjectPath() const { return _objectPath; }
    const std::string& Field() const { return _field; }
    const std::string& Problem() const { return _problem; }

    // Logs the message as an error, then throws: content errors are configuration errors.
    [[noreturn]] static void Throw(std::string file, std::string objectPath, std::string field, std::string problem);

    static std::string Format(std::string_view file, std::string_view objectPath, std::string_view field,
                              std::string_view problem);

private:
    std::string _file;
    std::string _objectPath;
    std::string _field;
    std::string _problem;
};

} // namespace engine
