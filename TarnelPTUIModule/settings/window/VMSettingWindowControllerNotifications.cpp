// The Settings window's notifications pane and the General tab's chat check
// boxes.
#include "base/NotificationCenter.h"
#include "core/PTManagers.h"
#include "emoji/VMGroupSettingWindow.h"
#include "messaging/VMMessengerAdapter.h"
#include "settings/BlockUserWindowController.h"
#include "settings/VMNotiKeywordsWnd.h"
#include "settings/VMSettingWindowController.h"
#include "settings/blocked/VPSettingBlockedUsersWindow.h"
#include "settings/general/SettingsGeneralTab.h"
#include "settings/notifications/NotificationSettingNames.h"
#include "settings/notifications/VMNotificationsView.h"
#include "settings/window/SettingTabs.h"
#include "settings/window/SettingWindowOutlets.h"
#include "ui/Button.h"
#include "ui/SystemInfo.h"
#include "ui/Window.h"

namespace {

// From this window-system version on, the pane has no floating-notification
// box and is shorter.
constexpr double kShortPaneAppKit = 1187;
// Replaces the usual height whatever the window-system version, because relayoutNotificationTab
// tests for disabled chat first.
constexpr double kChatDisabledHeight = 170;

// The comparison is strict: version 1187 itself already counts as new and gets the shorter pane.
bool isOlderWindowSystem() { return ui::SystemInfo::shared()->appKitVersionNumber() < kShortPaneAppKit; }

// Without a messenger adapter chat counts as enabled, so the pane keeps its full height and the
// General tab's chat boxes stay visible.
bool isChatDisabled()
{
    auto facade = ptmanagers::messengerAdapter();
    return facade && facade->isIMChatDisabled();
}

} // namespace

void VMSettingWindowController::initNotificationsTab()
{
    // A repeated call must not build a second pane, since that would replace the view held by the
    // outlets and the blocked-users window with it.
    if (m_notificationsView)
        return;
    // This is only the starting height. relayoutNotificationTab later sets 555 or 525, or 170 when
    // chat is disabled.
    const double height = isOlderWindowSystem() ? 550 : 490;
    // The pane gets functions instead of finished windows, so a window is created only when its
    // maker is called. The makers capture nothing and so do not depend on this controller's
    // lifetime.
    VMNotificationsView::Makers makers;
    makers.keywordsWindow = [] { return VMNotiKeywordsWnd::create(ui::Rect(0, 0, 362, 284)); };
    makers.blockUserWindow = [] { return BlockUserWindowController::initWithWindowNibName(); };
    makers.groupSettingWindow = [] { return VMGroupSettingWindow::initWithWindowNibName(); };
    m_notificationsView = VMNotificationsView::create(ui::Rect(0, 0, 670, height), std::move(makers));
    m_notificationsView->setIdentifier(std::string(setting_tabs::kNotifications));
    m_notificationsView->setAutoresizingMask(ui::Autoresizing::MinXMargin | ui::Autoresizing::WidthSizable
                                             | ui::Autoresizing::MinYMargin);
    // getSettingViewWithIdentifier finds the pane through the outlets, and resetSettingWindowFrame
    // measures its width there. Without this line, selecting the notifications tab would show no
    // pane.
    m_outlets->notificationsView = m_notificationsView;
    m_blockedWindow = VPSettingBlockedUsersWindow::create();
}

VPSettingBlockedUsersWindow* VMSettingWindowController::blockedWindow()
{
    // The result is dropped; the call is made so that the window is set up before the member is
    // read. The pointer can still be null if initNotificationsTab has not run.
    window();
    return m_blockedWindow.get();
}

void VMSettingWindowController::onShowBlockedUsers()
{
    ui::WindowRef settings = window();
    // A sheet that is already visible is left alone, so a second click neither begins it again nor
    // reloads its data.
    if (!m_blockedWindow || m_blockedWindow->isVisible())
        return;
    settings->beginSheet(m_blockedWindow);
    m_blockedWindow->initData();
}

// When the user leaves the General tab, when the window closes and at
// clean-up.
void VMSettingWindowController::closeBlockedUsersSheet()
{
    if (!m_blockedWindow)
        return;
    m_blockedWindow->cleanUpData();
    // Checking isWindowLoaded first keeps a clean-up from loading the Settings window just to end
    // a sheet on it. The data clean-up and the close below run in either case.
    if (isWindowLoaded())
        window()->endSheet(m_blockedWindow.get());
    m_blockedWindow->close();
}

VMNotificationsView* VMSettingWindowController::notificationsTab()
{
    window();
    return m_notificationsView.get();
}

void VMSettingWindowController::relayoutNotificationTab()
{
    if (!m_notificationsView || !isWindowLoaded())
        return;
    // Disabled chat wins over the version test: 170 on any system, otherwise 555 below version
    // 1187 and 525 from it on.
    const double height = isChatDisabled() ? kChatDisabledHeight : (isOlderWindowSystem() ? 555 : 525);
    m_notificationsView->setFrameSize(ui::Size(window()->frame().size.width, height));
}

void VMSettingWindowController::updateNotificationTab()
{
    if (!m_notificationsView)
        return;
    // The view handles the login before the layout, and the layout reads the chat state anew, so a
    // login that switches chat off also shrinks the pane to 170.
    m_notificationsView->loginFinished();
    relayoutNotificationTab();
}

void VMSettingWindowController::updateNotificationViewUI(const std::string& key)
{
    if (m_notificationsView)
        m_notificationsView->updateUIWithKey(key);
}

void VMSettingWindowController::turnOnChatMessageReminder(ui::Button& checkBox)
{
    // The preference is updated before the notification is posted, so an observer that reads it on
    // being told does not find the old value. One key serves as both preference and notification
    // name.
    updateUserDefault(checkBox, kChatMessageReminderKey);
    base::NotificationCenter::defaultCenter()->post(kChatMessageReminderKey, base::Value(self<VMSettingWindowController>()));
}

void VMSettingWindowController::voicePromptWhenReceivedMessage(ui::Button& checkBox)
{
    updateUserDefault(checkBox, kVoicePromptKey);
    base::NotificationCenter::defaultCenter()->post(kVoicePromptKey, base::Value(self<VMSettingWindowController>()));
}

void VMSettingWindowController::showOnlyOnlineUser(ui::Button& checkBox)
{
    // Unlike the other two chat boxes, the preference key and the notification name differ here,
    // so an observer must register for the name with the "Setting" prefix.
    updateUserDefault(checkBox, "ShowOnlyOnlineUser");
    base::NotificationCenter::defaultCenter()->post("SettingShowOnlyOnlineUser", base::Value(self<VMSettingWindowController>()));
}

// The flag is passed on as it is, so the box comes back when chat is enabled again. The tab can
// exist without its button, hence the two checks.
void VMSettingWindowController::updateVoicePromptCheckBox()
{
    if (m_generalTab && m_generalTab->voicePromptButton())
        m_generalTab->voicePromptButton()->setHidden(isChatDisabled());
}

void VMSettingWindowController::updateChatReminderCheckBox()
{
    if (m_generalTab && m_generalTab->chatMessageReminderButton())
        m_generalTab->chatMessageReminderButton()->setHidden(isChatDisabled());
}
