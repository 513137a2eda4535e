// The chat pane's screenshots: through the screenshot helper, or through the
// system capture tool, inserted into the input box as a screenshot cell.
#include <memory>
#include <string>

#include "VCommonUI/VMButton.h"
#include "VCommonUI/VMChatPaneControls.h"
#include "VCommonUI/VMUserDefaultKeys.h"
#include "VCommonUI/VMUtil.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/Strings.h"
#include "base/UserDefaults.h"
#include "chatview/VMChatViewController.h"
#include "chatview/VMChatScreenCaptureImageCell.h"
#include "chatwindows/VMChatInputTextView.h"
#include "core/PTManagers.h"
#include "core/VMPTUIMgr.h"
#include "core/VPLoader.h"
#include "emoji/VMIMScreenShotMgr.h"
#include "ui/BindAction.h"
#include "ui/Control.h"
#include "ui/Menu.h"
#include "ui/MenuItem.h"
#include "ui/Pasteboard.h"
#include "ui/ScreenCaptureTool.h"
#include "ui/Window.h"
#include "ui/WindowController.h"

namespace {

constexpr long kHideChatWindowItemTag = 1;
constexpr double kMenuDrop = 5;
constexpr double kVisibleBottom = 20;

bool hidesWindowsForCapture() { return base::UserDefaults::standardUserDefaults()->boolForKey(kCaptureWithoutChatWindow); }

VMIMScreenShotMgr* screenShotMgr()
{
    return ptmanagers::screenShotMgr().get();
}

} // namespace

// Null while the pane has no view or the view is in no window; callers that show or hide the
// window must test it.
ui::WindowRef VMChatViewController::paneWindow()
{
    auto paneView = view();
    return paneView ? paneView->window() : nullptr;
}

// The send and capture buttons get their actions here, each bound to the pane together with its
// selector name.
void VMChatViewController::bindSendButtons()
{
    auto owner = self<VMChatViewController>();
    ui::bindAction(m_sendPictureButton, owner, &VMChatViewController::onSendPicture, "onSendPicture:");
    ui::bindAction(m_sendFileButton, owner, &VMChatViewController::onSendFile, "onSendFile:");
    ui::bindAction(m_screenCaptureButton, owner, &VMChatViewController::onScreenCapture, "onScreenCapture:");
    ui::bindAction(m_screenCaptureBtnMenu, owner, &VMChatViewController::onScreenCaptureMenuBtn, "onScreenCaptureMenuBtn:");
}

void VMChatViewController::onScreenCapture(ui::Control& sender)
{
    if (&sender == static_cast<const ui::View*>(m_screenCaptureButton.get()))
        startScreenshot();
}

void VMChatViewController::onScreenCaptureMenuBtn(ui::Control& sender)
{
    if (&sender != static_cast<const ui::View*>(m_screenCaptureBtnMenu.get()))
        return;
    // The menu is built on first use and kept. Its item holds the pane weakly, because the pane
    // owns the menu and a strong reference would close a cycle that keeps both alive.
    if (!m_screenCatpureMenu) {
        m_screenCatpureMenu = ui::Menu::create();
        std::weak_ptr<VMChatViewController> weak = self<VMChatViewController>();
        auto item = ui::MenuItem::create(VPBundleHelper::localizedString("LN_Hide_ChatWnd_When_ScreenShot_32455"),
                                         [weak](ui::MenuItem& clicked) {
                                             if (auto pane = weak.lock())
                                                 pane->onHideChatWndMenuClicked(clicked);
                                         });
        item->setTag(kHideChatWindowItemTag);
        m_screenCatpureMenu->addItem(item);
    }
    // The check mark is read from the user defaults at each opening, since the kept menu would
    // otherwise show the state of an earlier time.
    if (auto item = m_screenCatpureMenu->itemWithTag(kHideChatWindowItemTag))
        item->setState(hidesWindowsForCapture() ? ui::ControlState::On : ui::ControlState::Off);
    const ui::Rect frame = VMUtil::getScreenCoordinatesRectForView(m_screenCaptureBtnMenu.get());
    // Placed a little off the button's origin: with origin.y at 300 the menu goes to 295.
    m_screenCatpureMenu->popUpMenuPositioningItem(nullptr, ui::Point(frame.origin.x, frame.origin.y - kMenuDrop), nullptr);
}

// Hides the windows first if the user wants that, then tries the screenshot helper and falls back
// to the system tool when there is no helper or it does not start. The helper's picture arrives
// later in screenShotReceivedWithInfo, which shows the windows again; the fallback does so itself.
void VMChatViewController::startScreenshot()
{
    const bool hide = hidesWindowsForCapture();
    if (hide) {
        if (auto window = paneWindow())
            window->orderOut();
        setPTWindowHidden(true);
    }
    VMIMScreenShotMgr* manager = screenShotMgr();
    // The setting read at the start is passed on, so the fallback restores the windows exactly
    // when they were hidden above.
    if (!manager || !manager->startCaptureWithIdentifier(sessionId()))
        screenshotWithSystemApp(hide);
}

// The capture tool answers through the general pasteboard, which holds the
// user's own contents: they are put back once the picture was read or none
// came, so that a screenshot (or a cancelled one) never costs the clipboard.
void VMChatViewController::screenshotWithSystemApp(bool restoreWindows)
{
    ui::Pasteboard* pasteboard = ui::Pasteboard::generalPasteboard();
    // The items must be taken before the clearing. The clearing is needed as well: a picture the
    // user had copied earlier would otherwise be taken for the screenshot after a cancelled
    // capture.
    const auto saved = pasteboard->pasteboardItems();
    pasteboard->clearContents();
    // Blocks until the tool ends, so the windows stay hidden during the whole capture and the
    // pasteboard is read only when the answer is there.
    ui::ScreenCaptureTool::sharedTool()->runAndWait({ "-i", ui::ScreenCaptureTool::kClipboardArgument });
    if (restoreWindows)
        showPaneWindows();
    // Has to be read before the pasteboard is cleared and refilled with the saved items.
    auto image = pasteboard->readImage();
    pasteboard->clearContents();
    pasteboard->writeObjects(saved);
    if (image)
        insertScreenshot(image);
}

void VMChatViewController::screenShotReceivedWithInfo(const std::shared_ptr<VMScreenShotItem>& item)
{
    // Comes before the checks on the item, so a failed or empty capture also brings the windows
    // back.
    if (hidesWindowsForCapture())
        showPaneWindows();
    if (!item || item->itemState() == VMScreenShotItem::kStateFailed || !item->image())
        return;
    insertScreenshot(item->image());
}

void VMChatViewController::showPaneWindows()
{
    setPTWindowHidden(false);
    if (auto window = paneWindow())
        window->makeKeyAndOrderFront();
}

void VMChatViewController::insertScreenshot(const ui::ImageRef& image)
{
    ui::TextAttachment attachment;
    attachment.cell = VMChatScreenCaptureImageCell::initImageCell(image);
    auto father = fatherWindow();
    auto window = father ? father->window() : nullptr;
    // Moves the keyboard focus to the input box only if it is elsewhere, so that the user can go
    // on typing after the picture.
    if (window && m_inputTextView && window->firstResponder() != m_inputTextView)
        window->makeFirstResponder(m_inputTextView);
    insertIntoInputBox(attachment);
    // Without a selection insertIntoInputBox added nothing, so there is nothing to scroll to.
    // Otherwise the lowest strip is shown: with a height of 200 it covers 180 to 200.
    if (m_inputTextView && !m_inputTextView->selectedRanges().empty()) {
        const ui::Rect bounds = m_inputTextView->bounds();
        m_inputTextView->scrollRectToVisible(ui::Rect(0, bounds.size.height - kVisibleBottom, bounds.size.width, kVisibleBottom));
    }
}

// Replaces the input box's first selected range with the attachment; nothing
// without a selection.
void VMChatViewController::insertIntoInputBox(const ui::TextAttachment& attachment)
{
    if (!m_inputTextView || m_inputTextView->selectedRanges().empty())
        return;
    const base::Range range = m_inputTextView->selectedRanges().front();
    if (range.location == base::kNotFound)
        return;
    // A range of length 0 is just the caret: the picture is inserted there and no text is lost.
    m_inputTextView->changeTextInRange(range, ui::AttributedString::withAttachment(attachment));
}
