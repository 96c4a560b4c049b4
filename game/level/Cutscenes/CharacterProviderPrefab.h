#pragma once

#include "engine/core/Ref.h"
#include "game/level/Cutscenes/Contracts/CharacterProviderBase.h"

namespace Quorvane::Characters::Visual
{
class CharacterData;
}

namespace Quorvane::Level::Cutscenes
{

// A character made from a template on the first request, as the provider's child at its place and facing, dressed
// and tuned by its data; he is told to stay on that spot. A destroyed one is made again at the next request.
class CharacterProviderPrefab final : public CharacterProviderBase
{
public:
    Characters::Character& GetCharacter() override;

    Characters::Visual::CharacterData* CharacterData() const { return _characterData.Get(); }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    engine::Ref<Characters::Character> _characterPrefab;
    engine::Ref<Characters::Visual::CharacterData> _characterData;
    engine::Ref<Characters::Character> _character;
};

} // namespace Quorvane::Level::Cutscenes
