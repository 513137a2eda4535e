#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "VCommonUI/VMProductBuildMgr.h"
#include "business/ITNPTAppAPI.h"
#include "chatwindows/VMPTIMContentViewController.h"
#include "core/PTManagers.h"
#include "core/VMDirectShareMgr.h"
#include "core/VMPTUIMgr.h"
#include "core/VPLoader.h"
#include "mainwindow/VPDirectShareLoginWindow.h"
#include "mainwindow/VPCMDWindowManager.h"
#include "mainwindow/VPCMDWindowModel.h"
#include "mainwindow/VPMainWindowController.h"
#include "mainwindow/VPMeetingListHelper.h"
#include "mainwindow/VPMeetingListMainController.h"
#include "mainwindow/main/MainWindowOutlets.h"
#include "messaging/VMChatMgr.h"
#include "phone/VMSIPCallHelper.h"
#include "phone/VMSIPCallsViewController.h"
#include "ptui/test/PTRootStandIn.h"
#include "ptui/test/PreMeetingTest.h"
#include "signin/VPLoginWindowController.h"
#include "signin/VPNewVersionUpdateWindowController.h"

namespace mainwindow::test {

// The contacts-and-chats panel, declared for a later issue: a view, and a
// count of the panels made.
class RecordingIMContent final : public VMPTIMContentViewController {
public:
    explicit RecordingIMContent(std::shared_ptr<int> made)
    {
        ++*made;
    }
    ui::ViewRef view() override { return m_view; }
    void showTabWithIndex(int index) override { shownTabs.push_back(index); }

    std::vector<int> shownTabs;

private:
    ui::ViewRef m_view = ui::View::create(ui::Rect(0, 0, 360, 400));
};

// The phone tab, declared for a later issue: its view and a reminder strip
// of the given height.
class RecordingSIPCalls final : public VMSIPCallsViewController {
public:
    explicit RecordingSIPCalls(double stripHeight)
        : m_strip(std::make_shared<Strip>(ui::Rect(0, 0, 360, stripHeight)))
    {
    }
    std::shared_ptr<VMCallView> sipCallView() override { return m_view; }
    std::shared_ptr<VMSIPReminderView> sipRemindView() override { return m_strip; }

private:
    class CallView final : public VMCallView {
    public:
        CallView()
            : VMCallView(ui::Rect(0, 0, 360, 400))
        {
        }
    };
    class Strip final : public VMSIPReminderView {
    public:
        explicit Strip(const ui::Rect& frame)
            : VMSIPReminderView(frame)
        {
        }
    };
    std::shared_ptr<VMCallView> m_view = std::make_shared<CallView>();
    std::shared_ptr<VMSIPReminderView> m_strip;
};

// The phone-call helper, declared for a later issue: a call in progress or not.
class PhoneState final : public VMSIPCallHelper {
public:
    bool isInSIPCall() override { return inCall; }
    bool isSIPFeatureEnabled() override { return true; }
    bool inCall { false };
};

// The pre-meeting module brought up as the host does; the main window is
// made by the sign-in window's controller as a completed sign-in makes it,
// with recording neighbours in the places of the windows not built yet; its
// incoming-call manager and the root's version-update window are the
// module's own.
class MainWindowTest : public ptui::test::PreMeetingTest {
protected:
    void TearDown() override
    {
        m_main.reset();
        if (m_rootInstalled)
            VPLoader::setSharedInstance(nullptr);
        PreMeetingTest::TearDown();
        VMProductBuildMgr::setEdition("base");
    }

    // A root with a phone helper (before open()); the rest is the root's own.
    void useRootWithNeighbours(std::shared_ptr<VMChatMgr> chat = nullptr)
    {
        ptui::test::installRootWith({ phone, nullptr, std::move(chat), nullptr, nullptr });
        m_rootInstalled = true;
    }

    VPMainWindowController::Makers makers()
    {
        VPMainWindowController::Makers made;
        made.imContent = [count = panelsMade] { return std::make_shared<RecordingIMContent>(count); };
        made.sipCalls = [this] { return sipCallsAvailable ? std::make_shared<RecordingSIPCalls>(40) : nullptr; };
        return made;
    }

    // Signs in as far as the main window: the sign-in controller makes it
    // (a new one each time).
    VPMainWindowController& open()
    {
        login().setMakers({ [this] {
                               m_main = VPMainWindowController::create(makers());
                               return m_main;
                           },
                            nullptr });
        if (auto* previous = login().mainWindowController())
            previous->cleanUp();
        login().setMainWindowController(nullptr);
        login().createMainWindow();
        return *m_main;
    }
    VPLoginWindowController& login() { return *ptmanagers::loginController(); }
    VPMainWindowController& main() { return *m_main; }
    const MainWindowOutlets& outlets() { return *m_main->outlets(); }
    // The root's sharing-key window; null before the first direct share.
    VPDirectShareLoginWindow* keyWindow()
    {
        auto share = ptmanagers::directShareMgr();
        return share ? share->getShareLoginWindow() : nullptr;
    }
    void setCallStatus(uint32_t status) { ptApp().setAnswer(&ITNPTAppMeetingAPI::GetCallStatus, status); }

    std::shared_ptr<int> panelsMade = std::make_shared<int>(0);
    std::shared_ptr<PhoneState> phone = std::make_shared<PhoneState>();
    bool sipCallsAvailable { true };

private:
    std::shared_ptr<VPMainWindowController> m_main;
    bool m_rootInstalled { false };
};

} // namespace mainwindow::test
