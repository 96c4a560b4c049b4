#pragma once

#include "engine/core/Ref.h"
#include "engine/serialize/FieldType.h"

#include <string>

namespace Quorvane::Core::Pools
{

// Configures one pool of a pooled creator, set in a data asset: the key it is found under, its template
// and how many items it makes up front.
template <class TKey, class TValue> struct PoolData
{
    std::string _fancyName; // a label for the editor only
    int StartCount = 0;
    TKey Type{};
    engine::Ref<TValue> Template;

    void Reflect(engine::FieldVisitor& visitor)
    {
        visitor("_fancyName", _fancyName);
        visitor("StartCount", StartCount);
        visitor("Type", Type);
        visitor("Template", Template);
    }
};

} // namespace Quorvane::Core::Pools
