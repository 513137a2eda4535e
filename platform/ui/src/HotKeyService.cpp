/*
 * Keeps a table of registered key combinations and turns matching key events into pressed and
 * released hot key events for installed handlers. takeKeyEvent is the entry point: it finds the
 * registration, remembers which keys are down and passes the result to dispatch. Handlers are
 * asked newest first until one returns something other than kEventNotHandledErr.
 */
#include "ui/HotKeyService.h"

#include <algorithm>

namespace ui {

namespace {

constexpr uint16_t kHighestKeyCode = 127;

} // namespace

base::Singleton<HotKeyService>& HotKeyService::singleton()
{
    static base::Singleton<HotKeyService> instance([] { return std::shared_ptr<HotKeyService>(new HotKeyService()); });
    return instance;
}

HotKeyService* HotKeyService::shared() { return singleton().get(); }

HotKeyService::HandlerRef HotKeyService::installHandler(Handler handler)
{
    // An empty handler is refused with 0. Handlers and hot keys draw their references from the
    // same counter, so no number is given out twice.
    if (!handler)
        return 0;
    m_handlers.push_back({ m_nextRef, std::move(handler) });
    return m_nextRef++;
}

void HotKeyService::removeHandler(HandlerRef handler)
{
    std::erase_if(m_handlers, [handler](const InstalledHandler& installed) { return installed.ref == handler; });
}

int32_t HotKeyService::registerHotKey(uint16_t keyCode, uint32_t modifiers, HotKeyID id, HotKeyRef& ref)
{
    // Cleared first, so the caller gets 0 on each error path. A combination can be registered
    // once; a second attempt fails whatever its id.
    ref = 0;
    if (keyCode > kHighestKeyCode)
        return kHotKeyParamErr;
    if (registrationFor(keyCode, modifiers))
        return kEventHotKeyExistsErr;
    ref = m_nextRef++;
    m_registrations.push_back({ ref, keyCode, modifiers, id });
    return kHotKeyNoErr;
}

int32_t HotKeyService::unregisterHotKey(HotKeyRef ref)
{
    auto found = std::find_if(m_registrations.begin(), m_registrations.end(),
                              [ref](const Registration& registration) { return registration.ref == ref; });
    if (ref == 0 || found == m_registrations.end())
        return kEventHotKeyInvalidErr;
    m_registrations.erase(found);
    return kHotKeyNoErr;
}

// A handler may install or remove handlers while it runs: the newest-first
// order is taken once, and a handler removed meanwhile is skipped.
int32_t HotKeyService::dispatch(const HotKeyEvent* event)
{
    // Iterating over a copy keeps the loop valid while a handler changes m_handlers. Handlers
    // added during the call are not in the copy and first see the next event.
    auto handlers = m_handlers;
    for (auto it = handlers.rbegin(); it != handlers.rend(); ++it) {
        bool installed = std::any_of(m_handlers.begin(), m_handlers.end(),
                                     [&](const InstalledHandler& handler) { return handler.ref == it->ref; });
        if (!installed)
            continue;
        int32_t result = it->handler(event);
        if (result != kEventNotHandledErr)
            return result;
    }
    return kEventNotHandledErr;
}

bool HotKeyService::takeKeyEvent(const Event& event)
{
    if (!event.isKeyEvent() || !singleton().exists())
        return false;
    auto* service = shared();
    return service && service->takeKey(event);
}

uint32_t HotKeyService::modifiersOfFlags(ModifierFlags flags)
{
    // Flags other than these four are dropped, so they cannot spoil the exact comparison in
    // registrationFor.
    uint32_t modifiers = 0;
    if (flags & Modifier::Command)
        modifiers |= HotKeyModifier::Command;
    if (flags & Modifier::Shift)
        modifiers |= HotKeyModifier::Shift;
    if (flags & Modifier::Option)
        modifiers |= HotKeyModifier::Option;
    if (flags & Modifier::Control)
        modifiers |= HotKeyModifier::Control;
    return modifiers;
}

// A key down of a registered combination is a press (repeats included); the
// key up of a pressed key is its release, whatever modifier keys are still held.
bool HotKeyService::takeKey(const Event& event)
{
    HotKeyEvent hotKeyEvent;
    if (event.type() == EventType::KeyUp) {
        // Only the key code is compared, since the modifiers may be let go before the key. The id
        // stored at the press is used, so the release arrives even if the hot key was unregistered
        // meanwhile.
        auto pressed = std::find_if(m_pressed.begin(), m_pressed.end(),
                                    [&](const auto& press) { return press.first == event.keyCode(); });
        if (pressed == m_pressed.end())
            return false;
        hotKeyEvent = { kEventClassKeyboard, kEventHotKeyReleased, pressed->second };
        m_pressed.erase(pressed);
    } else {
        const Registration* registration = registrationFor(event.keyCode(), modifiersOfFlags(event.modifierFlags()));
        if (!registration)
            return false;
        hotKeyEvent = { kEventClassKeyboard, kEventHotKeyPressed, registration->id };
        // A repeat replaces the earlier entry, so a key code is listed at most once and one key up
        // clears it.
        std::erase_if(m_pressed, [&](const auto& press) { return press.first == event.keyCode(); });
        m_pressed.emplace_back(event.keyCode(), registration->id);
    }
    // The event counts as taken even if no handler wanted it. m_pressed is updated and the id
    // copied beforehand, because a handler may change the registrations.
    dispatch(&hotKeyEvent);
    return true;
}

// Modifiers must match exactly: Command+K is not found when Shift is held as well. The pointer
// refers into m_registrations, so use it before that list changes.
const HotKeyService::Registration* HotKeyService::registrationFor(uint16_t keyCode, uint32_t modifiers) const
{
    auto found = std::find_if(m_registrations.begin(), m_registrations.end(), [&](const Registration& registration) {
        return registration.keyCode == keyCode && registration.modifiers == modifiers;
    });
    return found == m_registrations.end() ? nullptr : &*found;
}

} // namespace ui
