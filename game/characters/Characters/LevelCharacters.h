#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/MaterialProperties.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Characters/Contracts/ICharactersCreator.h"
#include "game/level/Weather/Contracts/ILevelWeather.h"

#include <span>
#include <string_view>
#include <vector>

namespace Quorvane::Characters
{

// The scene's registry of characters: the placed ones listed by the designer, then every one created at run
// time, appended and never removed. Every character's look shares one property block that carries the sun's
// colour as "_VertexTintColor" (white without a weather).
class LevelCharacters final : public engine::Component
{
public:
    static constexpr std::string_view VertexTintColorProperty = "_VertexTintColor";

    // Keeps both (either may be null), then constructs every listed character in list order.
    void Construct(engine::Ref<ICharactersCreator> charactersCreator,
                   engine::Ref<Level::Weather::ILevelWeather> levelWeather);
    // The block with the sun's colour on every listed look, the weather's colour changes and the creator's new
    // characters followed, then every listed character initialised and given the block, in list order.
    void Initialize();

    std::span<const engine::Ref<Character>> AllCharacters() const { return _allCharacters; }
    const engine::MaterialPropertyBlock& CharactersPropertyBlock() const { return _charactersPropertyBlock; }
    // Raised for each character created at run time, after it is listed and has the block; never for the placed.
    engine::Event<Character&>& CreatedNewCharacter() { return _createdNewCharacter; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnDestroy() override;

private:
    void SetSunColor(const engine::Color& color);
    void OnSunColorChanged(const engine::Color& color);
    void OnCreatedNewCharacter(Character& character);
    void PushBlockTo(Character& character) const;

    std::vector<engine::Ref<Character>> _allCharacters;
    engine::Ref<ICharactersCreator> _charactersCreator;
    engine::Ref<Level::Weather::ILevelWeather> _levelWeather;
    engine::MaterialPropertyBlock _charactersPropertyBlock;
    engine::Event<Character&> _createdNewCharacter;
    bool _initialized = false;
};

} // namespace Quorvane::Characters
