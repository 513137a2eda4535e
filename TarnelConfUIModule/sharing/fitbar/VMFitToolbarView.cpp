// The floating toolbar view: its buttons, their layout, its width, its
// background, its anchors and its menus.
#include "sharing/fitbar/VMFitToolbarView.h"

#include <cmath>
#include <vector>

#include "core/MeetingManagers.h"
#include "sharing/VMFitMgr.h"
#include "sharing/VMRemoteControlMgr.h"
#include "sharing/VMShareMgr.h"
#include "annotation/VMRemoteControlWindowController.h"
#include "sharing/fitbar/FitBarQueries.h"
#include "sharing/fitbar/VMFitToolbarButton.h"
#include "ui/BezierPath.h"
#include "ui/BindAction.h"
#include "ui/Gradient.h"
#include "ui/GraphicsContext.h"
#include "ui/Window.h"
#include "video/VPConfLayoutMgr.h"

namespace {

// One row of the table initSubviews walks. The handler and its selector name go together to
// ui::bindAction, and the width is just the starting one, since showSized can replace it.
struct ToolbarButtonEntry {
    long tag;
    const char* title;
    const char* normal;
    const char* press;
    double width;
    void (VMFitToolbarView::*action)();
    const char* selector;
};

using V = VMFitToolbarView;

// In the order of creation; More and Broadcast share the last place.
const ToolbarButtonEntry kButtons[] = {
    { V::kAudioTag, "Audio", "toolbar_mute_voip_normal", "toolbar_mute_voip_press", 60, &V::onAudioButtonClicked, "onAudioButtonClicked:" },
    { V::kVideoTag, "Stop Video", "toolbar_stop_video_normal", "toolbar_stop_video_press", 80, &V::onVideoButtonClicked, "onVideoButtonClicked:" },
    { V::kParticipantTag, "Participants", "toolbar_participant_normal", "toolbar_participant_press", 80, &V::onParticipantButtonClicked,
      "onParticipantButtonClicked:" },
    { V::kShareTag, "New Share", "toolbar_share_normal", "toolbar_share_normal", 134, &V::onStartShareButtonClicked, "onStartShareButtonClicked:" },
    { V::kPauseResumeTag, "Pause Share", "fit_toolbar_pause_normal", "fit_toolbar_pause_press", 50, &V::onPauseShareButtonClicked,
      "onPauseShareButtonClicked:" },
    { V::kAnnotateTag, "Annotate", "fit_toolbar_annotate_normal", "fit_toolbar_annotate_press", 70, &V::onAnnotateButtonClicked,
      "onAnnotateButtonClicked:" },
    { V::kRemoteControlTag, "Remote Control", "fit_toolbar_mouse_normal", "fit_toolbar_mouse_press", 100, &V::onRemoteControlButtonClicked,
      "onRemoteControlButtonClicked:" },
    { V::kQATag, "Q&A", "toolbar_qa_normal", "toolbar_qa_press", 50, &V::onQAButtonClicked, "onQAButtonClicked:" },
    { V::kPollingTag, "Polling", "toolbar_polling_normal", "toolbar_polling_press", 50, &V::onPollingButtonClicked, "onPollingButtonClicked:" },
    { V::kMoreTag, "More", "toolbar_more_normal", "toolbar_more_press", 50, &V::onMoreButtonClicked, "onMoreButtonClicked:" },
    { V::kBroadcastTag, "Broadcast", "fit_toolbar_broadcast_normal", "fit_toolbar_broadcast_press", 50, &V::onBroadcastButtonClicked,
      "onBroadcastButtonClicked:" },
};

// The order of the layout, which differs from the order of creation.
constexpr long kLayoutOrder[] = { V::kAudioTag, V::kVideoTag, V::kParticipantTag, V::kQATag, V::kPollingTag,
                                  V::kBroadcastTag, V::kShareTag, V::kPauseResumeTag, V::kAnnotateTag, V::kRemoteControlTag, V::kMoreTag };

// The corner radius in points, shared by the docked and the floating outline.
constexpr double kCorner = 5;
// How far a cubic curve's control points sit along the tangents of a
// quarter circle.
constexpr double kKappa = 0.5522847498;

// The look common to all the buttons. It runs inside addButton, so a button that differs must be
// changed after that call, as initSubviews does for Broadcast.
void applyButtonLook(VMButton& button)
{
    button.setNormalTitleColor(fitbar::calibrated(220, 220, 220));
    button.setPressTitleColor(fitbar::calibrated(145, 145, 145));
    button.setHoverBackgroundColor(ui::Color::colorWithCalibratedWhite(1.0, 0.15));
    button.setPressBackgoundColor(ui::Color::colorWithCalibratedWhite(1.0, 0.15));
    button.setFont(fitbar::barFont(12));
    button.setImagePosition(ui::ImagePosition::ImageAbove);
    button.setAutoresizingMask(ui::Autoresizing::MaxXMargin);
}

// Square top corners, bottom corners rounded (the view is not flipped).
std::shared_ptr<ui::BezierPath> dockedOutline(const ui::Rect& b)
{
    auto path = ui::BezierPath::bezierPath();
    const double k = kCorner * kKappa;
    // The path runs down the left side, along the bottom and up the right side; closePath adds the
    // straight top edge.
    path->moveToPoint({ b.minX(), b.maxY() });
    path->lineToPoint({ b.minX(), b.minY() + kCorner });
    // The end point comes first, then the two control points. With a radius of 5, k is about 2.76,
    // so each control point lies about 2.24 points from the square corner.
    path->curveToPoint({ b.minX() + kCorner, b.minY() }, { b.minX(), b.minY() + kCorner - k }, { b.minX() + kCorner - k, b.minY() });
    path->lineToPoint({ b.maxX() - kCorner, b.minY() });
    path->curveToPoint({ b.maxX(), b.minY() + kCorner }, { b.maxX() - kCorner + k, b.minY() }, { b.maxX(), b.minY() + kCorner - k });
    path->lineToPoint({ b.maxX(), b.maxY() });
    path->closePath();
    return path;
}

} // namespace

std::shared_ptr<VMFitToolbarView> VMFitToolbarView::create(const ui::Rect& frame)
{
    auto view = std::shared_ptr<VMFitToolbarView>(new VMFitToolbarView(frame));
    // The buttons are added after the shared pointer exists, because addButton binds them to the
    // view through self, which needs an owner.
    view->initSubviews();
    return view;
}

VMFitToolbarView::~VMFitToolbarView() = default;

void VMFitToolbarView::initSubviews()
{
    // The running left edge, which addButton moves on by reference: Audio starts at 0, Video at
    // 60, Participants at 140 and Share at 220.
    double x = 0;
    for (const auto& button : kButtons)
        addButton(button.tag, button.title, button.normal, button.press, button.width, button.action, button.selector, x);
    if (auto audio = button(kAudioTag))
        audio->setDisableTitleColor(ui::Color::systemGrayColor());
    // These settings must follow the loop, since applyButtonLook gives each button the common
    // colours and resizing mask and would overwrite them.
    if (auto broadcast = button(kBroadcastTag)) {
        broadcast->setNormalTitleColor(fitbar::calibrated(255, 120, 0));
        broadcast->setPressTitleColor(fitbar::calibrated(133, 54, 6));
        broadcast->setAutoresizingMask(ui::Autoresizing::NotSizable);
    }
    updateUI();
}

void VMFitToolbarView::addButton(long tag, const char* title, const char* normal, const char* press, double width,
                                 void (VMFitToolbarView::*action)(), const char* selector, double& x)
{
    auto made = VMFitToolbarButton::create(ui::Rect(x, 0, width, bounds().size.height));
    // More does not move the edge on, so Broadcast, the next row, starts at the same x of 674.
    // This relies on the two being neighbours in the table, with More first.
    if (tag != kMoreTag)
        x += width;
    made->setTag(tag);
    made->setTitle(fitbar::localized(title));
    made->setNormalImage(fitbar::image(normal));
    made->setPressImage(fitbar::image(press));
    applyButtonLook(*made);
    ui::bindAction(made, self<VMFitToolbarView>(), action, selector);
    addSubview(made);
}

// viewWithTag changes nothing; the platform only declares it non-const.
std::shared_ptr<VMButton> VMFitToolbarView::button(long tag) const
{
    // A tag that is missing, or that belongs to a view of another class, gives null, so each
    // caller has to check the result.
    return std::dynamic_pointer_cast<VMButton>(const_cast<VMFitToolbarView*>(this)->viewWithTag(tag));
}

// Changes the width but not the left edge, so the neighbours may overlap or leave a gap until
// relayout runs. With a minimum of 50, a title that needs 72 gives 72, and one that needs 40 gives
// 50.
void VMFitToolbarView::showSized(VMButton& button, double minWidth)
{
    button.setHidden(false);
    const ui::Rect f = button.frame();
    button.setFrame(ui::Rect(f.origin.x, f.origin.y, std::max(minWidth, button.fittingSize().width), f.size.height));
}

// Packs the visible buttons from the left using the widths they already have, so showSized must
// come first. With Audio 60 wide, Video hidden and Participants 80 wide, these two start at 0 and
// 60 and the next button at 140.
void VMFitToolbarView::relayout()
{
    double x = 0;
    for (long tag : kLayoutOrder) {
        // Hidden buttons take no room and keep their old frame until they are shown and laid out
        // again.
        auto found = button(tag);
        if (!found || found->isHidden())
            continue;
        const ui::Size size = found->frame().size;
        found->setFrame(ui::Rect(x, (bounds().size.height - size.height) / 2, size.width, size.height));
        x += size.width;
    }
    setNeedsDisplay(true);
}

// Always an even number of points, so the window centres on whole points.
float VMFitToolbarView::getWidth() const
{
    float width = 0;
    // Counts each visible subview, including one that kLayoutOrder does not name.
    for (const auto& view : subviews())
        if (!view->isHidden())
            width += static_cast<float>(view->frame().size.width);
    // A row of 351 points is reported as 352.
    if (static_cast<int64_t>(width) % 2 != 0)
        width += 1;
    return width;
}

std::shared_ptr<ui::BezierPath> VMFitToolbarView::getBackgroundPathWithRoundRectType(int type) const
{
    // Any type other than the docked one gets the outline with all four corners rounded.
    if (type == kDockedShape)
        return dockedOutline(bounds());
    return ui::BezierPath::bezierPathWithRoundedRect(bounds(), kCorner, kCorner);
}

void VMFitToolbarView::drawRect(const ui::Rect&)
{
    auto fit = getFitMgr();
    // The docked state is read at each paint, so a change of it shows up only once the view is
    // redrawn.
    const bool docked = fit && fit->isDocked();
    auto gradient = ui::Gradient::create(ui::Color::colorWithDeviceRed(29 / 255.0, 30 / 255.0, 32 / 255.0, 1),
                                         ui::Color::colorWithDeviceRed(39 / 255.0, 40 / 255.0, 43 / 255.0, 1));
    auto outline = getBackgroundPathWithRoundRectType(docked ? kDockedShape : kFloatingShape);
    // Without a gradient or an outline the view is filled plain black, so the buttons still have a
    // dark ground behind them.
    if (!gradient || !outline) {
        if (auto* context = ui::GraphicsContext::current())
            context->setFillColor(ui::Color::blackColor());
        ui::BezierPath::fillRect(bounds());
        return;
    }
    gradient->drawInBezierPath(*outline, 90);
}

void VMFitToolbarView::cleanUp()
{
    // A copy: each view taken out leaves the list of subviews.
    const std::vector<ui::ViewRef> views = subviews();
    for (const auto& view : views) {
        // Target and action are cleared first, so a button that something else still holds can no
        // longer send its click to this view.
        if (auto found = std::dynamic_pointer_cast<VMButton>(view)) {
            found->setTarget(nullptr);
            found->setAction(nullptr);
        }
        view->removeFromSuperview();
    }
}

std::shared_ptr<VMFitMgr> VMFitToolbarView::getFitMgr() const
{
    auto share = managers::shareMgr();
    return share ? share->getFitMgr() : nullptr;
}

// The result is in screen coordinates because receiveCGEvent compares it with the mouse location
// and the popups are placed from it.
ui::Rect VMFitToolbarView::buttonFrame(long tag) const
{
    auto found = button(tag);
    auto layout = managers::layoutMgr();
    if (!found || found->isHidden() || !layout)
        return {};
    return layout->getRectInScreenForView(found.get());
}

// ---- Menus ----

bool VMFitToolbarView::isMenuShowing() const
{
    // Either popup counts, but only while its window is visible; a list or menu that merely exists
    // does not. The remote-control list belongs to its manager, so it is asked for there.
    auto remote = managers::getRemoteControlMgr();
    auto list = remote ? remote->getRemoteControllUserList() : nullptr;
    auto listWindow = list ? list->window() : nullptr;
    if (listWindow && listWindow->isVisible())
        return true;
    auto menuWindow = m_moreControlMenu ? m_moreControlMenu->window() : nullptr;
    return menuWindow && menuWindow->isVisible();
}

void VMFitToolbarView::closeMoreControlMenu()
{
    // The member is emptied before the menu closes, so a call that comes back here while it is
    // closing, for instance through requestCloseMenu, finds nothing and returns. The local
    // reference keeps the menu alive until its delegate is cleared.
    auto menu = std::exchange(m_moreControlMenu, nullptr);
    if (!menu)
        return;
    menu->closeAllMenu();
    menu->setMenuDelegate(nullptr);
}

void VMFitToolbarView::closeRemoteControlList()
{
    auto remote = managers::getRemoteControlMgr();
    if (remote && remote->getRemoteControllUserList())
        remote->closeRemoteControlWindow();
}

void VMFitToolbarView::requestCloseMenu(VMMenu& menu)
{
    // The address is compared so that a request from a menu already replaced does not close the
    // current one.
    if (m_moreControlMenu.get() == &menu)
        closeMoreControlMenu();
}
