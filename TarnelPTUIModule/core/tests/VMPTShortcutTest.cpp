// The screenshot shortcut follows the global-shortcuts setting.
#include <gtest/gtest.h>

#include "core/VMPTShortcut.h"
#include "core/VPPTUtilHelper.h"
#include "ptui/test/PreMeetingTest.h"

namespace ptui::test {
namespace {

// Takes one shortcut object through the setting being missing, on and off, calling
// resetShortcutRegistration after each write before it looks at the hot key or the paused state.
class VMPTShortcutTest : public PreMeetingTest { };

TEST_F(VMPTShortcutTest, RegisteredOnlyWhileGlobalShortcutsAreOn)
{
    auto shortcut = VMPTShortcut::create();
    EXPECT_EQ(shortcut->hotKeyWithIdentifier(VMPTShortcut::kScreenshotIdentifier, true), nullptr) << "setting missing";

    VPPTUtilHelper::sharedHelper()->setSettingsItemBoolValueForKey(VMPTShortcut::kGlobalShortcutsKey, true);
    shortcut->resetShortcutRegistration();
    const VMHotkeyRef hotkey = shortcut->hotKeyWithIdentifier(VMPTShortcut::kScreenshotIdentifier, true);
    ASSERT_NE(hotkey, nullptr);
    EXPECT_EQ(hotkey->keyCombo().keyCode(), 17);
    // The mask is the sum of two modifier bits, 262144 for Control and 1048576 for Command, so an
    // extra modifier would fail as well.
    EXPECT_EQ(hotkey->keyCombo().modifiers(), 1310720u) << "Control and Command";
    EXPECT_FALSE(shortcut->isPaused(true));

    VPPTUtilHelper::sharedHelper()->setSettingsItemBoolValueForKey(VMPTShortcut::kGlobalShortcutsKey, false);
    shortcut->resetShortcutRegistration();
    EXPECT_TRUE(shortcut->isPaused(true));
}

} // namespace
} // namespace ptui::test
