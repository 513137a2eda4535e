// The emoji picker of the pane: when it opens, moves and closes, where it
// sits over its button, and where a picked emoji lands.
#include "chatview/VMChatViewController.h"

#include <algorithm>
#include <memory>

#include "VCommonUI/VMChatPaneControls.h"
#include "chatview/VMChatInputBaseTextView.h"
#include "chatview/VMChatMessagesTextView.h"
#include "chatview/emoji/EmojiText.h"
#include "chatwindows/VMChatInputTextView.h"
#include "emoji/VMChatEmojiListView.h"
#include "emoji/SharedEmojiPicker.h"
#include "emoji/VMChatEmojiWindowController.h"
#include "ui/BindAction.h"
#include "ui/Control.h"
#include "ui/Screen.h"
#include "ui/View.h"
#include "ui/Window.h"

namespace {

// A picker can exist with its window hidden or not made yet; both count as not shown.
bool isEmojiPickerShown(VMChatEmojiWindowController& picker)
{
    auto window = picker.window();
    return window && window->isVisible();
}

VMChatEmojiListView* emojiPickerContent(VMChatEmojiWindowController& picker)
{
    auto window = picker.window();
    return window ? dynamic_cast<VMChatEmojiListView*>(window->contentView().get()) : nullptr;
}

} // namespace

void VMChatViewController::bindEmojiButton()
{
    if (!m_emojiButton)
        return;
    auto owner = self<VMChatViewController>();
    ui::bindAction(m_emojiButton, owner, &VMChatViewController::onEmojiButtonClicked, "toggleEmojView:");
    // The button keeps these callbacks and the pane keeps the button, so a strong pointer to the
    // pane in them would form a cycle and neither would be freed.
    std::weak_ptr<VMChatViewController> weak = owner;
    m_emojiButton->setOnEntered([weak](VMPTCheckEnterView& sender) {
        if (auto pane = weak.lock())
            pane->viewEntered(&sender);
    });
    m_emojiButton->setOnExited([weak](VMPTCheckEnterView& sender) {
        if (auto pane = weak.lock())
            pane->viewExited(&sender);
    });
}

void VMChatViewController::onEmojiButtonClicked(ui::Control& sender) { toggleEmojView(&sender); }

// One picker is shared by the panes, so being visible is not enough: it must also serve a pane
// with this session's ID. A pane without a session gets nullptr.
std::shared_ptr<VMChatEmojiWindowController> VMChatViewController::emojiWndOfThisPane()
{
    auto picker = emoji_picker::sharedPicker();
    if (!picker || !m_sessionId || !isEmojiPickerShown(*picker))
        return nullptr;
    auto served = picker->chatViewController();
    return served && served->sessionId() == *m_sessionId ? picker : nullptr;
}

void VMChatViewController::toggleEmojView(ui::View* sender)
{
    auto picker = emoji_picker::sharedPicker();
    if (!picker)
        return;
    // Asked before `isEmojiPickerShown`, which is true for this pane's own picker as well; an open
    // picker of this pane is brought to the keyboard and not closed.
    if (emojiWndOfThisPane()) {
        if (auto window = picker->window())
            window->makeKeyWindow();
    } else if (isEmojiPickerShown(*picker)) {
        closeEmojiWnd(sender);
    } else {
        showEmojiWnd(sender);
    }
}

void VMChatViewController::viewEntered(ui::View* sender) { showEmojiWnd(sender); }

void VMChatViewController::viewExited(ui::View* sender) { closeEmojiWnd(sender); }

// Custom emoji are offered for the pane's own emoji button alone, so a picker opened from the edit
// panel has them off, as do encrypted chats and those with file transfer disabled.
bool VMChatViewController::isCustomEmojiAllowed(const ui::View* sender)
{
    return !m_isCreateView && sender == m_emojiButton.get() && !isE2EGroup() && !m_isFileTransferDisabled
        && !m_isEncrypted;
}

void VMChatViewController::showEmojiWnd(ui::View* sender)
{
    auto picker = emoji_picker::sharedPicker();
    if (m_showMessageType != kShowConversation || !picker)
        return;
    // Set before the early return below, so a picker already open for this pane also learns
    // whether the button or the edit panel asks now.
    picker->setIsFromEditView(sender != m_emojiButton.get());
    if (isEmojiPickerShown(*picker)) {
        if (emojiWndOfThisPane()) {
            // Coming back onto the button takes back the close that `closeEmojiWnd` scheduled when
            // the pointer left it.
            picker->cancel2CloseEmojiWnd();
            return;
        }
        // The picker is up for another pane: it is closed at once, before it is attached to this
        // pane's window.
        picker->close();
    }
    picker->attached2ChatWindowController(fatherWindow());
    picker->setIsCustomEmojiEnabled(isCustomEmojiAllowed(sender));
    VMChatEmojiListView* content = emojiPickerContent(*picker);
    // Kept to compare after the picker is shown; the content is redrawn only when its pointer has
    // moved.
    const float remembered = content ? content->angleLocation() : 0;
    ui::Point origin;
    double angleLocation = 0;
    if (!emojiWndOrigin(origin, angleLocation, sender))
        return;
    // The pointer and the origin are set before the window is shown, so that it does not appear in
    // its old place first.
    if (content)
        content->setAngleLocation(float(angleLocation));
    if (auto window = picker->window())
        window->setFrameOrigin(origin);
    picker->showAsChildWindow(paneWindow());
    if (content && content->angleLocation() != remembered)
        content->setNeedsDisplay(true);
}

// Schedules the close instead of doing it, which leaves time to move from the button into the
// picker; `try2CloseEmojiWnd` closes at once.
void VMChatViewController::closeEmojiWnd(ui::View* /*sender*/)
{
    if (m_showMessageType != kShowConversation)
        return;
    if (auto picker = emojiWndOfThisPane())
        picker->schedule2CloseEmojiWnd();
}

void VMChatViewController::try2CloseEmojiWnd()
{
    if (auto picker = emojiWndOfThisPane())
        picker->close();
}

void VMChatViewController::try2UpdateEmojiWndPosition()
{
    auto picker = emojiWndOfThisPane();
    ui::Point origin;
    double angleLocation = 0;
    if (!picker || !emojiWndOrigin(origin, angleLocation, m_emojiButton.get()))
        return;
    auto window = picker->window();
    // `emojiWndOfThisPane` answers only with a picker whose window is visible, hence no check of
    // `window` here.
    window->setFrameOrigin(origin);
    if (VMChatEmojiListView* content = emojiPickerContent(*picker)) {
        content->setAngleLocation(float(angleLocation));
        content->setNeedsDisplay(true);
    }
    // The shadow follows the window's outline, which changes when the pointer moves.
    window->invalidateShadow();
}

// Centred above the sender; pushed inside the screen's edges by a margin, the
// pointer then following the sender's centre (kept off the picker's corners).
bool VMChatViewController::emojiWndOrigin(ui::Point& origin, double& angleLocation, ui::View* sender)
{
    auto picker = emoji_picker::sharedPicker();
    auto host = fatherWindow();
    ui::WindowRef hostWindow = host ? host->window() : nullptr;
    ui::ViewRef superview = sender ? sender->superview() : nullptr;
    ui::WindowRef pickerWindow = picker ? picker->window() : nullptr;
    std::shared_ptr<ui::Screen> screen = hostWindow ? hostWindow->screen() : nullptr;
    // On false `origin` and `angleLocation` are left untouched, so callers must not place the
    // picker by them.
    if (!superview || !pickerWindow || !screen)
        return false;
    // The sender's frame is in its superview's coordinates: it goes to window coordinates
    // (nullptr) first, then to the screen's.
    const ui::Rect button = hostWindow->convertRectToScreen(superview->convertRectToView(sender->frame(), nullptr));
    const ui::Rect picked = pickerWindow->frame();
    const ui::Rect visible = screen->frame();
    const double width = picked.size.width;
    // Lines up the two centres: a button at 500, 20 wide, and a picker 300 wide give 500 - (150 -
    // 10) = 360, and both centres lie at 510.
    double x = button.origin.x - (width / 2 - button.size.width / 2);
    const double left = visible.origin.x + kEmojiWndScreenMargin;
    const double right = visible.origin.x + visible.size.width - kEmojiWndScreenMargin;
    bool moved = true;
    if (x < left)
        x = left;
    else if (x + width > right)
        x = right - width;
    else
        moved = false;
    origin = { x, button.origin.y + kEmojiWndAboveSender };
    angleLocation = width / 2;
    if (moved) {
        // Measured from the picker's left edge. With a margin of 10 on a screen starting at 0, a
        // button at 30, 20 wide, puts a 300 wide picker at -110, pushed to 10; the pointer goes to
        // 40 - 10 = 30, within the allowed 10 to 290.
        const double centre = button.origin.x + button.size.width / 2 - x;
        angleLocation = std::max(kEmojiWndScreenMargin, std::min(centre, width - kEmojiWndScreenMargin));
    }
    return true;
}

// An empty rect means there is no place on screen to point at: no button, a hidden one, or one not
// in a window.
ui::Rect VMChatViewController::emojiButtonFrame()
{
    if (!m_emojiButton || m_emojiButton->isHidden())
        return {};
    ui::ViewRef superview = m_emojiButton->superview();
    if (!superview || !superview->window())
        return {};
    return superview->convertRectToScreen(m_emojiButton->frame());
}

void VMChatViewController::addEmoji(const base::Dictionary& emoji)
{
    const base::Value* fromEdit = emoji.find("isFromEdit");
    // A missing `isFromEdit` counts as false, so the emoji goes to the input box. One picked for
    // the edit panel is dropped when there is no list, and not put into the input box instead.
    if (fromEdit && fromEdit->boolValue()) {
        if (m_textView)
            m_textView->addEmojiToEditView(emoji);
    } else if (m_inputTextView) {
        m_inputTextView->addEmoji(emoji);
    }
}
