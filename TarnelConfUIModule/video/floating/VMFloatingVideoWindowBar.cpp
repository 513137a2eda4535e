/*
 * Builds a bar of buttons, lays them out along either axis and turns clicks into calls on the
 * floating window that holds the bar. The images are loaded first, as the buttons take theirs
 * while being made. Changes of orientation, selection or list button visibility all end in
 * relayout(), which reads the hidden flags, so those must be set before it runs. A mode click
 * first tells the window and then marks the button, while the share swap goes to the main UI
 * manager. Mouse presses and drags on the bar are passed to its window.
 */
#include "video/floating/VMFloatingVideoWindowBar.h"

#include "VCommonUI/VPBundleHelper.h"
#include "core/MeetingManagers.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "ui/BindAction.h"
#include "ui/GraphicsContext.h"
#include "ui/Window.h"
#include "video/floating/VMFloatingControlButton.h"
#include "video/VPConfImageHelper.h"
#include "video/floating/VPFloatVideoPListWindow.h"

namespace {

// One button of 24 plus a gap of 2, which gives the starting positions 6, 32, 58, 84 and 110 used
// in initButtons().
constexpr double kBarButtonStep = 26;
constexpr double kBarButtonInset = 6;

// The floating window, when the bar sits in one.
VPFloatVideoPListWindow* barFloatingWindowOf(const ui::View& view)
{
    // Null both when the bar is in no window and when the window is of another type, so callers
    // test the result.
    return dynamic_cast<VPFloatVideoPListWindow*>(view.window().get());
}

} // namespace

VMFloatingVideoWindowBar::VMFloatingVideoWindowBar(const ui::Rect& frame)
    : ui::View(frame)
    , m_gradient(ui::Gradient::create(ui::Color::colorWithCalibratedRed(0.1, 0.1, 0.1, 1),
                                      ui::Color::colorWithCalibratedRed(0, 0, 0, 1)))
{
}

VMFloatingVideoWindowBar::~VMFloatingVideoWindowBar() = default;

std::shared_ptr<VMFloatingVideoWindowBar> VMFloatingVideoWindowBar::create(const ui::Rect& frame)
{
    // Uses new because the constructor is protected and out of reach for make_shared. The buttons
    // follow once the shared_ptr owns the bar, since makeButton() binds them to self().
    std::shared_ptr<VMFloatingVideoWindowBar> bar(new VMFloatingVideoWindowBar(frame));
    bar->initImages();
    bar->initButtons();
    return bar;
}

void VMFloatingVideoWindowBar::initImages()
{
    m_minimalNormalImage = VPConfImageHelper::getConfImage("floating_minimal_view_normal");
    m_minimalSelectedImage = VPConfImageHelper::getConfImage("floating_minimal_view_selected");
    m_smallNormalImage = VPConfImageHelper::getConfImage("floating_small_active_speaker_normal");
    m_smallSelectedImage = VPConfImageHelper::getConfImage("floating_small_active_speaker_selected");
    m_largeNormalImage = VPConfImageHelper::getConfImage("floating_big_active_speaker_normal");
    m_largeSelectedImage = VPConfImageHelper::getConfImage("floating_big_active_speaker_selected");
    m_listNormalImage = VPConfImageHelper::getConfImage("floating_thumbnail_normal");
    m_listSelectedImage = VPConfImageHelper::getConfImage("floating_thumbnail_selected");
}

std::shared_ptr<VMFloatingControlButton> VMFloatingVideoWindowBar::makeButton(double x, const char* tooltip,
                                                                              void (VMFloatingVideoWindowBar::*action)(),
                                                                              const char* name)
{
    // Centres the button in the bar's height: a bar 30 high gives (30 - 24) * 0.5 = 3.
    const double y = static_cast<float>((frame().height() - kButtonSize) * 0.5);
    auto button = VMFloatingControlButton::create(ui::Rect(x, y, kButtonSize, kButtonSize));
    button->setToolTip(VPBundleHelper::localizedString(tooltip));
    ui::bindAction(button, self<VMFloatingVideoWindowBar>(), action, name);
    addSubview(button);
    return button;
}

void VMFloatingVideoWindowBar::initButtons()
{
    using Bar = VMFloatingVideoWindowBar;
    // These x positions suit a bar lying across the top and hold until the first relayout(), which
    // places the buttons afresh for the current orientation.
    m_minimalButton = makeButton(6, "Hide thumbnail video", &Bar::onMinimizeButtonClicked, "onMinimizeButtonClicked:");
    m_minimalButton->setTag(kMinimalTag);
    markButton(m_minimalButton, m_minimalNormalImage);
    m_smallButton = makeButton(32, "Show small active speaker video", &Bar::onSingleSmallButtonClicked,
                               "onSingleSmallButtonClicked:");
    m_smallButton->setTag(kSmallTag);
    markButton(m_smallButton, m_smallNormalImage);
    m_listButton = makeButton(58, "Show thumbnail video", &Bar::onUserListButtonClicked, "onUserListButtonClicked:");
    m_listButton->setTag(kListTag);
    markButton(m_listButton, m_listNormalImage);
    m_largeButton = makeButton(84, "Show large active speaker video", &Bar::onSingleLargeButtonClicked,
                               "onSingleLargeButtonClicked:");
    m_largeButton->setTag(kLargeTag);
    markButton(m_largeButton, m_largeNormalImage);
    m_showVideoWhenSharingButton = makeButton(110, "Switch to video", &Bar::onShowVideoWhenSharingButtonClicked,
                                              "onShowVideoWhenSharingButtonClicked:");
    m_showVideoWhenSharingButton->setTag(kLargeTag);
    markButton(m_showVideoWhenSharingButton, VPConfImageHelper::getConfImage("floating_sharingShowVideoWhenSharing"));
    // Stays hidden until updateButtons() finds a share that can be swapped.
    m_showVideoWhenSharingButton->setHidden(true);
    // The flexible left margin keeps the button at the right end when the bar gets wider.
    m_showVideoWhenSharingButton->setAutoresizingMask(ui::Autoresizing::MinXMargin);
}

// One image serves all three states, so a selected button keeps its look while hovered or pressed.
void VMFloatingVideoWindowBar::markButton(const std::shared_ptr<VMFloatingControlButton>& button, const ui::ImageRef& image)
{
    button->setNormalImage(image);
    button->setPressImage(image);
    button->setHoverImage(image);
}

void VMFloatingVideoWindowBar::setIsVerticalLayout(bool vertical)
{
    if (vertical == m_isVerticalLayout)
        return;
    m_isVerticalLayout = vertical;
    relayout();
}

void VMFloatingVideoWindowBar::relayout()
{
    const ui::Size size = frame().size;
    // Along the bar: minimal, small, the list when visible, then large; the
    // swap button at the far end.
    const double across = m_isVerticalLayout ? (size.height - kButtonSize) * 0.5 : (size.width - kButtonSize) * 0.5;
    // "Vertical" describes the list, so the bar itself then runs sideways and the steps go along
    // x: 6, 32, 58, 84. In the other layout they go along y without inset or gap: 0, 24, 48, 72.
    const double step = m_isVerticalLayout ? kBarButtonStep : kButtonSize;
    double along = m_isVerticalLayout ? kBarButtonInset : 0;
    auto place = [&](const std::shared_ptr<VMFloatingControlButton>& button, double at) {
        button->setFrameOrigin(m_isVerticalLayout ? ui::Point { at, across } : ui::Point { across, at });
    };
    place(m_minimalButton, along);
    place(m_smallButton, along += step);
    // The position advances only for a visible list button, so a hidden one leaves no hole: the
    // large button moves up from 84 to 58, or from 72 to 48.
    if (!m_listButton->isHidden())
        place(m_listButton, along += step);
    place(m_largeButton, along += step);
    // Measured from the far edge and not from the running position: a bar 200 wide puts the button
    // at 200 - 24 - 6 = 170.
    if (!m_showVideoWhenSharingButton->isHidden())
        place(m_showVideoWhenSharingButton,
              m_isVerticalLayout ? size.width - kButtonSize - kBarButtonInset : size.height - kButtonSize);
}

// Sets all four images on each call, so the previous selection needs no memory; a tag that matches
// none leaves all four normal. It changes only the look and does not switch the window's mode.
void VMFloatingVideoWindowBar::selectButton(long tag)
{
    markButton(m_minimalButton, tag == kMinimalTag ? m_minimalSelectedImage : m_minimalNormalImage);
    markButton(m_smallButton, tag == kSmallTag ? m_smallSelectedImage : m_smallNormalImage);
    markButton(m_largeButton, tag == kLargeTag ? m_largeSelectedImage : m_largeNormalImage);
    markButton(m_listButton, tag == kListTag ? m_listSelectedImage : m_listNormalImage);
    updateButtons();
}

void VMFloatingVideoWindowBar::setListbuttonHidden(bool hidden)
{
    m_listButton->setHidden(hidden);
    // Needed after the flag changes, as the large button's place depends on whether the list
    // button shows.
    relayout();
}

bool VMFloatingVideoWindowBar::shouldShowVideoWhenSharingButton() const
{
    auto* helper = VPConfHelper::sharedConfHelper();
    auto uiMgr = managers::uiMgr();
    auto mainUIMgr = managers::mainUIMgr();
    // Needs a share received into the main window, no split view, someone sending video to swap
    // with, and a single monitor. A missing helper means no; a missing manager merely counts as no
    // split view or no dual mode.
    return helper && helper->isReceivingSharing2MainWnd() && !(mainUIMgr && mainUIMgr->isShowSharingWithSplitView())
        && !helper->isNoOneSendingVideo() && !(uiMgr && uiMgr->isDualMode());
}

void VMFloatingVideoWindowBar::updateButtons()
{
    const bool visible = shouldShowVideoWhenSharingButton();
    // Set before relayout(), which places this button only when it isn't hidden.
    m_showVideoWhenSharingButton->setHidden(!visible);
    relayout();
    if (visible) {
        auto normal = VPConfImageHelper::getConfImage("ic_switchtovideowhensharing_normal");
        m_showVideoWhenSharingButton->setNormalImage(normal);
        m_showVideoWhenSharingButton->setPressImage(VPConfImageHelper::getConfImage("ic_switchtovideowhensharing_press"));
        m_showVideoWhenSharingButton->setHoverImage(normal);
        m_showVideoWhenSharingButton->setToolTip(VPBundleHelper::localizedString("Swap shared screen with video"));
    }
    updateTooltips(visible);
}

void VMFloatingVideoWindowBar::updateTooltips(bool showVideoButtonVisible)
{
    auto mainUIMgr = managers::mainUIMgr();
    // When the main window shows the video, the share has moved to the floating window, so the
    // small and large tooltips speak of the sharing view instead.
    const bool sharingViews = showVideoButtonVisible && mainUIMgr && mainUIMgr->isWindowShowingVideo();
    m_smallButton->setToolTip(VPBundleHelper::localizedString(sharingViews ? "Show small sharing view"
                                                                           : "Show small active speaker video"));
    m_largeButton->setToolTip(VPBundleHelper::localizedString(sharingViews ? "Show large sharing view"
                                                                           : "Show large active speaker video"));
}

void VMFloatingVideoWindowBar::onMinimizeButtonClicked()
{
    // Without a floating window the switch is skipped, but the button is still marked. The other
    // three mode buttons follow the same order: window first, then selection.
    if (auto* window = barFloatingWindowOf(*this))
        window->onFloatingToggleMinimize();
    selectButton(kMinimalTag);
}

void VMFloatingVideoWindowBar::onSingleSmallButtonClicked()
{
    if (auto* window = barFloatingWindowOf(*this))
        window->onFloatingToggleSingleSmall();
    selectButton(kSmallTag);
}

void VMFloatingVideoWindowBar::onUserListButtonClicked()
{
    if (auto* window = barFloatingWindowOf(*this))
        window->onFloatingToggleUserList();
    selectButton(kListTag);
}

void VMFloatingVideoWindowBar::onSingleLargeButtonClicked()
{
    if (auto* window = barFloatingWindowOf(*this))
        window->onFloatingToggleSingleLarge();
    selectButton(kLargeTag);
}

void VMFloatingVideoWindowBar::onShowVideoWhenSharingButtonClicked()
{
    // Leaves the selection alone, since swapping the contents does not change the floating mode.
    if (auto mainUIMgr = managers::mainUIMgr())
        mainUIMgr->toggleShowVideoWhenSharing();
}

void VMFloatingVideoWindowBar::drawRect(const ui::Rect& /*dirtyRect*/)
{
    const ui::Rect b = bounds();
    auto path = ui::BezierPath::bezierPathWithRoundedRect(b, 4, 4);
    // Covers the rounded corners on the side facing the list with a strip 4 thick: the bottom for
    // a bar on top, the right for a bar on the left. In flipped coordinates the bottom of a bar 30
    // high is y 26 to 30.
    const ui::Rect squared = m_isVerticalLayout ? ui::Rect(0, b.height() - 4, b.width(), 4)
                                                : ui::Rect(b.width() - 4, 0, 4, b.height());
    path->appendBezierPath(*ui::BezierPath::bezierPathWithRect(squared));
    // The angle follows the layout so that the gradient runs across the bar's thickness and not
    // along its length.
    m_gradient->drawInBezierPath(*path, m_isVerticalLayout ? 90 : 0);
}

void VMFloatingVideoWindowBar::mouseDown(const ui::Event& event)
{
    // Hands the press on so that the window can follow a drag begun on the bar; mouseUp() and
    // mouseDragged() complete the sequence.
    if (auto w = window())
        w->mouseDown(event);
}

void VMFloatingVideoWindowBar::mouseUp(const ui::Event& event)
{
    if (auto w = window())
        w->mouseUp(event);
}

void VMFloatingVideoWindowBar::mouseDragged(const ui::Event& event)
{
    // Unlike press and release, a drag goes through the base view's handler before the window gets
    // it.
    ui::View::mouseDragged(event);
    if (auto w = window())
        w->mouseDragged(event);
}
