// The module's process-wide objects go back to their fresh state when the
// process state is reset between tests, so that nothing one test leaves
// behind reaches the next.
#include <gtest/gtest.h>

#include "core/PTManagers.h"
#include "ptui/test/PTUIModuleTestSupport.h"
#include "base/Singleton.h"
#include "core/NotificationRegistry.h"
#include "core/VPPTAppSinkWrapper.h"

namespace ptui::test {
namespace {

using ProcessStateResetTest = PTUIModuleTest;

TEST_F(ProcessStateResetTest, ResetForgetsTheSinkPointerTheRootAndTheListedHandlers)
{
    auto* client = initModule();
    ASSERT_EQ(g_pPTUI, static_cast<CTNPTUI*>(client));
    std::weak_ptr<VPLoader> root = ptmanagers::loader();
    ASSERT_FALSE(root.expired()) << "the entry made the root";
    ASSERT_EQ(get_notification_registry()->count(NotificationRegistry::kHandlerId), 1u);
    // The host cleans the module up before the process state goes: the
    // root's windows must not outlive the platform objects they observe,
    // which the reset may drop first.
    ASSERT_TRUE(static_cast<Qor::ITNUIProvider&>(*client).CleanUp());

    base::SingletonRegistry::resetAll();

    EXPECT_EQ(g_pPTUI, nullptr) << "the host still owns the client; only the pointer is forgotten";
    EXPECT_EQ(ptmanagers::loader(), nullptr);
    EXPECT_TRUE(root.expired()) << "the reset dropped the root";
    EXPECT_EQ(get_notification_registry()->count(NotificationRegistry::kHandlerId), 0u);
    ASSERT_NE(get_pt_app_sink_wrapper(), nullptr);
    EXPECT_NE(get_pt_app_sink_wrapper()->appEventWrapper(), nullptr) << "made again, whole";

    EXPECT_EQ(termModule(client), -1) << "a client made before the reset still goes cleanly";
    auto* next = initModule();
    EXPECT_FALSE(log().contains("Assert failed: !g_pPTUI. ")) << "the next client finds the pointer free";
    EXPECT_EQ(g_pPTUI, static_cast<CTNPTUI*>(next));
}

} // namespace
} // namespace ptui::test
