#pragma once

#include <string>

namespace engine
{

// A readable C++ type name from a typeid name, for messages ("engine::Transform").
std::string ReadableTypeName(const char* typeidName);

} // namespace engine
