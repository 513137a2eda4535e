#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "VCommonUI/VMHotkey.h"
#include "VCommonUI/VMHotkeyCenterDelegate.h"
#include "base/Object.h"
#include "base/Subscriptions.h"
#include "base/UserDefaults.h"
#include "ui/Event.h"
#include "ui/UserDefaultsController.h"

// The user-defaults key of the push-to-talk switch, and the identifier of the
// push-to-talk hot key.
constexpr const char* kVMHotkeyEnalbePushToTalkKey = "VMHotkeyEnalbePushToTalk";
constexpr const char* kVMHotkeyPushToTalkKey = "VMHotkeyPushToTalk";

// Keeps two sets of hot keys and runs their blocks when their keys are
// pressed. Global keys act also while another application is in front (the
// events the window system reports for other applications); non-global keys
// only on the key events this application receives. Either way a key that a
// hot key takes does not reach the application's windows. Where a key is in
// both sets, the global one takes it.
//
// Each set can be paused and resumed; a new centre starts with both sets
// paused, so its owner registers its keys and then resumes what it wants.
// Registering a key under an identifier that the set already has replaces the
// earlier key. Keys are delivered on the main thread.
class VMHotkeyCenter : public base::Object {
public:
    static std::shared_ptr<VMHotkeyCenter> create();
    ~VMHotkeyCenter() override;

    // The defaults that hold the hot-key settings (the standard store).
    static base::UserDefaults* hotkeyUserDefaults();
    // The one shared controller of those defaults that settings controls bind to.
    static std::shared_ptr<ui::UserDefaultsController> hotkeyUserDefaultsController();

    // Not retained.
    std::shared_ptr<VMHotkeyCenterDelegate> delegate() const { return m_delegate.lock(); }
    void setDelegate(const std::shared_ptr<VMHotkeyCenterDelegate>& delegate) { m_delegate = delegate; }

    // False, with a warning, for a null key or one without an identifier.
    bool registerHotKey(const VMHotkeyRef& hotkey, bool global);
    void unregisterHotKeyByIdentifier(std::string_view identifier, bool global);
    void unregisterAllHotKeys();
    VMHotkeyRef hotKeyWithIdentifier(std::string_view identifier, bool global) const;
    std::vector<VMHotkeyRef> registeredHotKeys(bool global) const { return set(global).keys; }

    void pause(bool global);
    void resume(bool global);
    void pauseAll();
    void resumeAll();
    bool isPaused(bool global) const { return set(global).paused; }

    // Offers a key event to the keys: one the user typed into this application
    // (both sets), or into another one (`fromOtherApplication`: the global set
    // only). True when a hot key took it.
    bool handleKeyEvent(const ui::Event& event, bool fromOtherApplication);

    // Drops every key and stops listening to the keyboard.
    virtual void cleanUp();

protected:
    VMHotkeyCenter() = default;

private:
    struct HotkeySet {
        std::vector<VMHotkeyRef> keys;
        bool paused { true };
    };

    HotkeySet& set(bool global) { return global ? m_global : m_local; }
    const HotkeySet& set(bool global) const { return global ? m_global : m_local; }
    void listenToKeyboard();
    void stopListening();
    bool deliver(const ui::Event& event, bool global);
    bool shouldSkip(const VMHotkey& hotkey, const ui::Event& event);
    void keyDown(const VMHotkeyRef& hotkey, const ui::Event& event);
    void keyUp(const VMHotkeyRef& hotkey, const ui::Event& event);
    void longPressElapsed(const VMHotkeyRef& hotkey);
    void forgetPress(VMHotkey& hotkey);

    std::weak_ptr<VMHotkeyCenterDelegate> m_delegate;
    HotkeySet m_global;
    HotkeySet m_local;
    uint64_t m_localMonitor { 0 };
    uint64_t m_globalMonitor { 0 };
    base::Subscriptions m_subscriptions;
};
