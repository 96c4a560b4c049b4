#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine
{
class Text;
}

namespace Quorvane::UI::Details
{

// A progress of passed against target, written as "3/10" (or "30%") and drawn by the kind of display: a filled
// image or a rectangle of growing width. Owners call Initialize once, then feed it values.
class ProgressDisplay : public engine::Component
{
public:
    static constexpr float PERCENTAGE_MULTIPLIER = 100.0f;

    virtual void Initialize() = 0;
    // Writes the text (only while the progress text's object is active), then draws passed / target clamped to
    // 0..1; a target of 0 draws 0.
    void SetData(float passedProgress, float targetProgress);
    // Draws a normalised progress as it is; the fill clamps it, the rectangle does not.
    virtual void SetNormalizedProgress(float normalizedProgress) = 0;
    void SetNameLabel(std::string_view labelName);

    // passed / target, 0 for a target of 0, clamped to 0..1.
    static float NormalizedProgress(float passedProgress, float targetProgress);

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    void WriteProgressText(float passedProgress, float targetProgress, float normalizedProgress);

    bool _showNormalizedProgress = false;
    std::string _normalizedProgressFormat = "{0}%";
    std::string _progressFormat = "{0}/{1}";
    engine::Ref<engine::Text> _label;
    engine::Ref<engine::Text> _progressText;
    std::string _textBuffer;
};

} // namespace Quorvane::UI::Details
