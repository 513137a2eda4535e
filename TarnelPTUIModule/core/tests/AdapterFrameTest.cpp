// The owner of the helper adapters and the way each adapter reaches the
// business layer: nothing before the interface is bound, everything after.
#include <gtest/gtest.h>

#include "ptui/test/PTUIModuleTestSupport.h"
#include "core/VPMeetingHelperAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "core/VPUserProfileAdapter.h"
#include "messaging/VMMessengerAdapter.h"
#include "ptui/test/PreMeetingTest.h"

namespace ptui::test {
namespace {

// Counts the clean-ups the owner asks of its messenger adapter.
class RecordingMessengerAdapter final : public VMMessengerAdapter {
public:
    static std::shared_ptr<RecordingMessengerAdapter> create()
    {
        return std::shared_ptr<RecordingMessengerAdapter>(new RecordingMessengerAdapter());
    }
    void cleanup() override { ++cleanups; }
    int cleanups { 0 };

private:
    RecordingMessengerAdapter() = default;
};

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

TEST_F(AdapterFrameTest, UninitializeCleansTheMessengerUpOnceAndEmptiesEveryField)
{
    auto* owner = VPPTAppInterfaceAdapter::sharedInstance();
    auto messenger = RecordingMessengerAdapter::create();
    owner->setMessengerHelper(messenger);
    ASSERT_EQ(VPPTAppInterfaceAdapter::sharedMessengerAdapter(), messenger.get());

    owner->uninitialize();

    EXPECT_EQ(messenger->cleanups, 1);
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
    EXPECT_EQ(messenger->cleanups, 1) << "a second uninitialize finds nothing to clean";
}

class AdapterFrameBoundTest : public PreMeetingTest { };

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
