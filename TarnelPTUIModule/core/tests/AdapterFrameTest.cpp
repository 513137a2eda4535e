// The owner of the helper adapters and the way each adapter reaches the
// business layer: nothing before the interface is bound, everything after.
#include <gtest/gtest.h>

#include "ptui/test/PTUIModuleTestSupport.h"
#include "core/VPMeetingHelperAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "core/VPUserProfileAdapter.h"
#include "messaging/VMMessengerAdapter.h"
#include "ptui/test/PreMeetingTest.h"
#include "business/IVelaMessenger.h"
#include "sim/SimMessenger.h"
#include "sim/SimPTApp.h"

namespace ptui::test {
namespace {

using AdapterFrameTest = PTUIModuleTest;

TEST_F(AdapterFrameTest, BeforeBindingTheAdaptersAnswerFallbacksWithoutAnyCall)
{
    initModule();
    calls().clear();

    EXPECT_EQ(VPPTAppInterfaceAdapter::sharedUserProfileInstance()->getUserName(), std::nullopt);
    EXPECT_EQ(VPPTAppInterfaceAdapter::sharedMeetingHelperInstance()->getMeetingCount(), 0);
    EXPECT_TRUE(VPPTAppInterfaceAdapter::sharedUserProfileInstance()->isPSTNDisable());
    EXPECT_FALSE(VPPTAppInterfaceAdapter::sharedMessengerAdapter()->isFileTransferDisabled());

    EXPECT_EQ(calls().size(), 0u) << ::testing::PrintToString(calls().lines());
    EXPECT_FALSE(log().contains("Assert failed")) << "a sink without an interface is no fault";
}

TEST_F(AdapterFrameTest, WithoutASinkTheAdaptersAnswerFallbacksAndTheSinkAccessorSaysSo)
{
    EXPECT_EQ(VPPTAppInterfaceAdapter::sharedMeetingHelperInstance()->getMeetingCount(), 0);
    EXPECT_EQ(VPPTAppInterfaceAdapter::sharedUserProfileInstance()->getLoginType(), 102);
    EXPECT_EQ(calls().size(), 0u);
    EXPECT_TRUE(log().contains("Assert failed: g_pPTUI. "));
}

TEST_F(AdapterFrameTest, TheAccessorsShareOneOwnerAndItsAdapters)
{
    auto* owner = VPPTAppInterfaceAdapter::sharedInstance();
    ASSERT_NE(owner, nullptr);
    EXPECT_EQ(VPPTAppInterfaceAdapter::sharedInstance(), owner);
    EXPECT_EQ(VPPTAppInterfaceAdapter::sharedMeetingHelperInstance(),
              VPPTAppInterfaceAdapter::sharedMeetingHelperInstance());
    EXPECT_EQ(VPPTAppInterfaceAdapter::sharedMeetingHelperInstance(), owner->getMeetingHelper());
    EXPECT_EQ(VPPTAppInterfaceAdapter::sharedUserProfileInstance(), owner->getUserProfile());
    EXPECT_EQ(VPPTAppInterfaceAdapter::sharedPTAppHelperInstance(), owner->getPTAppHelper());
    ASSERT_NE(VPPTAppInterfaceAdapter::sharedMessengerAdapter(), nullptr) << "created with the others";
    EXPECT_EQ(VPPTAppInterfaceAdapter::sharedMessengerAdapter(), owner->getMessengerHelper());
}

class AdapterFrameBoundTest : public PreMeetingTest { };

// The messenger adapter the owner made forgets what it kept (the own JID)
// when the owner lets it go; a second uninitialize finds nothing to clean.
TEST_F(AdapterFrameBoundTest, UninitializeCleansTheMessengerUpOnceAndEmptiesEveryField)
{
    auto* owner = VPPTAppInterfaceAdapter::sharedInstance();
    ASSERT_NE(owner->getMessengerHelper(), nullptr);
    const auto messenger = owner->getMessengerHelper()->self<VMMessengerAdapter>();
    ptApp().messenger().setMyself("me@x");
    ASSERT_EQ(messenger->getMySelfJID(), "me@x");
    const auto asked = [this] { return calls().count(&IVelaMessenger::GetMyself); };
    const size_t kept = asked();
    messenger->getMySelfJID();
    ASSERT_EQ(asked(), kept) << "the JID is kept once read";

    owner->uninitialize();

    messenger->getMySelfJID();
    EXPECT_EQ(asked(), kept + 1) << "cleaned up: the kept JID is read again";
    EXPECT_EQ(owner->getMeetingHelper(), nullptr);
    EXPECT_EQ(owner->getBuddyHelper(), nullptr);
    EXPECT_EQ(owner->getSettingHelper(), nullptr);
    EXPECT_EQ(owner->getFBAuthHelper(), nullptr);
    EXPECT_EQ(owner->getUserProfile(), nullptr);
    EXPECT_EQ(owner->getIMHelper(), nullptr);
    EXPECT_EQ(owner->getPTAppHelper(), nullptr);
    EXPECT_EQ(owner->getuiCommandHelper(), nullptr);
    EXPECT_EQ(owner->getMessengerHelper(), nullptr);
    EXPECT_EQ(owner->getUserService(), nullptr);
    EXPECT_EQ(VPPTAppInterfaceAdapter::sharedMeetingHelperInstance(), nullptr);

    owner->uninitialize();
    messenger->getMySelfJID();
    EXPECT_EQ(asked(), kept + 1) << "a second uninitialize finds nothing to clean";
    owner->initialize(); // the module goes down with its adapters, as it runs
}

// An adapter made before the sign-in works once the interface is bound: it
// keeps no pointer of its own.
TEST_F(AdapterFrameBoundTest, AnAdapterMadeEarlierReachesTheBoundInterface)
{
    auto* helper = VPPTAppInterfaceAdapter::sharedMeetingHelperInstance();
    ptApp().meetingHelper().addMeeting(111, "a");
    ptApp().meetingHelper().addMeeting(222, "b");

    // The bring-up's sign-in window has fetched it once already (its texts).
    const size_t fetched = calls().count(&ITNPTAppPrimaryAPI::GetMeetingHelper);
    EXPECT_EQ(helper->getMeetingCount(), 2);
    EXPECT_EQ(calls().count(&ITNPTAppPrimaryAPI::GetMeetingHelper), fetched + 1) << "fetched again for the call";

    ptApp().setHelperAvailable(sim::PTAppHelper::MeetingHelper, false);
    EXPECT_EQ(helper->getMeetingCount(), 0) << "and again: now there is none";
}

} // namespace
} // namespace ptui::test
