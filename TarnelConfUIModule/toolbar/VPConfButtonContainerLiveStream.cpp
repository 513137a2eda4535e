// The strip's live-stream mark and its once-a-meeting "streaming live" tip.
#include "toolbar/VPConfButtonContainer.h"

#include <cmath>

#include "VCommonUI/VMDialogTipView.h"
#include "VCommonUI/VMTipWindow.h"
#include "VCommonUI/VPBundleHelper.h"
#include "audio/VMLiveStreamMgr.h"
#include "audio/VMLiveStreamView.h"
#include "base/StringFormat.h"
#include "core/MeetingManagers.h"
#include "core/VMUserHelper.h"
#include "core/VPConfHelper.h"
#include "toolbar/TipAnchorPoint.h"
#include "toolbar/VPConfToolbarController.h"
#include "toolbar/VPConfToolbarTipsMgr.h"
#include "ui/AttributedString.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/TextMeasurer.h"
#include "ui/Window.h"

namespace {

// Keeps the strip's live-stream mark in step with the live stream manager and puts up a tip that
// names the channel. updateLiveStreamView decides between showing and hiding; showing creates the
// mark on first need, lays the strip out and only then tries the tip, which needs a visible mark
// to point at. The tip is handed to the toolbar's tips manager under a fixed tag, and hiding the
// mark removes it by that same tag. m_isLiveSteamTipShowed is the state that stops a second tip.
constexpr float kLiveStreamTipDelayHide = 30;
constexpr int kLiveStreamTipSide = 11;

ui::AttributedString liveStreamTipText(const std::string& channel)
{
    VPConfHelper* helper = VPConfHelper::sharedConfHelper();
    // Without a helper the meeting wording is used.
    const bool webinar = helper && helper->isWebinar();
    const std::string format =
        VPBundleHelper::localizedString(webinar ? "Webinar is now streaming live on %@" : "LN_Meeting_Live_Stream_LiveOn_18924");
    ui::TextAttributes attributes;
    attributes.font = ui::Font::fontWithNameOrSystemFont("SFUIText-Medium", 13);
    attributes.foregroundColor = ui::Color::whiteColor();
    // The channel takes the place of %@: a format of "Webinar is now streaming live on %@" with
    // channel "News" reads "Webinar is now streaming live on News".
    return ui::AttributedString(base::stringWithFormat(format, { channel }), attributes);
}

std::shared_ptr<VMTipWindow> makeLiveStreamTip(const ui::AttributedString& text, ui::Point point, const ui::WindowRef& parent)
{
    auto content = VMDialogTipView::create(text);
    // Measured without bounds, so the width is that of the text on one unwrapped line.
    const double width = ui::TextMeasurer::shared()->usedSize(text, { ui::TextMeasurer::kUnbounded, ui::TextMeasurer::kUnbounded }).width;
    // Rounded up before the padding so that a fraction of a point cannot clip the text: 180.3
    // becomes 181, then 191.
    content->setMinWidth(std::ceil(width) + 10);
    content->updateUI();
    auto window = VMTipWindow::create(content, point, parent, kLiveStreamTipSide, 4);
    // showLiveStreamTip looks for this tag to avoid a second tip, and hideLiveStreamView removes
    // the tip by it.
    window->setTag(VPConfToolbarTipsMgr::kLiveStreamTipTag);
    const auto colour = ui::Color::colorWithCalibratedRed(38 / 255.0, 40 / 255.0, 42 / 255.0, 0.95);
    window->setBorderColor(colour);
    window->setViewBackgroundColor(colour);
    window->setViewMargin(13);
    window->setBorderWidth(0);
    window->setCornerRadius(3);
    window->setHasArrow(true);
    window->setDrawsRoundCornerBesizeArrow(true);
    window->setArrowBaseWidth(18);
    window->setArrowHeight(7);
    window->setArrowMargin(38);
    window->reDisplay();
    return window;
}

} // namespace

std::shared_ptr<VMLiveStreamView> VPConfButtonContainer::liveStreamView()
{
    // Null both when nothing carries the tag and when the tagged view is of another type, so
    // callers test the result.
    return std::dynamic_pointer_cast<VMLiveStreamView>(viewWithTag(kLiveStreamTag));
}

std::shared_ptr<VPConfToolbarTipsMgr> VPConfButtonContainer::stripTipsMgr() const
{
    auto controller = toolbarController();
    return controller ? controller->tipsMgr() : nullptr;
}

void VPConfButtonContainer::updateLiveStreamView()
{
    auto manager = managers::liveStreamMgr();
    VMUserHelper* users = VMUserHelper::sharedHelper();
    const bool onAir = manager && manager->hasLiveOnStream();
    // The connecting stage counts for the host alone; other participants get the mark once the
    // stream is on air.
    const bool preparing = manager && users && users->amIHost() && manager->isLiveConnecting();
    if (onAir || preparing)
        showLiveStreamView();
    else
        hideLiveStreamView();
}

void VPConfButtonContainer::showLiveStreamView()
{
    // The view is made once and afterwards only hidden and shown again, until removeLiveStreamView
    // takes it out.
    auto view = liveStreamView();
    if (!view) {
        view = VMLiveStreamView::create(ui::Rect(10, frame().origin.y, 130, 27));
        view->setTag(kLiveStreamTag);
        addSubview(view);
    }
    view->updateLiveStreamInfo(std::nullopt);
    view->setHidden(false);
    relayoutUI();
    // Comes last because showLiveStreamTip gives up while the mark is missing or hidden.
    showLiveStreamTip();
}

// Hides the mark but keeps it for reuse, and takes its open menu and its tip away with it.
// m_isLiveSteamTipShowed is left as it is, so showing the mark again does not bring back a tip
// that was already shown.
void VPConfButtonContainer::hideLiveStreamView()
{
    auto view = liveStreamView();
    if (!view)
        return;
    view->setHidden(true);
    relayoutUI();
    view->closeLiveSteamMenu();
    if (auto tips = stripTipsMgr())
        tips->removeIndicatorTipWithTag(VPConfToolbarTipsMgr::kLiveStreamTipTag);
}

void VPConfButtonContainer::removeLiveStreamView()
{
    // After removal liveStreamView() finds nothing, so a later show builds a fresh view.
    if (auto view = liveStreamView()) {
        view->cleanUp();
        view->removeFromSuperview();
    }
}

// Once a meeting; a channel whose name is not known yet leaves the flag
// clear, so that a later show tries again.
void VPConfButtonContainer::showLiveStreamTip()
{
    auto manager = managers::liveStreamMgr();
    // Stricter than the test for the mark: a host who is still connecting sees the mark, but the
    // tip waits until the stream is on air.
    if (m_isLiveSteamTipShowed || !manager || !manager->hasLiveOnStream())
        return;
    auto tips = stripTipsMgr();
    // A tip with this tag that is already up counts as shown, so no second one is stacked on it.
    if (tips && tips->getIndicatorTipWithTag(VPConfToolbarTipsMgr::kLiveStreamTipTag)) {
        m_isLiveSteamTipShowed = true;
        return;
    }
    auto view = liveStreamView();
    if (!view || view->isHidden() || !view->liveStreamKey())
        return;
    const auto channel = manager->getChannelNameForChannelKey(*view->liveStreamKey());
    if (!channel || channel->empty())
        return;
    const ui::WindowRef parent = view->window();
    auto tip = makeLiveStreamTip(liveStreamTipText(*channel), tip_anchor::bottomCentre(liveStreamTipRect()), parent);
    if (tips)
        tips->showIndicatorTip(tip, parent, kLiveStreamTipDelayHide);
    m_isLiveSteamTipShowed = true;
}

// Finds the screen rectangle the tip points at. It walks the subviews itself because
// liveStreamView() is not const and cannot be called here. The result is empty when the mark, its
// anchor or a window is missing.
ui::Rect VPConfButtonContainer::liveStreamTipRect() const
{
    std::shared_ptr<VMLiveStreamView> view;
    for (const auto& subview : subviews())
        if (subview->tag() == kLiveStreamTag)
            view = std::dynamic_pointer_cast<VMLiveStreamView>(subview);
    const auto stripWindow = window();
    const auto anchor = view ? view->tipBaseView() : nullptr;
    if (!anchor || !view->window() || !stripWindow)
        return {};
    // Two conversions: a null target view gives window coordinates, and the window then turns
    // those into screen coordinates.
    return stripWindow->convertRectToScreen(anchor->convertRectToView(anchor->bounds(), nullptr));
}

void VPConfButtonContainer::onLiveStreamTipClicked()
{
    auto view = liveStreamView();
    if (view && !view->isHidden())
        view->onLiveStreamTipClicked();
}
