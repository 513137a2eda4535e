// The keys that go through the hot-key centre: push-to-talk on the space
// bar, raise or lower hand, and take back remote control.
#include "VCommonUI/VMWindowAdditions.h"
#include "audio/VMAudioMgr.h"
#include "core/MeetingManagers.h"
#include "toolbar/VMShortcuts.h"
#include "core/VPConfHelper.h"
#include "ui/Application.h"
#include "ui/Window.h"

namespace {

// Virtual key codes name a key's position, not its character. On macOS code 16 is the Y key of a
// US layout; on a German layout the same key types Z.
constexpr uint16_t kShortcutsSpaceKeyCode = 49;
constexpr uint16_t kShortcutsYKeyCode = 16;
constexpr uint16_t kShortcutsRKeyCode = 15;
constexpr double kPushToTalkLongPressDelay = 0.25;

bool applicationIsTyping()
{
    auto* app = ui::Application::sharedApplication();
    return app && inTyping(app->keyWindow().get());
}

// Both the identifier and the single-key form must match; a combination with the same identifier
// is not treated as push-to-talk.
bool isPushToTalkKey(const VMHotkey& hotkey)
{
    return hotkey.isSingleKeyCombo() && hotkey.identifier() == kVMHotkeyPushToTalkKey;
}

// Space stays the application's while push-to-talk could not unmute anyway.
bool pushToTalkCannotUnmute()
{
    auto audio = managers::audioMgr();
    if (!audio || !audio->isJoinAudio())
        return true;
    // A user who is already unmuted has no use for the key, unless push-to-talk itself did the
    // unmuting. The second half keeps the key active during such a talk.
    if (!audio->isSelfMuted() && !audio->isUsingPushToTalk())
        return true;
    auto* helper = VPConfHelper::sharedConfHelper();
    return helper && helper->isInSilentMode();
}

} // namespace

void VMShortcuts::makeFrameworkKey(const char* identifier, uint16_t keyCode, ui::ModifierFlags modifiers, void (*action)())
{
    // Each set gets a hot key object of its own with the same combination. The block captures a
    // plain function pointer, so it does not depend on this object's lifetime.
    for (bool global : { true, false }) {
        auto hotkey = VMHotkey::create(identifier, VMHotkeyCombo::keyComboWithKeyCode(keyCode, modifiers));
        hotkey->setKeyDownBlock([action](const ui::Event&) { action(); });
        registerHotKey(hotkey, global);
    }
}

void VMShortcuts::registerHotkey()
{
    makeFrameworkKey(kToggleHandIdentifier, kShortcutsYKeyCode, ui::Modifier::Option, &raiseOrLowerHand);
    makeFrameworkKey(kGainRemoteIdentifier, kShortcutsRKeyCode, ui::Modifier::Control | ui::Modifier::Shift,
                     &gainRemoteControl);
}

// The current value comes at once, so that the key follows the default from
// the start.
void VMShortcuts::initHotkeyObserver()
{
    auto* defaults = hotkeyUserDefaults();
    if (!defaults || m_isRegistObserver)
        return;
    // Set before the observer is added, so a repeated call returns above and there is one
    // observation to remove later. The block holds a weak reference, so the observation does not
    // keep this object alive and does nothing once it is gone.
    m_isRegistObserver = true;
    m_pushToTalkObservation
        = defaults->addObserverForKey(kVMHotkeyEnalbePushToTalkKey, [weak = weakSelf<VMShortcuts>()](const base::Value&) {
              if (auto self = weak.lock())
                  self->updatePushToTalkHotkey();
          }, true);
}

void VMShortcuts::removeHotkeyObserver()
{
    if (!m_isRegistObserver)
        return;
    // The flag and the number are reset even when the defaults are missing, so the observer can be
    // set up again afterwards.
    m_isRegistObserver = false;
    if (auto* defaults = hotkeyUserDefaults())
        defaults->removeObserverForKey(m_pushToTalkObservation);
    m_pushToTalkObservation = 0;
}

void VMShortcuts::updatePushToTalkHotkey()
{
    // A talk in progress is ended first, so that it does not outlast the key being replaced or
    // removed below.
    if (auto audio = managers::audioMgr(); audio && audio->isUsingPushToTalk())
        audio->onCancelPushToTalk();
    auto* defaults = hotkeyUserDefaults();
    // Missing defaults count as switched off. The key is taken out of the non-global set, the same
    // one it is registered in below.
    if (!defaults || !defaults->boolForKey(kVMHotkeyEnalbePushToTalkKey)) {
        unregisterHotKeyByIdentifier(kVMHotkeyPushToTalkKey, false);
        return;
    }
    auto hotkey = VMHotkey::create(kVMHotkeyPushToTalkKey, VMHotkeyCombo::keyComboWithKeyCode(kShortcutsSpaceKeyCode, 0));
    // Holding the space bar produces repeated key-down events; ignoring them makes one press start
    // push-to-talk once.
    hotkey->setKeyDownBlock([](const ui::Event& event) {
        if (auto audio = managers::audioMgr(); audio && !event.isARepeat())
            audio->onStartPushToTalk();
    });
    hotkey->setKeyUpBlock([](const ui::Event& event) {
        if (auto audio = managers::audioMgr(); audio && !event.isARepeat())
            audio->onCancelPushToTalk();
    });
    hotkey->setLongPressDelay(kPushToTalkLongPressDelay);
    registerHotKey(hotkey, false);
}

// Answering true skips the key. Keys other than push-to-talk keep the centre's suggestion; for
// push-to-talk the order of the tests matters.
bool VMShortcuts::hotkeyCenterShouldSkipHotkey(VMHotkeyCenter&, const VMHotkey& hotkey, const ui::Event& event, bool suggest)
{
    if (!isPushToTalkKey(hotkey))
        return suggest;
    // The release of a press that was accepted must get through, even if typing began or the audio
    // state changed meanwhile. Were this tested after the typing check, the talk could stay on
    // with the key up.
    if (hotkey.isKeyDownForLastEvent() && event.type() == ui::EventType::KeyUp)
        return false;
    if (applicationIsTyping())
        return true;
    // Repeats of an accepted press stay with this key and do not reach the unmute test, which is
    // meant for a fresh press.
    if (hotkey.isKeyDownForLastEvent() && event.isARepeat())
        return false;
    return pushToTalkCannotUnmute() || suggest;
}

bool VMShortcuts::hotkeyCenterLongPressFail(VMHotkeyCenter&, const VMHotkey& hotkey, const ui::Event&, const ui::Event&)
{
    return isPushToTalkKey(hotkey);
}
