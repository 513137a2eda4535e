// The host fixture: both built modules in one process, brought up as
// vela-host brings them up.
#include "host/test/HostTest.h"

#include <dlfcn.h>

#include <gtest/gtest.h>

#include "base/NotificationCenter.h"
#include "host/ModulePaths.h"
#include "qorlib/IQorMessageQueueService.h"

namespace host::test {
namespace {

class HostTestTest : public HostTest {
protected:
    // Where the module at `path`, as loaded in this process, takes a symbol
    // from (itself or the libraries it depends on); null when nowhere.
    static void* symbolSeenBy(const std::string& path, const char* symbol)
    {
        void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
        if (!handle)
            return nullptr;
        void* found = dlsym(handle, symbol);
        dlclose(handle);
        return found;
    }
};

TEST_F(HostTestTest, BothModulesAreUpWithTheirSinksOnTheOneBusinessLayer)
{
    ASSERT_NE(bringUp().client(kPreMeeting), nullptr);
    ASSERT_NE(bringUp().client(kInMeeting), nullptr);
    EXPECT_EQ(bringUp().inMeetingClient(), bringUp().client(kInMeeting));
    EXPECT_TRUE(layer().raisePTAppEvent(0, 0)) << "the pre-meeting sink is registered";
    EXPECT_TRUE(layer().raiseConfStatus(0, 0)) << "the in-meeting sink was handed over";
}

// No sink slot posts yet, so the modules cannot be heard on the centre; what
// is checked is that both take the default centre from the one platform
// library of the process, the one a test observes.
TEST_F(HostTestTest, BothModulesUseTheProcesssOneDefaultNotificationCentre)
{
    const ModulePaths built = ModulePaths::fromBuild();
    const char* defaultCenter = "_ZN4base18NotificationCenter13defaultCenterEv";
    void* ours = reinterpret_cast<void*>(&base::NotificationCenter::defaultCenter);
    EXPECT_EQ(symbolSeenBy(built.preMeeting, defaultCenter), ours);
    EXPECT_EQ(symbolSeenBy(built.inMeeting, defaultCenter), ours);
}

TEST_F(HostTestTest, BringingBothDownAndUpAgainFindsNothingLeftBehind)
{
    bringUp().shutDown();
    EXPECT_EQ(QorMQ_GetService(), nullptr);

    bringUp().startUp(modules());
    EXPECT_NE(bringUp().client(kPreMeeting), nullptr);
    EXPECT_NE(bringUp().client(kInMeeting), nullptr);
    EXPECT_FALSE(log().contains("Assert failed: !g_pPTUI")) << "the first pre-meeting client was left behind";
    EXPECT_FALSE(log().contains("Assert failed: !g_pConfUI")) << "the first in-meeting client was left behind";
}

} // namespace
} // namespace host::test
