/*
 * Gives the characters in its list one material property block and renews it when the sun's colour
 * changes. Construct hands over the creator and the weather first; Initialize then subscribes to
 * both and initialises the listed characters. After that a colour change rewrites the block and
 * pushes it through the whole list, while a new character is appended, given the block and
 * announced through this component's own event.
 */
#include "game/characters/Characters/LevelCharacters.h"

#include "engine/serialize/FieldType.h"
#include "game/characters/Visuals/CharacterVisual.h"

namespace Quorvane::Characters
{

void LevelCharacters::Construct(engine::Ref<ICharactersCreator> charactersCreator,
                                engine::Ref<Level::Weather::ILevelWeather> levelWeather)
{
    _charactersCreator = std::move(charactersCreator);
    _levelWeather = std::move(levelWeather);
    // Without a creator the listed characters are not constructed; empty entries are skipped.
    if (ICharactersCreator* creator = _charactersCreator.Get())
        for (const engine::Ref<Character>& listed : _allCharacters)
            if (Character* character = listed.Get())
                creator->ConstructCharacter(*character);
}

void LevelCharacters::Initialize()
{
    if (_initialized)
        return;
    _initialized = true;
    _charactersPropertyBlock.Clear();
    Level::Weather::ILevelWeather* weather = _levelWeather.Get();
    // The colour goes into the block before any character initialises, so one created meanwhile
    // already receives it.
    SetSunColor(weather ? weather->SunColor() : engine::Color::White());
    if (weather)
        weather->SunColorChanged().Subscribe(this, &LevelCharacters::OnSunColorChanged);
    if (ICharactersCreator* creator = _charactersCreator.Get())
        creator->CreatedNewCharacter().Subscribe(this, &LevelCharacters::OnCreatedNewCharacter);
    // Indexed: a character's Initialize may create others, which are appended and handled on their own path.
    const std::size_t placedCount = _allCharacters.size();
    // With three placed characters, one created by the first makes the list four long, but the
    // loop still ends at index 2.
    for (std::size_t i = 0; i < placedCount; ++i)
        if (Character* character = _allCharacters[i].Get())
        {
            character->Initialize();
            // The push from SetSunColor skipped any character that had no visual then, so the
            // block is given again.
            PushBlockTo(*character);
        }
}

void LevelCharacters::SetSunColor(const engine::Color& color)
{
    _charactersPropertyBlock.SetColor(VertexTintColorProperty, color);
    for (const engine::Ref<Character>& listed : _allCharacters)
        if (Character* character = listed.Get())
            PushBlockTo(*character);
}

void LevelCharacters::OnSunColorChanged(const engine::Color& color)
{
    SetSunColor(color);
}

void LevelCharacters::OnCreatedNewCharacter(Character& character)
{
    _allCharacters.emplace_back(character);
    PushBlockTo(character);
    _createdNewCharacter.Raise(character);
}

void LevelCharacters::PushBlockTo(Character& character) const
{
    if (CharacterVisual* visual = character.Visual())
        visual->SetPropertyBlockToRenderer(_charactersPropertyBlock);
}

void LevelCharacters::OnDestroy()
{
    // The weather and the creator are level services of this scene, but either may outlive this component.
    if (Level::Weather::ILevelWeather* weather = _levelWeather.Get())
        weather->SunColorChanged().Unsubscribe(this, &LevelCharacters::OnSunColorChanged);
    if (ICharactersCreator* creator = _charactersCreator.Get())
        creator->CreatedNewCharacter().Unsubscribe(this, &LevelCharacters::OnCreatedNewCharacter);
    _createdNewCharacter.Clear();
}

void LevelCharacters::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    // Only the list is visited; the creator and the weather come through Construct.
    visitor("_allCharacters", _allCharacters);
}

} // namespace Quorvane::Characters
