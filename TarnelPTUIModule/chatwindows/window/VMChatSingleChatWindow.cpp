/*
 * Shows one chat pane in a window of its own and passes window events and typed keys on to it.
 * create wraps the controller and then mounts the pane's view in the window; after that, resizing,
 * becoming main and closing each drive the pane. Closing saves the draft and, after a delay, asks
 * the chat manager to remove the chat. cleanUp releases the pane, and since the pane pointer may
 * be null from then on, the methods check it before use.
 */
#include "chatwindows/VMChatSingleChatWindow.h"

#include "base/RunLoop.h"
#include "chatlists/VMChatToolTipMgr.h"
#include "chatview/VMChatMessagesTextView.h"
#include "chatview/VMChatViewController.h"
#include "core/PTManagers.h"
#include "messaging/VMChatMgr.h"
#include "ui/Event.h"
#include "ui/WindowConstants.h"

namespace {

constexpr uint16_t kSingleChatTabKey = 48;
constexpr uint16_t kSingleChatSpaceKey = 49;
constexpr double kSingleChatNoncontiguousDelay = 1.0;

} // namespace

std::shared_ptr<VMSingleChatWindow> VMSingleChatWindow::create(const ui::Rect& contentRect, uint32_t styleMask)
{
    return std::shared_ptr<VMSingleChatWindow>(new VMSingleChatWindow(contentRect, styleMask));
}

// Tab and space keep the window's normal handling. Every other key goes to the controller, which
// hands it to the pane.
void VMSingleChatWindow::keyDown(const ui::Event& event)
{
    if (event.keyCode() == kSingleChatTabKey || event.keyCode() == kSingleChatSpaceKey) {
        ui::Window::keyDown(event);
        return;
    }
    if (auto controller = std::dynamic_pointer_cast<VMChatSingleChatWindow>(windowController()))
        controller->retainFocuse(event);
}

// Built in two steps because initWithViewController passes out self, which works only once a
// shared_ptr owns the object.
std::shared_ptr<VMChatSingleChatWindow> VMChatSingleChatWindow::create(std::shared_ptr<VMChatViewController> viewController)
{
    std::shared_ptr<VMChatSingleChatWindow> single(new VMChatSingleChatWindow(std::move(viewController)));
    single->initWithViewController();
    return single;
}

VMChatSingleChatWindow::~VMChatSingleChatWindow() = default;

void VMChatSingleChatWindow::initWithViewController()
{
    auto chatWindow = window();
    m_shouldCleanUpViewController = true;
    if (!m_viewController)
        return;
    // The tabbed flag and the father window are set before the view is asked for, so a view loaded
    // at that moment finds them in place.
    m_viewController->setIsTabbedView(false);
    m_viewController->setFatherWindow(self<VMChatSingleChatWindow>());
    m_viewController->updateDragButtonImage();
    if (auto paneView = m_viewController->view(); paneView && chatWindow) {
        paneView->setFrame(chatWindow->contentView()->frame());
        paneView->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::HeightSizable);
        chatWindow->contentView()->addSubview(paneView);
    }
    initChatInfo();
}

void VMChatSingleChatWindow::loadWindow()
{
    setWindow(VMSingleChatWindow::create(ui::Rect({ 0, 0 }, kWindowSize),
                                         ui::WindowStyle::Titled | ui::WindowStyle::Closable
                                             | ui::WindowStyle::Miniaturizable | ui::WindowStyle::Resizable));
}

void VMChatSingleChatWindow::windowDidLoad()
{
    if (auto chatWindow = window()) {
        chatWindow->setDelegate(std::dynamic_pointer_cast<ui::WindowDelegate>(shared_from_this()));
        chatWindow->setAutorecalculatesKeyViewLoop(true);
    }
}

void VMChatSingleChatWindow::initChatInfo()
{
    if (!m_viewController)
        return;
    m_viewController->initFirstResponder();
    if (isWindowLoaded())
        window()->setTitle(m_viewController->windowName());
}

// The new name passed in is ignored: the pane refreshes itself first, and the title is then read
// from its windowName.
void VMChatSingleChatWindow::changeGroupChatName(const std::string& /*newName*/)
{
    if (!m_viewController)
        return;
    m_viewController->updateUI();
    if (isWindowLoaded())
        window()->setTitle(m_viewController->windowName());
}

void VMChatSingleChatWindow::onQueryFilesResponse(const std::string& requestID, int32_t result,
                                                  const std::vector<std::string>& fileIDs, int64_t timeStamp)
{
    if (m_viewController)
        m_viewController->onQueryFilesResponse(requestID, result, fileIDs, timeStamp);
}

void VMChatSingleChatWindow::onTimedChatQuestionMarkClickedWithScreenX(double x, double y)
{
    if (auto* tooltips = VMChatToolTipMgr::sharedInstance())
        tooltips->showToolTipAtPoint({ x, y }, isWindowLoaded() ? window() : nullptr, 1);
}

void VMChatSingleChatWindow::windowDidBecomeMain(ui::Window&)
{
    if (m_viewController)
        m_viewController->checkMessageInfo();
}

void VMChatSingleChatWindow::windowDidResize(ui::Window&)
{
    if (!m_viewController)
        return;
    // The list is moved to its end only if it reports that it should auto-scroll, so a reader who
    // has scrolled back isn't thrown to the bottom by a resize.
    if (const auto& list = m_viewController->textView(); list && list->shouldAutoScroll())
        list->scrollToEndOfDocument();
    m_viewController->try2UpdateEmojiWndPosition();
}

// Keeps noncontiguous mode on while the window is being resized and turns it off one second after
// the last call. The proposed size is always accepted as it is.
ui::Size VMChatSingleChatWindow::windowWillResize(ui::Window&, ui::Size proposedFrameSize)
{
    if (!m_viewController)
        return proposedFrameSize;
    m_viewController->enableNoncontiguous();
    auto* loop = base::RunLoop::main();
    const void* target = static_cast<const base::Object*>(this);
    // Each call drops the pending switch-off and books a new one. Calls at 0, 0.3 and 0.6 seconds
    // therefore lead to one switch-off at about 1.6. The name and argument must match those of the
    // booking below, or the old one would still fire.
    loop->cancelPerforms(target, "disableNoncontiguous", base::Value());
    std::weak_ptr<VMChatViewController> weakPane = m_viewController;
    loop->performAfterDelay(std::weak_ptr<const void>(weak_from_this()), "disableNoncontiguous", base::Value(),
                            kSingleChatNoncontiguousDelay, [weakPane] {
                                if (auto pane = weakPane.lock())
                                    pane->disableNoncontiguous();
                            });
    return proposedFrameSize;
}

// The pane's data and draft are dealt with first, before the session ID is checked, so they are
// handled even for a pane without a session. The steps after the check are skipped when the ID is
// empty.
void VMChatSingleChatWindow::windowWillClose(ui::Window& closing)
{
    if (!m_viewController)
        return;
    m_viewController->cleanDataBeforeClose();
    m_viewController->saveDraft();
    const std::string sessionID = m_viewController->sessionId();
    if (sessionID.empty())
        return;
    m_viewController->try2CloseEmojiWnd();
    // An attached sheet is ended on its parent before it is closed, so the closing window isn't
    // left with a sheet session open.
    if (auto sheet = closing.attachedSheet()) {
        closing.endSheet(sheet.get());
        sheet->close();
    }
    // Removal waits until the close callback has returned, rather than having the manager drop
    // this chat in the middle of it. Only the ID is captured, so the wait doesn't keep the
    // controller alive.
    m_subscriptions.afterDelay(kRemoveDelay, [sessionID] {
        if (auto manager = ptmanagers::chatMgr())
            manager->removeSingleChatWithID(sessionID);
    });
    if (auto* tooltips = VMChatToolTipMgr::sharedInstance())
        tooltips->tryToCloseTipWindow(isWindowLoaded() ? window() : nullptr);
}

void VMChatSingleChatWindow::addEmoji(const base::Dictionary& emoji)
{
    if (m_viewController)
        m_viewController->addEmoji(emoji);
}

// May be called again: the second time there is no pane left, and only the popup is detached.
void VMChatSingleChatWindow::cleanUp()
{
    auto chatWindow = isWindowLoaded() ? window() : nullptr;
    if (m_viewController) {
        // Asks whether the view is loaded so that tearing down doesn't create one.
        auto paneView = m_viewController->isViewLoaded() ? m_viewController->view() : nullptr;
        // The view is removed only if it still sits in this window, since it may have been moved
        // to another parent.
        if (paneView && chatWindow && paneView->superview() == chatWindow->contentView())
            paneView->removeFromSuperview();
        // With the flag off, the pane is let go without being cleaned up, so another owner can go
        // on using it.
        if (m_shouldCleanUpViewController)
            m_viewController->cleanUp();
        m_viewController.reset();
    }
    if (auto* popup = VMChatGroupListWindowController::defaultWindowController(); popup && chatWindow)
        popup->removeFromPrarentWindow(chatWindow);
}
