/*
 * Builds the notifications tab from an instant-message part and a chat-notice part, and opens the
 * windows and sheets that edit exceptions. Showing the tab asks whether chat is enabled, hides or
 * shows the notice part accordingly, and loads its stored rules once per login. Button clicks
 * attach sheets to the window holding the tab, so they do nothing while it has none. The group
 * window and the block-user sheet are made on demand by the supplied makers, and their member
 * pointers double as the "already open" state. Logout dismisses these windows, while cleanup
 * releases both parts.
 */
#include "settings/notifications/VMNotificationsView.h"

#include "VCommonUI/VMUtil.h"
#include "core/PTManagers.h"
#include "emoji/VMGroupSettingWindow.h"
#include "messaging/VMMessengerAdapter.h"
#include "settings/BlockUserWindowController.h"
#include "settings/VMNotiContactsWnd.h"
#include "settings/VMNotiKeywordsWnd.h"
#include "settings/notifications/InstantMessageView.h"
#include "settings/notifications/VMNotificationSettingView.h"
#include "ui/Window.h"

namespace {

constexpr uint32_t kCentredWidthMask = ui::Autoresizing::MinXMargin | ui::Autoresizing::WidthSizable
                                     | ui::Autoresizing::MaxXMargin;

} // namespace

std::shared_ptr<VMNotificationsView> VMNotificationsView::create(const ui::Rect& frame, Makers makers)
{
    std::shared_ptr<VMNotificationsView> view(new VMNotificationsView(frame));
    // The makers must be in place before initSubviews, which already calls the keywords one.
    view->m_makers = std::move(makers);
    view->initSubviews();
    return view;
}

VMNotificationsView::VMNotificationsView(const ui::Rect& frame)
    : View(frame)
{
}

bool VMNotificationsView::isChatEnabled()
{
    auto facade = ptmanagers::messengerAdapter();
    // A missing adapter counts as chat enabled; only an adapter that reports chat as disabled
    // gives false.
    return !(facade && facade->isIMChatDisabled());
}

void VMNotificationsView::initSubviews()
{
    const double width = frame().size.width;
    if (!m_instantView) {
        m_instantView = InstantMessageView::create(ui::Rect(0, 0, width, 304));
        m_instantView->setAutoresizingMask(kCentredWidthMask);
        addSubview(m_instantView);
    }
    if (!m_noticeSettingView) {
        m_noticeSettingView = VMNotificationSettingView::create(ui::Rect(0, 185, width, 500));
        m_noticeSettingView->setAutoresizingMask(kCentredWidthMask);
        addSubview(m_noticeSettingView);
    }
    // Unlike the group and block-user windows, this one is built up front; without a maker it
    // stays null and the keywords click does nothing.
    if (!m_notiKeywordsWindow && m_makers.keywordsWindow)
        m_notiKeywordsWindow = m_makers.keywordsWindow();
    const ui::Rect notice = m_noticeSettingView->frame();
    // The height follows the notice part, not the frame passed in: 185 + 500 + 20 gives 705 for a
    // newly built tab.
    setFrameSize(ui::Size(width, notice.origin.y + notice.size.height + 20));
}

// The first showing reads the stored rules, so that a tab made after the
// helper's change callbacks does not show (and then store) its start states.
void VMNotificationsView::showForAccount(bool refreshTitles)
{
    if (!m_noticeSettingView || !m_instantView)
        return;
    const bool chat = isChatEnabled();
    m_noticeSettingView->setHidden(!chat);
    if (chat && !m_loadedStoredSettings) {
        // Set only when chat is enabled, so a tab first shown with chat disabled still loads the
        // rules on a later showing with chat on.
        m_loadedStoredSettings = true;
        m_noticeSettingView->loadStoredSettings();
    } else if (chat && refreshTitles) {
        m_noticeSettingView->updateUIWithKey("GroupSetting");
    }
    m_instantView->updateUI(chat);
}

void VMNotificationsView::updateUI()
{
    // Before the first load this is skipped, because loadStoredSettings reads the titles too.
    // Passing false below avoids refreshing them twice.
    if (m_noticeSettingView && m_loadedStoredSettings)
        m_noticeSettingView->updateUIWithKey("GroupSetting");
    showForAccount(false);
}

void VMNotificationsView::loginFinished()
{
    // Clearing the flag makes the next showing with chat enabled reload everything for the account
    // instead of refreshing only the titles.
    m_loadedStoredSettings = false;
    showForAccount(true);
}

void VMNotificationsView::updateUIWithKey(const std::string& key)
{
    if (m_noticeSettingView)
        m_noticeSettingView->updateUIWithKey(key);
}

void VMNotificationsView::updateKeywordsBtnTitle()
{
    if (m_noticeSettingView)
        m_noticeSettingView->updateSettingKeywordButtonTitle();
}

void VMNotificationsView::updateContactsBtnTitle()
{
    if (m_noticeSettingView)
        m_noticeSettingView->updateSettingContactButtonTitle();
}

void VMNotificationsView::onKeywordsBtnClicked()
{
    ui::WindowRef tabWindow = window();
    if (!m_notiKeywordsWindow || !tabWindow)
        return;
    m_notiKeywordsWindow->updateUI();
    tabWindow->beginSheet(m_notiKeywordsWindow);
}

void VMNotificationsView::onContactExceptionBtnClicked()
{
    VMNotiContactsWnd* contacts = VMNotiContactsWnd::sharedInstance();
    ui::WindowRef tabWindow = window();
    if (!contacts || !tabWindow)
        return;
    contacts->updateUI();
    tabWindow->beginSheet(std::static_pointer_cast<ui::Window>(contacts->shared_from_this()));
}

void VMNotificationsView::onBlockUserClicked()
{
    ui::WindowRef tabWindow = window();
    // A non-null member means the sheet is already in use, so a second click is ignored until
    // windowWillClose clears it.
    if (m_blockUserWindow || !m_makers.blockUserWindow || !tabWindow)
        return;
    m_blockUserWindow = m_makers.blockUserWindow();
    if (!m_blockUserWindow)
        return;
    // The delegate is set before the sheet begins so that its closing reaches windowWillClose;
    // otherwise the member would stay set and block later clicks.
    m_blockUserWindow->window()->setDelegate(std::static_pointer_cast<ui::WindowDelegate>(self<VMNotificationsView>()));
    tabWindow->beginSheet(m_blockUserWindow->window());
}

void VMNotificationsView::windowWillClose(ui::Window& /*window*/)
{
    // The exchange empties the member before cleanUp runs, so a nested call finds null and cleanup
    // is not repeated.
    if (auto blocked = std::exchange(m_blockUserWindow, nullptr))
        blocked->cleanUp();
}

void VMNotificationsView::openGroupSettingWindow()
{
    // An open group window is raised instead of being made again, which keeps a single instance.
    if (m_groupSettingWindow) {
        m_groupSettingWindow->window()->orderFront();
        m_groupSettingWindow->window()->setLevel(VMUtil::getPopUpWindowLevel());
        return;
    }
    if (!m_makers.groupSettingWindow || !(m_groupSettingWindow = m_makers.groupSettingWindow()))
        return;
    m_groupSettingWindow->setDelegate(std::static_pointer_cast<VMGroupSettingWindowDelegate>(self<VMNotificationsView>()));
    m_groupSettingWindow->showWindow();
    m_groupSettingWindow->window()->setLevel(VMUtil::getPopUpWindowLevel());
    m_groupSettingWindow->updateUIWithGeneralSetting(m_noticeSettingView->getGeneralPreference());
}

void VMNotificationsView::closeGroupSettingWindow()
{
    if (auto group = std::exchange(m_groupSettingWindow, nullptr))
        group->cleanUp();
    // The title is refreshed even when no group window was open, since the group exceptions may
    // have changed.
    if (m_noticeSettingView)
        m_noticeSettingView->updateSettingGroupButtonTitle();
}

void VMNotificationsView::onGeneralNoticeSettingChanged()
{
    // Passes the current general choice on to an open group window, so that it follows changes
    // made in the tab.
    if (m_groupSettingWindow && m_noticeSettingView)
        m_groupSettingWindow->updateUIWith(m_noticeSettingView->getGeneralPreference());
}

void VMNotificationsView::logoutFinished()
{
    // The local copy keeps the window alive if closing it leads back into closeGroupSettingWindow,
    // which drops the member. The explicit call below then finds null and just refreshes the
    // title.
    if (auto group = m_groupSettingWindow) {
        group->closeResetWindow();
        group->close();
    }
    closeGroupSettingWindow();
    ui::WindowRef tabWindow = window();
    if (tabWindow && m_blockUserWindow)
        tabWindow->endSheet(m_blockUserWindow->window().get());
    if (tabWindow && m_notiKeywordsWindow)
        tabWindow->endSheet(m_notiKeywordsWindow.get());
    if (VMNotiContactsWnd* contacts = VMNotiContactsWnd::sharedInstance()) {
        if (tabWindow)
            tabWindow->endSheet(contacts);
        // Hiding the contacts window and closing its alert do not depend on the tab having a
        // window; only ending the sheet does.
        contacts->orderOut();
        contacts->closeAlert();
    }
}

void VMNotificationsView::onVelaQuit()
{
    if (m_groupSettingWindow)
        m_groupSettingWindow->onVelaQuit();
}

void VMNotificationsView::cleanUp()
{
    if (m_instantView)
        m_instantView->cleanUp();
    if (m_noticeSettingView)
        m_noticeSettingView->cleanUp();
    if (auto keywords = std::exchange(m_notiKeywordsWindow, nullptr))
        keywords->cleanUp();
    // Once these are null, the guarded update methods quietly do nothing.
    m_instantView.reset();
    m_noticeSettingView.reset();
    VMNotiContactsWnd::releaseSharedInstance();
}
