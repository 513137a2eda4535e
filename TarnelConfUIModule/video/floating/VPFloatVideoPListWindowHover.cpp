#include "video/floating/VPFloatVideoPListWindow.h"

#include "core/VPConfHelper.h"
#include "video/VMActiveSpeakerTextView.h"
#include "video/floating/VMFloatingSingleVideoView.h"
#include "video/floating/VMFloatingVideoWindowBar.h"
#include "video/floating/VMFloatingWindowTrackingView.h"
#include "video/VPFloatVideoPanel.h"

// The pointer is over the window: the bar comes up (never in talking mode)
// and every view takes its hover look.
void VPFloatVideoPListWindow::onmouseEntered()
{
    if (m_displayingMode != kVMFloatingVideoDisplayingTalking && m_windowBar && m_trackingView) {
        if (m_windowBar->superview() != m_trackingView) {
            m_trackingView->addSubview(m_windowBar, ui::WindowOrderingMode::Above, nullptr);
            reLayout(m_windowBar->isVerticalLayout());
        }
        // Talking mode hides the bar; any other mode shows it again on hover.
        m_windowBar->setHidden(false);
    }
    recalculateKeyViewLoop();
    showHoverLook(true);
}

// The pointer stayed away: the bar goes, unless the meeting controls are
// always shown.
void VPFloatVideoPListWindow::onmouseExited()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    const bool alwaysShown = helper && helper->isAccessibilityNotAllowAutoHidden();
    if (!alwaysShown && m_windowBar && m_windowBar->superview() == m_trackingView)
        m_windowBar->removeFromSuperview();
    showHoverLook(false);
}

void VPFloatVideoPListWindow::showHoverLook(bool hovered)
{
    if (m_speakerTextView)
        m_speakerTextView->setDisplayMode(hovered ? 1 : 0);
    if (m_singleVideoView) {
        m_singleVideoView->setFocused(hovered);
        m_singleVideoView->setHoveredbyWindow(hovered);
    }
    if (auto strip = plistView())
        strip->setFocused(hovered);
    invalidateShadow();
}

void VPFloatVideoPListWindow::updateWindowBarShowing(bool show)
{
    if (show)
        onmouseEntered();
    else
        onmouseExited();
}
