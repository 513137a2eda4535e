// The pane's layout: header and action-row controls, the input area for the
// session's kind, the split views' limits, the notice bar over the list, the
// layout observers, and moving the pane between the chat window and a
// single-chat window.
#include "chatview/VMChatViewController.h"
#include "chatview/ChatPaneColours.h"
#include "chatview/pane/PaneText.h"

#include <cmath>
#include <memory>
#include <string>

#include "VCommonUI/VMAXHelper.h"
#include "VCommonUI/VMButton.h"
#include "VCommonUI/VMChatPaneControls.h"
#include "VCommonUI/VMIMImageButton.h"
#include "VCommonUI/VMTooltipMgr.h"
#include "VCommonUI/VPBundleHelper.h"
#include "VCommonUI/VMUserDefaultKeys.h"
#include "VCommonUI/VMImageAdditions.h"
#include "base/RunLoop.h"
#include "base/UserDefaults.h"
#include "chatlists/VMChatCheckDownAndUpScrollView.h"
#include "chatlists/VMChatTestScrollView.h"
#include "chatlists/VMChatTextScrollView.h"
#include "chatlists/VMUserProfileMgr.h"
#include "chatview/VMChatMessagesTextView.h"
#include "chatview/pane/VMChatPushOnPushOffButton.h"
#include "chatwindows/VMChatHistoryBackgroundView.h"
#include "chatwindows/VMChatNotifyView.h"
#include "chatwindows/VMChatTrackingAreaView.h"
#include "chatwindows/VMChatWindowController.h"
#include "chatwindows/VMChatWindowLeftDownView.h"
#include "core/PTManagers.h"
#include "core/VMPTUIMgr.h"
#include "core/VPLoader.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "mainwindow/VPMainWindowController.h"
#include "messaging/VMChatMgr.h"
#include "ui/ClipView.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/Window.h"
#include "ui/WindowController.h"

namespace {

constexpr double kUpdateDragButtonDelay = 0.4;
constexpr double kCoalesceDelay = 0.1;
constexpr double kActionRowStart = 7;

using chat_pane::calibrated;
using chat_pane::text;

// Puts `button` at x, keeping its y.
void placeAt(const ui::ViewRef& button, double x)
{
    button->setFrameOrigin(ui::Point(x, button->frame().origin.y));
}

double rightEdge(const ui::ViewRef& view) { return view->frame().origin.x + view->frame().size.width; }

// The frame grows from its left edge, so a row widened this way has to be laid out again;
// placeActionRow does that.
void widenBy20(VMIMActionButton& button)
{
    ui::Rect frame = button.frame();
    frame.size.width = button.minimumWidth() + 20;
    button.setFrame(frame);
}

} // namespace

// ---- Controls as the interface file leaves them ----

void VMChatViewController::setUpHeaderControls()
{
    m_contentsButton->setTitle(text("Contents"));
    m_contentsButton->setOnColor(calibrated(147, 147, 167));
    m_contentsButton->sizeToFit();
    m_membersButton->setOnColor(calibrated(147, 147, 167));
    m_disturbView->setImage(VPBundleHelper::getImageByName("doNotDisturbChatList"));
    m_disturbView->setHidden(true);
    // The icon ends 290 points from the right edge of the header: with a header 600 wide and an
    // icon of 16, x = 600 - 284 - 6 - 16 = 294.
    if (m_trackingView)
        placeAt(m_disturbView, m_trackingView->frame().size.width - 284 - 6 - m_disturbView->frame().size.width);
    m_moreButton->setTitle(text("More"));
    m_moreButton->setFont(ui::Font::systemFontOfSize(12));
    m_moreButton->setBordered(false);
    m_moreButton->setShowsTriangle(true);
    m_moreButton->setHasSmallCorners(true);
    m_moreButton->sizeToFit();
    m_cleanHistoryButton->setTitle(text("Clear History"));
    m_cleanHistoryButton->setBordered(false);
    m_cleanHistoryButton->sizeToFit();
    m_closeButton->setTitle(text("Close"));
    m_closeButton->setBordered(false);
    m_closeCreateButton->setImages(VPBundleHelper::getImageByName("ic_close"),
                                   VPBundleHelper::getImageByName("ic_close_hover_click"),
                                   VPBundleHelper::getImageByName("ic_close_hover_click"));
    m_returnToMeeting->setTitle(text("Invite to Meeting"));
    m_returnToMeeting->setBordered(false);
    m_returnToMeeting->setFont(ui::Font::systemFontOfSize(12));
    m_returnToMeeting->setHasSmallCorners(true);
    m_returnToMeeting->sizeToFit();
    // Stays hidden until updateWindowStatus hears of status 1 or 2, when it takes the place of the
    // Meet button.
    m_returnToMeeting->setHidden(true);
    m_startVideoButton->setImage(VPBundleHelper::getImageByName("video"));
    m_startVideoButton->setTitle(text("Meet"));
    m_startVideoButton->setFont(ui::Font::systemFontOfSize(12));
    m_startVideoButton->setToolTip(text("Start a meeting with video"));
    m_startVideoButton->sizeToFit();
    m_phoneCallButton->setTitle(text("Phone Call"));
    m_phoneCallButton->setFont(ui::Font::systemFontOfSize(12));
    m_phoneCallButton->setButtonStyle(VMButton::kStyleRounded);
    m_phoneCallButton->setImage(VPBundleHelper::getImageByName("ic_phone"));
    m_phoneCallButton->setHoverBackgroundColor(ui::Color::colorWithSRGBRed(227 / 255.0, 227 / 255.0, 227 / 255.0, 1));
    m_phoneCallButton->setCornerRadius(2);
    m_phoneCallButton->sizeToFit();
    // With VoiceOver on the button shows from the start; otherwise shouldShowPopButton decides.
    m_dragButton->setHidden(!VMAXHelper::isVoiceOverOn());
    m_searchButton->setImage(VPBundleHelper::getImageByName("search"));
    m_searchButton->sizeToFit();
    m_encrypedImageView->setImage(VPBundleHelper::getImageByName("IC_encrypt"));
    m_encrypedImageView->setToolTip(text("Vela is using an end-to-end encrypted connection"));
    const std::pair<std::shared_ptr<VMIMChatHistoryButton>, const char*> pages[] = {
        { m_topButton, "FirstPage" }, { m_previewButton, "PrePage" }, { m_nextButton, "NextPage" }, { m_endButton, "LastPage" }
    };
    for (const auto& [button, name] : pages) {
        button->setActiveImage(VPBundleHelper::getImageByName(std::string(name) + "Active"));
        button->setDisabledImage(VPBundleHelper::getImageByName(std::string(name) + "Disabled"));
    }
    m_endButton->setEnabled(false);
    m_moreMenu = nullptr;
    bindHeaderButtons();
    bindNewChatAndSearchButtons();
    bindHistoryButtons();
}

void VMChatViewController::setUpActionRowControls()
{
    m_emojiButton->setNormalImage(VPBundleHelper::getImageByName("emoji_builtin_normal"));
    m_emojiButton->setHoverImage(VPBundleHelper::getImageByName("emoji_builtin_selected"));
    m_emojiButton->setBordered(false);
    const std::tuple<std::shared_ptr<VMIMActionButton>, const char*, const char*> row[] = {
        { m_screenCaptureButton, "cutscreen", "Screenshot" },
        { m_sendPictureButton, "sendimage", "Image" },
        { m_sendFileButton, "Send File", "File" },
        { m_codeSnippetButton, "codeSnippet", "LN_Code_Snippet_Button_Title_31934" },
    };
    // The third column is a text key, localized here, while the second names an image. widenBy20
    // comes last because the minimum width is to reflect the title and image.
    for (const auto& [button, image, title] : row) {
        button->setImage(VPBundleHelper::getImageByName(image));
        button->setTitle(text(title));
        widenBy20(*button);
    }
    // The arrow of the screenshot menu: the shared framework's down arrow, black, 7 x 4.
    m_screenCaptureBtnMenu->setImage(imageWithIndentifier("1006", ui::Color::blackColor(), ui::Size(7, 4)));
    m_screenCaptureBtnMenu->setImagePosition(ui::ImagePosition::ImageOnly);
    m_screenCaptureBtnMenu->setHoverBackgroundColor(calibrated(237, 237, 244));
    m_screenCaptureBtnMenu->setPressBackgoundColor(calibrated(200, 200, 200));
    m_screenCaptureBtnMenu->setCornerRadius(3);
    m_screenCaptureBtnMenu->setButtonStyle(VMButton::kStyleRounded);
    m_screenCaptureBtnMenu->setAccessibilityValue(text("LN_Acessibilty_ScreenCaptureMenu_Btn_21044"));
    ui::Rect arrow = m_screenCaptureBtnMenu->frame();
    arrow.size.height = m_screenCaptureButton->frame().size.height;
    m_screenCaptureBtnMenu->setFrame(arrow);
    bindSendButtons();
    bindEmojiButton();
}

// Lays the visible buttons out from left to right, each after the right edge of the one before.
// Buttons that the policies hide are not moved. Call it again after either policy flag changes.
void VMChatViewController::placeActionRow()
{
    const bool fileTransfer = !m_isFileTransferDisabled;
    double next = kActionRowStart;
    // With a screenshot button 90 wide and an arrow 12.5 wide, the button covers 7 to 97, the
    // arrow 98 to 110.5, and the next button starts at ceil(110.5) + 2 = 113. Rounding up puts the
    // later buttons on whole points.
    if (m_isScreenCaptureEnabled) {
        placeAt(m_screenCaptureButton, kActionRowStart);
        m_screenCaptureBtnMenu->setFrameOrigin(
            ui::Point(rightEdge(m_screenCaptureButton) + 1, m_screenCaptureButton->frame().origin.y));
        next = std::ceil(rightEdge(m_screenCaptureBtnMenu)) + 2;
    } else if (!fileTransfer) {
        return;
    }
    // The picture, file and code snippet buttons depend on file transfer, so without it the row
    // ends with the screenshot pair.
    if (!fileTransfer)
        return;
    placeAt(m_sendPictureButton, next);
    placeAt(m_sendFileButton, std::ceil(rightEdge(m_sendPictureButton)) + 2);
    placeAt(m_codeSnippetButton, std::ceil(rightEdge(m_sendFileButton)) + 2);
}

// ---- The input area ----

bool VMChatViewController::hidesActionRowForPeer()
{
    // A create view or a group keeps its row, whatever the three peer flags still hold.
    return !m_isCreateView && !isGroupChat() && (m_isVelaRoom || m_isRobot || m_isBlocked);
}

void VMChatViewController::updateInputContainer()
{
    // The short path for a Vela room, robot or blocked peer hides the whole action row. Then the
    // three part ways: only the robot keeps its input, and a Vela room also loses More and the
    // phone button.
    if (hidesActionRowForPeer()) {
        for (const ui::ViewRef& hidden : std::initializer_list<ui::ViewRef> {
                 m_encrypedImageView, m_screenCaptureButton, m_screenCaptureBtnMenu, m_sendPictureButton,
                 m_sendFileButton, m_codeSnippetButton, m_emojiButton })
            hidden->setHidden(true);
        m_inputScrollView->setHidden(m_isVelaRoom || m_isBlocked);
        if (m_isVelaRoom) {
            if (m_inputTextViewContainer)
                m_inputTextViewContainer->setStatus(kInputVelaRoom);
            m_moreButton->setHidden(true);
            m_phoneCallButton->setHidden(true);
            if (m_inputTextViewContainer)
                m_inputTextViewContainer->setNeedsDisplay(true);
            return;
        }
        if (m_isBlocked)
            return;
        if (m_inputTextViewContainer) {
            m_inputTextViewContainer->setStatus(kInputNormal);
            m_inputTextViewContainer->setNeedsDisplay(true);
        }
        m_contentsButton->setHidden(true);
        m_searchButton->setHidden(true);
        // Without an action row the input takes nearly the whole container: one of 400 x 100 gives
        // a field 399 wide and 91 high at y = 4, which leaves 5 points above it.
        const ui::Size container = m_inputTextViewContainer ? m_inputTextViewContainer->frame().size : ui::Size();
        m_inputScrollView->setFrame(ui::Rect(m_inputScrollView->frame().origin.x, 4, container.width - 1,
                                             container.height - 9));
        return;
    }
    // The usual path has to show again what the short path hid, since the same pane may have been
    // laid out without its row before.
    m_encrypedImageView->setHidden(!m_isEncrypted);
    m_emojiButton->setHidden(false);
    m_inputScrollView->setHidden(false);
    placeInputScrollView();
    m_screenCaptureButton->setHidden(!m_isScreenCaptureEnabled);
    m_screenCaptureBtnMenu->setHidden(!m_isScreenCaptureEnabled);
    m_sendPictureButton->setHidden(m_isFileTransferDisabled);
    m_sendFileButton->setHidden(m_isFileTransferDisabled);
    updateCodeSnippetButtonVisible();
    placeActionRow();
}

void VMChatViewController::placeInputScrollView()
{
    const ui::Size container = m_inputTextViewContainer ? m_inputTextViewContainer->frame().size : ui::Size();
    // Worked for a container of 500 x 120. With an action row the field is 499 x 86 at y = 4, or
    // 499 x 69 at y = 21 when encrypted; either way 30 points stay free above it for the row.
    // Without a row it is 469 x 111 or 469 x 94, which leaves 5 above and 31 of the width.
    const bool actionRow = !m_isFileTransferDisabled || m_isScreenCaptureEnabled;
    const double width = actionRow ? container.width - 1 : container.width - 31;
    const double height = actionRow ? container.height - (m_isEncrypted ? 51 : 34) : container.height - (m_isEncrypted ? 26 : 9);
    m_inputScrollView->setFrame(ui::Rect(m_inputScrollView->frame().origin.x, m_isEncrypted ? 21 : 4, width, height));
}

// ---- The notice bar ----

void VMChatViewController::showNotificationWithType(uint64_t type, const Text& name, bool autoHide, double seconds)
{
    if (!m_sendFileNotifyView)
        return;
    auto& bar = *m_sendFileNotifyView;
    // Another notice is about to replace the loading one, so its animation is stopped while
    // notifyInfo() still names the loading notice.
    if (!bar.isHidden() && bar.notifyInfo() == kNoticeLoading && type != kNoticeLoading)
        bar.stopAnimation();
    // A notice over the loading one keeps the bar's animation flag while the
    // load runs, so that closing the notice brings the loading one back; the
    // load's end clears the flag.
    const bool loadRuns = !bar.isHidden() && bar.isAnimation();
    bar.setFileName(name.value_or(""));
    bar.setIsAnimation(type == kNoticeLoading || loadRuns);
    bar.setNotifyInfo(type);
    bar.setHidden(false);
    // Must follow setHidden(false) and the new text: the size step ignores a hidden bar and
    // measures the layout with what the bar now holds.
    notifyViewSizeShouldChange();
    if (type == kNoticeLoading)
        bar.startAnimation();
    bar.setNeedsDisplay(true);
    // A new auto-hiding notice restarts the countdown, because performAfterDelay drops the waiting
    // close with the same key.
    if (autoHide)
        performAfterDelay("closeNotifyView", seconds, &VMChatViewController::closeNotifyView);
}

void VMChatViewController::notifyViewSizeShouldChange()
{
    if (!m_sendFileNotifyView || m_sendFileNotifyView->isHidden())
        return;
    m_sendFileNotifyView->updateLayout();
    const double container = m_sendFileNotifyView->heightOfContainer();
    // A container more than 4 points taller than kNoticeHeight gets its own height plus 8;
    // anything less uses kNoticeHeight. The list gives up exactly that height: with a left view
    // 400 high and a bar of 40, the list gets 360 and the bar sits at y = 360.
    const double height = container - 4 > kNoticeHeight ? container + 8 : kNoticeHeight;
    const ui::Rect left = m_leftView->frame();
    m_listScrollView->setFrame(ui::Rect(left.origin.x, left.origin.y, left.size.width, left.size.height - height));
    m_sendFileNotifyView->setFrame(ui::Rect(0, left.size.height - height, left.size.width, height));
}

void VMChatViewController::closeNotifyView()
{
    if (!m_sendFileNotifyView)
        return;
    auto& bar = *m_sendFileNotifyView;
    // Comes before the hidden test, so m_e2eNotiType becomes 3 even when the bar is already
    // hidden.
    if (bar.notifyInfo() == kNoticeDecryptGeneric || bar.notifyInfo() == kNoticeDecryptNamed)
        m_e2eNotiType = 3;
    if (bar.isHidden())
        return;
    // A load still runs: its notice comes back instead of the bar closing.
    // The load's end clears the animation and closes the bar itself.
    if (bar.isAnimation()) {
        showNotificationWithType(kNoticeLoading, std::nullopt, false, 0);
        return;
    }
    bar.setHidden(true);
    // Gives back the strip that notifyViewSizeShouldChange took from the list.
    m_listScrollView->setFrame(m_leftView->frame());
}

// ---- Split views ----

double VMChatViewController::constrainMinCoordinate(ui::SplitView& splitView, double proposedMinimum, long /*dividerIndex*/)
{
    // Together with constrainMaxCoordinate this holds the side list close to its set width. In a
    // split view 800 wide, the divider may go from 610 to 640 for members, a list of 190 down to
    // 160, and from 512 to 516 for contents, a list of 288 down to 284. At a width of 450 or less
    // both limits meet and the divider is fixed.
    const ui::Size size = m_mainSplitView ? m_mainSplitView->bounds().size : ui::Size();
    double limit = proposedMinimum;
    if (&splitView == m_mainSplitView.get()) {
        const bool wide = size.width > 450;
        if (m_contentsButton->isOn())
            limit = size.width - (wide ? 288 : 284);
        else
            limit = size.width - (wide ? 190 : 160);
    } else if (&splitView == m_chatContentSplitView.get()) {
        // The height is that of the main split view. At 600 high the divider stays between 440 and
        // 520, so the part after it keeps 160 down to 80 points.
        limit = size.height - 160;
    }
    // A view that is missing or too small gives a limit of 0 or less; the split view's own
    // proposal is used then.
    return limit > 0 ? limit : proposedMinimum;
}

double VMChatViewController::constrainMaxCoordinate(ui::SplitView& splitView, double proposedMaximum, long /*dividerIndex*/)
{
    const ui::Size size = m_mainSplitView ? m_mainSplitView->bounds().size : ui::Size();
    double limit = proposedMaximum;
    if (&splitView == m_mainSplitView.get())
        limit = size.width - (m_contentsButton->isOn() ? 284 : 160);
    else if (&splitView == m_chatContentSplitView.get())
        limit = size.height - 80;
    return limit > 0 ? limit : proposedMaximum;
}

bool VMChatViewController::canCollapseSubview(ui::SplitView& /*splitView*/, ui::View& subview)
{
    // Only the side list may be dragged shut; splitViewDidResizeSubviews then notices it and turns
    // both header toggles off.
    return &subview == m_userListContainerView.get();
}

bool VMChatViewController::shouldAdjustSizeOfSubview(ui::SplitView& /*splitView*/, ui::View& subview)
{
    // The question comes up during a resize, so the text view is refitted here too. Answering
    // false for the input container and the side list keeps their sizes, and the messages take up
    // the change.
    adjustTextviewSize();
    return &subview != m_inputTextViewContainer.get() && &subview != m_userListContainerView.get();
}

void VMChatViewController::splitViewDidResizeSubviews(ui::SplitView& splitView)
{
    // Ignored while history is shown or for the other split view; only the main divider says
    // whether the side list is open.
    if (m_showMessageType != kShowConversation || &splitView != m_mainSplitView.get())
        return;
    m_isHideList = m_mainSplitView->isSubviewCollapsed(m_userListContainerView.get());
    if (m_isHideList) {
        m_contentsButton->setOn(false);
        m_membersButton->setOn(false);
    } else {
        // The selected tab decides which toggle is on: tab 0 is the members, tab 1 the contents.
        // This keeps the buttons right when the divider was moved by hand.
        const long tab = m_tabView->indexOfTabViewItem(m_tabView->selectedTabViewItem().get());
        m_contentsButton->setOn(tab == 1);
        m_membersButton->setOn(tab == 0);
    }
    updateHideGroupMenu();
}

void VMChatViewController::adjustListView()
{
    if (!isGroupChat() || m_mainSplitView->isSubviewCollapsed(m_userListContainerView.get()))
        return;
    // The list is only ever narrowed: after a switch from contents to members in a pane 800 wide,
    // a list of 284 exceeds 160 + 1 and the divider moves to 640.
    const double target = m_membersButton->isOn() ? 160 : 284;
    const double width = m_mainSplitView->bounds().size.width;
    if (m_userListContainerView->frame().size.width > target + 1)
        m_mainSplitView->setPosition(width - target, 0);
}

void VMChatViewController::updateTableViewLocation()
{
    if (!m_membersButton->isOn())
        return;
    const ui::Size tabs = m_tabView->frame().size;
    // The list starts at y = 4. In tabs 400 high it gets 364 and leaves 32 above it for the search
    // field, or 396 and reaches the top when the field is hidden.
    const double room = m_memberSearchField->isHidden() ? 4 : 36;
    m_memberScrollView->setFrame(ui::Rect(0, 4, tabs.width, tabs.height - room));
}

void VMChatViewController::adjustLocation()
{
    if (m_showMessageType != kShowJumpTo || m_jumpToProgress->isHidden() || !m_historyContentView)
        return;
    const ui::Size background = m_historyContentView->frame().size;
    const ui::Size progress = m_jumpToProgress->frame().size;
    // The progress view sits 5 points from the bottom or, for a jump to the top, at height - 58:
    // 442 in a view 500 high.
    const double y = m_isJumpTop ? background.height - 27 - 36 + 5 : 5;
    m_jumpToProgress->setFrameOrigin(ui::Point((background.width - progress.width) / 2, y));
}

// The text names what the next click does, so call this after a toggle has changed state.
void VMChatViewController::updateButtonToolTip()
{
    m_membersButton->setToolTip(text(m_membersButton->isOn() ? "Click to hide members" : "Click to show members"));
    m_contentsButton->setToolTip(text(m_contentsButton->isOn() ? "Click to hide content" : "Click to show content"));
}

void VMChatViewController::menuWillOpen()
{
    if (VMTooltipMgr* tips = VMTooltipMgr::sharedMgr())
        tips->closeTooltip();
}

// The status is stored even for blocked peers and robots, whose buttons stay as they are. Values
// other than 0, 1 and 2 leave both buttons unchanged, though updateMeetingButton still runs.
void VMChatViewController::updateWindowStatus(int64_t status)
{
    m_confStatus = status;
    if (m_isBlocked || m_isRobot)
        return;
    if (status == 0) {
        m_returnToMeeting->setHidden(true);
        m_startVideoButton->setHidden(false);
    } else if (status == 1 || status == 2) {
        m_returnToMeeting->setHidden(false);
        m_startVideoButton->setHidden(true);
    }
    updateMeetingButton();
}

// ---- Pop-out and window ----

void VMChatViewController::updateDragButtonImage()
{
    if (!m_dragButton)
        return;
    m_dragButton->setImage(VPBundleHelper::getImageByName(m_isTabbedView ? "ic_split" : "ic_combine"));
    m_dragButton->setToolTip(text(m_isTabbedView ? "Open in new window" : "Merge back to main window"));
    m_dragButton->setNeedsDisplay(true);
}

void VMChatViewController::onPopOut()
{
    // Paired with disableNoncontiguous in updateDragButtonState, which follows after the move;
    // each call here must lead to that step.
    enableNoncontiguous();
    auto chatWindow = chatWindowHost();
    if (m_isTabbedView && chatWindow) {
        chatWindow->popOut(sessionId());
    } else if (auto chats = ptmanagers::chatMgr()) {
        // Reached from a window of its own, or when the host is not the chat window: the session
        // is merged back into the main chat window.
        if (auto main = chats->chatWindowController())
            main->combine(sessionId());
    }
    // Every move schedules its own follow-up; none is cancelled.
    std::weak_ptr<const void> owner = std::static_pointer_cast<const void>(self<VMChatViewController>());
    // Goes to the run loop directly because the pane's performAfterDelay would cancel the earlier
    // follow-up under the same key.
    base::RunLoop::main()->performAfterDelay(owner, "updateDragButtonState", base::Value(), kUpdateDragButtonDelay,
                                             [this] { updateDragButtonState(); });
}

void VMChatViewController::updateDragButtonState()
{
    disableNoncontiguous();
    // The buttons may keep the hover look they had in the window the pane has left, so it is reset
    // by hand.
    m_dragButton->setHovered(false);
    m_dragButton->setHidden(!VMAXHelper::isVoiceOverOn());
    for (const std::shared_ptr<VMButton>& button : std::initializer_list<std::shared_ptr<VMButton>> {
             m_moreButton, m_returnToMeeting, m_startVideoButton }) {
        button->setHovered(false);
        button->setNeedsDisplay(true);
    }
}

// With VoiceOver on, show = false has no effect, so the button stays reachable without a mouse.
void VMChatViewController::shouldShowPopButton(bool show)
{
    m_dragButton->setHidden(!(VMAXHelper::isVoiceOverOn() || show));
}

void VMChatViewController::onCloseCurrentSession()
{
    auto chatWindow = chatWindowHost();
    if (m_isTabbedView && chatWindow)
        chatWindow->removeSession(sessionId(), 0);
}

void VMChatViewController::setPTWindowHidden(bool hidden)
{
    auto main = ptmanagers::mainWindowController();
    ui::WindowRef window = main ? main->window() : nullptr;
    if (!window || window->isMiniaturized())
        return;
    if (hidden)
        window->orderOut();
    else
        window->orderFront();
}

void VMChatViewController::onHideChatWndMenuClicked(ui::MenuItem& item)
{
    // The new state is the opposite of the item's present one and goes to the menu and the
    // defaults together, so the two agree.
    const bool on = item.state() != ui::ControlState::On;
    item.setState(on ? ui::ControlState::On : ui::ControlState::Off);
    base::UserDefaults* defaults = base::UserDefaults::standardUserDefaults();
    defaults->setBool(on, kCaptureWithoutChatWindow);
    defaults->synchronize();
}

// ---- Layout observers ----

void VMChatViewController::observeViews()
{
    // The clip view has to be told to post its bounds changes before scrolling can be observed.
    // The handlers capture a plain this, so they must be registered through m_subscriptions, which
    // the destructor cancels.
    auto listClip = m_listScrollView->contentView();
    listClip->setPostsBoundsChangedNotifications(true);
    m_subscriptions.observe(ui::kViewBoundsDidChangeNotification, listClip.get(),
                            [this](const base::Notification& note) { boundsDidChange(note); });
    // Scrolling changes the bounds and resizing the frame; either can bring other members into
    // view, so both lead to the same handler.
    m_subscriptions.observe(ui::kViewBoundsDidChangeNotification, m_memberScrollView->contentView().get(),
                            [this](const base::Notification& note) { groupListBoundsDidChange(note); });
    m_subscriptions.observe(ui::kViewFrameDidChangeNotification, m_memberScrollView.get(),
                            [this](const base::Notification& note) { groupListBoundsDidChange(note); });
    m_subscriptions.observe(ui::kViewBoundsDidChangeNotification, m_historyScrollView->contentView().get(),
                            [this](const base::Notification& note) { jumpToBoundsDidChange(note); });
    m_subscriptions.observe(ui::kViewFrameDidChangeNotification, m_lefContainerView.get(),
                            [this](const base::Notification& note) { leftviewFrameDidChagne(note); });
    observeCodeSnippets();
    observeMarkUnread();
    observeJumps();
    // The jump, deleted-file and unread-mark observers come with their own work.
}

void VMChatViewController::attachScrollViewControllers()
{
    auto self = this->self<VMChatViewController>();
    if (auto list = std::dynamic_pointer_cast<VMChatTextScrollView>(m_listScrollView))
        list->setMyController(self);
    if (auto history = std::dynamic_pointer_cast<VMChatCheckDownAndUpScrollView>(m_historyScrollView))
        history->setMyController(self);
    if (auto members = std::dynamic_pointer_cast<VMChatTestScrollView>(m_memberScrollView))
        members->setDelegate(self);
    if (m_historyContentView)
        m_historyContentView->setDelegate(asDelegate<VMChatHistoryBackgroundViewDelegate>());
    m_mainSplitView->setDelegate(asDelegate<ui::SplitViewDelegate>());
    m_chatContentSplitView->setDelegate(asDelegate<ui::SplitViewDelegate>());
}

bool VMChatViewController::chatWindowShowsPane()
{
    auto chatWindow = chatWindowHost();
    return chatWindow && chatWindow->isViewVisable(sessionId());
}

// The pane shows while its host's window is on screen and, as a tab of the
// chat window, while that window shows the pane's session.
bool VMChatViewController::isPaneVisible()
{
    auto host = fatherWindow();
    ui::WindowRef window = host ? host->window() : nullptr;
    if (!window || !window->isVisible())
        return false;
    return !m_isTabbedView || chatWindowShowsPane();
}

VMChatMessagesTextView& VMChatViewController::shownList()
{
    // Any state but the plain conversation shows the history list. A reference is returned, so the
    // chosen list must exist.
    return m_showMessageType != kShowConversation ? *m_historyTextView : *m_textView;
}

bool VMChatViewController::isWindowMainOrKey()
{
    ui::WindowRef window = view()->window();
    return window && (window->isMainWindow() || window->isKeyWindow());
}

void VMChatViewController::boundsDidChange(const base::Notification& /*notification*/)
{
    // A scroll counts for the tab the chat window shows, whether or not that
    // window is on screen; a pane of its own window only while it is.
    if (m_isTabbedView ? !chatWindowShowsPane() : !isPaneVisible())
        return;
    m_textView->redrawVisibleRect();
    schedule2UpdateMarkUnreadReminderView();
    schedule2CleanVisibleAreaMarkUnreadMsg();
    // Redrawing and the marked-unread steps go on in a background window; decoding, clearing
    // unread messages and the mouse check need the window to be main or key.
    if (!isWindowMainOrKey())
        return;
    // Each scroll step restarts the 0.1 second wait, so the check runs once after the scrolling
    // pauses.
    performAfterDelay("checkCurrentVisibleView", kCoalesceDelay, &VMChatViewController::checkCurrentVisibleView);
    closeProfileWindowWhenTextViewBoundsChanged();
    m_textView->mouseMovedInTextView();
}

void VMChatViewController::checkCurrentVisibleView()
{
    updateDisplayInLowerOS();
    decodeVisableUndecodedMessages();
    const ui::Rect visible = m_textView->visibleRect();
    const double end = m_textView->frame().size.height;
    ui::WindowRef window = view()->window();
    // The end counts as seen from 30 points away: in a list 1000 high, a view 300 high qualifies
    // from y = 670. The window must be main; being the key window is not enough to clear the
    // unread messages.
    if (visible.origin.y + visible.size.height >= end - 30 && m_unreadMessage > 0 && window && window->isMainWindow())
        cleanUpUnreadMessages();
    if (isGroupChat())
        checkAtMeNotification();
}

void VMChatViewController::updateDisplayInLowerOS()
{
    if (!m_newMessageRemindView->isHidden())
        m_newMessageRemindView->setNeedsDisplay(true);
    if (!m_isTypingView->isHidden())
        m_isTypingView->setNeedsDisplay(true);
}

void VMChatViewController::closeProfileWindowWhenTextViewBoundsChanged()
{
    auto chats = ptmanagers::chatMgr();
    auto profiles = chats ? chats->userProfileMgr() : nullptr;
    // The card would stay behind while its message scrolls away, so a scroll that gets this far
    // closes it.
    if (profiles && profiles->isProfileWndVisible())
        profiles->try2CloseProfileWnd(std::nullopt);
}

void VMChatViewController::jumpToBoundsDidChange(const base::Notification& /*notification*/)
{
    if (m_showMessageType == kShowJumpTo)
        m_historyTextView->redrawVisibleRect();
}

void VMChatViewController::groupListBoundsDidChange(const base::Notification& /*notification*/)
{
    if (!isGroupChat() || !m_membersButton->isOn())
        return;
    // The visible members' cards are dealt with at once, the selection look only after the
    // scrolling pauses.
    tryToUpdateVisableBuddiesVCard();
    performAfterDelay("updateSelectedView:", kCoalesceDelay, &VMChatViewController::updateSelectedView);
}

void VMChatViewController::updateSelectedView()
{
    // The member rows and their hover look come with the group members.
}

void VMChatViewController::leftviewFrameDidChagne(const base::Notification& /*notification*/)
{
    // The bar and the list are placed by hand, so a new size of the left view must be passed on;
    // with the bar hidden this does nothing.
    notifyViewSizeShouldChange();
}
