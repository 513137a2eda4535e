#pragma once

// What the simulated share service answers about a received share, set the
// way the sharing tests need it, for the real share views, status bars and
// remote-control managers to read.

#include <cstdint>

#include "business/IQorShareAPI.h"
#include "sim/SimConfApp.h"
#include "sim/SimShare.h"
#include "sim/SimShareSource.h"
#include "sim/SimUser.h"

namespace confui::test {

// The participant shares, and the share arrives from a source being
// received (made once).
inline sim::SimShareSource& receiveShareOf(sim::SimConfApp& conference, uint32_t userId)
{
    conference.user(userId)->info().shareStatus.isSharing = 1;
    sim::SimShareSource* source = conference.share().source(static_cast<int32_t>(userId));
    if (!source) {
        source = &conference.share().addReceivedSource(userId);
        source->answers().set(&IQorShareSource::IsReceivingFromSource, true);
    }
    return *source;
}

// Whether the local user holds the remote-control privilege over the shown
// share, and controls it.
inline void answerRemoteControl(sim::SimShare& share, bool privilege, bool controlling)
{
    share.answers().set(&IQorShareAPI::HasRemoteControlPrivilege, privilege);
    share.answers().set(&IQorShareAPI::IsUserControlling, controlling);
}

} // namespace confui::test
