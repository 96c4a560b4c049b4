#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/sdk/Pexilo/Texts/TextTransformation.h"

#include <string>

namespace engine
{
class Text;
}

namespace PexiloSpace
{

// Shows one text of the SDK's table on a UI text when its object starts. A key the table lacks keeps the text's
// authored words. Without `textComponent` set, the Text on the same object is used (looked up once and kept);
// with neither it logs the error "No Text component attached!!".
class PexiloLocalizationText final : public engine::Component
{
public:
    void UpdateText();

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Start() override { UpdateText(); }

private:
    std::string key;
    TextTransformation textTransformation = TextTransformation::AsIs;
    engine::Ref<engine::Text> textComponent;
};

} // namespace PexiloSpace
