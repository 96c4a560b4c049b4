/*
 * Swaps matching shared materials for copies, so that a subclass can write weather values without
 * touching the source materials. Start finds the shader and the weather, builds the copies and
 * calls OnInitialized last, because the subclass works on the finished copies. OnDestroy takes the
 * subclass's subscription back.
 */
#include "game/level/Weather/WeatherVisualUpdater.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/serialize/FieldType.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/level/Weather/Contracts/ILevelWeather.h"

#include <algorithm>

namespace Quorvane::Level::Weather
{

void WeatherVisualUpdater::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_shaderToMatch", _shaderToMatch);
}

void WeatherVisualUpdater::Start()
{
    // Looked up before the weather, so a wrong name throws even in a scene without one.
    const engine::Shader* shader = engine::Shader::Find(_shaderToMatch);
    if (!shader)
        Helpers::ThrowMisconfigured(*this, TypeName(), "has an unknown _shaderToMatch '" + _shaderToMatch + "'");
    ILevelWeather* weather = Core::LevelServices::GetService<ILevelWeather>();
    // Without a weather the renderers keep their source materials and OnInitialized is not called.
    if (!weather)
        return;
    _levelWeather = engine::Ref<ILevelWeather>(*weather);

    std::vector<engine::Renderer*> renderers;
    GetComponentsInChildren<engine::Renderer>(renderers, true);
    // From the last: the order the copies are made in, and so the order they are written in.
    for (std::size_t i = renderers.size(); i-- > 0;)
    {
        engine::Renderer& renderer = *renderers[i];
        const engine::Material* source = renderer.SharedMaterial();
        if (!source)
            continue;
        // With materials M, M, N and only M on the shader, index 2 is skipped, index 1 makes the
        // copy and index 0 finds it here.
        auto known = std::find_if(_materialsLookUp.begin(), _materialsLookUp.end(),
                                  [source](const auto& entry) { return entry.first == source; });
        if (known != _materialsLookUp.end())
        {
            renderer.SetSharedMaterial(known->second);
            _allRenderers.emplace_back(renderer);
            continue;
        }
        if (source->GetShader().Name() != shader->Name())
            continue;
        auto copy = std::make_unique<engine::Material>(*source);
        copy->SetName(source->Name() + std::string(CopySuffix));
        // The raw pointer is taken before the move below empties `copy`; the material itself stays
        // where it is on the heap.
        _materialsLookUp.emplace_back(source, copy.get());
        renderer.SetSharedMaterial(copy.get());
        _allMaterials.push_back(std::move(copy));
        _allRenderers.emplace_back(renderer);
    }
    OnInitialized(*weather);
}

void WeatherVisualUpdater::OnDestroy()
{
    // The cast yields the address of the most derived object, which is what WindVisualUpdater
    // passes as `this` when it subscribes.
    if (ILevelWeather* weather = _levelWeather.Get())
        weather->WeatherDataUpdated().UnsubscribeAll(dynamic_cast<const void*>(this));
}

} // namespace Quorvane::Level::Weather
