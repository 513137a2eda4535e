/*
 * Registers Control-Command-T as a global screenshot hotkey while the user's setting allows it.
 * create() registers and resumes once; after the setting changes, resetShortcutRegistration() must
 * run for the change to take effect.
 */
#include "core/VMPTShortcut.h"

#include "core/PTManagers.h"
#include "core/VMPTUIMgr.h"
#include "core/VPLoader.h"
#include "core/VPPTUtilHelper.h"
#include "emoji/VMIMScreenShotMgr.h"

std::shared_ptr<VMPTShortcut> VMPTShortcut::create()
{
    std::shared_ptr<VMPTShortcut> shortcut(new VMPTShortcut());
    shortcut->registerHotkey();
    shortcut->resumeAll();
    return shortcut;
}

bool VMPTShortcut::globalShortcutsOn()
{
    VPPTUtilHelper* util = VPPTUtilHelper::sharedHelper();
    // A setting that was never stored counts as off, as does a missing helper.
    return util && util->existsSettingsItemValueForKey(kGlobalShortcutsKey) && util->getSettingsItemValueForKey(kGlobalShortcutsKey);
}

void VMPTShortcut::registerHotkey()
{
    if (!globalShortcutsOn())
        return;
    auto hotkey = VMHotkey::create(kScreenshotIdentifier,
                                   VMHotkeyCombo::keyComboWithKeyCode(kKeyCodeT, ui::Modifier::Control | ui::Modifier::Command));
    hotkey->setKeyDownBlock([](const ui::Event&) { takeScreenshot(); });
    registerHotKey(hotkey, true);
}

// The chat's screenshot first; the system's screenshot program when that cannot start.
void VMPTShortcut::takeScreenshot()
{
    auto screenshots = ptmanagers::screenShotMgr();
    if (screenshots && !screenshots->startCaptureFromHotkey())
        screenshots->screenshotWithSystemApp();
}

void VMPTShortcut::resetShortcutRegistration()
{
    // Switching off pauses the hotkey and leaves it registered. Switching on registers before
    // resuming, since create() made no hotkey if the setting was off then.
    if (!globalShortcutsOn()) {
        pause(true);
        return;
    }
    registerHotkey();
    resume(true);
}
