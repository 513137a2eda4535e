#pragma once

#include <memory>
#include <string>
#include <vector>

#include "SignInTestSupport.h"
#include "base/UserNotificationCenter.h"
#include "base/test/NotificationRecorder.h"
#include "business/AccountRecords.h"
#include "business/ITNPTAppAPI.h"
#include "business/ITTNPTUserProfile.h"
#include "messaging/VMChatMgr.h"
#include "phone/VMSIPCallHelper.h"
#include "phone/VMSIPConfiguration.h"
#include "ptui/test/PTRootStandIn.h"
#include "settings/FeedBackWindowController.h"
#include "settings/VMNotificationSettingHelper.h"
#include "sim/SimPTApp.h"

namespace signin::test {

// The chat notification settings, declared for a later issue: noting when
// the chat manager registers them at sign-in.
class ChatNotifySettings final : public VMNotificationSettingHelper {
public:
    explicit ChatNotifySettings(CallNotes notes)
        : m_notes(std::move(notes))
    {
    }
    void registerUICallBack() override { m_notes->push_back("chat settings registerUICallBack"); }

private:
    CallNotes m_notes;
};

// The settings window, declared for a later issue, noting what sign-out,
// quitting and meetings ask of it.
class EventSettingsWindow final : public VMSettingWindowController {
public:
    explicit EventSettingsWindow(CallNotes notes)
        : m_notes(std::move(notes))
    {
    }
    void showSettings() override { note("show"); }
    void openToolbarItemIndex(int index) override { note("page " + std::to_string(index)); }
    std::string getSelectedSettingViewIdentifier() override { return selected; }
    void onVelaQuitting() override { note("onVelaQuitting"); }
    void closeSettingsWindow() override { note("closeSettingsWindow"); }
    void disableStereo() override { note("disableStereo"); }
    void logoutDidFinished() override { note("logoutDidFinished"); }
    void updatePreserveOriginalSoundCheckBox() override { note("updatePreserveOriginalSoundCheckBox"); }
    void cleanUp() override { note("cleanUp"); }

    std::string selected;

private:
    void note(const std::string& what) { m_notes->push_back("settings " + what); }
    CallNotes m_notes;
};

// The module brought up as the host does; tests that must see the phone
// helper or the feedback window put a root with recording ones in the shared
// place, with the module's chat manager (the root's real factory makes
// everything else).
class SignInEventsTest : public SignInTest {
protected:
    void TearDown() override
    {
        if (m_rootInstalled)
            VPLoader::setSharedInstance(nullptr);
        SignInTest::TearDown();
    }

    // The module's own phone and chat manager (with its declared
    // notification settings); the user has a SIP account.
    void useRecordingNeighbours()
    {
        WebSipConfig_s sip;
        sip.enabled = 1;
        sip.userName = { 1, Qor::CStringT<char>("5550100") };
        sip.registrarAddress = { 1, Qor::CStringT<char>("sip.example.org") };
        ptApp().userProfile().setWebSipConfig(sip);
        ptApp().userProfile().setAnswer(&ITTNPTUserProfile::GetUserName, Qor::CStringT<char>("Ann Lee"));
        VMChatMgr::Makers chatMakers;
        chatMakers.notifySettingHelper = [notes = notes] { return std::make_shared<ChatNotifySettings>(notes); };
        ptui::test::installRootWith({ VMSIPCallHelper::create(), nullptr, VMChatMgr::create(chatMakers),
                                      nullptr, nullptr },
                                    nullptr, feedbackWindow);
        m_rootInstalled = true;
    }
    // A chat notice on the system's list, as the chat manager delivers one;
    // the chat manager takes them all off at sign-out.
    static void deliverChatNotice()
    {
        auto notice = base::UserNotification::create();
        notice->setTitle("Ann");
        base::UserNotificationCenter::defaultUserNotificationCenter()->deliverNotification(notice);
    }
    static size_t deliveredNotices()
    {
        return base::UserNotificationCenter::defaultUserNotificationCenter()->deliveredNotifications().size();
    }
    void setCallStatus(uint32_t status) { ptApp().setAnswer(&ITNPTAppMeetingAPI::GetCallStatus, status); }
    void leave(int reason, base::Value meetingNumber = {})
    {
        base::Dictionary info { { "keyVelausMeetingLeaveReason", base::Value(reason) } };
        if (!meetingNumber.isNull())
            info.set("param", meetingNumber);
        post("Noti_ConfLeavingReasonForPT", std::move(info));
    }
    static void postParam(const std::string& name, base::Value param) { post(name, base::Dictionary { { "param", std::move(param) } }); }

    std::shared_ptr<FeedBackWindowController> feedbackWindow = FeedBackWindowController::create();

private:
    bool m_rootInstalled { false };
};

} // namespace signin::test
