#pragma once

#include <functional>
#include <memory>
#include <string>

#include "chatlists/VMChatAlertWindowController.h"
#include "chatlists/VMPTStatusImage.h"
#include "chatview/tests/ChatPaneTestSupport.h"
#include "core/PTManagers.h"
#include "mainwindow/VPMainWindowController.h"
#include "phone/VMSIPCallHelper.h"
#include "phone/VMSIPWarningDlgController.h"
#include "ptui/test/SignedInPhone.h"
#include "signin/VPLoginWindowController.h"

namespace ptui::test {

// The phone's warning before a meeting (not built yet): shows when told to,
// keeping the step to run on Continue.
class RecordingPhoneWarning final : public VMSIPWarningDlgController {
public:
    bool try2ShowDlgBeforeEnterMeeting(const void*, std::function<void()> proceed, bool) override
    {
        ++asked;
        if (shows)
            pending = std::move(proceed);
        return shows;
    }
    bool shows { false };
    int asked { 0 };
    std::function<void()> pending;
};

// The chat with Bob (SIP number "555") in a pane of the chat window with a
// presence dot, shown as a popped-out pane shows it (presence word visible);
// the user signed in by e-mail with a registered phone, the sign-in window
// making the real main window; the shared place holds the alert sheet.
class ChatPaneHeaderTest : public ChatPaneTest {
protected:
    static constexpr const char* kBob = "bob@x";

    void SetUp() override
    {
        ChatPaneTest::SetUp();
        phone = std::make_unique<SignedInPhone>(tempDir(), ptApp());
        login().setMakers({ [this] {
                               m_main = VPMainWindowController::create({});
                               return m_main;
                           },
                            nullptr });
        phone->signIn();
        SignedInPhone::helper().setComponents({ nullptr, nullptr, warning, nullptr });
        alert = VMChatAlertWindowController::create();
        VMChatAlertWindowController::setSharedAlert(alert);
        bob = &peer(kBob, "Bob", "bob@mail.x");
        bob->setAnswer(&IVelaBuddy::GetSipPhoneNumber, QorString("555"));
        messenger().setAnswer(&IVelaMessenger::CanRemoveBuddy, true);
    }
    void TearDown() override
    {
        if (pane)
            pane->cleanUp();
        pane.reset();
        VMChatAlertWindowController::setSharedAlert(nullptr);
        if (m_main)
            m_main->cleanUp();
        m_main.reset();
        phone.reset();
        ChatPaneTest::TearDown();
    }

    // The pane for the chat, made as the chat window makes its panes, with the dot.
    VMChatViewController& openPane(const std::string& sessionID = kBob)
    {
        VMChatPaneViews views = host->paneViews();
        views.statusImage = [this](const ui::Rect& frame) {
            dot = VMPTStatusImage::create(frame);
            return dot;
        };
        pane = VMChatViewController::create(views);
        pane->setFatherWindow(host);
        pane->setSessionId(sessionID);
        pane->setIsCreateView(false);
        pane->initUI();
        pane->setIsTabbedView(false);
        host->window()->contentView()->addSubview(pane->view());
        return *pane;
    }
    VPLoginWindowController& login() { return *ptmanagers::loginController(); }
    void setBlocked(bool blocked)
    {
        messenger().setBlockedContacts(blocked ? IVelaMessenger::JIDList { QorString(kBob) } : IVelaMessenger::JIDList {});
    }

    std::unique_ptr<SignedInPhone> phone;
    std::shared_ptr<RecordingPhoneWarning> warning = std::make_shared<RecordingPhoneWarning>();
    std::shared_ptr<VMChatAlertWindowController> alert;
    std::shared_ptr<VMPTStatusImage> dot;
    std::shared_ptr<VMChatViewController> pane;
    sim::SimBuddy* bob { nullptr };

private:
    std::shared_ptr<VPMainWindowController> m_main;
};

} // namespace ptui::test
