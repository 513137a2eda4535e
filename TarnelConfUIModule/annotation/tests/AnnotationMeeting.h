#pragma once

// A ready meeting on two screens with its three annotation managers (the
// own share's, the meeting window's and the second window's), each made by
// the module's own factory with its own windows.

#include <memory>

#include "annotation/VMAnnoSavedWindowCtrl.h"
#include "annotation/VMAnnoToolWindow.h"
#include "annotation/VMAnnotationMgr.h"
#include "confui/test/LiveMeetingTestSupport.h"
#include "meetingwindow/VMAuxUIMgr.h"
#include "sharing/VPConfSharingMainViewController.h"
#include "sim/SimAnnotation.h"

namespace confui::test {

class AnnotationMeetingTest : public LiveMeetingTest {
protected:
    void SetUp() override
    {
        LiveMeetingTest::SetUp();
        if (HasFatalFailure())
            return;
        makeReadyOnTwoScreens();
    }

    static std::shared_ptr<VMAnnotationMgr> own() { return managers::getAnnotationMgrWithShareView(nullptr); }
    static std::shared_ptr<VMAnnotationMgr> ofMainWindow()
    {
        return managers::getAnnotationMgrWithShareView(managers::sharingViewController()->sharingVideo());
    }
    static std::shared_ptr<VMAnnotationMgr> ofSecondWindow()
    {
        return managers::getAnnotationMgrWithShareView(managers::auxUIMgr()->viewingShareVideo());
    }
    // The simulated annotation interface a manager drives.
    sim::SimAnnotation& annotationOf(const std::shared_ptr<VMAnnotationMgr>& manager)
    {
        return confApp().annotation(manager->shareView().get());
    }
    // The user sends a share, and the own-share manager shows its tool window.
    std::shared_ptr<VMAnnoToolWindow> showOwnToolWindow()
    {
        sendShare();
        own()->showAnnoToolWindowBelowStatusWindow(nullptr);
        return own()->toolPanel();
    }
    // The saved notice's window once it was shown (null before).
    static ui::WindowRef noticeWindowOf(const std::shared_ptr<VMAnnotationMgr>& manager)
    {
        auto notice = manager ? manager->annoSavedWindowCtrl() : nullptr;
        return notice && notice->isWindowLoaded() ? notice->window() : nullptr;
    }
};

} // namespace confui::test
