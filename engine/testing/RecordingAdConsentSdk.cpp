/*
 * Counts each requested dialog, then runs the callback, if given, before returning.
 */
#include "engine/testing/RecordingAdConsentSdk.h"

namespace engine::testing
{

void RecordingAdConsentSdk::ShowConsentDialogForExistingUser(std::function<void()> completed)
{
    ++dialogsShown;
    if (completed)
        completed();
}

} // namespace engine::testing
