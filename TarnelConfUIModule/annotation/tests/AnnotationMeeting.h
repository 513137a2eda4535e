#pragma once

// A ready meeting on two screens with its three annotation managers (the
// own share's, the meeting window's and the second window's), each the
// module's own with recording stand-ins of the windows not built yet.

#include <map>
#include <memory>

#include "annotation/VMAnnotationMgr.h"
#include "confui/test/AnnotationWindows.h"
#include "confui/test/DeclaredMakers.h"
#include "confui/test/LiveMeetingTestSupport.h"
#include "meetingwindow/VMAuxUIMgr.h"
#include "sharing/VPConfSharingMainViewController.h"
#include "sim/SimAnnotation.h"

namespace confui::test {

class AnnotationMeetingTest : public LiveMeetingTest {
protected:
    void beforeStartUp() override
    {
        LiveMeetingTest::beforeStartUp();
        DeclaredMakers makers;
        makers.annotationMgrs([windows = m_windows](const ui::ViewRef& shareView) {
            auto& made = (*windows)[shareView.get()];
            made = std::make_shared<AnnotationWindows>();
            return VMAnnotationMgr::initWithShareView(shareView, made->makers());
        });
        makers.install();
    }
    void SetUp() override
    {
        LiveMeetingTest::SetUp();
        if (HasFatalFailure())
            return;
        makeReadyOnTwoScreens();
    }
    void TearDown() override
    {
        LiveMeetingTest::TearDown();
        DeclaredMakers::uninstall();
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
    // The recording windows made for a manager.
    AnnotationWindows& windowsOf(const std::shared_ptr<VMAnnotationMgr>& manager) { return *(*m_windows)[manager->shareView().get()]; }

private:
    std::shared_ptr<std::map<const void*, std::shared_ptr<AnnotationWindows>>> m_windows {
        std::make_shared<std::map<const void*, std::shared_ptr<AnnotationWindows>>>()
    };
};

} // namespace confui::test
