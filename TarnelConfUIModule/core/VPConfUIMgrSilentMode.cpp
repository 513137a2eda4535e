// The UI manager's part of the waiting room (silent mode): whether the local
// user waits, and the switch of the meeting's windows into and out of it.
#include "VCommonUI/VMTouchBar.h"
#include "audio/VMClosedCaptionMgr.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "meetingwindow/VMMeetingDisplayStyle.h"
#include "meetingwindow/VMSilentModeFrameView.h"
#include "meetingwindow/VMSilentModeHelper.h"
#include "meetingwindow/VPConfMainWindow.h"
#include "qa_polls/PollsWindowMgr.h"
#include "qa_polls/VMQAUIMgr.h"
#include "sharing/VPConfSendingSharingController.h"

bool VPConfUIMgr::isInSilentMode() const { return m_silentModeHelper && m_silentModeHelper->isInSilentMode(); }

// Entering: the user's own share stops and a received one is left, the
// caption, Q&A and poll windows close and the meeting window's touch bar
// becomes the waiting-room screen's. Leaving: the touch bar is the meeting's
// again. Either way the display style switches the windows.
void VPConfUIMgr::switchSilentModeUI()
{
    const bool silent = isInSilentMode();
    auto* helper = VPConfHelper::sharedConfHelper();
    auto sending = sharingSendingController();
    if (silent && helper && helper->isSendingSharing()) {
        onStopSharing(false, false);
        if (sending)
            sending->onSharingStopped();
    } else if (helper && helper->isReceivingSharing()) {
        if (sending)
            sending->onSharingStopped();
        updateVideoOrShareMode();
    }
    auto captions = closedCaptionMgr();
    if (silent && captions && captions->getCCWindowVisible())
        captions->closeCCWindow();
    if (auto style = displayStyle())
        style->switch2SilentMode(silent);
    if (silent) {
        if (auto qa = qaMgr())
            qa->closeQAWindow();
        if (captions)
            captions->closeCCWindow();
        if (auto* polls = PollsWindowMgr::sharedInstance())
            polls->closeAllPollWindow();
    }
    if (NSTouchBarAvaliable())
        switchSilentModeTouchBar(silent);
}

void VPConfUIMgr::switchSilentModeTouchBar(bool silent)
{
    const auto& window = m_mainUIMgr ? m_mainUIMgr->mainWindow() : nullptr;
    if (!window)
        return;
    if (!silent) {
        window->setTouchBar(window->makeTouchBar());
        return;
    }
    const auto& screen = m_silentModeHelper ? m_silentModeHelper->silentView() : nullptr;
    window->setTouchBar(screen ? screen->makeTouchBar() : nullptr);
}
