#pragma once

#include "engine/core/Ref.h"
#include "game/core/Displayers/BaseDisplayer.h"

#include <vector>

namespace Quorvane::Displayer
{

// Shows and hides several displayers together. Its animated show or hide completes when its main displayer's
// does (the main displayer is one of the children); without a main displayer they never complete.
class ComplexDisplayer final : public BaseDisplayer
{
public:
    // Once: every child in order, then it follows the main displayer's completions.
    void Initialize() override;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Start() override;
    void OnDestroy() override;

    void OnHideStarted() override;
    void OnShowStarted() override;
    void OnHideImmediate() override;
    void OnShowImmediate() override;

private:
    void OnMainShowCompleted();
    void OnMainHideCompleted();

    engine::Ref<BaseDisplayer> _mainDisplayer;
    std::vector<engine::Ref<BaseDisplayer>> _displayers;
    bool _initialized = false;
};

} // namespace Quorvane::Displayer
