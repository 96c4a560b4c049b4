#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine
{
class Renderer;
}

namespace Quorvane::Level::Weather
{

class ILevelWeather;

// Makes the renderers under it follow the weather: at its start (after the scene's start steps, so the weather
// is bound and shows its default) every renderer under it, inactive ones too, whose material uses
// `_shaderToMatch` gets a copy of that material named "<name> [Dynamic Copy]", one copy per source material,
// shared by its renderers; a subclass then writes its properties on the copies at once and at every weather
// change. An unknown shader name is a designer error (throws).
class WeatherVisualUpdater : public engine::Component
{
public:
    static constexpr std::string_view CopySuffix = " [Dynamic Copy]";

    // The copies it writes, in the order they were made.
    std::size_t MaterialsCount() const { return _allMaterials.size(); }
    engine::Material& MaterialAt(std::size_t index) const { return *_allMaterials[index]; }
    // The renderers it drives.
    std::size_t RenderersCount() const { return _allRenderers.size(); }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    // Resolves the subclass's property ids, subscribes to the weather's updates and applies the current values.
    virtual void OnInitialized(ILevelWeather& levelWeather) = 0;
    // The component's type name, for designer errors.
    virtual std::string_view TypeName() const = 0;

    void Start() override;
    void OnDestroy() override;

    ILevelWeather* LevelWeather() const { return _levelWeather.Get(); }

private:
    std::string _shaderToMatch;
    engine::Ref<ILevelWeather> _levelWeather;
    std::vector<engine::Ref<engine::Renderer>> _allRenderers;
    // Source material to its copy, and the copies, owned here.
    std::vector<std::pair<const engine::Material*, engine::Material*>> _materialsLookUp;
    std::vector<std::unique_ptr<engine::Material>> _allMaterials;
};

} // namespace Quorvane::Level::Weather
