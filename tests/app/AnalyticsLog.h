#pragma once

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// What the maker's SDK writes to analytics.log in the data folder, read back by the executable's tests.
namespace QuorvaneTests::AppRun
{

// One line of analytics.log: the time, the event's name, its record and the extra text (the ping's frame rates).
struct LoggedEvent
{
    std::string name;
    nlohmann::json record;
    std::string extra;
};

inline std::vector<LoggedEvent> ReadAnalyticsLog(const std::filesystem::path& file)
{
    std::vector<LoggedEvent> events;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
    {
        std::vector<std::string> fields;
        std::size_t from = 0;
        for (std::size_t tab = line.find('\t'); tab != std::string::npos; tab = line.find('\t', from))
        {
            fields.push_back(line.substr(from, tab - from));
            from = tab + 1;
        }
        fields.push_back(line.substr(from));
        EXPECT_EQ(fields.size(), 4u) << line;
        if (fields.size() != 4)
            continue;
        events.push_back({fields[1], nlohmann::json::parse(fields[2], nullptr, false), fields[3]});
    }
    return events;
}

} // namespace QuorvaneTests::AppRun
