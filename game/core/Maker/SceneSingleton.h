#pragma once

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "game/core/Helpers/TypeNames.h"

// One instance per type, found on demand: the most recently set-up instance wins; when it is gone, the first
// one in the loaded scenes is taken.
template <class T> class SceneSingleton : public engine::Component
{
public:
    static T* Instance()
    {
        if (T* current = instance.Get())
            return current;
        if (T* found = engine::Engine::Current().Scenes().template FindObjectOfType<T>())
        {
            instance = engine::Ref<T>(found);
            return found;
        }
        engine::Log::Error("No instance of " + Quorvane::Helpers::TypeNames::SimpleName<T>() +
                           " was found in the loaded scenes!");
        return nullptr;
    }

protected:
    // The set-up step; derived classes that override it call it first.
    void Awake() override { instance = engine::Ref<T>(static_cast<T*>(this)); }

private:
    inline static engine::Ref<T> instance;
};
