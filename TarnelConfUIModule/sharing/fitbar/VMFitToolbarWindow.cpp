// The floating toolbar's panel: its construction, sizing to its view, what
// it forwards to the view, the caption tip and the keyboard and mouse.
#include "sharing/VMFitToolbarWindow.h"

#include "VCommonUI/VMButton.h"
#include "VCommonUI/VMTipWindow.h"
#include "audio/VMClosedCaptionMgr.h"
#include "core/MeetingManagers.h"
#include "sharing/VMFitMgr.h"
#include "sharing/fitbar/FitBarQueries.h"
#include "sharing/fitbar/FitKeyFocus.h"
#include "sharing/fitbar/VMFitToolbarView.h"
#include "sharing/hub/ShareHubQueries.h"
#include "toolbar/VPConfMainTouchBar.h"
#include "toolbar/VPConfTipView.h"
#include "toolbar/VPConfToolbarTipsMgr.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/TextMeasurer.h"
#include "ui/WindowConstants.h"

namespace {

// The caption tip sits under the More button, or above it when the toolbar
// is near the bottom of the screen.
constexpr double kNearBottom = 62;

} // namespace

// Construction has two steps: the constructor makes the bare panel, and initSubviews runs once a
// shared pointer owns it, so code called from there can already take shared references to the
// window.
std::shared_ptr<VMFitToolbarWindow> VMFitToolbarWindow::create()
{
    auto window = std::shared_ptr<VMFitToolbarWindow>(new VMFitToolbarWindow());
    window->setCollectionBehavior(ui::WindowCollectionBehavior::CanJoinAllSpaces | ui::WindowCollectionBehavior::FullScreenAuxiliary);
    window->setBackgroundColor(ui::Color::clearColor());
    // The clear background needs the non-opaque setting as well; otherwise the area around the
    // toolbar view would not let the desktop show through.
    window->setOpaque(false);
    // The shared pointer owns the window, so closing it must not release it a second time.
    window->setReleasedWhenClosed(false);
    window->initSubviews();
    return window;
}

// The panel starts off screen at x -1000 with no width. Its height is fixed here at kHeight, and
// the width comes later from the toolbar view through updateWindowFrame. As a nonactivating panel
// it can be clicked without bringing the application to the front.
VMFitToolbarWindow::VMFitToolbarWindow() : VMInvisibleWindow(ui::Rect(-1000, 0, 0, kHeight), ui::WindowStyle::NonactivatingPanel) { }

VMFitToolbarWindow::~VMFitToolbarWindow() = default;

void VMFitToolbarWindow::initSubviews()
{
    // A second call keeps the existing view and only lays it out again.
    if (!m_toolbarView) {
        auto content = contentView();
        m_toolbarView = VMFitToolbarView::create(ui::Rect(0, 0, static_cast<float>(content->bounds().size.width), kHeight));
        m_toolbarView->setAutoresizingMask(ui::Autoresizing::WidthSizable);
        content->addSubview(m_toolbarView);
    }
    relayout();
}

ui::ViewRef VMFitToolbarWindow::contentOf() const { return m_toolbarView; }

// Fits the window to the view's width while its centre stays put, by moving the left edge half of
// the difference. With x 100 and width 400, a new width of 500 gives x 100 - 50 = 50, and the
// centre stays at 300. Without a view the width is 0, so the window collapses onto its centre.
void VMFitToolbarWindow::updateWindowFrame()
{
    const double width = getWindowWidth();
    const ui::Rect f = frame();
    setFrame(ui::Rect(static_cast<float>(f.origin.x - (width - f.size.width) / 2), f.origin.y, width, f.size.height), true);
}

float VMFitToolbarWindow::getWindowWidth() const { return m_toolbarView ? m_toolbarView->getWidth() : 0.0f; }

void VMFitToolbarWindow::relayout()
{
    if (!m_toolbarView)
        return;
    // A visible view is centred in the content view: content 600 wide and a view 500 wide give x
    // 50. A hidden view keeps its frame but still lays out its own contents below.
    if (!m_toolbarView->isHidden()) {
        const ui::Size size { static_cast<float>(m_toolbarView->frame().size.width), static_cast<float>(m_toolbarView->frame().size.height) };
        const double x = static_cast<float>((contentView()->bounds().size.width - size.width) / 2);
        m_toolbarView->setFrame(ui::Rect(ui::Point { x, 0 }, size));
    }
    m_toolbarView->relayout();
}

// The order matters: relayout centres the view in the content bounds, so the window must have its
// new width first. The shadow comes last because a transparent window's shadow follows what has
// been drawn.
void VMFitToolbarWindow::reDisplayUI()
{
    updateWindowFrame();
    relayout();
    displayIfNeeded();
    invalidateShadow();
}

// Repaints without touching the frame or the layout, unlike reDisplayUI.
void VMFitToolbarWindow::refreshUIAfterDock()
{
    if (m_toolbarView)
        m_toolbarView->setNeedsDisplay(true);
    displayIfNeeded();
    invalidateShadow();
}

// The view is updated first because reDisplayUI then reads its width to size the window.
void VMFitToolbarWindow::updateUI()
{
    if (m_toolbarView)
        m_toolbarView->updateUI();
    reDisplayUI();
}

void VMFitToolbarWindow::updateAudio()
{
    if (m_toolbarView)
        m_toolbarView->updateAudio();
    reDisplayUI();
    updateTouchBar();
}

// Unlike updateAudio, this leaves the window frame and layout as they are and refreshes just the
// view and the touch bar.
void VMFitToolbarWindow::updateVideo()
{
    if (m_toolbarView)
        m_toolbarView->updateVideo();
    updateTouchBar();
}

void VMFitToolbarWindow::updateQA()
{
    if (m_toolbarView)
        m_toolbarView->updateQA();
}

void VMFitToolbarWindow::updatePollButton(bool show)
{
    if (m_toolbarView)
        m_toolbarView->updatePollingButton();
    // The window is fitted again when the button is to be shown; with false the view updates its
    // button and the frame stays.
    if (show)
        reDisplayUI();
}

void VMFitToolbarWindow::updateMoreButton()
{
    if (m_toolbarView)
        m_toolbarView->updateMoreButton();
}

// Lays out the view again inside the current window width; updateWindowFrame is not part of this
// path.
void VMFitToolbarWindow::becomeHost()
{
    if (m_toolbarView)
        m_toolbarView->updateBroadcastButton();
    relayout();
}

// Gaining and losing the host role share one refresh, since the view is not told which of the two
// happened.
void VMFitToolbarWindow::loseHost() { becomeHost(); }

void VMFitToolbarWindow::webinarBroadcasted()
{
    if (m_toolbarView)
        m_toolbarView->updateBroadcastButton();
}

ui::Rect VMFitToolbarWindow::inviteButtonFrame() const { return m_toolbarView ? m_toolbarView->inviteButtonFrame() : ui::Rect(); }

ui::Rect VMFitToolbarWindow::shareButtonFrame() const { return m_toolbarView ? m_toolbarView->shareButtonFrame() : ui::Rect(); }

ui::Rect VMFitToolbarWindow::remoteControlButtonFrame() const
{
    return m_toolbarView ? m_toolbarView->remoteControlButtonFrame() : ui::Rect();
}

ui::Rect VMFitToolbarWindow::audioOptionButtonFrame() const
{
    return m_toolbarView ? m_toolbarView->audioOptionButtonFrame() : ui::Rect();
}

void VMFitToolbarWindow::showChatBadgeWithNumber(int32_t count)
{
    if (m_toolbarView)
        m_toolbarView->showChatBadgeWithNumber(count);
}

void VMFitToolbarWindow::hideChatBadge()
{
    // The button is found by its tag in the content view, not through m_toolbarView. The cast
    // yields null both when no view has the tag and when that view is not a VMButton, and then
    // nothing happens.
    if (auto more = std::dynamic_pointer_cast<VMButton>(contentView()->viewWithTag(kMoreButtonTag)))
        more->hideBadge();
}

bool VMFitToolbarWindow::isMenuShowing() const { return m_toolbarView && m_toolbarView->isMenuShowing(); }

void VMFitToolbarWindow::closeAllMenus()
{
    if (!m_toolbarView)
        return;
    m_toolbarView->closeMoreControlMenu();
    m_toolbarView->closeRemoteControlMenu();
}

void VMFitToolbarWindow::receiveCGEvent(const ui::Event& event)
{
    if (m_toolbarView)
        m_toolbarView->receiveCGEvent(event);
}

void VMFitToolbarWindow::flashChatButtonWithTimerTicket(int32_t ticket)
{
    if (m_toolbarView)
        m_toolbarView->flashChatButtonWithTimerTicket(ticket);
}

void VMFitToolbarWindow::flashParticipantButtonWithTimerTicket(int32_t ticket)
{
    if (m_toolbarView)
        m_toolbarView->flashParticipantButtonWithTimerTicket(ticket);
}

// ---- Caption tip ----

void VMFitToolbarWindow::showCCTip(const std::string& text)
{
    // The tip is built once and kept until hideCCTip. A call while it exists does not use the new
    // text and only makes sure that the tip hangs on this window.
    if (!m_ccTipWindow) {
        const auto font = ui::Font::fontWithNameOrSystemFont("Lucida Grande", 13);
        const float width = static_cast<float>(ui::TextMeasurer::shared()->sizeOfString(text, font).width);
        auto content = VPConfTipView::create(text, width);
        if (!content)
            return;
        // Without a toolbar view the tip is still built, with the default point as its anchor and
        // side 3.
        ui::Point anchor;
        int side = 3;
        if (m_toolbarView) {
            const ui::Rect more = m_toolbarView->moreControlFrame();
            // Side 3 anchors at the top edge of the More button, side 1 at its bottom edge. A
            // button at y 40 with height 30 is within the limit of 62, so the anchor is y 70; at y
            // 200 the anchor is y 200. Horizontally it is the middle: x 300 and width 40 give 320.
            side = more.origin.y <= kNearBottom ? 3 : 1;
            anchor = ui::Point { more.origin.x + more.size.width / 2, side == 3 ? more.origin.y + more.size.height : more.origin.y };
        }
        m_ccTipWindow = VMTipWindow::create(content, anchor, self<ui::Window>(), side, 5);
        fitbar::applyTipLook(*m_ccTipWindow, 18);
        m_ccTipWindow->reDisplay();
    }
    // A child window has one parent at a time, so the tip leaves a former parent before it joins
    // this one. When this window is already the parent, nothing is done.
    auto parent = m_ccTipWindow->parentWindow();
    if (parent.get() != this) {
        if (parent)
            parent->removeChildWindow(m_ccTipWindow.get());
        addChildWindow(m_ccTipWindow, ui::WindowOrderingMode::Above);
    }
}

void VMFitToolbarWindow::hideCCTip()
{
    // The member is emptied before anything is closed, so a call that comes back here during the
    // close finds no tip and returns. The tip is then taken off its parent before it closes.
    auto tip = std::exchange(m_ccTipWindow, nullptr);
    if (!tip)
        return;
    if (auto parent = tip->parentWindow())
        parent->removeChildWindow(tip.get());
    tip->cleanUp();
    tip->close();
}

void VMFitToolbarWindow::tipWindowShouldCloseWithWindow(const ui::WindowRef& window)
{
    // Requests from other tip windows, or with no window, are ignored. Captions open on this path
    // alone; a plain hideCCTip just removes the tip.
    if (!window || window != m_ccTipWindow)
        return;
    hideCCTip();
    if (auto captions = managers::closedCaptionMgr())
        captions->openCCWindow();
}

// Two tips count: the caption tip held here and the one about failing to join audio, which the
// tips manager keeps.
bool VMFitToolbarWindow::isTipShowing() const
{
    if (m_ccTipWindow && m_ccTipWindow->isVisible())
        return true;
    auto tips = managers::tipsMgr();
    return tips && tips->isVisibleOfCannotJoinAudioTipInFitBar();
}

// ---- Window switching and the touch bar ----

bool VMFitToolbarWindow::canOrderFrontByShortcuts() const { return sharehub::isSending(); }

void VMFitToolbarWindow::orderFrontByShortcuts()
{
    // The condition is tested again, so a caller that skipped canOrderFrontByShortcuts gets no
    // toolbar while nothing is being sent. The fit manager does the showing, not this window.
    if (!canOrderFrontByShortcuts())
        return;
    if (auto fit = managers::getFitMgr())
        fit->requestShowToolbarAnimate();
}

void VMFitToolbarWindow::updateTouchBar()
{
    if (auto* touchBar = VPConfMainTouchBar::sharedMainTouchBar())
        touchBar->update();
}

// ---- Keyboard and mouse ----

void VMFitToolbarWindow::makeKeyAndSelectFirstKeyView() { fitbar::selectKeyViewAt(*this, contentOf(), 10); }

// Differs from the first-key variant just in the x position handed to selectKeyViewAt: there a
// fixed 10, here the value lastKeyViewX finds in the toolbar view.
void VMFitToolbarWindow::makeKeyAndSelectLastKeyView() { fitbar::selectKeyViewAt(*this, contentOf(), fitbar::lastKeyViewX(contentOf())); }

void VMFitToolbarWindow::keyDown(const ui::Event& event)
{
    bool reverse = false;
    // tabLeavesPanel also fills in reverse, the direction in which the focus leaves. Such an event
    // ends here even when there is no fit manager; other keys go on to the base class.
    if (fitbar::tabLeavesPanel(*this, contentOf(), event, reverse)) {
        if (auto fit = managers::getFitMgr())
            fit->switchFromPreviousKeyWindow(self<ui::Window>(), reverse);
        return;
    }
    VMInvisibleWindow::keyDown(event);
}

// Press, drag and release are handed to the fit manager as start, move and end of one drag. The
// base class handlers are not called, and the event itself is not passed on.
void VMFitToolbarWindow::mouseDown(const ui::Event&)
{
    if (auto fit = managers::getFitMgr())
        fit->windowWillStartDrag();
}

void VMFitToolbarWindow::mouseDragged(const ui::Event&)
{
    if (auto fit = managers::getFitMgr())
        fit->windowIsDraging();
}

void VMFitToolbarWindow::mouseUp(const ui::Event&)
{
    if (auto fit = managers::getFitMgr())
        fit->windowDidEndDagged();
}

void VMFitToolbarWindow::cleanUp()
{
    closeTips();
    // The menus must close while m_toolbarView is still set, because closeAllMenus does nothing
    // without it.
    closeAllMenus();
    // Once the member is empty, the forwarding methods do nothing and the frame getters answer an
    // empty rectangle, so late calls during the view's teardown do not reach it. A second cleanUp
    // skips this block.
    if (auto view = std::exchange(m_toolbarView, nullptr)) {
        view->cleanUp();
        view->removeFromSuperview();
    }
}
