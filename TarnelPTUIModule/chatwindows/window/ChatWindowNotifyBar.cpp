// The chat window's notify bar over its panes: no connection, connecting,
// and (once, until the user closes it) how long messages are kept.
#include "chatwindows/VMChatWindowController.h"

#include "chatwindows/VMChatNotifyView.h"
#include "chatwindows/VMChatSplitView.h"
#include "chatlists/VMChatToolTipMgr.h"
#include "core/PTManagers.h"
#include "messaging/VMChatMgr.h"
#include "messaging/VMMessengerAdapter.h"

namespace {

// Shows a single bar above the split view and divides the height of m_topView between the two.
// showNotifyViewWithType creates the bar when first needed and sets its kind, updateNotifyViewSize
// works out its height, and giveSplitViewHeight leaves the rest to the split view.
// checkNotification chooses what to show, with a lost connection ahead of the retention notice.
// Hiding the bar must also give its height back to the split view.
constexpr double kNotifyBarRetentionHeight = 42;
constexpr double kNotifyBarHeight = 36;

bool notifyBarIsRetention(uint64_t type)
{
    return type == VMChatNotifyView::kRetention || type == VMChatNotifyView::kRetentionWithSettings;
}

// Whether the chat manager remembers the user closed the retention bar
// (without a chat manager nothing is remembered).
bool retentionBarShown()
{
    auto manager = ptmanagers::chatMgr();
    return manager && manager->isHasShowTimedChatBar();
}

} // namespace

void VMChatWindowController::showNotifyViewWithType(uint64_t type)
{
    if (!m_topView)
        return;
    if (!m_notifiyView) {
        // This height is only a start; updateNotifyViewSize sets the real one at the end of the
        // method.
        m_notifiyView = VMChatNotifyView::create(ui::Rect(0, 0, m_topView->bounds().size.width, kNotifyBarRetentionHeight));
        m_notifiyView->setDelegate(self<VMChatWindowController>());
        m_notifiyView->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::HeightSizable
                                           | ui::Autoresizing::MinXMargin | ui::Autoresizing::MaxXMargin);
        m_topView->addSubview(m_notifiyView);
    }
    m_notifiyView->setNotifyInfo(type);
    m_notifiyView->setHidden(false);
    m_notifiyView->setNeedsDisplay(true);
    // Must follow setHidden(false), because a hidden bar is not measured.
    updateNotifyViewSize();
}

void VMChatWindowController::giveSplitViewHeight(double barHeight)
{
    if (!m_splitView || !m_topView)
        return;
    const ui::Size box = m_topView->bounds().size;
    // In a box 600 high, a bar of 36 leaves the split view 564 from the bottom up; a height of 0
    // gives it the whole box.
    m_splitView->setFrame(ui::Rect(0, 0, box.width, box.height - barHeight));
}

void VMChatWindowController::updateNotifyViewSize()
{
    if (!m_notifiyView || m_notifiyView->isHidden() || !m_topView)
        return;
    double height = notifyBarIsRetention(m_notifiyView->notifyInfo()) ? kNotifyBarRetentionHeight : kNotifyBarHeight;
    // Tall text stretches the bar. At a base of 36, a container of 40 stays at 36, since 40 - 4 is
    // not above it, while one of 41 makes the bar 49.
    if (m_notifiyView->heightOfContainer() - 4 > height)
        height = m_notifiyView->heightOfContainer() + 8;
    const ui::Size box = m_topView->bounds().size;
    m_notifiyView->setFrame(ui::Rect(0, box.height - height, box.width, height));
    m_notifiyView->updateLayout();
    giveSplitViewHeight(height);
}

void VMChatWindowController::closeNotifyView()
{
    if (!m_notifiyView || m_notifiyView->isHidden())
        return;
    m_notifiyView->setHidden(true);
    giveSplitViewHeight(0);
    // Only this way of closing stores the mark that keeps the retention bar away;
    // closeNotifyViewByType does not set it.
    if (notifyBarIsRetention(m_notifiyView->notifyInfo()))
        if (auto manager = ptmanagers::chatMgr())
            manager->setIsHasShowTimedChatBar(true);
}

void VMChatWindowController::closeNotifyViewByType(uint64_t type)
{
    if (!m_notifiyView || m_notifiyView->isHidden())
        return;
    if (m_notifiyView->notifyInfo() == type) {
        m_notifiyView->setHidden(true);
        giveSplitViewHeight(0);
    }
    // Hiding leaves notifyInfo as it was, so this still tests the kind just closed. It also runs
    // when the kind did not match, letting checkNotification replace an outdated connection bar.
    if (!retentionBarShown() && !notifyBarIsRetention(m_notifiyView->notifyInfo()))
        checkNotification();
}

void VMChatWindowController::beginConnecting()
{
    // Only a bar already in view changes to connecting; a hidden one stays hidden.
    if (m_notifiyView && !m_notifiyView->isHidden())
        showNotifyViewWithType(VMChatNotifyView::kConnecting);
}

void VMChatWindowController::checkNotification()
{
    auto messenger = ptmanagers::messengerAdapter();
    if (!messenger)
        return;
    auto manager = ptmanagers::chatMgr();
    if (!messenger->isConnectionGood()) {
        showNotifyViewWithType(VMChatNotifyView::kNoConnection);
        if (manager)
            manager->closeAllSyncErrorInfo();
        // Returning here keeps the retention notice from replacing the connection bar.
        return;
    }
    if (!retentionBarShown() && isShouldShowTimedChatBar())
        showNotifyViewWithType(messenger->isCanEditIMSettingOption() ? VMChatNotifyView::kRetentionWithSettings
                                                                     : VMChatNotifyView::kRetention);
}

bool VMChatWindowController::isShouldShowTimedChatBar()
{
    auto messenger = ptmanagers::messengerAdapter();
    int64_t years = 0, months = 0, days = 0;
    if (!messenger || !messenger->localStorageTimeOutYear(&years, &months, &days))
        return false;
    // Only short retention qualifies: 1 month and 30 days does, while 2 months, or 0 months and 31
    // days, does not.
    return years == 0 && months < 2 && days < 31;
}

void VMChatWindowController::onTimedChatQuestionMarkClickedWithScreenX(double x, double y)
{
    if (auto* tooltips = VMChatToolTipMgr::sharedInstance())
        tooltips->showToolTipAtPoint({ x, y }, isWindowLoaded() ? window() : nullptr, 1);
}
