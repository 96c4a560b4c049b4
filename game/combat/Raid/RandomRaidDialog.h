#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace Quorvane::Environment
{
class DialogOnceOnEnter;
}

namespace Quorvane::Dialogs
{
class DialogData;
} // namespace Quorvane::Dialogs

namespace Quorvane::Environment::Raid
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
    engine::Ref<DialogOnceOnEnter> _dialogPlayer;
    std::vector<engine::Ref<Dialogs::DialogData>> _dialogVariants;
};

} // namespace Quorvane::Environment::Raid
