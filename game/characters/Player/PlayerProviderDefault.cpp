#include "game/characters/Player/PlayerProviderDefault.h"

#include "engine/serialize/FieldType.h"

namespace Quorvane::Characters
{

void PlayerProviderDefault::Reflect(engine::FieldVisitor& visitor)
{
    visitor("_player", _player);
}

} // namespace Quorvane::Characters
