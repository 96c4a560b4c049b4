#pragma once

// The game's analytics over a progression of test steps, the SDK not started: what it numbers and sends is
// read from the level logs it writes.

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/core/SaveLoad/DefaultSaveLoadSystem.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/sdk/Analytics/Triggers/AdditionalAnalyticEvent.h"
#include "game/sdk/Analytics/Triggers/AdditionalLevelAnalytic.h"
#include "game/sdk/Analytics/Triggers/AnalyticsEventData.h"
#include "game/sdk/Analytics/VandrelAnalytics.h"
#include "tests/game/level/Progression/ProgressionFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace QuorvaneTests
{

using Quorvane::Core::AnalyticsAndAdvertisement::AdditionalAnalyticEvent;
using Quorvane::Core::AnalyticsAndAdvertisement::AdditionalLevelAnalytic;
using Quorvane::Core::AnalyticsAndAdvertisement::AnalyticEventType;
using Quorvane::Core::AnalyticsAndAdvertisement::AnalyticsEventData;
using Quorvane::Core::AnalyticsAndAdvertisement::IGameAnalytics;
using Quorvane::Core::AnalyticsAndAdvertisement::VandrelAnalytics;

class AnalyticsTest : public ProgressionTest
{
protected:
    // The project's analytics service, as the project binder makes it.
    VandrelAnalytics& StartAnalytics()
    {
        auto& object = (*engine)->Scenes().PersistentScene().CreateGameObject("Analytics");
        analytics = &object.AddComponent<VandrelAnalytics>();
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

    VandrelAnalytics* analytics = nullptr;
};

// The analytics triggers of a scene over the project's analytics and save system, the SDK not started: what a
// chain reports is read from its yellow log (and, for level chains, the level logs).
class TriggersTest : public AnalyticsTest
{
protected:
    void StartGame()
    {
        Start();
        project = &Scene().CreateGameObject("Project").AddComponent<Quorvane::Core::ProjectServices>();
        project->Initialize();
        StartAnalytics();
        project->BindAs<VandrelAnalytics, IGameAnalytics>(*analytics);
        project->BindAs<Quorvane::Core::SaveLoad::DefaultSaveLoadSystem, Quorvane::Core::SaveLoad::ISaveLoadSystem>(
            *saveLoad);
        analytics->LoadSavedData();
        TakeLevels();
    }

    template <class Kind> Kind& MakeTrigger(const std::string& context)
    {
        auto& data = *_data.emplace_back(std::make_unique<AnalyticsEventData>());
        SetField(data, "_eventContextName", context);
        auto& trigger = Scene().CreateGameObject(context).AddComponent<Kind>();
        SetField(trigger, "_eventData", engine::Ref<AnalyticsEventData>(data));
        return trigger;
    }

    // The chain starts with its object, in the next frame.
    AdditionalLevelAnalytic& MakeChain(const std::vector<AdditionalAnalyticEvent*>& triggers,
                                       AdditionalAnalyticEvent* finalEvent,
                                       AnalyticEventType type = AnalyticEventType::FirstTutorialUserEvent)
    {
        auto& chain = Scene().CreateGameObject("Chain").AddComponent<AdditionalLevelAnalytic>();
        std::vector<engine::Ref<AdditionalAnalyticEvent>> refs;
        for (AdditionalAnalyticEvent* trigger : triggers)
            refs.emplace_back(trigger);
        SetField(chain, "_eventType", type);
        SetField(chain, "_additionalAnalytics", refs);
        SetField(chain, "_finalEvent", engine::Ref<AdditionalAnalyticEvent>(finalEvent));
        return chain;
    }

    // The contexts of the chains' reports since the last call, with their type.
    std::vector<std::string> TakeReports()
    {
        std::vector<std::string> reports;
        const std::string opening = "<color=\"yellow\"><b>Custom Event Raised! ";
        for (const std::string& message : (*engine).Messages(engine::LogLevel::Message))
            if (message.starts_with(opening))
                reports.push_back(message.substr(opening.size(), message.size() - opening.size() - 12));
        levels = TakeLevels();
        return reports;
    }

    std::vector<std::string> levels;
    Quorvane::Core::ProjectServices* project = nullptr;

private:
    std::vector<std::unique_ptr<AnalyticsEventData>> _data;
};

} // namespace QuorvaneTests
