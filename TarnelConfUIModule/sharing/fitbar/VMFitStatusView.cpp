// The status bar view's structure: its subviews, their layout, the width the
// bar needs, the background, the action button's width, the queries the
// other parts of the view share, and the clean-up.
#include "sharing/VMFitStatusView.h"

#include <algorithm>
#include <cmath>

#include "VCommonUI/VMBezierPath.h"
#include "VCommonUI/VMImageBackgroundButton.h"
#include "VCommonUI/VMImageView.h"
#include "base/RunLoop.h"
#include "base/Timer.h"
#include "core/MeetingManagers.h"
#include "core/VMTimer.h"
#include "core/VPConfHelper.h"
#include "meetingwindow/VMMenu.h"
#include "sharing/VMFitMgr.h"
#include "sharing/VMFitStatusWindow.h"
#include "sharing/VMRemoteControlMgr.h"
#include "sharing/VMShareMgr.h"
#include "sharing/VPConfSharingMainViewController.h"
#include "sharing/fitbar/FitBarQueries.h"
#include "sharing/fitbar/VMFitStatusShareButton.h"
#include "ui/BindAction.h"
#include "ui/GraphicsContext.h"
#include "ui/TextField.h"
#include "ui/TextMeasurer.h"
#include "VCommonUI/VMTipWindow.h"
#include "video/VPConfLayoutMgr.h"

namespace {

constexpr double kActionButtonWidth = 85;
// The left and right ends of the background keep this width, so only the middle is stretched.
constexpr double kSliceWidth = 20;

// One slice of a background image: `source` of the image into `destination`.
void drawSlice(ui::GraphicsContext& context, const ui::ImageRef& image, const ui::Rect& source, const ui::Rect& destination)
{
    context.drawImage(image, destination, source, 1.0, ui::CompositingOperation::SourceOver, true);
}

} // namespace

std::shared_ptr<VMFitStatusView> VMFitStatusView::create(const ui::Rect& frame, int64_t fitbarType)
{
    auto view = std::shared_ptr<VMFitStatusView>(new VMFitStatusView(frame, fitbarType));
    // The subviews are built once a shared_ptr owns the view, not in the constructor, because the
    // button makers hand self<VMFitStatusView>() to bindAction().
    view->initSubviews();
    return view;
}

VMFitStatusView::VMFitStatusView(const ui::Rect& frame, int64_t fitbarType) : VMTrackingView(frame), m_fitbarType(fitbarType) { }

// Does none of the work of cleanUp(), which has to run while the view is still alive.
VMFitStatusView::~VMFitStatusView() = default;

void VMFitStatusView::initSubviews()
{
    const ui::Rect b = bounds();
    auto label = ui::TextField::create(b);
    label->setTag(kLabelTag);
    label->setDrawsBackground(false);
    label->setBackgroundColor(ui::Color::clearColor());
    label->setTextColor(fitbar::calibrated(10, 80, 0));
    label->setEditable(false);
    label->setBordered(false);
    label->setBezeled(false);
    label->setAlignment(ui::TextAlignment::Center);
    label->setFont(fitbar::barFont(12));
    addSubview(label);
    // Which subviews exist depends on the bar's type. The rest of the view finds them by tag and
    // copes with a missing one, so it need not repeat these tests.
    if (m_fitbarType != 3)
        makeActionButton(b.size.width, b.size.height);
    if (m_fitbarType == 0)
        makeDockButton(b.size.height);
    if (isAudioBar())
        makeAudioIcon();
    m_mouseFollowingDisabled = false;
    m_followTipDue = true;
    relayout();
}

void VMFitStatusView::makeActionButton(double width, double height)
{
    // Flush with the right edge: in a bar 400 wide the button starts at 315. The flexible left
    // margin set below keeps it there when the bar grows.
    const ui::Rect frame(width - kActionButtonWidth, 0, kActionButtonWidth, height);
    std::shared_ptr<VMButton> button;
    if (m_fitbarType == 1) {
        button = VMButton::create(frame);
        button->setTitle(fitbar::localized("Stop Share"));
        button->setNormalTitleColor(ui::Color::whiteColor());
        button->setNormalImage(fitbar::image("fit_status_stopshare_normal"));
        button->setPressTitleColor(fitbar::calibrated(230, 180, 180));
        button->setBackgroundColor(fitbar::srgb(255, 66, 66));
        button->setPressBackgoundColor(fitbar::srgb(220, 1, 0));
        button->setButtonStyle(5);
        button->setCornerRadius(3);
        button->setLeftMargin(12);
        button->setRightMargin(13);
        button->setImagePosition(ui::ImagePosition::ImageLeft);
    } else {
        auto share = VMFitStatusShareButton::create(frame);
        share->setFont(fitbar::barFont(11));
        button = share;
    }
    button->setTag(kActionButtonTag);
    button->setAutoresizingMask(ui::Autoresizing::MinXMargin);
    ui::bindAction(button, self<VMFitStatusView>(), &VMFitStatusView::onStopShareButtonClicked, "onStopShareButtonClicked:");
    addSubview(button);
    // Type 1 got its whole look above; the other types are styled here, once the button is tagged
    // and in the view.
    if (m_fitbarType != 1)
        styleStopShareButton();
}

void VMFitStatusView::makeDockButton(double height)
{
    // Rounded up to a whole point: a bar 31 high gives 5 rather than 4.5. relayout() later sets
    // its own origin and keeps just the size.
    auto dock = VMImageBackgroundButton::create(ui::Rect(5, std::ceil((height - 22) * 0.5), 24, 22));
    dock->setTag(kDockButtonTag);
    dock->setAutoresizingMask(ui::Autoresizing::MaxXMargin);
    dock->setTitle("");
    dock->setImagePosition(ui::ImagePosition::ImageOnly);
    dock->setBackgroundImage(fitbar::image("fit_status_undock_normal"));
    dock->setHoverBackgroundImage(fitbar::image("fit_status_undock_hover"));
    dock->setPressBackgroundImage(fitbar::image("fit_status_undock_press"));
    // The button holds this block, so a strong pointer in it would keep the button alive for good.
    std::weak_ptr<VMImageBackgroundButton> weak = dock;
    dock->setAccessibilityDescriptionBlock([weak] {
        auto button = weak.lock();
        return button ? button->customTooltip() : std::string();
    });
    ui::bindAction(dock, self<VMFitStatusView>(), &VMFitStatusView::onDockButtonClicked, "onDockButtonClicked:");
    addSubview(dock);
}

void VMFitStatusView::makeAudioIcon()
{
    // Only the size matters here, as relayout() places the icon and starts the label right after
    // it, at 20 + 4 = 24.
    auto icon = VMImageView::create(ui::Rect(0, 0, 20, 20));
    icon->setTag(kAudioIconTag);
    icon->setImage(fitbar::image("fit_status_audio"));
    addSubview(icon);
}

// A hidden subview counts as missing, so relayout() and getNeededWidth() give it no room and the
// others close up.
ui::ViewRef VMFitStatusView::visibleSubview(long tag)
{
    auto view = viewWithTag(tag);
    return view && !view->isHidden() ? view : nullptr;
}

// The cast only reaches the lookup above, which changes nothing itself.
ui::ViewRef VMFitStatusView::visibleSubview(long tag) const { return const_cast<VMFitStatusView*>(this)->visibleSubview(tag); }

// Only origins move: every subview keeps its size; the label x and the right
// edge run along as the subviews are placed.
void VMFitStatusView::relayout()
{
    const double width = bounds().size.width;
    const double height = bounds().size.height;
    // The label's start with neither dock button nor audio icon; each of them replaces it below.
    float labelX = 27;
    float rightEdge = 4;
    if (auto dock = visibleSubview(kDockButtonTag)) {
        const ui::Size s = dock->frame().size;
        dock->setFrame(ui::Rect(4, (height - s.height) * 0.5 + 3, s.width, s.height));
        labelX = 45;
    }
    if (auto icon = visibleSubview(kAudioIconTag)) {
        const ui::Size s = icon->frame().size;
        icon->setFrame(ui::Rect(4, std::floor((height - s.height) * 0.5), s.width, s.height));
        labelX = static_cast<float>(s.width + 4);
    }
    if (auto button = visibleSubview(kActionButtonTag)) {
        const ui::Size s = button->frame().size;
        // With a bar 400 wide and a button of 100, x is 300 and the indicators start from 298.
        const double x = width - s.width;
        button->setFrame(ui::Rect(x, (height - s.height) * 0.5, s.width, s.height));
        rightEdge = static_cast<float>(x - 2);
    }
    // Has to run after the button, which sets the right edge, and before the label, whose x grows
    // with each indicator placed.
    placeRightRun(height, rightEdge, labelX);
    if (auto label = visibleSubview(kLabelTag)) {
        const ui::Size s = label->frame().size;
        // A label 17 high in a bar 30 high gets 7 + 2 = 9, and 12 in a share bar. In a share bar
        // 26 high the sum would be 10, but the limit below holds it at 9.
        double y = std::ceil((height - s.height) * 0.5) + 2;
        if (isShareBar())
            y += 3;
        // Lifted no higher than the bar's top edge: the label stays whole.
        y = std::min(y, height - s.height);
        label->setFrame(ui::Rect(labelX, y, s.width, s.height));
    }
}

void VMFitStatusView::placeRightRun(double height, float& rightEdge, float& labelX)
{
    // Listed from right to left: the clock ends up nearest the action button. The second value is
    // added to the centred y.
    static constexpr std::pair<long, double> kRun[] = {
        { kClockTag, 4 }, { kLiveTag, 3 }, { kEncryptionTag, 3 }, { kRecordingTag, 3 }, { kMuteTag, 3 },
    };
    for (const auto& [tag, offset] : kRun) {
        auto view = visibleSubview(tag);
        if (!view)
            continue;
        const ui::Size s = view->frame().size;
        // From an edge of 298, an indicator 20 wide lands at 272 and the next one of that width at
        // 246. Hidden ones are skipped and leave no gap.
        rightEdge = static_cast<float>(rightEdge - (s.width + 6));
        view->setFrame(ui::Rect(rightEdge, (height - s.height) * 0.5 + offset, s.width, s.height));
        labelX += 3;
    }
}

// The live indicator is not counted: it takes the room the label leaves.
float VMFitStatusView::getNeededWidth() const
{
    float needed = 4;
    // Replaces the starting 4 instead of adding to it, since the sum holds the same margin: a dock
    // button 24 wide gives 28.
    if (auto dock = visibleSubview(kDockButtonTag))
        needed = static_cast<float>(dock->frame().size.width + 4);
    if (auto icon = visibleSubview(kAudioIconTag))
        needed += static_cast<float>(icon->frame().size.width);
    for (long tag : { kEncryptionTag, kRecordingTag, kMuteTag, kClockTag })
        if (auto view = visibleSubview(tag))
            needed += static_cast<float>(view->frame().size.width + 8);
    // The label's own width plus fixed room around it, 49 in bars other than the audio bar. With a
    // dock part of 28, a label of 120 and a button of 100, the sum is 297.
    if (auto label = visibleSubview(kLabelTag))
        needed += static_cast<float>(label->frame().size.width) + (isAudioBar() ? 10 : 18 + 31);
    if (auto button = visibleSubview(kActionButtonTag))
        needed += static_cast<float>(button->frame().size.width);
    // An odd whole part is raised by one, so 297 becomes 298. Half of an even width is a whole
    // number, which keeps a bar centred on whole points; a fraction stays, as 301.5 becomes 302.5.
    if (static_cast<long long>(needed) % 2 != 0)
        needed += 1;
    return needed;
}

void VMFitStatusView::drawRect(const ui::Rect&)
{
    if (isShareBar())
        drawShareBackground();
    else
        drawAudioBackground();
}

// The paused look while this user controls the shown share or the sent
// share is paused; the area under the action button is the button's own.
void VMFitStatusView::drawShareBackground()
{
    // Without a current context there is nothing to draw into.
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    auto remote = managers::getRemoteControlMgr();
    VPConfHelper* helper = VPConfHelper::sharedConfHelper();
    const uint32_t me = helper ? helper->getMyUserID() : 0;
    const uint32_t source = getShareSourceId();
    const bool privilege = remote && remote->hasPrivilegeWithUserId(me, source);
    const bool controlling = remote && remote->isControllingWithUserId(me, source);
    // Holds only for the bar in the manager's own status window; a bar attached to a meeting
    // window fails isAttach2SendFitBar().
    const bool sendingHere = helper && helper->isSendingSharing() && isAttach2SendFitBar();
    auto fit = getFitMgr();
    bool pausedFlag = false;
    const bool paused = fit && fit->isSendingSharePaused(&pausedFlag);
    const bool pauseLook = ((privilege || controlling) && isViewSharingOnParentWnd()) || (sendingHere && paused);
    auto image = fitbar::image(pauseLook ? "fit_status_bg_pause" : "fit_status_bg_normal");
    if (!image)
        return;
    const ui::Size is = image->size();
    const ui::Rect b = bounds();
    // The width left of the action button. A bar of 400 with a button of 100 leaves 300: the left
    // end covers 0 to 20, the middle 20 to 280 and the right end 280 to 300.
    double drawn = b.size.width;
    if (auto button = visibleSubview(kActionButtonTag))
        drawn -= button->frame().size.width;
    drawSlice(*context, image, ui::Rect(0, 0, kSliceWidth, is.height), ui::Rect(b.origin.x, b.origin.y, kSliceWidth, b.size.height));
    // Only this slice is stretched sideways; all three are scaled to the bar's height.
    drawSlice(*context, image, ui::Rect(kSliceWidth, 0, is.width - 2 * kSliceWidth, is.height),
              ui::Rect(kSliceWidth, b.origin.y, drawn - 2 * kSliceWidth, b.size.height));
    drawSlice(*context, image, ui::Rect(is.width - kSliceWidth, 0, kSliceWidth, is.height),
              ui::Rect(drawn - kSliceWidth, b.origin.y, kSliceWidth, b.size.height));
}

void VMFitStatusView::drawAudioBackground()
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    context->setFillColor(fitbar::srgb(78, 201, 8));
    context->fillPath(*VMBezierPath::getBezierPath(bounds(), 7, 3, isFlipped()));
}

void VMFitStatusView::resetButtonsSizeToFit()
{
    // Looked up by tag alone, so a hidden button is sized too and has the right width when it
    // shows again.
    auto button = std::dynamic_pointer_cast<VMButton>(viewWithTag(kActionButtonTag));
    if (!button)
        return;
    if (m_fitbarType == 1) {
        button->widthToFitWithMinWidth(100, 0);
        return;
    }
    const double titleWidth = ui::TextMeasurer::shared()->sizeOfString(button->title(), button->font()).width;
    auto image = button->getDisplayImage();
    // VMFitStatusShareButton uses 25 for its margins and gap, 10 + 5 + 10, and the title gets 5
    // spare. A title of 60 with an image of 16 needs 65 + 25 + 16 = 106.
    double width = (titleWidth + 5) + 25 + (image ? image->size().width : 0);
    // A short title still gets a button of 100 on the sending bar and 80 elsewhere: a title of 30
    // without an image needs 60 and is raised to that minimum.
    width = std::max(width, isSendingShareBar() ? 100.0 : 80.0);
    ui::Rect frame = button->frame();
    frame.size.width = width;
    // Just the width changes, so the right edge moves; relayout() has to follow to put the button
    // back against the bar's end.
    button->setFrame(frame);
}

bool VMFitStatusView::isSendingShareBar() const
{
    VPConfHelper* helper = VPConfHelper::sharedConfHelper();
    return helper && helper->isSendingSharing() && isAttach2SendFitBar();
}

// ---- Queries ----

std::shared_ptr<VMFitMgr> VMFitStatusView::getFitMgr() const { return managers::getFitMgr(); }

bool VMFitStatusView::isAttach2SendFitBar() const
{
    auto own = window();
    auto fit = getFitMgr();
    // Compares the windows themselves, so a view not yet in a window, or in an attached bar's
    // window, gives false.
    return own && fit && fit->statusWindow() == own;
}

bool VMFitStatusView::isViewSharingOnParentWnd() const
{
    // In a window of another class the cast gives null and the answer is false.
    auto status = std::dynamic_pointer_cast<VMFitStatusWindow>(window());
    return status && status->isViewSharingOnParentWnd();
}

std::shared_ptr<VPConfSharingMainViewController> VMFitStatusView::getAttachedSharingController() const
{
    // Null for a view outside a status window. getShareView() and getShareSourceId() build on this
    // and turn it into a null view and the id 0.
    auto status = std::dynamic_pointer_cast<VMFitStatusWindow>(window());
    return status ? status->getCurrentSharingViewController() : nullptr;
}

ui::ViewRef VMFitStatusView::getShareView() const
{
    auto controller = getAttachedSharingController();
    return controller ? controller->sharingVideo() : nullptr;
}

std::shared_ptr<VMAnnotationMgr> VMFitStatusView::getAnnotationMgr() const
{
    // The share view may be null here and is passed on as it is.
    return managers::getAnnotationMgrWithShareView(getShareView());
}

uint32_t VMFitStatusView::getShareSourceId() const
{
    auto controller = getAttachedSharingController();
    return controller ? controller->getShareViewUserId() : 0;
}

ui::Rect VMFitStatusView::stopShareButtonFrame() const
{
    auto button = visibleSubview(kActionButtonTag);
    auto layout = managers::layoutMgr();
    if (!button || !layout)
        return {};
    // In screen coordinates; a hidden button, like a missing one, has already given an empty
    // rectangle.
    return layout->getRectInScreenForView(button.get());
}

ui::Rect VMFitStatusView::trackingDockButtonFrame() const
{
    auto dock = visibleSubview(kDockButtonTag);
    auto own = window();
    if (!dock || !own)
        return {};
    // Runs from the bar's left edge over its full height, 16 wider than the button: a button 24
    // wide gives a zone of 40, so the pointer need not hit the button exactly.
    ui::Rect zone = convertRectToView(ui::Rect(0, 0, dock->frame().size.width + 16, bounds().size.height), nullptr);
    // The conversion above ends in window coordinates, and only the origin needs the last step to
    // the screen, as the size does not change.
    zone.origin = own->convertPointToScreen(zone.origin);
    return zone;
}

bool VMFitStatusView::isMenuShowing() const
{
    // A menu object alone is not enough: it can outlast its window on screen, so the window's
    // visibility decides.
    return m_moreMenu && m_moreMenu->window() && m_moreMenu->window()->isVisible();
}

void VMFitStatusView::closeMoreMenu()
{
    // The member is emptied before the menu closes, so a callback that gets here during
    // closeAllMenu() finds no menu and does nothing. The delegate is cleared after that, and so
    // still hears of the closing.
    if (auto menu = std::exchange(m_moreMenu, nullptr)) {
        menu->closeAllMenu();
        menu->setMenuDelegate(nullptr);
    }
}

// Everything the view set going ends here: the View Options menu, the
// pending tip close, the blink timer, the shared-timer entries, the tip, the
// buttons' actions and the subviews.
void VMFitStatusView::cleanUp()
{
    closeMoreMenu();
    // Pending performs, the timer and the shared-timer entry all refer to this view, so they end
    // before its subviews are taken apart.
    base::RunLoop::main()->cancelPerforms(this);
    stopTimer();
    VMTimer::removeObserverFromSharedTimers(this);
    closeCommonTipWindow();
    // Has to come before the subviews are removed, because viewWithTag() could not find the
    // buttons afterwards. The dock button exists in one type of bar only, hence the check.
    for (long tag : { kActionButtonTag, kDockButtonTag })
        if (auto button = std::dynamic_pointer_cast<ui::Control>(viewWithTag(tag))) {
            button->setTarget(nullptr);
            button->setAction(nullptr);
        }
    // Reads the list anew on each round, since every removal changes it; an iterator over it would
    // not survive.
    while (!subviews().empty())
        subviews().back()->removeFromSuperview();
    m_subscriptions.cancelAll();
}
