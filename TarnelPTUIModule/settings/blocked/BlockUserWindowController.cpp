/*
 * Hosts the blocked-users view in a titled panel and ties it to its buttons and to the block-list
 * notification. loadWindow builds the panel and the view, and windowDidLoad then needs that view
 * to bind the actions and fill the list. Each notification reloads the whole list, while
 * unblocking is passed on to the view.
 */
#include "settings/BlockUserWindowController.h"

#include "settings/blocked/BlockedUsersView.h"
#include "ui/BindAction.h"
#include "ui/Panel.h"
#include "ui/WindowConstants.h"

namespace {

constexpr const char* kBlockUserUpdateNotification = "kIM_UserBlockedUpdate";

} // namespace

std::shared_ptr<BlockUserWindowController> BlockUserWindowController::initWithWindowNibName()
{
    std::shared_ptr<BlockUserWindowController> controller(new BlockUserWindowController());
    controller->window();
    return controller;
}

BlockUserWindowController::~BlockUserWindowController() { cleanUp(); }

void BlockUserWindowController::loadWindow()
{
    const ui::Rect content(0, 0, BlockedUsersView::kWidth, BlockedUsersView::kHeight);
    auto sheet = ui::Panel::create(content, ui::WindowStyle::Titled);
    // doneClicked closes the panel, and that close must not release it.
    sheet->setReleasedWhenClosed(false);
    m_contentView = BlockedUsersView::create(content);
    sheet->setContentView(m_contentView);
    setWindow(sheet);
}

void BlockUserWindowController::windowDidLoad()
{
    auto me = self<BlockUserWindowController>();
    ui::bindAction(m_contentView->unblock(), me, &BlockUserWindowController::unblockClicked, "unblockClicked:");
    ui::bindAction(m_contentView->done(), me, &BlockUserWindowController::doneClicked, "doneClicked:");
    m_contentView->unblock()->setEnabled(false);
    initBlockUsersData();
    // The callback holds a bare this, so the subscription must end before the controller does; the
    // destructor sees to it through cleanUp.
    m_subscriptions.observe(kBlockUserUpdateNotification, nullptr, [this](const base::Notification&) { blockedUserUpdate(); });
}

void BlockUserWindowController::initBlockUsersData()
{
    if (m_contentView)
        m_contentView->reloadBlockedUsers();
}

void BlockUserWindowController::blockedUserUpdate() { initBlockUsersData(); }

void BlockUserWindowController::unblockClicked()
{
    if (m_contentView)
        m_contentView->unblockSelected();
}

void BlockUserWindowController::doneClicked()
{
    ui::WindowRef sheet = isWindowLoaded() ? window() : nullptr;
    if (!sheet)
        return;
    // A window shown as a sheet is detached from its parent before it is closed; without a parent
    // it is just closed.
    if (auto parent = sheet->sheetParent())
        parent->endSheet(sheet.get());
    sheet->close();
}

void BlockUserWindowController::cleanUp()
{
    // Subscriptions go first, so no notification reloads a view that is being cleaned up. The view
    // is missing if the window was never loaded.
    m_subscriptions.cancelAll();
    if (m_contentView)
        m_contentView->cleanUp();
}
