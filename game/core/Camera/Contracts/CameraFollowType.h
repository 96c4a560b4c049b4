/*
 * Names the cameras a caller can select by type, and gives reflection the same names and numbers.
 */
#pragma once

#include "engine/serialize/FieldType.h"

namespace Quorvane::CameraStuff
{

enum class CameraFollowType
{
    FollowCharacterCamera = 0,
    ShowTargetCamera = 1,
    BridgeForwardCamera = 2,
};

} // namespace Quorvane::CameraStuff

// The pairs repeat the enumerators by hand, so a new one needs its entry here too.
template <> struct engine::EnumNames<Quorvane::CameraStuff::CameraFollowType>
{
    static constexpr std::array values{engine::EnumValue{"FollowCharacterCamera", 0},
                                       engine::EnumValue{"ShowTargetCamera", 1},
                                       engine::EnumValue{"BridgeForwardCamera", 2}};
};
