/*
 * Runs one line of mission text, either set whole or typed in over several frames. The updater
 * produces the growing text and reports it back through events, which this component copies to the
 * label. Its own Update feeds the updater time and is enabled just while a message is being typed.
 * Initialize must run first, since it connects those events and checks the label and displayer
 * that the other methods use unguarded.
 */
#include "game/ui/Missions/MissionDisplay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/serialize/FieldType.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Animations/GenericAnimation.h"
#include "game/core/Displayers/BaseDisplayer.h"
#include "game/core/Helpers/Misconfigured.h"

namespace Quorvane::UI::Missions
{

namespace
{
// Mission texts up to this long keep to the room the line's strings start with.
constexpr std::size_t MessageCapacity = 128;
} // namespace

void MissionDisplay::Initialize()
{
    if (_initialized)
        return;
    // Both checks come before the flag and the subscriptions, so a failed attempt leaves nothing
    // half connected.
    if (!_missionLabel)
        Helpers::ThrowMisconfigured(*this, "MissionDisplay", "has no _missionLabel");
    if (!_displayer)
        Helpers::ThrowMisconfigured(*this, "MissionDisplay", "has no _displayer");
    _initialized = true;
    // Room taken once, so texts within the capacity do not reallocate `_message` later.
    _message.reserve(MessageCapacity);
    _smoothTextUpdater.TextUpdated.Subscribe(this, &MissionDisplay::OnTextUpdated);
    _smoothTextUpdater.AllMessageShowed.Subscribe(this, &MissionDisplay::OnAllMessageShowed);
    // The pop is optional, unlike the label and displayer; Pop makes the same check.
    if (GenericAnimations::GenericAnimation* pop = _scaleAnimation.Get())
        pop->Initialize();
    _displayer->Initialize();
    SetEnabled(false);
}

void MissionDisplay::SetMessageImmediate(std::string_view message)
{
    _message.assign(message);
    _missionLabel->SetText(message);
    Pop();
    // Stops Update, so a message still being typed does not advance over the whole text just set.
    SetEnabled(false);
}

void MissionDisplay::SetMessageAnimated(std::string_view message)
{
    _message.assign(message);
    // Clears the old words at once, before the updater reports its first piece.
    _missionLabel->SetText(std::string_view{});
    Pop();
    // Enabled before ShowText: should the updater finish within that call, the disabling in
    // OnAllMessageShowed comes last and stands.
    SetEnabled(true);
    _smoothTextUpdater.ShowText(message);
}

void MissionDisplay::SetCompleted(bool completed)
{
    if (engine::GameObject* tick = _completedIcon.Get())
        tick->SetActive(completed);
    // White for current and green for completed, unless the scene sets other colours.
    _missionLabel->SetColor(completed ? _completedColor : _notCompletedColor);
}

void MissionDisplay::Show()
{
    _displayer->Show();
}

void MissionDisplay::Hide()
{
    _displayer->Hide();
}

void MissionDisplay::ShowImmediate()
{
    _displayer->ShowImmediate();
}

void MissionDisplay::HideImmediate()
{
    _displayer->HideImmediate();
}

engine::RectTransform* MissionDisplay::Rect() const
{
    // Looked up on each call and not stored, so it works before Initialize, as the panel's
    // Construct may need.
    return GetGameObject().GetComponent<engine::RectTransform>();
}

void MissionDisplay::Update()
{
    _smoothTextUpdater.Update(engine::Time::DeltaTime());
}

void MissionDisplay::OnTextUpdated(const std::string& text)
{
    _missionLabel->SetText(text);
}

void MissionDisplay::OnAllMessageShowed(const std::string&)
{
    // The text is complete, so the line stops updating until the next animated message.
    SetEnabled(false);
}

void MissionDisplay::Pop()
{
    if (GenericAnimations::GenericAnimation* pop = _scaleAnimation.Get())
        pop->Play();
}

void MissionDisplay::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_missionLabel", _missionLabel);
    visitor("_completedIcon", _completedIcon);
    visitor("_displayer", _displayer);
    visitor("_scaleAnimation", _scaleAnimation);
    visitor("_notCompletedColor", _notCompletedColor);
    visitor("_completedColor", _completedColor);
    visitor("_smoothTextUpdater", _smoothTextUpdater);
}

} // namespace Quorvane::UI::Missions
