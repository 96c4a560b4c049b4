#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace Quorvane::Dialogs
{
class DialogData;
class DialogOnceOnEnter;
} // namespace Quorvane::Dialogs

namespace Quorvane::Combat::Raid
{

// A raid's dialog prop says another variant each time the raid is played again.
class RandomRaidDialog final : public engine::Component
{
public:
    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    // After the scene's start steps, so the played raid is known.
    void Start() override;

private:
    engine::Ref<Dialogs::DialogOnceOnEnter> _dialogPlayer;
    std::vector<engine::Ref<Dialogs::DialogData>> _dialogVariants;
};

} // namespace Quorvane::Combat::Raid
