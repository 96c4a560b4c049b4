#include "engine/core/TypeId.h"

#include <mutex>
#include <typeindex>
#include <unordered_map>

namespace engine
{

TypeId TypeIdOf(const std::type_info& type)
{
    // Asked once per type (the templates keep their answer), so a lock costs nothing that matters.
    static std::mutex mutex;
    static std::unordered_map<std::type_index, TypeId> ids;
    const std::lock_guard lock(mutex);
    // Ids start at 1, so that 0 reads as "not assigned yet".
    return ids.try_emplace(std::type_index(type), static_cast<TypeId>(ids.size() + 1)).first->second;
}

} // namespace engine
