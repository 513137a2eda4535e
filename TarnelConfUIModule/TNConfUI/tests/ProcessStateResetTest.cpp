// The module's process-wide objects go back to their fresh state when the
// process state is reset between tests, so that nothing one test leaves
// behind reaches the next.
#include <gtest/gtest.h>

#include "confui/test/ConfUIModuleTestSupport.h"
#include "base/Singleton.h"

namespace confui::test {
namespace {

using ProcessStateResetTest = ConfUIModuleTest;

TEST_F(ProcessStateResetTest, ResetForgetsTheSinkPointerAndTheLoader)
{
    auto* client = initModule();
    ASSERT_EQ(g_pConfUI, static_cast<CTNConfUI*>(client));
    ASSERT_EQ(send(*client, MainboardMessageKind::AfterInit), 0);
    auto* made = VPConfUILoader::sharedInstance();
    ASSERT_NE(made, nullptr) << "the module made its loader";
    std::weak_ptr<VPConfUILoader> uiLoader = made->weakSelf<VPConfUILoader>();

    base::SingletonRegistry::resetAll();

    EXPECT_EQ(g_pConfUI, nullptr) << "the host still owns the client; only the pointer is forgotten";
    EXPECT_EQ(VPConfUILoader::sharedInstance(), nullptr);
    EXPECT_TRUE(uiLoader.expired()) << "the reset dropped the loader";

    EXPECT_EQ(termModule(client), -1) << "a client made before the reset still goes cleanly";
    auto* next = initModule();
    EXPECT_FALSE(log().contains("Assert failed: !g_pConfUI. ")) << "the next client finds the pointer free";
    EXPECT_EQ(g_pConfUI, static_cast<CTNConfUI*>(next));
}

} // namespace
} // namespace confui::test
