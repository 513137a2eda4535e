#include "chat/VPConfChatMgr.h"

#include "base/Notification.h"
#include "base/RunLoop.h"
#include "chat/VPChatInMeeting.h"
#include "chat/VPChatMessageHelper.h"
#include "chat/window/VPChatInMeetingWindowCtrl.h"
#include "business/IQorConfContext.h"
#include "core/MeetingManagers.h"
#include "core/VMConfHelper.h"
#include "core/VPConfEventHandler.h"
#include "core/VPConfHelper.h"
#include "meetingwindow/VMSidePanelMgr.h"
#include "toolbar/VPConfToolbarController.h"
#include "ui/View.h"
#include "ui/Window.h"

namespace {

base::Value userInfoValue(const base::Notification& notification, std::string_view key)
{
    const auto& info = notification.userInfo();
    const base::Value* value = info ? info->find(key) : nullptr;
    return value ? *value : base::Value();
}

} // namespace

std::shared_ptr<VPConfChatMgr> VPConfChatMgr::create()
{
    std::shared_ptr<VPConfChatMgr> manager(new VPConfChatMgr());
    manager->init();
    return manager;
}

VPConfChatMgr::~VPConfChatMgr() = default;

void VPConfChatMgr::init()
{
    registerObservers();
    m_windowController = VPChatInMeetingWindowCtrl::initWithManager(self<VPConfChatMgr>());
    m_chatMessageHelper = VPChatMessageHelper::create();
    m_unreadDic.clear();
    m_unread = 0;
    m_chats.clear();
}

void VPConfChatMgr::registerObservers()
{
    m_observers.observe("Noti_Chat_OnMessage", nullptr, [this](const base::Notification& n) { chatMessageReceivedNotification(n); });
    m_observers.observe("kNoti_chat_fileSended", nullptr, [this](const base::Notification& n) { fileSendedNotification(n); });
    m_observers.observe("kNoti_chat_fileProgressUpdate", nullptr,
                        [this](const base::Notification& n) { fileProgressUpdateNotification(n); });
    m_observers.observe("kNoti_chat_fileStateChange", nullptr, [this](const base::Notification& n) { fileStateChangeNotification(n); });
}

void VPConfChatMgr::cleanup()
{
    m_delayed.cancelAll();
    m_observers.cancelAll();
    if (auto helper = std::exchange(m_chatMessageHelper, nullptr))
        helper->cleanUp();
    if (auto controller = std::exchange(m_windowController, nullptr))
        controller->cleanUp();
    m_chats.clear();
    m_unreadDic.clear();
    m_unread = 0;
}

bool VPConfChatMgr::isChatWindowOpening() const
{
    return m_windowController && m_windowController->isWindowVisible();
}

bool VPConfChatMgr::isChatShowing() const
{
    if (isChatWindowOpening())
        return true;
    auto sidePanel = managers::sidePanelMgr();
    return sidePanel && sidePanel->isChatViewInSidePanel() && !sidePanel->isChatViewCollapsed();
}

void VPConfChatMgr::setUnread(int32_t count)
{
    if (count == m_unread)
        return;
    m_unread = count;
    if (count > 0)
        return;
    if (auto toolbar = managers::toolbarController())
        toolbar->cleanChatUnreadBadge();
}

void VPConfChatMgr::closeChat()
{
    if (m_windowController)
        m_windowController->close();
}

void VPConfChatMgr::showChatWindow(int32_t chatId)
{
    selectChatUser(chatId);
    if (m_windowController)
        m_windowController->showChat();
}

// -1 asks for the default recipient: the sender of an unread private last
// message, else all panelists in a webinar and everyone in a meeting.
void VPConfChatMgr::selectChatUser(int32_t chatId)
{
    if (chatId == -1) {
        const auto& last = m_chats.empty() ? nullptr : m_chats.back();
        if (m_unread > 0 && last && last->messageType() == VPChatInMeeting::kPrivately && last->sendID() != -1)
            chatId = last->sendID();
        else {
            auto* helper = VPConfHelper::sharedConfHelper();
            chatId = helper && helper->isWebinar() ? VPChatInMeeting::kToAllPanelists : VPChatInMeeting::kToEveryone;
        }
    }
    if (!m_windowController)
        return;
    m_windowController->updateUserList();
    if (chatId == -2 || !m_windowController->needSelectedUser())
        return;
    if (!m_windowController->selectFriendById(chatId, std::nullopt, true))
        m_windowController->selectFriendById(VPChatInMeeting::kToEveryone, std::nullopt, true);
}

void VPConfChatMgr::reloadMessages()
{
    if (m_chatMessageHelper)
        m_chatMessageHelper->updateChattedAttendees();
    if (m_windowController)
        m_windowController->reloadMessages();
}

ui::ViewRef VPConfChatMgr::getChatView() const
{
    return m_windowController ? m_windowController->getChatView() : nullptr;
}

void VPConfChatMgr::moveViewToSuperView(const ui::ViewRef& superview)
{
    auto chatView = getChatView();
    if (!chatView || chatView->superview().get() == superview.get())
        return;
    chatView->removeFromSuperview();
    if (superview) {
        chatView->setFrame(superview->bounds());
        superview->addSubview(chatView);
    }
    m_windowController->updateMoreButton();
}

void VPConfChatMgr::setCanChangeSplitView(bool canChange)
{
    if (m_windowController)
        m_windowController->setCannotChangeSplitView(!canChange);
}

void VPConfChatMgr::relayoutChatUI()
{
    if (m_windowController)
        m_windowController->relayoutChatUI();
}

void VPConfChatMgr::onConfReady()
{
    if (m_windowController)
        m_windowController->onConfReady();
}

void VPConfChatMgr::onUserUpdated()
{
    if (m_windowController)
        m_windowController->updateUserList();
}

void VPConfChatMgr::updateUserlist()
{
    onUserUpdated();
}

void VPConfChatMgr::setCanChat2WebinarAttendee(const std::string& jid)
{
    if (m_windowController)
        m_windowController->setCanChat2WebinarAttendee(jid);
}

void VPConfChatMgr::allowAttendeeChatWithStatus(bool)
{
    if (m_windowController)
        m_windowController->onAttendeeChatPrivilegeChanged();
}

void VPConfChatMgr::attendeeRemovedWithNodeID(uint32_t userId)
{
    if (m_windowController)
        m_windowController->attendeeRemovedWithNodeID(userId);
}

void VPConfChatMgr::chatAttendeeUpdatedWithNodeID(uint32_t userId)
{
    if (m_windowController)
        m_windowController->refreshAttendeeList(userId);
}

void VPConfChatMgr::hostChangedWithId(uint32_t userId)
{
    if (m_windowController)
        m_windowController->hostChagne(userId);
}

void VPConfChatMgr::coHostChangedWithId(uint32_t userId)
{
    if (m_windowController)
        m_windowController->cohostChagne(userId);
}

void VPConfChatMgr::windowDidEnterFullScreen()
{
    if (m_windowController)
        m_windowController->updateMoreButton();
}

void VPConfChatMgr::windowDidExitFullScreen()
{
    windowDidEnterFullScreen();
}

void VPConfChatMgr::setChatWindowPosition(ui::Point origin)
{
    if (auto window = m_windowController ? m_windowController->window() : nullptr)
        window->setFrameOrigin(origin);
}

void VPConfChatMgr::fileSendedNotification(const base::Notification& notification)
{
    if (m_windowController)
        m_windowController->fileUplaodedWithMessageID(userInfoValue(notification, "messageID").stringValue(),
                                                      userInfoValue(notification, "result").unsignedIntValue());
}

void VPConfChatMgr::fileProgressUpdateNotification(const base::Notification& notification)
{
    if (m_windowController)
        m_windowController->updateFileProgressWithMessageID(
            userInfoValue(notification, "messageID").stringValue(), userInfoValue(notification, "ratio").unsignedIntValue(),
            userInfoValue(notification, "completeSize").unsignedIntValue(),
            userInfoValue(notification, "bitPerSecond").unsignedIntValue());
}

void VPConfChatMgr::fileStateChangeNotification(const base::Notification& notification)
{
    if (m_windowController)
        m_windowController->fileStateChangeWithMessageID(VPConfEventHandler::parseNotify(notification).stringValue());
}

bool VPConfChatMgr::isSaveChatOff() const
{
    IQorConfContext* context = VMConfHelper::getConfContext();
    return context && context->IsSaveChatOff();
}
