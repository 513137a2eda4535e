// The incoming phone call's window as the running client shows it: the phone
// helper's own manager, a call announced by the assistant to the signed-in
// user's phone, the ring heard in the simulated conference audio.
#include <gtest/gtest.h>

#include "business/IQorAudioAPI.h"
#include "business/IVelaBuddy.h"
#include "core/PTManagers.h"
#include "messaging/VMChatMgr.h"
#include "phone/VMIncomingCallMgr.h"
#include "phone/VMSIPCallHelper.h"
#include "phone/VMSIPCallItem.h"
#include "phone/incoming/VMIncomingCallView.h"
#include "phone/incoming/VMIncomingCallWindowController.h"
#include "core/VPLoader.h"
#include "ptui/test/PTRootStandIn.h"
#include "ptui/test/PreMeetingTest.h"
#include "ptui/test/SignedInPhone.h"
#include "qorlib/ArchiveFormat.h"
#include "settings/VMNotificationSettingHelper.h"
#include "sim/SimConfApp.h"
#include "ui/WindowConstants.h"

namespace ptui::test {
namespace {

constexpr int32_t kIncomingResponseCall = 40108;

class VMIncomingCallMgrTest : public PreMeetingTest {
protected:
    void SetUp() override
    {
        PreMeetingTest::SetUp();
        VMChatMgr::Makers makers;
        makers.notifySettingHelper = [settings = quietHours] { return settings; };
        installRootWith({ nullptr, nullptr, VMChatMgr::create(makers), nullptr, nullptr });
        phone = std::make_unique<SignedInPhone>(tempDir(), ptApp());
        phone->signIn();
    }
    void TearDown() override
    {
        phone.reset();
        VPLoader::setSharedInstance(nullptr);
        PreMeetingTest::TearDown();
    }

    static VMSIPCallHelper& sip() { return *ptmanagers::sipCallHelper(); }
    static VMIncomingCallWindowController& controller()
    {
        VMIncomingCallMgr* manager = sip().incomingCallMgr();
        EXPECT_TRUE(manager && manager->incomingCallWndController()) << "the phone helper makes the incoming-call window";
        return *manager->incomingCallWndController();
    }
    static VMIncomingCallView& view() { return *controller().incomingCallView(); }
    static bool windowShows() { return controller().isWindowLoaded() && controller().window()->isVisible(); }
    void callComesIn(const char* id = "in-1", const char* number = "5550177")
    {
        SignedInPhone::assistantSays(assistantMessage<CTNMBMessage_Assistant_SIP_OnCallIncomingNotification>(
            Qor::CStringT<char>(id), Qor::CStringT<char>(std::string("sip:") + number + "@example.org"), Qor::CStringT<char>(number),
            Qor::CStringT<char>("Caller"), 1));
    }
    size_t ringsStarted()
    {
        size_t count = 0;
        for (const auto& call : calls().calls(&IQorAudioAPI::PlaySound))
            count += call.arg<0>().IsEmpty() && call.arg<1>() == 1 ? 1 : 0;
        return count;
    }
    bool ringing() { return !confApp().audio().playingSounds().empty(); }
    static std::shared_ptr<VMSIPCallItem> otherCall(const char* id)
    {
        return VMSIPCallItem::sipCallItemWithIVelaSIPCall(20, std::string(id), std::string("u"), std::string("n"), std::string("d"), true);
    }

    // The chat manager's notification settings over the simulated manager.
    std::shared_ptr<VMNotificationSettingHelper> quietHours = VMNotificationSettingHelper::create();
    std::unique_ptr<SignedInPhone> phone;
};

TEST_F(VMIncomingCallMgrTest, ACallShowsTheCallersNumberSideBySideButtonsAndRings)
{
    EXPECT_FALSE(windowShows());
    callComesIn();
    ASSERT_TRUE(windowShows());
    const ui::WindowRef window = controller().window();
    EXPECT_EQ(window->contentRectForFrameRect(window->frame()).size, ui::Size(280, 300));
    EXPECT_EQ(window->styleMask(), ui::WindowStyle::Borderless);
    EXPECT_TRUE(window->canBecomeKeyWindow());
    EXPECT_TRUE(window->collectionBehavior() & ui::WindowCollectionBehavior::CanJoinAllSpaces);
    EXPECT_EQ(view().peerName()->stringValue(), "5550177") << "no contact owns the number";
    EXPECT_EQ(view().callTxtTip()->stringValue(), "is calling...");
    EXPECT_EQ(view().declineBtn()->frame(), ui::Rect(25, 235, 100, 36));
    EXPECT_EQ(view().acceptBtn()->frame(), ui::Rect(154, 235, 100, 36));
    EXPECT_EQ(view().acceptBtn()->title(), "Accept");
    EXPECT_EQ(view().declineBtn()->title(), "Decline");
    EXPECT_GE(ringsStarted(), 1u);
    EXPECT_EQ(controller().incomingCallItem()->callID, std::optional<std::string>("in-1"));
}

TEST_F(VMIncomingCallMgrTest, AContactsNumberShowsTheContactsName)
{
    auto& ann = ptApp().messenger().addBuddy(Qor::CStringT<char>("ann@x"));
    ann.setAnswer(&IVelaBuddy::GetScreenName, Qor::CStringT<char>("Ann Lee"));
    ann.setAnswer(&IVelaBuddy::GetSipPhoneNumber, Qor::CStringT<char>("5550123"));
    callComesIn("in-2", "5550123");
    EXPECT_EQ(view().peerName()->stringValue(), "Ann Lee");
}

TEST_F(VMIncomingCallMgrTest, DuringDoNotDisturbTheWindowShowsSilently)
{
    quietHours->settingDoNotDisturbTime(60);
    callComesIn("in-3");
    EXPECT_TRUE(windowShows());
    EXPECT_EQ(ringsStarted(), 0u);
    EXPECT_EQ(view().peerName()->stringValue(), "5550177");

    sip().activeCallItem()->reset();
    controller().setIncomingCallItem(otherCall("in-7"));
    controller().updateUI();
    EXPECT_EQ(view().peerName()->stringValue(), "5550177") << "an active call without an id changes nothing";
}

TEST_F(VMIncomingCallMgrTest, WithMeetingAudioTheButtonsStackAndAcceptAnswersTheShownCall)
{
    confApp().audio().setAudioType(0);
    callComesIn("in-4");
    EXPECT_EQ(view().acceptBtn()->frame(), ui::Rect(20, 202, 240, 36));
    EXPECT_EQ(view().declineBtn()->frame(), ui::Rect(20, 249, 240, 36));
    EXPECT_EQ(view().acceptBtn()->title(), "Hold meeting audio and Anwser");
    ASSERT_TRUE(ringing());

    const size_t before = phone->channels.back()->sent.size();
    view().acceptBtn()->performClick();
    const auto& sent = phone->channels.back()->sent;
    ASSERT_EQ(sent.size(), before + 1);
    EXPECT_EQ(sent.back()->GetType(), kIncomingResponseCall);
    const auto record = Qor::Archive::DecodeArchiveRecord({ sent.back()->GetData(), sent.back()->GetDataLength() });
    ASSERT_TRUE(record);
    EXPECT_EQ(record->fields, (std::vector<Qor::Archive::ArchiveField> { { "CallID", std::string("in-4") },
                                                                         { "CallAction", int32_t(50) },
                                                                         { "Reason", int32_t(0) } }));
    EXPECT_FALSE(windowShows());
    EXPECT_FALSE(ringing()) << "closing stops the ring";
    EXPECT_EQ(controller().incomingCallItem(), nullptr);
}

TEST_F(VMIncomingCallMgrTest, OnlyTheShownCallsEndClosesTheWindowAndEveryCloseStopsTheRing)
{
    struct Case {
        const char* how;
        std::function<void()> close;
    };
    const Case cases[] = {
        { "decline", [] { view().declineBtn()->performClick(); } },
        { "received", [] { sip().incomingCallMgr()->onReceivedCall(otherCall("in-5")); } },
        { "declined", [] { sip().incomingCallMgr()->onDeclinedCall(otherCall("in-5")); } },
        { "ended", [this] { phone->callEnded(); } },
        { "sign-out", [] { sip().incomingCallMgr()->closeWindow(); } },
    };
    for (const Case& c : cases) {
        callComesIn("in-5");
        ASSERT_TRUE(windowShows()) << c.how;
        ASSERT_TRUE(ringing()) << c.how;
        sip().incomingCallMgr()->onDeclinedCall(otherCall("in-6"));
        sip().incomingCallMgr()->onReceivedCall(nullptr);
        EXPECT_TRUE(windowShows()) << c.how << ": another call's end leaves it open";
        c.close();
        EXPECT_FALSE(windowShows()) << c.how;
        EXPECT_FALSE(ringing()) << c.how;
    }
}

} // namespace
} // namespace ptui::test
