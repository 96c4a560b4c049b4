#pragma once

#include "engine/serialize/Asset.h"

namespace Quorvane::Dialogs
{

// A dialog as designers write it, shown line by line in speech bubbles over its speaker. Its lines come with the
// dialog system; until then the asset names the dialog and how long its bubble stays once typed out.
class DialogData final : public engine::Asset
{
public:
    float WaitTimeBeforeHide() const { return _waitTimeBeforeHide; }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    // Seconds a fully typed line stays before the next one, or before the bubble hides after the last.
    // [Limit: >= 0]
    float _waitTimeBeforeHide = 3.0f;
};

} // namespace Quorvane::Dialogs
