// Showing the picker over a chat window and closing it: after the pointer
// left it, at a click elsewhere, on Escape, and after a pick.
#include "base/RunLoop.h"
#include "chatview/VMChatViewController.h"
#include "emoji/VMChatEmojiWindowController.h"
#include "emoji/VMGiphyMgr.h"
#include "emoji/toolbars/VMChatEmojiToolbarView.h"
#include "ui/Application.h"
#include "ui/Event.h"
#include "ui/SearchField.h"

namespace {

// Each key names one kind of delayed call, so cancelling one leaves the others of the same picker
// waiting.
constexpr const char* kCloseKey = "closeEmojiWnd";
constexpr const char* kSyncCheckKey = "checkSyncServerProcess";
constexpr const char* kResetFlagsKey = "resetExistWndCloseWndFlag";

// The release of the left button is not in the mask, so a left click is judged once, when it is
// pressed.
constexpr ui::EventMask kCloseOnClickEvents = ui::eventMaskFromType(ui::EventType::LeftMouseDown)
    | ui::eventMaskFromType(ui::EventType::RightMouseDown) | ui::eventMaskFromType(ui::EventType::RightMouseUp);

// Where a mouse event happened, on the screen.
std::optional<ui::Point> screenLocation(const ui::Event& event)
{
    // The event gives its place in its own window's coordinates, so that window is needed for the
    // conversion. Without it there is no answer, which closesOnEvent takes as "not on the emoji
    // button".
    auto* app = ui::Application::sharedApplication();
    ui::WindowRef window = app ? app->windowWithWindowNumber(event.windowNumber()) : nullptr;
    if (!window)
        return std::nullopt;
    return window->convertPointToScreen(event.locationInWindow());
}

} // namespace

// ---- Delayed work, each cancelled before it is asked again ----

void VMChatEmojiWindowController::performLater(const char* key, double delay,
                                               void (VMChatEmojiWindowController::*action)())
{
    base::RunLoop* loop = base::RunLoop::main();
    if (!loop)
        return;
    // Cancelling first keeps at most one call waiting for a key and restarts its delay: with a
    // delay of 1, requests at 0 and 0.6 give a single call at 1.6.
    cancelLater(key);
    // shared_from_this needs a picker already owned by a shared_ptr. The owner handed to the loop
    // is weak, so a waiting call does not prolong the picker's life.
    std::weak_ptr<const void> owner = std::static_pointer_cast<const void>(shared_from_this());
    loop->performAfterDelay(owner, key, base::Value(), delay, [this, action] { (this->*action)(); });
}

void VMChatEmojiWindowController::cancelLater(const char* key)
{
    // The object, the key and the empty value must be the same as those given in performLater, or
    // the waiting call would not be the one named here.
    if (base::RunLoop* loop = base::RunLoop::main())
        loop->cancelPerforms(this, key, base::Value());
}

// ---- Showing ----

void VMChatEmojiWindowController::showAsChildWindow(const ui::WindowRef& parent)
{
    // A picker already attached to this parent is left as it is, so its flags and edit mode are
    // not reset by a second call.
    auto window = this->window();
    if (!parent || !window || window->parentWindow() == parent)
        return;
    // The picker is taken off its former chat window first, so that it hangs on one parent at a
    // time.
    if (auto previous = window->parentWindow())
        previous->removeChildWindow(window.get());
    // A new parent starts with both ways of closing allowed and edit mode off, whatever the last
    // showing left behind.
    m_isCanCloseEmojiWhenClickOutside = true;
    m_isCanCloseEmojiWhenExitWnd = true;
    if (m_toolbar)
        m_toolbar->updateEditMode(false);
    parent->addChildWindow(window, ui::WindowOrderingMode::Above);
    window->orderWindow(ui::WindowOrderingMode::Above, parent->windowNumber());
    window->makeKeyWindow();
    window->invalidateShadow();
}

// ---- Closing ----

void VMChatEmojiWindowController::close()
{
    // A close still waiting is dropped first, or it could fire later and shut a picker that was
    // opened again in the meantime.
    cancelLater(kCloseKey);
    if (!isWindowLoaded())
        return;
    auto window = this->window();
    if (auto parent = window->parentWindow())
        parent->removeChildWindow(window.get());
    for (const ui::WindowRef& child : window->childWindows()) {
        window->removeChildWindow(child.get());
        child->close();
    }
    // After this the picker no longer knows its chat window, so whatever needs that window has to
    // be done before close().
    m_chatWindowController.reset();
    window->close();
    // The default GIFs are asked for again only if a search had replaced them; closing with an
    // empty field starts no request.
    if (m_giphySearchField && !m_giphySearchField->stringValue().empty()) {
        m_giphySearchField->setStringValue("");
        if (m_giphyMgr)
            m_giphyMgr->initDefaultHotEmojis();
    }
}

void VMChatEmojiWindowController::schedule2CloseEmojiWnd()
{
    performLater(kCloseKey, kCloseDelay, &VMChatEmojiWindowController::closeEmojiWnd);
}

void VMChatEmojiWindowController::cancel2CloseEmojiWnd() { cancelLater(kCloseKey); }

// Coming back in before the delay is over cancels the close that exitedView scheduled.
void VMChatEmojiWindowController::enteredView(ui::View* /*view*/) { cancel2CloseEmojiWnd(); }

bool VMChatEmojiWindowController::hasVisibleChildWindow() const
{
    // Only visible children count. The const_cast is there because window() is not a const method;
    // nothing is changed through it.
    if (!isWindowLoaded())
        return false;
    for (const ui::WindowRef& child : const_cast<VMChatEmojiWindowController*>(this)->window()->childWindows())
        if (child->isVisible())
            return true;
    return false;
}

// This uses the pointer's present position, while closesOnEvent works with the place recorded in
// the click.
bool VMChatEmojiWindowController::isPointerOnEmojiButton()
{
    auto pane = chatViewController();
    return pane && ui::rectContainsPoint(pane->emojiButtonFrame(), ui::Event::mouseLocation());
}

// The pointer left the panel: unless the user is busy in it (edit mode, the
// Edit menu, the skin-tone pop-up, the file panel) or went back to the emoji
// button, the picker closes a moment later.
void VMChatEmojiWindowController::exitedView(ui::View* /*view*/)
{
    auto window = isWindowLoaded() ? this->window() : nullptr;
    auto content = window ? window->contentView() : nullptr;
    if (!content || !m_isCanCloseEmojiWhenClickOutside || !m_isCanCloseEmojiWhenExitWnd)
        return;
    if (m_toolbar && (m_toolbar->isEditMode() || m_toolbar->isMenuVisible()))
        return;
    // The position is read afresh, so an exit reported while the pointer is still over the content
    // does not start the close.
    if (ui::rectContainsPoint(content->frame(), window->mouseLocationOutsideOfEventStream()))
        return;
    if (isPointerOnEmojiButton() || hasVisibleChildWindow())
        return;
    // Closing is delayed rather than done here, which gives enteredView the time to cancel it.
    schedule2CloseEmojiWnd();
}

// Decides for one click. The exit flag and edit mode play no part here, so a click elsewhere
// closes the picker even while its emoji are being edited.
bool VMChatEmojiWindowController::closesOnEvent(const ui::Event& event)
{
    auto window = isWindowLoaded() ? this->window() : nullptr;
    if (!window || !window->isVisible() || !m_isCanCloseEmojiWhenClickOutside)
        return false;
    if (event.windowNumber() == window->windowNumber())
        return false;
    // A click in a child window counts as one inside the picker.
    for (const ui::WindowRef& child : window->childWindows())
        if (event.windowNumber() == child->windowNumber())
            return false;
    auto pane = chatViewController();
    const auto location = screenLocation(event);
    // Only a click known to be on the emoji button is spared. If the pane or the location is
    // missing, the bracket is false and the answer is to close.
    return !(pane && location && ui::rectContainsPoint(pane->emojiButtonFrame(), *location));
}

void VMChatEmojiWindowController::addLocalMouseMonitor()
{
    std::weak_ptr<VMChatEmojiWindowController> weak = self<VMChatEmojiWindowController>();
    m_localMouseEventMonitor = ui::Event::addLocalMonitorForEvents(kCloseOnClickEvents, [weak](const ui::EventRef& event) {
        auto picker = weak.lock();
        if (picker && event && picker->closesOnEvent(*event))
            picker->close();
        // The event is handed back unchanged, so the click that closes the picker still reaches
        // its target.
        return event;
    });
}

// ---- The upload's pause of the closing ----

void VMChatEmojiWindowController::resetExistWndCloseWndFlag() { m_isCanCloseEmojiWhenExitWnd = true; }

// ---- The sync page's second look ----

void VMChatEmojiWindowController::schedule2CheckSyncServerProcess()
{
    performLater(kSyncCheckKey, kSyncCheckDelay, &VMChatEmojiWindowController::checkSyncServerProcess);
}

void VMChatEmojiWindowController::checkSyncServerProcess()
{
    // The state is tested again because the picker may have been hidden or moved to another page
    // during the delay.
    auto window = isWindowLoaded() ? this->window() : nullptr;
    if (window && window->isVisible() && selectedPage() == kPageCustomSync)
        updateCustomEmojiTabViews();
}

void VMChatEmojiWindowController::scheduleResetCloseOnExit()
{
    performLater(kResetFlagsKey, kCloseOnExitResetDelay, &VMChatEmojiWindowController::resetExistWndCloseWndFlag);
}
