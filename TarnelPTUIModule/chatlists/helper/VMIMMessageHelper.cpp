/*
 * Connects the messaging and sticker sinks to sign-in and sign-out, and answers questions about
 * contacts. create builds both sinks and subscribes to the two notifications. A successful sign-in
 * registers the sinks; a sign-out unregisters them but keeps the objects, so the next sign-in can
 * use them again. Contact lookups go through the user-list events of the messaging sink and give
 * nothing while these are missing.
 */
#include "chatlists/VMIMMessageHelper.h"

#include "TNPTUI/CTNPTUI.h"
#include "base/Notification.h"
#include "business/ITNPTAppAPI.h"
#include "core/PTManagers.h"
#include "core/VPPTSinkEventHandler.h"
#include "emoji/VMCustomEmojiMgr.h"
#include "emoji/VMIMStickerUISink.h"
#include "messaging/VMChatMgr.h"
#include "messaging/VMIMMsgSinkWrapper.h"
#include "messaging/VMIMUserListEvents.h"
#include "messaging/VPFriend.h"

std::shared_ptr<VMIMMessageHelper> VMIMMessageHelper::create()
{
    std::shared_ptr<VMIMMessageHelper> helper(new VMIMMessageHelper());
    helper->createIMSink();
    // The subscriptions need a weak reference to the helper, which exists once a shared pointer
    // owns it; the constructor would be too early.
    helper->initNotifications();
    return helper;
}

VMIMMessageHelper::VMIMMessageHelper() = default;

VMIMMessageHelper::~VMIMMessageHelper() { cleanup(); }

void VMIMMessageHelper::initNotifications()
{
    // The helper owns the subscriptions, so a strong reference in their handlers would keep it
    // alive through itself.
    auto weak = weakSelf<VMIMMessageHelper>();
    m_subscriptions.observe(kNotiLoginTN, nullptr, [weak](const base::Notification& n) {
        if (auto self = weak.lock())
            self->onLogInIMNotification(n);
    });
    m_subscriptions.observe(kNotiLogOut, nullptr, [weak](const base::Notification& n) {
        if (auto self = weak.lock())
            self->onLogoutFinishedNotification(n);
    });
}

// ---- The bridge ----

void VMIMMessageHelper::createIMSink()
{
    // A maker that is set supplies the sink in place of the default one.
    m_imSinkWrapper = m_makers.sinkWrapper ? m_makers.sinkWrapper() : VMIMMsgSinkWrapper::create();
    m_imStickerUISink = m_makers.stickerSink ? m_makers.stickerSink() : std::make_unique<VMIMStickerUISink>();
}

void VMIMMessageHelper::resetIMSink()
{
    // After destroyIMSink both sinks are built anew, but just the messaging sink is registered
    // here. The sticker sink waits for the next successful sign-in.
    if (!m_imSinkWrapper)
        createIMSink();
    m_imSinkWrapper->registerUISink();
}

// A failed sign-in registers nothing. After a successful one the buddy list
// learns that sign-in finished before the sink starts delivering events, and
// the sticker sink follows the messaging sink.
void VMIMMessageHelper::onLogInIMNotification(const base::Notification& notification)
{
    if (VPPTSinkEventHandler::parseWparam(notification) != 0)
        return;
    if (m_imSinkWrapper) {
        if (auto events = m_imSinkWrapper->userListEvents())
            events->loginFinished(true);
        m_imSinkWrapper->registerUISink();
    }
    registerStickerSink();
}

// The custom-emoji manager starts from an empty list before the sticker
// manager may report to it; without a chat manager the sink is set all the same.
void VMIMMessageHelper::registerStickerSink()
{
    CTNPTUI* sink = get_ptui();
    ITNPTAppAPI* api = sink ? sink->GetPTAppAPI() : nullptr;
    IPrivateStickerMgr* stickers = api ? api->GetPrivateStickerMgr() : nullptr;
    // Without a sticker manager the emoji manager is not prepared either, so its list is not
    // emptied for a registration that will not happen.
    if (!stickers)
        return;
    if (auto chat = ptmanagers::chatMgr())
        if (auto emoji = chat->customEmojiMgr())
            emoji->onPrepareRegister();
    // The manager gets a plain pointer while this helper keeps ownership, so the sink must be
    // unregistered before it is destroyed.
    stickers->SetUISink(m_imStickerUISink.get());
}

void VMIMMessageHelper::onLogoutFinishedNotification(const base::Notification&)
{
    if (m_imSinkWrapper)
        m_imSinkWrapper->unregisterUISink();
    if (m_imStickerUISink)
        unregister_sticker_ui_sink();
}

void VMIMMessageHelper::destroyIMSink()
{
    if (m_imSinkWrapper) {
        m_imSinkWrapper->cleanup();
        m_imSinkWrapper.reset();
    }
    if (m_imStickerUISink) {
        // Unregistering comes before the reset; the other way round the sticker manager would be
        // left with a pointer to a destroyed sink.
        unregister_sticker_ui_sink();
        m_imStickerUISink.reset();
    }
}

// Can run twice, as when a caller uses it before the destructor does: the sinks are then null and
// are skipped.
void VMIMMessageHelper::cleanup()
{
    destroyIMSink();
    m_subscriptions.cancelAll();
}

// ---- Device status ----

bool VMIMMessageHelper::onDeviceStatusChanged(uint32_t status, uint32_t result, uint32_t handle)
{
    // Status 0 with result 1 goes on to the chat manager; status 0 with result 0, for instance,
    // returns false without asking it.
    if (status != 0 || result != 1)
        return false;
    auto chat = ptmanagers::chatMgr();
    return chat && chat->audioVoiceEndWithHandle(handle);
}

// ---- Contacts ----

std::shared_ptr<VMIMUserListEvents> VMIMMessageHelper::userListEvents()
{
    return m_imSinkWrapper ? m_imSinkWrapper->userListEvents() : nullptr;
}

std::shared_ptr<VPFriend> VMIMMessageHelper::getMyInfo()
{
    auto events = userListEvents();
    return events ? events->getMyInfo() : nullptr;
}

std::shared_ptr<VPFriend> VMIMMessageHelper::getUserByJID(const std::string& jid)
{
    auto events = userListEvents();
    return events ? events->getUserByJID(jid) : nullptr;
}

std::optional<VMIMMessageHelper::FriendList> VMIMMessageHelper::getAllUsersArray()
{
    auto events = userListEvents();
    // No value means that there is no user list to ask, which is different from an empty list.
    return events ? events->getAllUsersArray() : std::nullopt;
}

bool VMIMMessageHelper::isUserOnline(const std::shared_ptr<VPFriend>& contact)
{
    // One online device is enough, and a missing contact counts as offline.
    return contact && (contact->isMobileOnline() || contact->isDesktopOnline());
}
