#include "toolbar/VMShortcuts.h"

#include "core/MeetingManagers.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"

namespace {

// The meeting keys go to the system in this order; the meeting-controls key
// (16) is registered on its own.
constexpr uint32_t kShortcutsMeetingKeyOrder[] = { 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0, 1, 13, 14, 15, 17, 18 };

ui::HotKeyService* shortcutsHotKeyService() { return ui::HotKeyService::shared(); }

bool shortcutsSettingExists()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    return helper && helper->isSettingValueExistForKey(VMShortcuts::kGlobalShortcutsKey);
}

bool shortcutsSettingOn()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    return shortcutsSettingExists() && helper->getBoolSettingValueForKey(VMShortcuts::kGlobalShortcutsKey);
}

} // namespace

const std::array<VMShortcuts::GlobalKey, VMShortcuts::kLastKey + 1>& VMShortcuts::globalKeys()
{
    using namespace ui::HotKeyModifier;
    static const std::array<GlobalKey, kLastKey + 1> keys { {
        { 0, 'L', 3, Command | Shift },    // F: full screen
        { 1, 'M', 46, Command | Shift },   // M: minimal video
        { 2, 'A', 46, Control | Command }, // M: mute all
        { 3, 'B', 32, Control | Command }, // U: unmute all
        { 4, 'C', 0, Command | Shift },    // A: my audio
        { 5, 'D', 9, Command | Shift },    // V: my video
        { 6, 'E', 45, Command | Shift },   // N: switch camera
        { 7, 'F', 1, Command | Shift },    // S: share
        { 8, 'G', 34, Command },           // I: invite
        { 9, 'H', 32, Command },           // U: participants
        { 10, 'I', 4, Command | Shift },   // H: chat
        { 11, 'J', 15, Command | Shift },  // R: local recording
        { 12, 'K', 8, Command | Shift },   // C: cloud recording
        { 13, 'N', 13, Command | Shift },  // W: gallery
        { 14, 'O', 45, Control },          // N: next gallery page
        { 15, 'P', 35, Control },          // P: previous gallery page
        { 16, 'Q', 42, Control },          // \: always show the meeting controls
        { 17, 'R', 17, Command | Shift },  // T: pause or resume my share
        { 18, 'U', 5, Control | Shift },   // G: end remote control
    } };
    return keys;
}

uint32_t VMShortcuts::signatureOf(const GlobalKey& key)
{
    return (ui::fourCharCode("key ") & 0xFFFFFF00u) | uint8_t(key.field);
}

std::shared_ptr<VMShortcuts> VMShortcuts::create()
{
    std::shared_ptr<VMShortcuts> shortcuts(new VMShortcuts());
    shortcuts->init();
    return shortcuts;
}

VMShortcuts::~VMShortcuts()
{
    removeHotkeyObserver();
    unRegisterHostKeys();
    unregisterToggleMeetingControlsHotKey();
    uninstallHotKeyEventHandler();
}

void VMShortcuts::init()
{
    setDelegate(std::static_pointer_cast<VMShortcuts>(shared_from_this()));
    initObjects();
    installHotKeyEventHandler();
    registerToggleMeetingControlsHotKeyIfNeede();
}

void VMShortcuts::initObjects()
{
    m_eventHandlerRef = 0;
    m_hotKeyRefs.fill(0);
}

void VMShortcuts::installHotKeyEventHandler()
{
    auto* service = shortcutsHotKeyService();
    if (!service || m_eventHandlerRef)
        return;
    m_eventHandlerRef = service->installHandler([weak = weakSelf<VMShortcuts>()](const ui::HotKeyEvent* event) {
        auto self = weak.lock();
        return self ? self->handleHotKeyEvent(event) : ui::kEventNotHandledErr;
    });
}

void VMShortcuts::uninstallHotKeyEventHandler()
{
    if (m_eventHandlerRef)
        if (auto* service = shortcutsHotKeyService())
            service->removeHandler(m_eventHandlerRef);
    m_eventHandlerRef = 0;
}

// The service's result is not looked at: a key that another program holds
// keeps the null reference the service answered.
void VMShortcuts::registerKey(uint32_t id)
{
    auto* service = shortcutsHotKeyService();
    if (!service)
        return;
    const GlobalKey& key = globalKeys()[id];
    service->registerHotKey(key.keyCode, key.modifiers, { signatureOf(key), key.id }, m_hotKeyRefs[id]);
}

void VMShortcuts::unregisterKey(uint32_t id)
{
    if (!m_hotKeyRefs[id])
        return;
    if (auto* service = shortcutsHotKeyService())
        service->unregisterHotKey(m_hotKeyRefs[id]);
    m_hotKeyRefs[id] = 0;
}

void VMShortcuts::registerHotKeys()
{
    for (uint32_t id : kShortcutsMeetingKeyOrder)
        registerKey(id);
}

void VMShortcuts::unRegisterHostKeys()
{
    for (uint32_t id : kShortcutsMeetingKeyOrder)
        unregisterKey(id);
}

void VMShortcuts::registerToggleMeetingControlsHotKeyIfNeede()
{
    if (!m_hotKeyRefs[kMeetingControlsKey] && shortcutsSettingOn())
        registerKey(kMeetingControlsKey);
}

void VMShortcuts::unregisterToggleMeetingControlsHotKey() { unregisterKey(kMeetingControlsKey); }

void VMShortcuts::onConfReady()
{
    initHotkeyObserver();
    resetShortcutRegistration();
    registerHotkey();
    resume(false);
}

// The framework's global set acts only while the meeting keys are registered.
void VMShortcuts::resetShortcutRegistration()
{
    auto manager = managers::uiMgr();
    const bool ready = manager && manager->isConfReady();
    if (!shortcutsSettingExists()) {
        unRegisterHostKeys();
        pause(true);
        unregisterToggleMeetingControlsHotKey();
    } else if (shortcutsSettingOn() && ready) {
        registerHotKeys();
        resume(true);
        registerToggleMeetingControlsHotKeyIfNeede();
    } else {
        unRegisterHostKeys();
        pause(true);
        if (shortcutsSettingOn())
            registerToggleMeetingControlsHotKeyIfNeede();
        else
            unregisterToggleMeetingControlsHotKey();
    }
}

void VMShortcuts::cleanUp()
{
    removeHotkeyObserver();
    unRegisterHostKeys();
    unregisterToggleMeetingControlsHotKey();
    uninstallHotKeyEventHandler();
    VMHotkeyCenter::cleanUp();
}

// Only the hot keys of this object run a command: the number alone could
// belong to another owner's key in the same process, so the signature must
// match the number's too.
int32_t VMShortcuts::handleHotKeyEvent(const ui::HotKeyEvent* event)
{
    if (!event || event->eventClass != ui::kEventClassKeyboard || event->eventKind != ui::kEventHotKeyPressed)
        return kNotAHotKeyPress;
    if (!event->hotKeyID)
        return kNotAHotKeyPress;
    const ui::HotKeyID& hotKey = *event->hotKeyID;
    if (hotKey.id > kLastKey || hotKey.signature != signatureOf(globalKeys()[hotKey.id]))
        return ui::kEventNotHandledErr;
    runCommand(hotKey.id);
    return ui::kHotKeyNoErr;
}

void VMShortcuts::runCommand(uint32_t id)
{
    using Command = void (*)();
    static constexpr Command commands[kLastKey + 1] = {
        &toggleFullScreen, &toggleMinimalVideo, [] { muteAll(true); }, [] { muteAll(false); }, &toggleMyAudio,
        &toggleMyVideo, &switchCamera, &toggleShare, &invite, &toggleParticipants, &toggleChat,
        &toggleLocalRecording, &toggleCloudRecording, &toggleGallery, [] { turnGalleryPage(true); },
        [] { turnGalleryPage(false); }, &toggleMeetingControls, &pauseOrResumeShare, &endRemoteControl,
    };
    if (id <= kLastKey)
        commands[id]();
}
