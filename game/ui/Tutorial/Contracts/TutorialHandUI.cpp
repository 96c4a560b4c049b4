/*
 * Places, shows and hides a hand and keeps its idle animation looping. Initialize has to run
 * first: it checks the displayer and subscribes to the idle's end event, and the destructor takes
 * that subscription back. Show sets the transform, starts the idle and then shows through the
 * displayer, while SetPosition moves the hand without touching either.
 */
#include "game/ui/Tutorial/Contracts/TutorialHandUI.h"

#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "game/core/Animations/GenericAnimation.h"
#include "game/core/Displayers/BaseDisplayer.h"
#include "game/core/Helpers/Misconfigured.h"

namespace Quorvane::UI::Tutorial
{

TutorialHandUI::~TutorialHandUI()
{
    // Without this, an idle that outlives the hand would still hold a callback to a destroyed
    // object.
    if (GenericAnimations::GenericAnimation* idle = _idleAnimation.Get())
        idle->AnimationEnded.Unsubscribe(this, &TutorialHandUI::OnIdleEnded);
}

void TutorialHandUI::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_idleAnimation", _idleAnimation);
    visitor("_displayer", _displayer);
}

void TutorialHandUI::Initialize()
{
    // The displayer is required because the show and hide methods use it unchecked; the idle is
    // optional and tested at each use.
    if (!_displayer)
        Helpers::ThrowMisconfigured(*this, "TutorialHandUI", "has no _displayer");
    if (GenericAnimations::GenericAnimation* idle = _idleAnimation.Get())
    {
        idle->Initialize();
        idle->AnimationEnded.Subscribe(this, &TutorialHandUI::OnIdleEnded);
    }
    _displayer->Initialize();
}

void TutorialHandUI::OnIdleEnded(GenericAnimations::GenericAnimation& animation)
{
    // Playing again from the end event is what makes the loop.
    animation.Play();
}

void TutorialHandUI::Show(const engine::Vector3& position, const engine::Vector3& scale)
{
    SetPosition(position, scale);
    if (GenericAnimations::GenericAnimation* idle = _idleAnimation.Get())
        idle->Play();
    _displayer->Show();
}

void TutorialHandUI::SetPosition(const engine::Vector3& position, const engine::Vector3& scale)
{
    engine::Transform& transform = GetTransform();
    transform.SetPosition(position);
    transform.SetLocalScale(scale);
}

void TutorialHandUI::Hide()
{
    _displayer->Hide();
}

void TutorialHandUI::HideImmediate()
{
    _displayer->HideImmediate();
}

void TutorialHandUI::Release()
{
    // Hidden first, so that listeners to the event receive a hand already told to hide.
    HideImmediate();
    _released.Raise(*this);
}

} // namespace Quorvane::UI::Tutorial
