/*
 * Keeps two sets of hot keys, global and local, and runs their blocks from keyboard events.
 * Registering a key installs two event monitors, which feed handleKeyEvent; it tries the global
 * set and then, for this application's own events, the local one. deliver picks the key, and
 * keyDown, the long-press timer and keyUp run its blocks. The state of a press lives in the hot
 * key, so whatever removes or pauses a key must clear it through forgetPress.
 */
#include "VCommonUI/VMHotkeyCenter.h"

#include <algorithm>
#include <utility>

#include "base/Log.h"
#include "base/Singleton.h"

namespace {

constexpr ui::EventMask kKeyEvents
    = ui::eventMaskFromType(ui::EventType::KeyDown) | ui::eventMaskFromType(ui::EventType::KeyUp);

void run(const VMHotkey::Block& block, const ui::Event& event)
{
    if (block)
        block(event);
}

// A key down of the key's combination; a key up of its key, also when the
// modifier keys were let go first.
bool isEventOfKey(const VMHotkey& hotkey, const ui::Event& event)
{
    if (event.type() == ui::EventType::KeyUp && hotkey.isKeyDownForLastEvent())
        return event.keyCode() == hotkey.keyCombo().keyCode();
    // A release with no press on record gets here too and must match the whole combination;
    // shouldSkip then suggests skipping it.
    return hotkey.keyCombo().matchesEvent(event);
}

} // namespace

std::shared_ptr<VMHotkeyCenter> VMHotkeyCenter::create()
{
    return std::shared_ptr<VMHotkeyCenter>(new VMHotkeyCenter());
}

VMHotkeyCenter::~VMHotkeyCenter()
{
    stopListening();
    // Hot keys can outlive the center, while their long-press timers call back into it, so those
    // timers are stopped here.
    for (bool global : { true, false })
        for (const auto& hotkey : set(global).keys)
            forgetPress(*hotkey);
}

base::UserDefaults* VMHotkeyCenter::hotkeyUserDefaults() { return base::UserDefaults::standardUserDefaults(); }

std::shared_ptr<ui::UserDefaultsController> VMHotkeyCenter::hotkeyUserDefaultsController()
{
    static base::Singleton<ui::UserDefaultsController> controller(
        [] { return ui::UserDefaultsController::create(&VMHotkeyCenter::hotkeyUserDefaults); });
    return controller.strong();
}

// A key with the same identifier in the same set is replaced; the other set may hold one as well.
// The new key goes to the end, and as deliver takes the first match, an older key with the same
// combination comes before it.
bool VMHotkeyCenter::registerHotKey(const VMHotkeyRef& hotkey, bool global)
{
    if (!hotkey || hotkey->identifier().empty()) {
        base::Log::warning("VMHotkeyCenter", "a hot key without an identifier is not registered");
        return false;
    }
    unregisterHotKeyByIdentifier(hotkey->identifier(), global);
    set(global).keys.push_back(hotkey);
    listenToKeyboard();
    return true;
}

void VMHotkeyCenter::unregisterHotKeyByIdentifier(std::string_view identifier, bool global)
{
    auto& keys = set(global).keys;
    std::erase_if(keys, [&](const VMHotkeyRef& hotkey) {
        if (hotkey->identifier() != identifier)
            return false;
        // A waiting long press is stopped before the key leaves the set, or its block could still
        // run afterwards.
        forgetPress(*hotkey);
        return true;
    });
}

// The monitors stay installed; cleanUp removes them as well.
void VMHotkeyCenter::unregisterAllHotKeys()
{
    for (bool global : { true, false }) {
        for (const auto& hotkey : set(global).keys)
            forgetPress(*hotkey);
        set(global).keys.clear();
    }
}

VMHotkeyRef VMHotkeyCenter::hotKeyWithIdentifier(std::string_view identifier, bool global) const
{
    const auto& keys = set(global).keys;
    auto found = std::find_if(keys.begin(), keys.end(),
                              [&](const VMHotkeyRef& hotkey) { return hotkey->identifier() == identifier; });
    return found == keys.end() ? nullptr : *found;
}

// A paused set forgets the presses in progress: their releases will not come,
// and a release after it resumes is one whose press it did not take.
void VMHotkeyCenter::pause(bool global)
{
    set(global).paused = true;
    for (const auto& hotkey : set(global).keys)
        forgetPress(*hotkey);
}

void VMHotkeyCenter::resume(bool global) { set(global).paused = false; }

void VMHotkeyCenter::pauseAll()
{
    pause(true);
    pause(false);
}

void VMHotkeyCenter::resumeAll()
{
    resume(true);
    resume(false);
}

// True means a key took the event. Events from other applications reach the global set only.
bool VMHotkeyCenter::handleKeyEvent(const ui::Event& event, bool fromOtherApplication)
{
    if (!event.isKeyEvent())
        return false;
    // A block or the delegate may drop the last reference to the center.
    auto keepAlive = shared_from_this();
    if (deliver(event, true))
        return true;
    return !fromOtherApplication && deliver(event, false);
}

void VMHotkeyCenter::cleanUp()
{
    unregisterAllHotKeys();
    stopListening();
}

void VMHotkeyCenter::listenToKeyboard()
{
    std::weak_ptr<VMHotkeyCenter> weak = weakSelf<VMHotkeyCenter>();
    // The check lets each registration call this without adding a second monitor, which would
    // deliver each event twice.
    if (!m_localMonitor)
        m_localMonitor = ui::Event::addLocalMonitorForEvents(kKeyEvents, [weak](const ui::EventRef& event) {
            // An empty result swallows the event, so a key press taken by a hot key goes no
            // further in the application; otherwise it passes on unchanged.
            auto center = weak.lock();
            return center && event && center->handleKeyEvent(*event, false) ? ui::EventRef() : event;
        });
    // A global monitor only watches: the other application still gets the event, so the result is
    // not used.
    if (!m_globalMonitor)
        m_globalMonitor = ui::Event::addGlobalMonitorForEvents(kKeyEvents, [weak](const ui::Event& event) {
            if (auto center = weak.lock())
                center->handleKeyEvent(event, true);
        });
}

void VMHotkeyCenter::stopListening()
{
    for (uint64_t* monitor : { &m_localMonitor, &m_globalMonitor }) {
        if (*monitor)
            ui::Event::removeMonitor(*monitor);
        *monitor = 0;
    }
}

// The first key of the set that matches the event and is not skipped takes it.
bool VMHotkeyCenter::deliver(const ui::Event& event, bool global)
{
    if (set(global).paused)
        return false;
    // Walks a copy, since a block or the delegate may register or remove keys meanwhile.
    for (const auto& hotkey : std::vector(set(global).keys)) {
        if (!isEventOfKey(*hotkey, event) || shouldSkip(*hotkey, event))
            continue;
        if (event.type() == ui::EventType::KeyDown)
            keyDown(hotkey, event);
        else
            keyUp(hotkey, event);
        // The key takes the event even if it has no block to run, and later keys do not see it.
        return true;
    }
    return false;
}

// The suggestion is to skip a release whose press this key did not take. A delegate gets it as
// advice and has the last word.
bool VMHotkeyCenter::shouldSkip(const VMHotkey& hotkey, const ui::Event& event)
{
    bool suggest = event.type() == ui::EventType::KeyUp && !hotkey.isKeyDownForLastEvent();
    auto delegate = m_delegate.lock();
    return delegate ? delegate->hotkeyCenterShouldSkipHotkey(*this, hotkey, event, suggest) : suggest;
}

// With a long-press delay the down block waits; key repeats while it waits
// change nothing, and those after it ran reach the block like any key down.
void VMHotkeyCenter::keyDown(const VMHotkeyRef& hotkey, const ui::Event& event)
{
    hotkey->m_keyDownForLastEvent = true;
    // With a delay of 0.5 seconds, the first key down is stored and starts the timer. Repeats in
    // that time find it pending and return below; once the timer has fired nothing is pending, and
    // further repeats run the block here.
    if (hotkey->longPressDelay() <= 0 || (event.isARepeat() && !hotkey->m_pendingKeyDown)) {
        run(hotkey->keyDownBlock(), event);
        return;
    }
    if (hotkey->m_pendingKeyDown)
        return;
    // A copy, because the event is needed after this call returns, by the timer or by keyUp.
    hotkey->m_pendingKeyDown = std::make_shared<ui::Event>(event);
    // The timer must not keep alive a hot key that was removed.
    std::weak_ptr<VMHotkey> weakKey = hotkey;
    hotkey->m_longPressTimer = m_subscriptions.timer(hotkey->longPressDelay(), false, [this, weakKey](base::Timer&) {
        if (auto key = weakKey.lock())
            longPressElapsed(key);
    }, { base::kRunLoopCommonModes });
}

// Without a pending press the down block has already had its turn, and the up block follows. A
// release during the delay means the long press failed: the down block does not run, and the up
// block runs only if the delegate says so.
void VMHotkeyCenter::keyUp(const VMHotkeyRef& hotkey, const ui::Event& event)
{
    hotkey->m_keyDownForLastEvent = false;
    // Held here because forgetPress clears the hot key's own reference, and the delegate still
    // needs the event.
    auto pending = hotkey->m_pendingKeyDown;
    if (!pending) {
        run(hotkey->keyUpBlock(), event);
        return;
    }
    forgetPress(*hotkey);
    auto delegate = m_delegate.lock();
    if (delegate && delegate->hotkeyCenterLongPressFail(*this, *hotkey, *pending, event))
        run(hotkey->keyUpBlock(), event);
}

void VMHotkeyCenter::longPressElapsed(const VMHotkeyRef& hotkey)
{
    // Taken out before the block runs, so the release that follows counts as the end of a
    // completed press. The block gets the original key down event.
    auto pending = std::move(hotkey->m_pendingKeyDown);
    hotkey->m_longPressTimer.reset();
    if (pending)
        run(hotkey->keyDownBlock(), *pending);
}

// Runs neither block; a press cleared here ends silently.
void VMHotkeyCenter::forgetPress(VMHotkey& hotkey)
{
    if (auto timer = std::exchange(hotkey.m_longPressTimer, nullptr))
        timer->invalidate();
    hotkey.m_pendingKeyDown.reset();
    hotkey.m_keyDownForLastEvent = false;
}
