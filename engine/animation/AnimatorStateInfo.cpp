/*
 * Matches a valid state by hash, on either its short name or its full path.
 */
#include "engine/animation/AnimatorStateInfo.h"

#include "engine/animation/AnimatorHash.h"

namespace engine
{

bool AnimatorStateInfo::IsName(std::string_view name) const
{
    const int hash = AnimatorHash(name);
    return IsValid() && (hash == shortNameHash || hash == fullPathHash);
}

} // namespace engine
