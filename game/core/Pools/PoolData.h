#pragma once

#include "engine/core/Ref.h"
#include "engine/serialize/FieldLimits.h"
#include "engine/serialize/FieldType.h"

#include <string>

namespace Quorvane::Pool
{

// Configures one pool of a pooled creator, set in a data asset: the key it is found under, its template
// and how many items it makes up front.
template <class TKey, class TValue> struct PoolData
{
    static constexpr int MAX_START_COUNT = 10000;

    std::string _fancyName; // a label for the editor only
    // Items made up front. [Limit: 0 to MAX_START_COUNT]
    int StartCount = 0;
    TKey Type{};
    engine::Ref<TValue> Template;

    void Reflect(engine::FieldVisitor& visitor)
    {
        visitor("_fancyName", _fancyName);
        engine::LimitedField<0, MAX_START_COUNT>(visitor, "StartCount", StartCount);
        visitor("Type", Type);
        visitor("Template", Template);
    }
};

} // namespace Quorvane::Pool
