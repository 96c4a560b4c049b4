#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Quorvane::Core::SaveLoad
{

// One save scope: typed values under string keys. Writes go to memory at once; the save system writes the
// scope to the store in batches.
class IScopeData
{
public:
    virtual ~IScopeData() = default;

    virtual void SaveInt(std::string_view key, int value) = 0;
    virtual int GetInt(std::string_view key, int defaultValue) const = 0;
    virtual void RemoveInt(std::string_view key) = 0;
    virtual void SaveLong(std::string_view key, std::int64_t value) = 0;
    virtual std::int64_t GetLong(std::string_view key, std::int64_t defaultValue) const = 0;
    virtual void RemoveLong(std::string_view key) = 0;
    virtual void SaveBool(std::string_view key, bool value) = 0;
    virtual bool GetBool(std::string_view key, bool defaultValue) const = 0;
    virtual void RemoveBool(std::string_view key) = 0;
    virtual void SaveString(std::string_view key, std::string_view value) = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue) const = 0;
    virtual void RemoveString(std::string_view key) = 0;
    // Changes the text under `key` where it stands, without a copy; an absent key is added only when `edit`, given
    // an empty text, wrote something. `edit` returns whether it changed the text: a change is a write.
    // A scope that can't reach its texts in place edits a copy and writes it back.
    virtual void EditString(std::string_view key, const std::function<bool(std::string&)>& edit)
    {
        std::string text = GetString(key, "");
        if (edit(text))
            SaveString(key, text);
    }
    // Empties the scope in memory and leaves its stored entries without items.
    virtual void ClearAllData() = 0;
};

} // namespace Quorvane::Core::SaveLoad
