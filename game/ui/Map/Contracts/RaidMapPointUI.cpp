/*
 * Keeps the values of one raid-group point and passes them to its two texts; either text may be
 * missing, since the values are stored first and the getters read them from there.
 */
#include "game/ui/Map/Contracts/RaidMapPointUI.h"

#include "engine/core/GameObject.h"
#include "engine/serialize/FieldType.h"
#include "engine/ui/Text.h"

namespace Quorvane::UI::Map
{

void RaidMapPointUI::SetName(std::string_view raidName)
{
    _name = raidName;
    if (engine::Text* text = _nameText.Get())
        text->SetText(_name);
}

void RaidMapPointUI::SetRaidEnabled(bool raidEnabled)
{
    _raidEnabled = raidEnabled;
}

void RaidMapPointUI::SetCompletedCount(int completedCount, int totalCount)
{
    _completedCount = completedCount;
    _totalCount = totalCount;
    if (engine::Text* text = _countText.Get())
    {
        text->SetText(std::to_string(completedCount) + "/" + std::to_string(totalCount));
        // Comes after the two counts are stored, because CountShown reads them: 2 of 5 shows
        // "2/5", while 0 of 5 and 5 of 5 hide the text's object.
        text->GetGameObject().SetActive(CountShown());
    }
}

void RaidMapPointUI::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_nameText", _nameText);
    visitor("_countText", _countText);
}

} // namespace Quorvane::UI::Map
