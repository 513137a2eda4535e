// The paging arrows of the video list panel: pictures at the ends of the
// strip in the meeting window, overlays on the first and last tile in the
// floating window.
#include "VCommonUI/VMUtil.h"
#include "VCommonUI/VPBundleHelper.h"
#include "core/VPConfHelper.h"
#include "ui/BindAction.h"
#include "ui/Window.h"
#include "video/thumbnails/VMThumbnailVideoView.h"
#include "video/floating/VPFloatVideoArrow.h"
#include "video/floating/VPFloatVideoArrowButton.h"
#include "video/VPFloatVideoPanel.h"
#include "video/thumbnails/VPUserListVideosMgrProtocol.h"

namespace {

// The previous arrow sits at size.height - 30 in a vertical list, so this thickness leaves 2
// points free at that end.
constexpr double kFloatingArrowThickness = 28;
constexpr double kShadowRefreshDelay = 0.1;

} // namespace

// Expects updateLocations to have filled m_cellRects and the two arrow rects. The tiles are
// settled first because redrawFloatingLeftRightArrows walks m_videoViews and lays each tile out
// again.
void VPFloatVideoPanel::redrawSubViews()
{
    resetVideoViews();
    redrawLeftRightArrows();
    redrawFloatingLeftRightArrows();
    updateControlBarStatus();
    // The delayed block holds the window weakly and does not capture the panel, so a window that
    // closes within the 0.1 seconds is neither kept alive nor touched.
    std::weak_ptr<ui::Window> weakWindow = window();
    m_subscriptions.afterDelay(kShadowRefreshDelay, [weakWindow] {
        if (auto w = weakWindow.lock())
            w->invalidateShadow();
    });
}

void VPFloatVideoPanel::redrawLeftRightArrows()
{
    auto self = this->self<VPFloatVideoPanel>();
    // Both arrows are made together, so the left one stands for the pair. They start hidden, and
    // the lines at the end decide on each call whether they show.
    if (!m_leftArrow) {
        m_leftArrow = VPFloatVideoArrow::create(m_leftArrowRect, true);
        m_rightArrow = VPFloatVideoArrow::create(m_rightArrowRect, false);
        for (const auto& arrow : { m_leftArrow, m_rightArrow }) {
            arrow->setVideoPanel(self);
            arrow->setHidden(true);
            addSubview(arrow);
        }
        ui::bindAction(m_leftArrow, self, &VPFloatVideoPanel::onLeftArrowClicked, "onLeftArrowClicked:");
        ui::bindAction(m_rightArrow, self, &VPFloatVideoPanel::onRightArrowClicked, "onRightArrowClicked:");
    } else {
        m_leftArrow->resetFrame(m_leftArrowRect);
        m_rightArrow->resetFrame(m_rightArrowRect);
    }
    auto mgr = manager();
    // These arrows belong to the meeting window only. In floating mode they stay hidden whatever
    // the pager says, and without a manager there is nothing to page.
    const bool windowed = !isFloatingVideoMode();
    m_leftArrow->setHidden(!(mgr && mgr->needScrollPageLeft() && windowed));
    m_rightArrow->setHidden(!(mgr && mgr->needScrollPageRight() && windowed));
}

// Makes the overlays with empty frames and hidden; redrawFloatingLeftRightArrows sets both right
// after. They share their click handlers with the windowed arrows, so paging works alike in either
// mode.
void VPFloatVideoPanel::makeFloatingArrows()
{
    auto self = this->self<VPFloatVideoPanel>();
    m_floatingLeftArrow = VPFloatVideoArrowButton::create({}, true);
    m_floatingRightArrow = VPFloatVideoArrowButton::create({}, false);
    m_floatingLeftArrow->setToolTip(VPBundleHelper::localizedString("Previous Page"));
    m_floatingRightArrow->setToolTip(VPBundleHelper::localizedString("Next Page"));
    for (const auto& arrow : { m_floatingLeftArrow, m_floatingRightArrow }) {
        arrow->setHidden(true);
        addSubview(arrow);
    }
    ui::bindAction(m_floatingLeftArrow, self, &VPFloatVideoPanel::onLeftArrowClicked, "onLeftArrowClicked:");
    ui::bindAction(m_floatingRightArrow, self, &VPFloatVideoPanel::onRightArrowClicked, "onRightArrowClicked:");
}

// An overlay needs a page to scroll to and floating mode, and then either the focus kept by
// setFocused or the accessibility setting that forbids hiding by itself.
bool VPFloatVideoPanel::showsFloatingArrow(bool needScroll) const
{
    auto* helper = VPConfHelper::sharedConfHelper();
    return needScroll && isFloatingVideoMode() && (m_focused || (helper && helper->isAccessibilityNotAllowAutoHidden()));
}

void VPFloatVideoPanel::redrawFloatingLeftRightArrows()
{
    const ui::Size size = frame().size;
    const bool vertical = isVerticalUserList();
    if (!m_floatingLeftArrow)
        makeFloatingArrows();
    // The previous arrow lies at the high-y end of a vertical list, where
    // updateFullscreenSharingLocations puts the first tile. In a panel 443 high it covers y 413 to
    // 441 and the next arrow 0 to 28.
    if (vertical) {
        m_floatingLeftArrow->setFrame(ui::Rect(0, size.height - 30, size.width, kFloatingArrowThickness));
        m_floatingRightArrow->setFrame(ui::Rect(0, 0, size.width, kFloatingArrowThickness));
    } else {
        m_floatingLeftArrow->setFrame(ui::Rect(2, 0, kFloatingArrowThickness, size.height));
        m_floatingRightArrow->setFrame(ui::Rect(size.width - kFloatingArrowThickness, 0, kFloatingArrowThickness, size.height));
    }
    auto mgr = manager();
    m_floatingLeftArrow->setHidden(!showsFloatingArrow(mgr && mgr->needScrollPageLeft()));
    m_floatingRightArrow->setHidden(!showsFloatingArrow(mgr && mgr->needScrollPageRight()));
    m_floatingLeftArrow->switchVideosLayout(vertical);
    m_floatingRightArrow->switchVideosLayout(vertical);
    // The tiles come last, when the arrows already have the new frames and hidden flags that
    // checkIfCoverVideoByPrevBar reads.
    for (const auto& tile : m_videoViews)
        tile->relayoutUI();
}

// Takes videoRect in screen coordinates, since each arrow's rect is converted to them before the
// test. The previous arrow is tried first and wins if both overlap the video. The size returned is
// the arrow's thickness across the strip: its height in a vertical list, its width in a horizontal
// one.
std::optional<VPFloatVideoPanel::CoverByArrow> VPFloatVideoPanel::checkIfCoverVideoByPrevBar(const ui::Rect& videoRect) const
{
    const bool vertical = isVerticalUserList();
    for (const auto& arrow : { m_floatingLeftArrow, m_floatingRightArrow }) {
        // The overlays are null until the first redrawFloatingLeftRightArrows, and a hidden one
        // covers nothing.
        if (!arrow || arrow->isHidden())
            continue;
        if (!ui::rectIntersects(VMUtil::getScreenCoordinatesRectForView(arrow.get()), videoRect))
            continue;
        const ui::Rect frame = arrow->frame();
        return CoverByArrow { arrow == m_floatingLeftArrow, static_cast<float>(vertical ? frame.height() : frame.width()),
                              vertical };
    }
    return std::nullopt;
}

void VPFloatVideoPanel::setFocused(bool focused)
{
    // Stored before the redraw because showsFloatingArrow reads it.
    m_focused = focused;
    redrawFloatingLeftRightArrows();
}

void VPFloatVideoPanel::onLeftArrowClicked() { switchUserList2PreviousPage(); }

void VPFloatVideoPanel::onRightArrowClicked() { switchUserList2NextPage(); }
