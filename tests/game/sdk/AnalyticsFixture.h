#pragma once

// The game's analytics over a progression of test steps, the SDK not started: what it numbers and sends is
// read from the level logs it writes.

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/sdk/Analytics/VandrelAnalytics.h"
#include "tests/game/level/Progression/ProgressionFixture.h"

#include <string>
#include <vector>

namespace QuorvaneTests
{

class AnalyticsTest : public ProgressionTest
{
protected:
    // The project's analytics service, as the project binder makes it.
    Quorvane::Core::AnalyticsAndAdvertisement::VandrelAnalytics& StartAnalytics()
    {
        auto& object = (*engine)->Scenes().PersistentScene().CreateGameObject("Analytics");
        analytics = &object.AddComponent<Quorvane::Core::AnalyticsAndAdvertisement::VandrelAnalytics>();
        analytics->Construct(*saveLoad, changer);
        analytics->Initialize();
        return *analytics;
    }

    // "start N context" and "complete N context" for each level log, in order, since the last call.
    std::vector<std::string> TakeLevels()
    {
        static const std::string started = "<color=\"cyan\"><b>Level Started. Level ";
        static const std::string completed = "<color=\"green\"><b>Level Completed. Level ";
        static const std::string context = ". Context: ";
        static const std::string closing = "</b></color>";
        std::vector<std::string> levels;
        for (const std::string& message : (*engine).Messages(engine::LogLevel::Message))
        {
            const bool isStart = message.starts_with(started);
            if (!isStart && !message.starts_with(completed))
                continue;
            const std::size_t from = (isStart ? started : completed).size();
            const std::size_t split = message.find(context, from);
            EXPECT_NE(split, std::string::npos) << message;
            EXPECT_TRUE(message.ends_with(closing)) << message;
            if (split == std::string::npos || !message.ends_with(closing))
                continue;
            const std::size_t contextFrom = split + context.size();
            levels.push_back(std::string(isStart ? "start " : "complete ") + message.substr(from, split - from) + " " +
                             message.substr(contextFrom, message.size() - closing.size() - contextFrom));
        }
        (*engine).Logs().Clear();
        return levels;
    }

    Quorvane::Core::AnalyticsAndAdvertisement::VandrelAnalytics* analytics = nullptr;
};

} // namespace QuorvaneTests
