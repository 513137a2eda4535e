/*
 * Puts the waiting-room view over the meeting window and carries out the host's moves of users
 * into and out of the waiting room. The view is made hidden; showing, hiding, refreshing and
 * relayout then act on that one view, and do nothing before it is made or after cleanup. Who is
 * waiting is not stored here but asked of the shared conference helper.
 */
#include "meetingwindow/VMSilentModeHelper.h"

#include "core/MeetingManagers.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "meetingwindow/VMSilentModeFrameView.h"
#include "ui/View.h"
#include "video/VMPinVideoMgr.h"
#include "video/VPConfLayoutMgr.h"

std::shared_ptr<VMSilentModeHelper> VMSilentModeHelper::create()
{
    return std::shared_ptr<VMSilentModeHelper>(new VMSilentModeHelper());
}

void VMSilentModeHelper::createViewWithParentView(const ui::ViewRef& parent)
{
    auto layout = managers::layoutMgr();
    // Without a parent or a layout manager the frame is empty; relayoutUI() can later give the
    // view its parent's bounds.
    const ui::Rect frame = layout && parent ? layout->getMainViewResizingRect(parent->window()) : ui::Rect();
    m_silentView = VMSilentModeFrameView::create(frame, self<VMSilentModeHelper>());
    m_silentView->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::HeightSizable);
    if (parent)
        parent->addSubview(m_silentView);
    m_silentView->setHidden(true);
}

void VMSilentModeHelper::relayoutUI()
{
    if (!m_silentView)
        return;
    if (auto parent = m_silentView->superview())
        m_silentView->setFrame(parent->bounds());
}

void VMSilentModeHelper::showSilentModeView()
{
    if (!m_silentView)
        return;
    // Refreshed while still hidden, so the view does not appear with old content.
    m_silentView->updateUI();
    m_silentView->setHidden(false);
}

void VMSilentModeHelper::hideSilentModeView()
{
    if (m_silentView)
        m_silentView->setHidden(true);
}

void VMSilentModeHelper::updateSilentUI()
{
    if (m_silentView)
        m_silentView->updateUI();
}

bool VMSilentModeHelper::isInSilentMode() const
{
    auto* helper = VPConfHelper::sharedConfHelper();
    return helper && helper->isInSilentMode();
}

ui::WindowRef VMSilentModeHelper::getCurrentWindow() const { return m_silentView ? m_silentView->window() : nullptr; }

int32_t VMSilentModeHelper::getSilentModeMenuType4User(uint32_t userId) const
{
    auto* helper = VPConfHelper::sharedConfHelper();
    // Permission is tested before the user's state: a user for whom the mode is not enabled gets
    // NotAllowed even while in it.
    if (!helper || !helper->isSilentModeEnabled4User(userId))
        return NotAllowed;
    return helper->isUserInSilentMode(userId) ? Admit : PutInWaitingRoom;
}

void VMSilentModeHelper::switchSilentMode4User(uint32_t userId, bool putIn)
{
    if (putIn) {
        // The two unpin calls take no user, so they run whoever is pinned; only the spotlight is
        // tested against this user.
        if (auto pins = managers::pinVideoMgr()) {
            pins->unpinFoucsWnd();
            pins->unpinAuxWnd();
            if (pins->isUserSpotlighted(userId))
                pins->cancelSpotlightUser(userId);
        }
    }
    if (auto* helper = VPConfHelper::sharedConfHelper())
        helper->switchSilentMode4User(userId, putIn);
    // Comes after the switch so that the window content is built from the user's new state.
    if (auto main = managers::mainUIMgr())
        main->updateMainWindowContent();
}

void VMSilentModeHelper::cleanup()
{
    if (!m_silentView)
        return;
    m_silentView->cleanup();
    m_silentView->removeFromSuperview();
    m_silentView = nullptr;
}
