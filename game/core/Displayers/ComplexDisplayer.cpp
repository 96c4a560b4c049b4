/*
 * Runs a list of displayers as one: each show or hide is passed on to every child that exists. An
 * animated show or hide counts as complete when the main displayer completes, whether or not the
 * others have finished. The main displayer is initialized and driven only through the list, so it
 * must be an entry there too.
 */
#include "game/core/Displayers/ComplexDisplayer.h"

#include "engine/serialize/FieldType.h"

namespace Quorvane::Displayer
{

void ComplexDisplayer::Start()
{
    Initialize();
}

void ComplexDisplayer::Initialize()
{
    // Start calls this as well, so an owner may initialize earlier; a second pass would subscribe
    // to the main displayer twice.
    if (_initialized)
        return;
    _initialized = true;
    for (const auto& displayer : _displayers)
        if (BaseDisplayer* child = displayer.Get())
            child->Initialize();
    if (BaseDisplayer* main = _mainDisplayer.Get())
    {
        main->HideCompleted.Subscribe(this, &ComplexDisplayer::OnMainHideCompleted);
        main->ShowCompleted.Subscribe(this, &ComplexDisplayer::OnMainShowCompleted);
    }
}

void ComplexDisplayer::OnDestroy()
{
    if (BaseDisplayer* main = _mainDisplayer.Get())
    {
        main->HideCompleted.UnsubscribeAll(this);
        main->ShowCompleted.UnsubscribeAll(this);
    }
}

void ComplexDisplayer::OnHideStarted()
{
    for (const auto& displayer : _displayers)
        if (BaseDisplayer* child = displayer.Get())
            child->Hide();
}

void ComplexDisplayer::OnShowStarted()
{
    // A main displayer with no delay and no duration completes inside its own Show, so
    // ShowCompleted can be raised before later entries have started.
    for (const auto& displayer : _displayers)
        if (BaseDisplayer* child = displayer.Get())
            child->Show();
}

void ComplexDisplayer::OnHideImmediate()
{
    for (const auto& displayer : _displayers)
        if (BaseDisplayer* child = displayer.Get())
            child->HideImmediate();
}

void ComplexDisplayer::OnShowImmediate()
{
    for (const auto& displayer : _displayers)
        if (BaseDisplayer* child = displayer.Get())
            child->ShowImmediate();
}

void ComplexDisplayer::OnMainShowCompleted()
{
    RaiseShowCompleted();
}

void ComplexDisplayer::OnMainHideCompleted()
{
    RaiseHideCompleted();
}

void ComplexDisplayer::Reflect(engine::FieldVisitor& visitor)
{
    BaseDisplayer::Reflect(visitor);
    visitor("_mainDisplayer", _mainDisplayer);
    visitor("_displayers", _displayers);
}

} // namespace Quorvane::Displayer
