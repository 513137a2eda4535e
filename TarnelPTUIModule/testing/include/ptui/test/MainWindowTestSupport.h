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
#include "ptui/test/SignedInPhone.h"
#include "signin/VPLoginWindowController.h"
#include "signin/VPNewVersionUpdateWindowController.h"

namespace mainwindow::test {

// The pre-meeting module brought up as the host does; the main window is
// made by the sign-in window's controller as a completed sign-in makes it,
// with recording neighbours in the places of the windows not built yet; its
// phone tab, incoming-call manager, phone and the root's version-update
// window are the module's own.
class MainWindowTest : public ptui::test::PreMeetingTest {
protected:
    void TearDown() override
    {
        m_main.reset();
        phone.reset();
        if (m_rootInstalled)
            VPLoader::setSharedInstance(nullptr);
        PreMeetingTest::TearDown();
        VMProductBuildMgr::setEdition("base");
    }

    // A fresh root (before open()) with this chat manager; the rest is the root's own.
    void useRootWithNeighbours(std::shared_ptr<VMChatMgr> chat = nullptr)
    {
        ptui::test::installRootWith({ nullptr, nullptr, std::move(chat), nullptr, nullptr });
        m_rootInstalled = true;
    }

    VPMainWindowController::Makers makers()
    {
        VPMainWindowController::Makers made;
        made.imContent = [count = panelsMade] {
            ++*count;
            return VMPTIMContentViewController::create();
        };
        made.sipCalls = [this] { return sipCallsAvailable ? VMSIPCallsViewController::create() : nullptr; };
        return made;
    }

    // Signs in as far as the main window: the sign-in controller makes it
    // (a new one each time).
    VPMainWindowController& open()
    {
        makeMainWindowOnSignIn();
        if (auto* previous = login().mainWindowController())
            previous->cleanUp();
        login().setMainWindowController(nullptr);
        login().createMainWindow();
        return *m_main;
    }
    // Signs in by e-mail as a user whose phone registers; the sign-in window
    // makes the main window.
    VPMainWindowController& openSignedInWithPhone()
    {
        phone = std::make_unique<ptui::test::SignedInPhone>(tempDir(), ptApp());
        makeMainWindowOnSignIn();
        phone->signIn();
        return *m_main;
    }
    void makeMainWindowOnSignIn()
    {
        login().setMakers({ [this] {
                               m_main = VPMainWindowController::create(makers());
                               return m_main;
                           },
                            nullptr });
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
    std::unique_ptr<ptui::test::SignedInPhone> phone;
    bool sipCallsAvailable { true };

private:
    std::shared_ptr<VPMainWindowController> m_main;
    bool m_rootInstalled { false };
};

} // namespace mainwindow::test
