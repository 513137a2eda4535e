#pragma once

// The ready meeting's own floating video manager and window, with the steps
// that bring its meetings about: a screen share the user sends (with or
// without the meeting's own windows in it), the share-only meeting of a
// client started only to share, the side-by-side setting turned off. The record manager's requests to read the
// layout again are counted from the end of the set-up.

#include <cstdint>

#include "LiveStripTestSupport.h"
#include "business/IQorConfContext.h"
#include "business/IQorRecordAPI.h"
#include "business/IQorShareEventSink.h"
#include "sharing/VPConfSendingSharingController.h"
#include "sim/SimConfContext.h"
#include "sim/SimShare.h"

namespace confui::test {

class LiveFloatingVideoMgrTest : public LiveStripTest {
protected:
    static constexpr int32_t kScreenShare = 2;
    static constexpr uint32_t kMainDisplay = 1;

    void SetUp() override
    {
        LiveStripTest::SetUp();
        if (HasFatalFailure())
            return;
        calls().clear();
    }
    // The conference makes this a share-only meeting before it gets ready.
    void makeShareOnlyMeeting() { confApp().confContext().setDirectShareMeeting(true); }
    // The user turns off showing a received share side by side with the
    // videos (on by default), as the share's menu turns it off.
    static void turnOffSideBySide() { helper().setShouldSharingWithSplitView(false); }

    // The user shares the screen and the conference starts sending it;
    // `ownWindows`: the meeting allows the meeting's own windows in a share
    // and the user's setting puts them in. Until `captured` the conference
    // only says the share is sent.
    void sendScreenShare(bool ownWindows = false, bool captured = true)
    {
        if (ownWindows) {
            confApp().confContext().answers().set(&IQorConfContext::IsShareVelaWindowsAllowed, true);
            helper().setSettingBoolValueForKey("VelaEnableShareVelaWindows", true);
        }
        managers::sharingSendingController()->startShareWithWindowID(0, kMainDisplay, kScreenShare, false);
        sendShare();
        if (captured)
            confApp().share().eventSink()->OnStartSendShare();
        advance(1.0);
    }

    size_t layoutRequests() { return calls().count(&IQorRecordAPI::UpdateRecordLayout); }
    // Whether doing `step` asked for the recording layout again.
    template <typename Step> bool asksForLayout(Step step)
    {
        const size_t before = layoutRequests();
        step();
        return layoutRequests() > before;
    }
    static VPFloatVideoPListWindow& window() { return *floating().floatingVideoWindow(); }
    static bool windowShown() { return window().isVisible(); }
};

} // namespace confui::test
