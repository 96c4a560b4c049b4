#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/core/Displayers/CanvasGroupDisplayer.h"
#include "game/ui/Transitions/Contracts/BaseSceneFaderAnimation.h"

#include <memory>

namespace Quorvane::UI::Transitions
{

// The scene-change overlay of the medieval look: a canvas-group fade and a progress bar that follows the load.
// Each remembered callback runs once, when the fade it belongs to completes; the immediate fades forget it.
class MedievalTransitionAnimation final : public BaseSceneFaderAnimation
{
public:
    void Initialize() override;
    void Hide(Callback callback) override;
    void HideImmediately() override;
    void Show(Callback callback) override;
    void ShowImmediately() override;
    void SetLoadingData(std::shared_ptr<const engine::AsyncOperation> loadOperation) override;
    void ResetLoadingData() override;
    void ClearLoadingData() override;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    // On only while a load operation is set.
    void Update() override;
    void OnDestroy() override;

private:
    void OnDisplayerShowCompleted();
    void OnDisplayerHideCompleted();
    void RequireField(bool present, const char* field) const;

    engine::Ref<Displayer::CanvasGroupDisplayer> _displayer;
    engine::Ref<engine::Image> _progress;
    std::shared_ptr<const engine::AsyncOperation> _loadingOperation;
    Callback _showCallBack;
    Callback _hideCallBack;
};

} // namespace Quorvane::UI::Transitions
