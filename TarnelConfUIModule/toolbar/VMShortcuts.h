#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "VCommonUI/VMHotkeyCenter.h"
#include "VCommonUI/VMHotkeyCenterDelegate.h"
#include "ui/HotKeyService.h"

// The meeting's keyboard shortcuts. System-wide hot keys (numbers 0 to 18)
// drive the main controls also while another application is in front; they
// exist only while the setting "VelaAccessibilityGlobalShortcuts" is on, the
// meeting keys only once the meeting is ready. Three keys go through the
// hot-key centre this object is: push-to-talk on the space bar, raise or
// lower hand, and take back remote control. The UI manager creates it with
// the meeting's UI, tells it when the meeting is ready and cleans it up.
class VMShortcuts : public VMHotkeyCenter, public VMHotkeyCenterDelegate {
public:
    static constexpr const char* kGlobalShortcutsKey = "VelaAccessibilityGlobalShortcuts";
    static constexpr const char* kNotAllowAutoHiddenKey = "VelaAccessibilityNotAllowAutoHidden";
    static constexpr const char* kToggleHandIdentifier = "toggle hand";
    static constexpr const char* kGainRemoteIdentifier = "gain remote";
    // The number of the always-show-meeting-controls key, and the highest number.
    static constexpr uint32_t kMeetingControlsKey = 16;
    static constexpr uint32_t kLastKey = 18;
    // What the handler answers for an event that is not a hot-key press.
    static constexpr int32_t kNotAHotKeyPress = -1;

    // One system-wide key: its number, the letter of its signature ("key"
    // and the letter), its key code and its hot-key modifier mask.
    struct GlobalKey {
        uint32_t id;
        char field;
        uint16_t keyCode;
        uint32_t modifiers;
    };
    static const std::array<GlobalKey, kLastKey + 1>& globalKeys();
    static uint32_t signatureOf(const GlobalKey& key);

    static std::shared_ptr<VMShortcuts> create();
    ~VMShortcuts() override;

    void initObjects();
    void installHotKeyEventHandler();
    void uninstallHotKeyEventHandler();
    // The 18 meeting keys, in their fixed order, and their release.
    void registerHotKeys();
    void unRegisterHostKeys();
    void registerToggleMeetingControlsHotKeyIfNeede();
    void unregisterToggleMeetingControlsHotKey();
    virtual void onConfReady();
    // Registers or releases the keys by the global-shortcut setting.
    virtual void resetShortcutRegistration();
    // Makes and registers "toggle hand" and "gain remote" in both sets.
    void registerHotkey();
    void initHotkeyObserver();
    void removeHotkeyObserver();
    void updatePushToTalkHotkey();
    void cleanUp() override;

    // The system's hot-key events: 0 for one of these keys (also when its
    // command refuses), ui::kEventNotHandledErr for another key, kNotAHotKeyPress
    // for anything else.
    int32_t handleHotKeyEvent(const ui::HotKeyEvent* event);
    // The command of a system-wide key; nothing when its condition fails.
    void runCommand(uint32_t id);

    bool hotkeyCenterShouldSkipHotkey(VMHotkeyCenter& center, const VMHotkey& hotkey, const ui::Event& event,
                                      bool suggest) override;
    bool hotkeyCenterLongPressFail(VMHotkeyCenter& center, const VMHotkey& hotkey, const ui::Event& downEvent,
                                   const ui::Event& upEvent) override;

    bool isRegistObserver() const { return m_isRegistObserver; }
    bool isHandlerInstalled() const { return m_eventHandlerRef != 0; }

protected:
    VMShortcuts() = default;

private:
    void init();
    void registerKey(uint32_t id);
    void unregisterKey(uint32_t id);
    void makeFrameworkKey(const char* identifier, uint16_t keyCode, ui::ModifierFlags modifiers, void (*action)());

    // Commands, in VMShortcutsCommands.cpp and VMShortcutsRemoteControl.cpp.
    static void toggleFullScreen();
    static void toggleMinimalVideo();
    static void muteAll(bool mute);
    static void toggleMyAudio();
    static void toggleMyVideo();
    static void switchCamera();
    static void toggleShare();
    static void invite();
    static void toggleParticipants();
    static void toggleChat();
    static void toggleLocalRecording();
    static void toggleCloudRecording();
    static void toggleGallery();
    static void turnGalleryPage(bool next);
    static void toggleMeetingControls();
    static void pauseOrResumeShare();
    static void endRemoteControl();
    static void raiseOrLowerHand();
    static void gainRemoteControl();

    // The system's reference of each registered key by number (null: not registered).
    std::array<ui::HotKeyService::HotKeyRef, kLastKey + 1> m_hotKeyRefs {};
    ui::HotKeyService::HandlerRef m_eventHandlerRef { 0 };
    bool m_isRegistObserver { false };
    uint64_t m_pushToTalkObservation { 0 };
};
