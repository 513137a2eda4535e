/*
 * Hosts a BlockedUsersView in a titled panel and ties its two buttons and the block-list
 * notification to that view. create() builds the object first and then calls awakeFromNib, because
 * binding the buttons takes a shared pointer to the window. The rows stay in the view; this class
 * asks it to load, unblock or clear them.
 */
#include "settings/blocked/VPSettingBlockedUsersWindow.h"

#include "settings/blocked/BlockedUsersView.h"
#include "ui/BindAction.h"
#include "ui/WindowConstants.h"

std::shared_ptr<VPSettingBlockedUsersWindow> VPSettingBlockedUsersWindow::create()
{
    std::shared_ptr<VPSettingBlockedUsersWindow> panel(new VPSettingBlockedUsersWindow());
    panel->awakeFromNib();
    return panel;
}

VPSettingBlockedUsersWindow::VPSettingBlockedUsersWindow()
    : ui::Panel(ui::Rect(0, 0, BlockedUsersView::kWidth, BlockedUsersView::kHeight), ui::WindowStyle::Titled)
{
}

VPSettingBlockedUsersWindow::~VPSettingBlockedUsersWindow()
{
    // The observer captured a bare this, so it is cancelled before the view it would reload is
    // taken down.
    m_subscriptions.cancelAll();
    if (m_view)
        m_view->cleanUp();
}

void VPSettingBlockedUsersWindow::awakeFromNib()
{
    // done() closes the panel, and the object has to survive that to be shown again.
    setReleasedWhenClosed(false);
    m_view = BlockedUsersView::create(ui::Rect(0, 0, BlockedUsersView::kWidth, BlockedUsersView::kHeight));
    setContentView(m_view);
    auto me = self<VPSettingBlockedUsersWindow>();
    ui::bindAction(m_view->unblock(), me, &VPSettingBlockedUsersWindow::unblock, "unblock:");
    ui::bindAction(m_view->done(), me, &VPSettingBlockedUsersWindow::done, "done:");
    m_view->unblock()->setEnabled(false);
    m_subscriptions.observe("kIM_UserBlockedUpdate", nullptr, [this](const base::Notification&) { blockedUserUpdate(); });
}

void VPSettingBlockedUsersWindow::initData() { m_view->reloadBlockedUsers(); }

void VPSettingBlockedUsersWindow::cleanUpData() { m_view->clearBlockedUsers(); }

void VPSettingBlockedUsersWindow::blockedUserUpdate() { initData(); }

void VPSettingBlockedUsersWindow::unblock() { m_view->unblockSelected(); }

void VPSettingBlockedUsersWindow::done()
{
    if (auto parent = sheetParent())
        parent->endSheet(this);
    cleanUpData();
    close();
}
