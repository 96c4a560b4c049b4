#pragma once

#include "engine/core/Ref.h"

#include <string_view>

namespace engine
{
class Component;
}

namespace Quorvane::Core::SaveLoad
{
class ISaveLoadSystem;
}

namespace Quorvane::Core::Raids
{
class GlobalGameRaidsPlayer;
}

namespace Quorvane::Map
{
class IGlobalMap;
}

namespace Quorvane::UI
{
class MainCanvas;
}

namespace Quorvane::UI::Tutorial
{
class TutorialCanvas;
}

namespace Quorvane::Tutorial
{

// What both raid tutorials look up when the scene starts. A missing service is a configuration error naming the
// tutorial that asked.
struct RaidTutorialServices
{
    static Core::SaveLoad::ISaveLoadSystem& FindSaveLoadSystem(const engine::Component& tutorial,
                                                               std::string_view tutorialType);
    // The world map, the raids service, the main canvas and its tutorial canvas.
    static void FindMapServices(const engine::Component& tutorial, std::string_view tutorialType,
                                engine::Ref<Quorvane::Map::IGlobalMap>& globalMap,
                                engine::Ref<Core::Raids::GlobalGameRaidsPlayer>& globalRaidsPlayer,
                                engine::Ref<UI::MainCanvas>& mainCanvas,
                                engine::Ref<UI::Tutorial::TutorialCanvas>& tutorialCanvas);
};

} // namespace Quorvane::Tutorial
