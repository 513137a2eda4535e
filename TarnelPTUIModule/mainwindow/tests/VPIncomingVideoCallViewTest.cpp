/*
 * Drives the incoming-call window while a phone call is going on, when a small borderless form
 * takes the place of the usual window. Every test puts the simulated phone call in place first,
 * then hands an invitation to the manager and works on the form of the first window. The buttons
 * are clicked as a user would, and the outcome is read from the recorded meeting calls, the
 * hang-up tones and the headset states.
 */
#include "mainwindow/calls/VPIncomingVideoCallView.h"

#include <cstdint>
#include <memory>

#include <gtest/gtest.h>

#include "CMDWindowTestSupport.h"
#include "ui/WindowConstants.h"

namespace mainwindow::test {
namespace {

// The incoming-call window during a phone call: the compact form.
class VPCMDWindowPhoneFormTest : public CMDWindowTest {
protected:
    void SetUp() override
    {
        CMDWindowTest::SetUp();
        // The phone call has to be under way before a test hands in its invitation, because that
        // is when the window takes its form.
        setPhoneCall(true);
    }
    // Usable only after an invitation has come in during the phone call; before that there is no
    // first window to ask.
    VPIncomingVideoCallView& form() { return *window(0).incomingVideoCallView(); }
};

TEST_F(VPCMDWindowPhoneFormTest, DuringAPhoneCallTheWindowIsACompactBorderlessForm)
{
    manager().incomeaVideoCall(invitation("ann@x", "Ann", 100));
    const ui::WindowRef shown = window(0).window();
    EXPECT_EQ(shown->frame().size, ui::Size(280, 300));
    EXPECT_EQ(shown->styleMask(), ui::WindowStyle::Borderless);
    EXPECT_TRUE(shown->canBecomeKeyWindow());
    EXPECT_EQ(shown->contentView().get(), &form());
    EXPECT_EQ(window(0).acceptButton(), nullptr) << "the usual buttons are dropped";
    EXPECT_EQ(form().nameLabel()->stringValue(), "Ann");
    EXPECT_EQ(form().avatarView()->image(), nullptr) << "an unknown caller has no picture";
    EXPECT_EQ(form().callLabel()->stringValue(), "invites you to a 1 on 1 video call...");
    // Both buttons leave 20 on each side of the 280 wide form, which gives their width of 240.
    EXPECT_EQ(form().acceptButton()->frame(), ui::Rect(20, 205, 240, 36));
    EXPECT_EQ(form().declineButton()->frame(), ui::Rect(20, 252, 240, 36));
}

TEST_F(VPCMDWindowPhoneFormTest, AcceptEndsThePhoneCallFirst)
{
    manager().incomeaVideoCall(invitation("ann@x", "Ann", 100));
    clickView(form().acceptButton());
    EXPECT_EQ(hangUpTonesPlayed(), 1) << "the phone call was hung up";
    EXPECT_EQ(calls().count(&ITNPTAppMeetingAPI::AcceptVideoCall), 1u);
    EXPECT_TRUE(manager().controllers().empty());
}

TEST_F(VPCMDWindowPhoneFormTest, DeclineLeavesTheHeadsetAlone)
{
    manager().incomeaVideoCall(invitation("ann@x", "Ann", 100));
    // Taken once the invitation is showing, so that the comparison covers nothing but the effect
    // of declining.
    const auto states = headsetStates();
    clickView(form().declineButton());
    EXPECT_EQ(calls().count(&ITNPTAppMeetingAPI::DeclineVideoCall), 1u);
    EXPECT_EQ(hangUpTonesPlayed(), 0);
    EXPECT_EQ(headsetStates(), states);
}

// A known caller gets a picture (here made from the name) and the call's
// kind: bit 0x4000 or 0x8000 of the call flags makes it a voice call.
TEST_F(VPCMDWindowPhoneFormTest, AKnownCallersFormSaysWhatKindOfCallItIs)
{
    // Being known to the messenger is what gives this caller a picture.
    ptApp().messenger().addBuddy("ann@x");
    struct Case {
        int64_t flags;
        const char* text;
    };
    for (const Case& c : { Case { 0x4000, "invites you to a 1 on 1 voice call..." },
                           Case { 0x8000, "invites you to a 1 on 1 voice call..." },
                           Case { 0x2000, "invites you to a 1 on 1 video call..." } }) {
        manager().incomeaVideoCall(invitation("ann@x", "Ann", 100, c.flags));
        EXPECT_EQ(form().callLabel()->stringValue(), c.text) << c.flags;
        EXPECT_NE(form().avatarView()->image(), nullptr);
        // Removes the window so that the next pass finds its own form at index 0 again.
        window(0).closeAndRemoveWindow();
    }
}

} // namespace
} // namespace mainwindow::test
