#pragma once

#include "engine/serialize/FieldType.h"

#include <array>

namespace engine
{
class GameObject;
}

namespace Quorvane::Environment::LevelDesign
{

// What the level-design switches share: when they act, and what acting does to an object.
class LevelDesignUtils
{
public:
    enum class TargetCondition
    {
        Completed = 0,
        NotCompleted = 1,
    };

    enum class GameObjectAction
    {
        HideIf = 0, // deactivates
        ShowIf = 1, // activates
    };

    // Applies `action` to `target` when the source's state matches `condition`; returns whether it did.
    static bool PerformGameObjectAction(bool targetCompleted, TargetCondition condition, GameObjectAction action,
                                        engine::GameObject& target);
    static void DoGameObjectAction(GameObjectAction action, engine::GameObject& target);
};

} // namespace Quorvane::Environment::LevelDesign

template <> struct engine::EnumNames<Quorvane::Environment::LevelDesign::LevelDesignUtils::TargetCondition>
{
    static constexpr std::array values{engine::EnumValue{"Completed", 0}, engine::EnumValue{"NotCompleted", 1}};
};

template <> struct engine::EnumNames<Quorvane::Environment::LevelDesign::LevelDesignUtils::GameObjectAction>
{
    static constexpr std::array values{engine::EnumValue{"HideIf", 0}, engine::EnumValue{"ShowIf", 1}};
};
