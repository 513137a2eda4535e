#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "VCommonUI/VMProductBuildMgr.h"
#include "VCommonUI/VPAlert.h"
#include "base/NotificationCenter.h"
#include "base/test/NotificationRecorder.h"
#include "core/PTManagers.h"
#include "core/VMPTAlertMgr.h"
#include "core/VPLoader.h"
#include "mainwindow/VPMainWindowController.h"
#include "ptui/test/PreMeetingTest.h"
#include "settings/VMSettingWindowController.h"
#include "signin/VMSSOLoginWindowController.h"
#include "signin/VPLoginWindowController.h"
#include "signin/login/LoginWindowOutlets.h"
#include "ui/Window.h"
#include "ui/WindowConstants.h"

namespace signin::test {

// The text of the module's alert while it is on screen, else "".
inline std::string alertText()
{
    auto alerts = ptmanagers::alertMgr();
    VPAlert* alert = alerts ? alerts->alert() : nullptr;
    return alert && alert->isVisible() ? alert->alertContent() : std::string();
}

// What the recording neighbours below were asked, and the steps observed, in order.
using CallNotes = std::shared_ptr<std::vector<std::string>>;

// The settings window, declared for a later issue.
class RecordingSignInSettings final : public VMSettingWindowController {
public:
    explicit RecordingSignInSettings(CallNotes notes)
        : m_notes(std::move(notes))
    {
    }
    void showSettings() override { m_notes->push_back("settings show"); }
    void openToolbarItemIndex(int index) override { m_notes->push_back("settings page " + std::to_string(index)); }
    void restoreStereo() override { m_notes->push_back("settings restoreStereo"); }
    void loginDidFinished() override { m_notes->push_back("settings loginDidFinished"); }
    void cleanUp() override { m_notes->push_back("settings cleanUp"); }

private:
    CallNotes m_notes;
};

// The pre-meeting module brought up as the host does, with the real sign-in
// window controller the root makes. Tests that change the edition get the
// base edition back at the end.
class SignInTest : public ptui::test::PreMeetingTest {
protected:
    void TearDown() override
    {
        PreMeetingTest::TearDown();
        VMProductBuildMgr::setEdition("base");
    }

    VPLoginWindowController& login() { return *ptmanagers::loginController(); }
    const LoginWindowOutlets& outlets() { return *login().outlets(); }
    std::string tab() { return login().selectedTabIdentifier(); }
    // Notes "main cleanUp" when a main window the sign-in controller made
    // closes, the last step of its clean-up, so a test sees that step among
    // the others.
    void observeMainWindow()
    {
        m_windowsClosing.emplace(std::vector<std::string> { ui::WindowNotification::WillClose });
        m_windowsClosing->setOnRecord([notes = notes](const base::Notification& closing) {
            const auto window = closing.object().objectAs<ui::Window>();
            if (window && std::dynamic_pointer_cast<VPMainWindowController>(window->windowController()))
                notes->push_back("main cleanUp");
        });
    }
    // The SSO window's input form on screen, as the SSO button shows it.
    ui::WindowRef showSSOWindow()
    {
        login().createSSOLoginWindow();
        login().loginSSOController()->loginSSO();
        return login().loginSSOController()->window();
    }
    static void post(const std::string& name, base::Dictionary info)
    {
        base::NotificationCenter::defaultCenter()->post(name, {}, std::move(info));
    }
    // The e-mail form filled as the user types it.
    void typeCredentials(const std::string& email, const std::string& password)
    {
        outlets().loginUserNameField->setStringValue(email);
        login().fieldTextChange();
        outlets().loginPasswordField->setStringValue(password);
        login().loginPasswordChanged();
    }

    CallNotes notes = std::make_shared<std::vector<std::string>>();

private:
    std::optional<base::test::NotificationRecorder> m_windowsClosing;
};

} // namespace signin::test
