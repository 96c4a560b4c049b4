#pragma once

#include "engine/serialize/Asset.h"

namespace Quorvane::Dialogs
{

// A dialog as designers write it, shown line by line in speech bubbles over its speaker. Its lines and their
// timing come with the dialog system; until then the asset only names the dialog.
class DialogData final : public engine::Asset
{
};

} // namespace Quorvane::Dialogs
