#pragma once

#include "engine/serialize/Asset.h"
#include "game/level/Dialogs/Contracts/DialogSpeaker.h"

#include <string>
#include <vector>

namespace Quorvane::Dialogs
{

// A dialog as designers write it: who says it and its lines, shown one after the other in a speech bubble over
// the speaker. Content gives every dialog at least one line; a dialog made in code may have none, and its
// bubble then shows nothing for WaitTimeBeforeHide before it hides.
class DialogData final : public engine::Asset
{
public:
    DialogSpeaker Speaker() const { return _speaker; }
    float WaitTimeBeforeHide() const { return _waitTimeBeforeHide; }
    const std::vector<std::string>& Messages() const { return _messages; }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    DialogSpeaker _speaker = DialogSpeaker::Player;
    // Seconds a fully shown line stays before the next one, or before the bubble hides after the last.
    // [Limit: >= 0] [Units: s]
    float _waitTimeBeforeHide = 3.0f;
    // In the order they are shown.
    std::vector<std::string> _messages;
};

} // namespace Quorvane::Dialogs
