#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "base/Singleton.h"
#include "ui/Event.h"

namespace ui {

// A four-character code as one 32-bit value, first character highest ("keyb"
// is 0x6B657962).
constexpr uint32_t fourCharCode(const char (&code)[5])
{
    return (uint32_t(uint8_t(code[0])) << 24) | (uint32_t(uint8_t(code[1])) << 16) | (uint32_t(uint8_t(code[2])) << 8)
        | uint32_t(uint8_t(code[3]));
}

// Modifier masks of system-wide hot keys (not the event's modifier flags).
namespace HotKeyModifier {
constexpr uint32_t Command = 0x0100;
constexpr uint32_t Shift = 0x0200;
constexpr uint32_t Option = 0x0800;
constexpr uint32_t Control = 0x1000;
} // namespace HotKeyModifier

// The event class and kinds the service sends its handlers, and its results.
constexpr uint32_t kEventClassKeyboard = fourCharCode("keyb");
constexpr uint32_t kEventHotKeyPressed = 5;
constexpr uint32_t kEventHotKeyReleased = 6;
constexpr int32_t kHotKeyNoErr = 0;
constexpr int32_t kHotKeyParamErr = -50;
constexpr int32_t kEventNotHandledErr = -9874;
constexpr int32_t kEventHotKeyExistsErr = -9878;
constexpr int32_t kEventHotKeyInvalidErr = -9879;

// Names one hot key to its owner: a signature of the owner's choosing and a number.
struct HotKeyID {
    uint32_t signature { 0 };
    uint32_t id { 0 };
    bool operator==(const HotKeyID&) const = default;
};

// What a handler receives: the event's class and kind and, as its direct
// object, the identifier of the hot key (missing in a malformed event).
struct HotKeyEvent {
    uint32_t eventClass { kEventClassKeyboard };
    uint32_t eventKind { kEventHotKeyPressed };
    std::optional<HotKeyID> hotKeyID;
};

// System-wide hot keys: a key with modifier keys, registered under an
// identifier, is taken from the keyboard whichever application is in front
// (this one's windows and monitors never see it), and its press and release go
// as events to the installed handlers. Handlers run newest first; a handler
// that answers kEventNotHandledErr passes the event on to the next one.
// A combination belongs to one registration at a time. Main thread only.
class HotKeyService {
public:
    using Handler = std::function<int32_t(const HotKeyEvent* event)>;
    using HandlerRef = uint64_t;
    using HotKeyRef = uint64_t;

    // Made on first use; the platform's test reset drops it.
    static HotKeyService* shared();

    HandlerRef installHandler(Handler handler);
    void removeHandler(HandlerRef handler);
    // The reference of the new registration in `ref` (0 when refused):
    // kEventHotKeyExistsErr when the combination is registered already,
    // kHotKeyParamErr for a key code outside 0-127.
    int32_t registerHotKey(uint16_t keyCode, uint32_t modifiers, HotKeyID id, HotKeyRef& ref);
    // kEventHotKeyInvalidErr for a reference that is not registered.
    int32_t unregisterHotKey(HotKeyRef ref);

    struct Registration {
        HotKeyRef ref { 0 };
        uint16_t keyCode { 0 };
        uint32_t modifiers { 0 };
        HotKeyID id;
    };
    // In the order they were registered.
    const std::vector<Registration>& registrations() const { return m_registrations; }

    // Sends an event to the handlers; kEventNotHandledErr when none took it.
    int32_t dispatch(const HotKeyEvent* event);
    // A key event of the keyboard, in this application or another: true when
    // a registered hot key takes it (its key down, and the key up that ends
    // that press). Does nothing until the service is first used.
    static bool takeKeyEvent(const Event& event);

    // The hot-key modifier mask of an event's modifier flags.
    static uint32_t modifiersOfFlags(ModifierFlags flags);

private:
    HotKeyService() = default;
    static base::Singleton<HotKeyService>& singleton();
    bool takeKey(const Event& event);
    const Registration* registrationFor(uint16_t keyCode, uint32_t modifiers) const;

    struct InstalledHandler {
        HandlerRef ref;
        Handler handler;
    };
    std::vector<InstalledHandler> m_handlers;
    std::vector<Registration> m_registrations;
    // The hot keys whose key is down now, by key code, so that their key up is taken too.
    std::vector<std::pair<uint16_t, HotKeyID>> m_pressed;
    uint64_t m_nextRef { 1 };
};

} // namespace ui
