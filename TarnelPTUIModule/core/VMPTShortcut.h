#pragma once

#include <memory>

#include "VCommonUI/VMHotkeyCenter.h"

// The global shortcut Control-Command-T that takes a screenshot for chat,
// registered while the user has global shortcuts switched on.
class VMPTShortcut : public VMHotkeyCenter {
public:
    static constexpr const char* kGlobalShortcutsKey = "VelaAccessibilityGlobalShortcuts";
    static constexpr const char* kScreenshotIdentifier = "screenshot";
    static constexpr uint16_t kKeyCodeT = 17;

    static std::shared_ptr<VMPTShortcut> create();

    void registerHotkey();
    // After the setting changed: registered and resumed, or paused.
    void resetShortcutRegistration();

protected:
    VMPTShortcut() = default;

private:
    static bool globalShortcutsOn();
    static void takeScreenshot();
};
