/*
 * Decides where a chat session lives and reaches it there: in the shared chat window, or in a
 * window of its own listed in m_sigleChatWindows. The chat window is created on first use, and the
 * lookups by session ID give a popped-out window precedence over it. Popping out adds a window to
 * the list and animates it, and removal closes it, cleans it up and takes it off the list. News
 * for one session goes through the lookups, while news for all of them goes to the chat window and
 * through forEachSingleChatViewController(). The chat window may be absent at any time, so it is
 * tested before use.
 */
#include "messaging/VMChatMgr.h"

#include <algorithm>

#include "chatview/VMChatViewController.h"
#include "chatwindows/VMChatSingleChatWindow.h"
#include "chatwindows/VMChatWindowController.h"
#include "chatwindows/VMPTIMContentViewController.h"
#include "core/PTManagers.h"
#include "core/VMMessageSessionAdapter.h"
#include "emoji/VMChatEmojiWindowController.h"
#include "emoji/VMCustomEmojiMgr.h"
#include "mainwindow/VPMainWindowController.h"
#include "messaging/VMMessengerAdapter.h"
#include "messaging/events/ContactEventsAccess.h"
#include "ui/Application.h"
#include "ui/ViewAnimation.h"
#include "ui/Window.h"

namespace {

// Stand in for a session ID when a new chat or group is being set up; they are handed to the chat
// window, not looked up as sessions.
constexpr const char* kNewChatSession = "##add_chat##";
constexpr const char* kNewGroupSession = "##add_group##";
// Used for both the animation and the delayed showWindow() after popping out, which have to agree
// for the window to show when its growth ends.
constexpr double kPopOutDuration = 0.4;

void activateChatApplication()
{
    if (ui::Application* application = ui::Application::sharedApplication())
        application->activateIgnoringOtherApps(true);
}

} // namespace

// Loads the emoji window with the chat window, so that it opens at once.
void VMChatMgr::createChatWindow()
{
    // The result is null when no maker is set or the maker gives none, so callers test the window
    // again after calling this.
    m_chatWindowController = m_makers.chatWindow ? m_makers.chatWindow() : nullptr;
    auto emojiWindow = m_customEmojiMgr ? m_customEmojiMgr->emojiWindowController() : nullptr;
    // The returned window is not needed; the call is made because asking for it loads it.
    if (emojiWindow)
        emojiWindow->window();
}

void VMChatMgr::newChat() { openPseudoSession(kNewChatSession); }

void VMChatMgr::newGroup() { openPseudoSession(kNewGroupSession); }

void VMChatMgr::openPseudoSession(const char* pseudoSessionID)
{
    if (!m_chatWindowController)
        createChatWindow();
    if (m_chatWindowController) {
        m_chatWindowController->addNewGroupSession(pseudoSessionID);
        m_chatWindowController->showWindow();
    }
}

// A popped-out session comes forward in its own window; any other opens in
// the chat window.
void VMChatMgr::openSessionWindow(const std::string& sessionID)
{
    auto facade = ptmanagers::messengerAdapter();
    // Applies only if the adapter exists; without one the session is still opened, just without
    // the contact refresh below.
    if (facade && facade->isIMChatDisabled())
        return;
    if (!m_chatWindowController)
        createChatWindow();
    if (facade)
        facade->refreshBuddyVCard(sessionID, true);
    activateChatApplication();
    // The chat window has been created by now even if the session turns out to be popped out, so
    // other code can count on it after this call, as long as its maker delivers one.
    if (auto single = getSigleChatWindowController(sessionID)) {
        single->showWindow();
    } else if (m_chatWindowController) {
        m_chatWindowController->addSession(sessionID, true);
        m_chatWindowController->showWindow();
    }
}

void VMChatMgr::closeSessionWindow(const std::string& sessionID)
{
    if (sessionID.empty())
        return;
    if (m_chatWindowController) {
        // The draft is cleaned while the chat window still has the session's controller; after
        // removeSession() it could no longer be looked up here.
        if (auto controller = m_chatWindowController->getChatController(sessionID))
            controller->cleanDraft();
        m_chatWindowController->removeSession(sessionID, 0);
    }
    // Covers the popped-out case, cleaning that view's draft itself. It does nothing if the
    // session has no window of its own.
    removeSingleChatWithID(sessionID);
}

void VMChatMgr::removeAllSession(const std::string& sessionID)
{
    // The argument may refer to a string owned by something that the first removal destroys. The
    // copy stays valid for the calls after it.
    const std::string session = sessionID;
    if (m_chatWindowController)
        m_chatWindowController->removeSession(session, 2);
    if (VMPTIMContentViewController* panel = getIMViewController())
        panel->removeChatSession(session);
    removeSingleChatWithID(session);
}

VMChatMgr::SingleChatWindowRef VMChatMgr::getSigleChatWindowController(const std::string& sessionID)
{
    // Refused so that a view whose session ID is empty is not found by accident.
    if (sessionID.empty())
        return nullptr;
    // Windows without a view controller are skipped, so a window returned from here had a
    // controller at the time of the lookup.
    auto found = std::find_if(m_sigleChatWindows.begin(), m_sigleChatWindows.end(), [&](const auto& single) {
        return single->viewController() && single->viewController()->sessionId() == sessionID;
    });
    return found == m_sigleChatWindows.end() ? nullptr : *found;
}

// Null also means that the session is not popped out, and callers use it that way to choose
// between this view and the chat window.
VMChatMgr::ViewControllerRef VMChatMgr::singleChatViewController(const std::string& sessionID)
{
    auto single = getSigleChatWindowController(sessionID);
    return single ? single->viewController() : nullptr;
}

// The routing rule: a popped-out session's own view controller, else the
// chat window's.
VMChatMgr::ViewControllerRef VMChatMgr::getChatViewControllerBySessionId(const std::string& sessionID)
{
    if (sessionID.empty())
        return nullptr;
    if (auto single = getSigleChatWindowController(sessionID))
        return single->viewController();
    return m_chatWindowController ? m_chatWindowController->getChatController(sessionID) : nullptr;
}

std::shared_ptr<VMMessageSessionAdapter> VMChatMgr::getChatSessionByID(const std::string& sessionID)
{
    auto facade = ptmanagers::messengerAdapter();
    return facade ? facade->getSessionByID(sessionID) : nullptr;
}

ui::WindowRef VMChatMgr::windowShowing(const std::string& sessionID)
{
    if (auto single = getSigleChatWindowController(sessionID))
        return single->window();
    // The fallback does not check that the chat window holds the session; it is simply the window
    // where the session would appear.
    return m_chatWindowController ? m_chatWindowController->window() : nullptr;
}

void VMChatMgr::forEachSingleChatViewController(const std::function<void(VMChatViewController&)>& action)
{
    // A copy: an action may close a window.
    const auto windows = m_sigleChatWindows;
    // The copied list shares ownership, so a window closed by an earlier action stays valid and is
    // still visited if it has a controller.
    for (const auto& single : windows) {
        if (const auto& controller = single->viewController())
            action(*controller);
    }
}

void VMChatMgr::animateWindow(const ui::WindowRef& window, ui::Rect from, ui::Rect to)
{
    if (!window)
        return;
    // Finished animations are dropped here and not when they end, so the last one stays in the
    // list until the next call.
    std::erase_if(m_windowAnimations, [](const auto& animation) { return !animation->isAnimating(); });
    ui::ViewAnimation::Target target;
    target.window = window;
    target.startFrame = from;
    target.endFrame = to;
    auto animation = ui::ViewAnimation::create({ target });
    animation->setDuration(kPopOutDuration);
    animation->setAnimationCurve(ui::ViewAnimation::Curve::EaseIn);
    animation->startAnimation();
    // Keeps the animation alive while it runs, as the local reference ends with this method.
    m_windowAnimations.push_back(animation);
}

// The session's window grows from the source rectangle to its own size
// centred on the point, and shows once the growth is over.
VMChatMgr::SingleChatWindowRef VMChatMgr::startSingleChatWindowWithViewController(const ViewControllerRef& viewController,
                                                                                  ui::Point point, ui::Rect fromRect)
{
    activateChatApplication();
    // A missing view controller gives an empty ID, which matches no window, so the maker is then
    // called with null.
    const std::string sessionID = viewController ? viewController->sessionId() : std::string();
    // A session that already has a window reuses it, which keeps the list to one window per
    // session. It is still moved and animated again.
    SingleChatWindowRef single = getSigleChatWindowController(sessionID);
    if (!single && m_makers.singleChatWindow) {
        single = m_makers.singleChatWindow(viewController);
        if (single)
            m_sigleChatWindows.push_back(single);
    }
    if (!single)
        return nullptr;
    if (ui::WindowRef window = single->window()) {
        // Must be read before the window is shrunk to the source rectangle, because this size is
        // the target of the growth.
        const ui::Size size = window->frame().size;
        window->setFrame(fromRect, false);
        // Half the size is taken off the point to centre the window. For the point (500, 400) and
        // a size of 600 by 400 the origin is (200, 200).
        const ui::Rect end { { point.x - size.width / 2, point.y - size.height / 2 }, size };
        animateWindow(window, fromRect, end);
    }
    // The weak reference keeps the delay from holding the window: if it is removed and released
    // within the 0.4 seconds, nothing is shown.
    m_subscriptions.afterDelay(kPopOutDuration, [weak = std::weak_ptr(single)] {
        if (auto shown = weak.lock())
            shown->showWindow();
    });
    return single;
}

// The view controller goes back to the chat window; closing the window must
// not clean it up.
VMChatMgr::ViewControllerRef VMChatMgr::removeSingleChatAnimationWithID(const std::string& sessionID, ui::Rect toRect)
{
    auto single = getSigleChatWindowController(sessionID);
    if (!single)
        return nullptr;
    // Set before anything can close the window, since the controller returned below is to live on
    // in the chat window.
    single->setShouldCleanUpViewController(false);
    ViewControllerRef controller = single->viewController();
    if (ui::WindowRef window = single->window()) {
        // Keeps the user from dragging the window while it shrinks towards the target rectangle.
        window->setMovable(false);
        animateWindow(window, window->frame(), toRect);
    }
    // The window is neither closed nor taken off the list here, so lookups by session ID still
    // find it until it is removed.
    return controller;
}

void VMChatMgr::removeSingleChatWithID(const std::string& sessionID)
{
    auto single = getSigleChatWindowController(sessionID);
    if (!single)
        return;
    // The loaded check comes first so that closing does not load a window that was not opened yet.
    if (single->isWindowLoaded() && single->window()->isVisible())
        single->close();
    // Done before cleanUp(), while the window still has its controller.
    if (const auto& controller = single->viewController())
        controller->cleanDraft();
    single->cleanUp();
    // Comes last; the local reference keeps the window alive through the steps above, even if
    // closing it already changed the list.
    std::erase(m_sigleChatWindows, single);
}

std::optional<base::Array> VMChatMgr::getAllChats()
{
    // No value means that there is no chat window, which a caller can tell apart from a window
    // without chats.
    return m_chatWindowController ? m_chatWindowController->getAllChats() : std::nullopt;
}

// A plain pointer that may be null, so callers test it before use.
VMPTIMContentViewController* VMChatMgr::getIMViewController() { return contact_events::panel(); }

ui::WindowRef VMChatMgr::mainPTWindow()
{
    auto main = ptmanagers::mainWindowController();
    return main ? main->window() : nullptr;
}

void VMChatMgr::saveDraft()
{
    // Without the adapter neither the popped-out views nor the chat window are asked to save.
    if (!ptmanagers::messengerAdapter())
        return;
    forEachSingleChatViewController([](VMChatViewController& controller) { controller.saveDraft(); });
    if (m_chatWindowController)
        m_chatWindowController->saveDraft();
}

void VMChatMgr::closeAllSyncErrorInfo()
{
    forEachSingleChatViewController([](VMChatViewController& controller) { controller.tryToCloseSynErrorNotification(); });
    if (m_chatWindowController)
        m_chatWindowController->tryToCloseSynErrorNotification();
}

void VMChatMgr::updateAllContactsPresence()
{
    forEachSingleChatViewController([](VMChatViewController& controller) {
        // In a group many members' presence may have changed, while a one-to-one chat has a single
        // contact and refreshes its own display.
        if (controller.isGroupChat())
            controller.updateAllContactsPresence();
        else
            controller.updateSingleChatUI();
    });
    if (m_chatWindowController)
        m_chatWindowController->updateAllContactsPresence();
}

void VMChatMgr::addSearchResultFromWeb(const std::vector<std::shared_ptr<VPFriend>>& rows, const std::string& key)
{
    // Results are dropped unless the window is loaded and visible. The loaded check again precedes
    // window(), so that a search answer does not load it.
    if (m_chatWindowController && m_chatWindowController->isWindowLoaded()
        && m_chatWindowController->window()->isVisible())
        m_chatWindowController->addSearchResultFromWeb(rows, key);
}

void VMChatMgr::synchronizeUnreadMessage(const std::string& sessionID, int64_t count, int64_t markUnreadCount)
{
    // A popped-out view takes only the unread count; markUnreadCount is used by the chat window
    // alone.
    if (auto controller = singleChatViewController(sessionID))
        controller->updateUnreadMessages(count);
    else if (m_chatWindowController)
        m_chatWindowController->synchronizeUnreadMessage(sessionID, count, markUnreadCount);
}

bool VMChatMgr::performDragOperation(const base::Value& info, const base::Value& additionalInfo)
{
    // False, meaning the drop is not accepted, when there is no chat window.
    return m_chatWindowController && m_chatWindowController->performDragOperation(info, additionalInfo);
}

std::string VMChatMgr::getMyJID()
{
    auto facade = ptmanagers::messengerAdapter();
    // Empty without an adapter, so comparisons with the result have to allow for that.
    return facade ? facade->getMySelfJID() : std::string();
}

void VMChatMgr::inputStatusChangedWithSessionId(const std::string& sessionID, uint32_t status)
{
    if (sessionID.empty())
        return;
    // The chat window's method takes the status first and the session ID second, the reverse of
    // this method's order.
    if (auto controller = singleChatViewController(sessionID))
        controller->inputStatusChangedWithStatus(status);
    else if (m_chatWindowController)
        m_chatWindowController->inputStatusChangedWithStatus(status, sessionID);
}

void VMChatMgr::updateMyUser(const std::shared_ptr<VPFriend>& user)
{
    if (m_chatWindowController)
        m_chatWindowController->updateMyInfo(user);
}

void VMChatMgr::updateMyPersonNote(const std::string& note)
{
    if (m_chatWindowController)
        m_chatWindowController->updateMyPersonNote(note);
}

void VMChatMgr::updateWindowStatus(int64_t callStatus)
{
    // A call is not tied to one session, so both the chat window and the popped-out views are
    // told.
    if (m_chatWindowController)
        m_chatWindowController->updateWindowStatus(callStatus);
    forEachSingleChatViewController([&](VMChatViewController& controller) { controller.updateWindowStatus(callStatus); });
}

void VMChatMgr::onSipCallIncomed()
{
    // An incoming call is reported as 0 and a declined one as 1, with the same number for the chat
    // window and the popped-out views. The two must stay in step.
    if (m_chatWindowController)
        m_chatWindowController->onSipCallStatus(0);
    forEachSingleChatViewController([](VMChatViewController& controller) { controller.updateSipCallButton(0); });
}

void VMChatMgr::onSipCallDeclined()
{
    if (m_chatWindowController)
        m_chatWindowController->onSipCallStatus(1);
    forEachSingleChatViewController([](VMChatViewController& controller) { controller.updateSipCallButton(1); });
}

void VMChatMgr::onSipRegisterResult(int64_t result)
{
    // The result is passed on unchanged, so its meaning is left to the views.
    if (m_chatWindowController)
        m_chatWindowController->noticeSipRegisterResult(result);
    forEachSingleChatViewController([&](VMChatViewController& controller) { controller.noticeSipRegisterResult(result); });
}
