#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// What the executable's tests share: where the built game is and how its files are read back.
namespace QuorvaneTests::AppRun
{

inline const std::filesystem::path Binary = QUORVANE_BINARY_DIR "/app/quorvane";

inline std::string ReadText(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace QuorvaneTests::AppRun
