/*
 * Turns a passed and a target value into a text and a normalised progress. SetData computes the
 * clamped ratio once, writes the text from it or from the raw values, then gives it to the derived
 * class's SetNormalizedProgress to draw.
 */
#include "game/ui/Widgets/ProgressDisplay.h"

#include "engine/core/GameObject.h"
#include "engine/serialize/FieldType.h"
#include "engine/ui/Text.h"
#include "game/core/Helpers/TextFormat.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

namespace Quorvane::UI::Details
{

namespace
{
// The shortest text that reads back as the value: whole numbers without a point ("3", "2.5").
std::string_view WriteNumber(char (&buffer)[32], float value)
{
    // The characters get no terminating zero, so the length comes from the end pointer. The view
    // points into the caller's buffer and is valid only as long as that is.
    const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return {buffer, static_cast<std::size_t>(result.ptr - buffer)};
}
} // namespace

float ProgressDisplay::NormalizedProgress(float passedProgress, float targetProgress)
{
    // Catches 0 and values next to it of either sign before the division.
    if (std::abs(targetProgress) < 8.0f * std::numeric_limits<float>::denorm_min())
        return 0.0f;
    const float ratio = passedProgress / targetProgress;
    // Progress below zero draws as empty: -2 of 10 gives 0.
    if (ratio < 0.0f)
        return 0.0f;
    return ratio > 1.0f ? 1.0f : ratio;
}

void ProgressDisplay::SetData(float passedProgress, float targetProgress)
{
    const float normalizedProgress = NormalizedProgress(passedProgress, targetProgress);
    // The raw values go along unclamped, so 12 of 10 reads "12/10" by default while the bar is
    // drawn at 1.
    WriteProgressText(passedProgress, targetProgress, normalizedProgress);
    SetNormalizedProgress(normalizedProgress);
}

void ProgressDisplay::WriteProgressText(float passedProgress, float targetProgress, float normalizedProgress)
{
    engine::Text* text = _progressText.Get();
    // An inactive text keeps its old content until a SetData call finds it active.
    if (!text || !text->GetGameObject().ActiveSelf())
        return;
    char first[32];
    if (_showNormalizedProgress)
    {
        // Halves go to the even neighbour: 12.5 % shows 12, 13.5 % shows 14.
        const float percent = std::nearbyint(normalizedProgress * PERCENTAGE_MULTIPLIER);
        TextFormat::Format(_textBuffer, _normalizedProgressFormat, WriteNumber(first, percent));
    }
    else
    {
        // A second buffer is needed because both views are read in the same Format call.
        char second[32];
        TextFormat::Format(_textBuffer, _progressFormat, WriteNumber(first, passedProgress),
                           WriteNumber(second, targetProgress));
    }
    text->SetText(_textBuffer);
}

void ProgressDisplay::SetNameLabel(std::string_view labelName)
{
    if (engine::Text* label = _label.Get())
        label->SetText(labelName);
}

void ProgressDisplay::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_showNormalizedProgress", _showNormalizedProgress);
    visitor("_normalizedProgressFormat", _normalizedProgressFormat);
    visitor("_progressFormat", _progressFormat);
    visitor("_label", _label);
    visitor("_progressText", _progressText);
}

} // namespace Quorvane::UI::Details
