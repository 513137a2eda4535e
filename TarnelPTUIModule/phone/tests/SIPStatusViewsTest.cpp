// The phone tab's call header, "Call Failed" toast and contact row: what they
// show of the signed-in user's phone and what a click asks.
#include <gtest/gtest.h>

#include "base/test/NotificationRecorder.h"
#include "business/IVelaBuddy.h"
#include "business/IVelaMessenger.h"
#include "messaging/VPFriend.h"
#include "phone/tests/SIPWidgetTestSupport.h"
#include "phone/widgets/VMSIPUserInfoView.h"
#include "phone/widgets/VMSIPUserView.h"
#include "phone/widgets/VMToastView.h"
#include "ptui/test/SignedInPhone.h"

namespace ptui::test {
namespace {

class SIPStatusViewsTest : public SIPWidgetTest {
protected:
    // The header is already on show when the user signs in. The window is made key again at the
    // end, after sign-in.
    void SetUp() override
    {
        SIPWidgetTest::SetUp();
        header = VMSIPUserInfoView::create(ui::Rect(0, 400, 360, 60));
        show(header);
        phone = std::make_unique<SignedInPhone>(tempDir(), ptApp());
        phone->signIn();
        window->makeKeyAndOrderFront();
    }
    void TearDown() override
    {
        // The signed-in phone works on the app that the base class owns, so it has to go before
        // the base class is taken down.
        phone.reset();
        SIPWidgetTest::TearDown();
    }
    // A contact whom every SIP number belongs to.
    void numbersBelongToAContact()
    {
        auto& ann = ptApp().messenger().addBuddy(Qor::CStringT<char>("ann@example.com"));
        ann.setAnswer(&IVelaBuddy::GetScreenName, Qor::CStringT<char>("Ann Lee"));
        // The cast gives the answer the exact pointer type the interface returns. The answer is
        // not tied to a number and stays in force until another is set.
        ptApp().messenger().setAnswer(&IVelaMessenger::GetBuddyBySipPhone, static_cast<IVelaBuddy*>(&ann));
    }
    std::string name() const { return header->userNameField()->stringValue(); }
    std::string status() const { return header->callStatusField()->stringValue(); }

    std::shared_ptr<VMSIPUserInfoView> header;
    std::unique_ptr<SignedInPhone> phone;
};

TEST_F(SIPStatusViewsTest, TheHeaderChangesNothingWithoutACall)
{
    EXPECT_EQ(header->userNameField()->frame(), ui::Rect(0, 0, 360, 30));
    EXPECT_EQ(header->callStatusField()->frame(), ui::Rect(15, 30, 330, 23));
    for (int code : { 0, 2, 4, 5 }) {
        header->updateUI(code);
        EXPECT_EQ(name(), "") << code;
        EXPECT_EQ(status(), "") << code;
    }
    // Gives a refresh or a delayed text time to show itself, had one of the codes above started
    // it.
    advance(3.0);
    EXPECT_EQ(status(), "");
}

TEST_F(SIPStatusViewsTest, TheHeaderNamesThePeerAndTellsTheCallsState)
{
    struct Case {
        const char* name;
        bool contact;
        int code;
        const char* expectedName;
        const char* expectedStatus;
        // The red part of the status colour on the 0 to 255 scale, divided by 255 for the
        // comparison. Busy is the case with a colour of its own.
        double red;
    };
    // For a contact the name line holds the contact's name and the status line the number. Without
    // a contact the number moves up to the name line and the status reads only "Calling ...". The
    // idle code clears both lines although a call exists.
    const Case cases[] = {
        { "dialled number of a contact", true, 2, "Ann Lee", "Calling 4155550177...", 166 },
        { "dialled number of no contact", false, 2, "4155550177", "Calling ...", 166 },
        { "ringing at a contact", true, 3, "Ann Lee", "Calling 4155550177...", 166 },
        { "idle", false, 0, "", "", 166 },
        { "busy", false, 4, "4155550177", "Busy", 235 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The lookup answer outlasts a case, so the branch without a contact has to take it back
        // explicitly.
        if (c.contact)
            numbersBelongToAContact();
        else
            ptApp().messenger().setAnswer(&IVelaMessenger::GetBuddyBySipPhone, static_cast<IVelaBuddy*>(nullptr));
        // Dialled with dashes and expected without them: "415-555-0177" is shown as "4155550177".
        ASSERT_TRUE(SignedInPhone::helper().callPeer(std::string("415-555-0177")));
        phone->callReaches(VMSIPCallHelper::kStatusCalling);
        // The phone is in the calling state in each case, so the differences between the rows come
        // from the code passed here and from the contact lookup.
        header->updateUI(c.code);
        EXPECT_EQ(name(), c.expectedName);
        EXPECT_EQ(status(), c.expectedStatus);
        EXPECT_NEAR(header->callStatusField()->textColor()->redComponent(), c.red / 255.0, 1e-6);
        // Ends the call so that the next row can dial again.
        phone->callEnded();
    }
}

TEST_F(SIPStatusViewsTest, TheTalkTimeRunsEverySecondUntilTheCallEnds)
{
    phone->callConnected();
    // The refresh needs both steps: a connected call to take the time from, and this code to put
    // the time in the status line.
    header->updateUI(VMSIPUserInfoView::kCodeInCall);
    EXPECT_EQ(status(), "00:00");
    advance(1.0);
    EXPECT_EQ(status(), "00:01");
    // The times add up: 1 and 61 seconds make 62, shown as "01:02".
    advance(61.0);
    EXPECT_EQ(status(), "01:02");
    header->updateUI(VMSIPUserInfoView::kCodeKeep);
    EXPECT_EQ(status(), "01:02") << "code 1 keeps the status";
    phone->callEnded();
    // A refresh that was still running would have reached "01:07" by now.
    advance(5.0);
    EXPECT_EQ(status(), "01:02") << "the refresh stopped with the call";
}

TEST_F(SIPStatusViewsTest, TheToastReadsCallFailedAndAClickAsksToCloseIt)
{
    auto toast = VMToastView::create(ui::Rect(90, 200, 180, 36));
    show(toast);
    EXPECT_EQ(toast->textField()->stringValue(), "Call Failed");
    // A margin of 15 on both sides leaves 150 of the 180 width, and a height of 15 centred in 36
    // starts at 10.5.
    EXPECT_EQ(toast->textField()->frame(), ui::Rect(15, 10.5, 150, 15));
    clickView(toast->textField());
    // The toast passes the click on to the call view that contains it, which is where the request
    // is recorded.
    EXPECT_EQ(callView->lines, std::vector<std::string> { "closeCallFailedToast" });
}

TEST_F(SIPStatusViewsTest, AContactRowCallsItsSIPNumberOnceSelected)
{
    auto row = VMSIPUserView::create(ui::Rect(0, 100, 360, 56));
    show(row);
    auto contact = VPFriend::init();
    contact->setJID(std::string("ann@example.com"));
    contact->setFriendName(std::string("Ann Lee"));
    contact->setSipPhoneNumber(std::string("4155550177"));
    row->setUserInfo(contact);
    row->updateUI();
    EXPECT_EQ(row->userNameTxtField()->stringValue(), "Ann Lee");
    EXPECT_EQ(row->userSIPPhoneTxtField()->stringValue(), "4155550177");
    // The button ends 12 short of the right edge, 360 - 12 - 64 = 284, and is centred vertically,
    // (56 - 28) / 2 = 14.
    EXPECT_EQ(row->callBtn()->frame(), ui::Rect(284, 14, 64, 28));
    EXPECT_FALSE(row->userAvatarView()->image()) << "the avatar comes from the main queue";
    runLoop().runPending();
    EXPECT_TRUE(row->userAvatarView()->image());

    EXPECT_TRUE(row->callBtn()->isHidden());
    row->selectedStatusChanged(true);
    ASSERT_FALSE(row->callBtn()->isHidden());
    // Has to be listening before the click, since a notification posted earlier would not be
    // counted.
    base::test::NotificationRecorder dials({ VMSIPUserView::kDialInMeetingNotification });
    clickView(row->callBtn());
    ASSERT_EQ(dials.count(), 1u);
    const auto info = *dials.last()->userInfo();
    EXPECT_EQ(info["wparam"].stringValue(), "4155550177");
    EXPECT_EQ(info["lparam"].stringValue(), "Search_Call_Button");

    // The contact is changed without telling the row, and the very next click respects it. The row
    // therefore reads the number from the shared contact at click time, not from a copy or from
    // its text field.
    contact->setSipPhoneNumber(std::string(""));
    clickView(row->callBtn());
    EXPECT_EQ(dials.count(), 1u) << "no number: nothing dialled";
    row->selectedStatusChanged(false);
    EXPECT_TRUE(row->callBtn()->isHidden());
    row->setUserInfo(nullptr);
    // Clearing takes effect at once, unlike setting an avatar, which waits for the queue to run.
    row->updateUI();
    EXPECT_EQ(row->userNameTxtField()->stringValue(), "");
    EXPECT_FALSE(row->userAvatarView()->image());
}

} // namespace
} // namespace ptui::test
