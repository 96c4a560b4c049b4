#pragma once

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

namespace engine
{

// Fades and switches a whole UI subtree: alpha multiplies through nested groups; a group that is not
// interactable makes the selectables under it non-interactable; one that does not block raycasts lets pointers
// through everything under it. A group that ignores its parents starts afresh.
class CanvasGroup final : public Component
{
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha);
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool v) { _interactable = v; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool v)
    {
        _blocksRaycasts = v;
        RectTransform::MarkLayoutDirtyOf(*this);
    }
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool v)
    {
        _ignoreParentGroups = v;
        RectTransform::MarkLayoutDirtyOf(*this);
    }

    void Reflect(FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

} // namespace engine
