// The chat window once the meeting is ready: roles, the "To:" row, the
// recipient pop-up, the More button and menu, the conference's chat labels,
// titles and placement; then showing the window and its window events.
#include "chat/window/VPChatInMeetingWindowCtrl.h"

#include "VCommonUI/VMAccessibilityStaticTextField.h"
#include "VCommonUI/VMBOLeftIconButton.h"
#include "VCommonUI/VMButton.h"
#include "VCommonUI/VMChatTextView.h"
#include "VCommonUI/VMColor.h"
#include "VCommonUI/VMCustomMenu.h"
#include "VCommonUI/VMImageAdditions.h"
#include "VCommonUI/VMLine.h"
#include "VCommonUI/VMSearchField.h"
#include "VCommonUI/VMUILibPopupDlg.h"
#include "VCommonUI/VMUtil.h"
#include "VCommonUI/VPBundleHelper.h"
#include "business/IQorConfMgrAPI.h"
#include "chat/VPChatInMeetingTextView.h"
#include "chat/VPChatMessageHelper.h"
#include "chat/VPConfChatMgr.h"
#include "chat/window/VPChatBackViews.h"
#include "chat/window/VPChatInfoBackgroundView.h"
#include "core/MeetingManagers.h"
#include "core/VMConfHelper.h"
#include "core/VPConfHelper.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "toolbar/VPConfToolbarController.h"
#include "toolbar/VPConfToolbarView.h"
#include "chat/recipients/VPChatUserOutlineView.h"
#include "ui/BezierPath.h"
#include "ui/BindAction.h"
#include "ui/Font.h"
#include "ui/GraphicsContext.h"
#include "ui/Gradient.h"
#include "ui/Screen.h"
#include "ui/ScrollView.h"
#include "ui/TextField.h"
#include "ui/Window.h"
#include "ui/WindowConstants.h"
#include "chat/window/ChatWindowColours.h"

namespace {

using QorString = Qor::CStringT<char>;

// Builds the chat window's controls when the meeting is ready, then places and shows the window.
// onConfReady reads the roles first, since widths, titles and menu items depend on them, then
// creates the controls and ends with adjustWindowInfo. The create methods return early if their
// control exists, so a repeated call refreshes roles, labels and placement without doubling views.
// showChat fetches the chat view back if it sits in another window, and the window events fill an
// empty list, clear the unread count and put away pop-ups.
constexpr double kPopupHeight = 277;
// The list starts at 4, so 4 + 269 + 4 = 277 leaves the same margin at both ends.
constexpr double kListAreaHeight = 269;

std::string localized(std::string_view key) { return VPBundleHelper::localizedString(key); }

using chat_window::device;

VPConfHelper* confHelper() { return VPConfHelper::sharedConfHelper(); }

// The More button's resting look: a darker rim under a light gradient.
void drawMoreBackground(VMButton&, const ui::Rect& bounds)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    const double w = bounds.size.width;
    const double h = bounds.size.height;
    context->setFillColor(device(223, 223, 233));
    context->fillPath(*ui::BezierPath::bezierPathWithRoundedRect(ui::Rect(0, 1, w, h - 1), 4, 4));
    // Rim and gradient are both one point shorter than the button and shifted by one: at height 22
    // the rim covers 1 to 22 and the gradient 0 to 21, so a strip one point high stays dark.
    ui::Gradient::create(device(239, 239, 246), device(243, 243, 248))->drawInRect(ui::Rect(0, 0, w, h - 1), 90);
}

// The title is a key that gets translated here, so callers pass it untranslated.
std::shared_ptr<VMCustomMenuButton> menuItem(const std::string& title, double width, int iconType)
{
    auto item = VMCustomMenuButton::create(ui::Rect(0, 0, width, VMCustomMenuButton::kDefaultHeight));
    item->setFont(ui::Font::systemFontOfSize(12));
    item->setNormalTitleColor(VMColor::colorWithRGBString("222222"));
    item->setSelectBackgroundColor(ui::Color::colorWithSRGBRed(0.92, 0.97, 1.0, 1));
    item->setTitle(localized(title));
    item->setIconType(iconType);
    if (iconType == VMCustomMenuButton::kIconCheckMark) {
        item->setIconColor(VMColor::colorWithRGBString("222222"));
        item->setIconRightMargin(8);
    } else {
        item->setTitleRightMargin(20);
        item->setIconLeftMargin(12);
    }
    return item;
}

} // namespace

void VPChatInMeetingWindowCtrl::onConfReady()
{
    // Called for its effect, not its result: the window has to be loaded before the views below
    // are used.
    window();
    readMeetingRoles();
    const double inputHeight = m_inputBackView->frame().size.height;
    // Here y counts from the bottom: with an input area 100 high the row sits at 69, above the
    // text field, which spans 2 to 38.
    const double toY = inputHeight - 31;
    // Uses the save button's left edge as the limit. The width is provisional, as adjustWindowInfo
    // fits the label to its text.
    m_sendToInfo->setFrame(ui::Rect(18, toY, m_saveButton->frame().origin.x - 18, 14));
    m_inputScrollView->setFrame(ui::Rect(2, 2, m_inputBackView->frame().size.width - 4, 36));
    m_saveButton->setHidden(true);
    m_sendButton->setHidden(true);
    createRecipientButton(toY);
    createRightLabel(toY);
    const double width = m_isWebinar ? 240 : 200;
    createRecipientPopup(width);
    createMoreButton(toY);
    createMoreMenu(width);
    auto* helper = confHelper();
    m_isPrivateOff = helper && helper->isPrivateChatOff();
    handChatLabelsToConference();
    adjustWindowInfo();
}

void VPChatInMeetingWindowCtrl::readMeetingRoles()
{
    auto* helper = confHelper();
    // Cleared first because the early returns for hosts would otherwise leave an earlier role in
    // place.
    m_isPanelist = m_isAttendee = false;
    m_isWebinar = helper && helper->isWebinar();
    m_isHost = helper && helper->amIHost();
    m_isEnableFileTransfer = helper && helper->isFileTransferEnabled();
    if (m_isHost)
        return;
    // A co-host counts as host throughout this window and, like one, is neither panelist nor
    // attendee.
    m_isHost = helper && helper->amICoHost();
    if (m_isHost)
        return;
    m_isAttendee = helper && helper->isViewOnly();
    // In a webinar those who aren't view-only are panelists; a participant of an ordinary meeting
    // has none of the three roles. Without a helper all of them stay false.
    m_isPanelist = !m_isAttendee && m_isWebinar;
}

void VPChatInMeetingWindowCtrl::createRecipientButton(double toY)
{
    if (m_sendtoUserSelectButton)
        return;
    m_sendtoUserSelectButton = VMBOLeftIconButton::create(ui::Rect(0, toY - 2, 100, 18));
    auto& button = *m_sendtoUserSelectButton;
    button.setFont(ui::Font::systemFontOfSize(12));
    button.setNormalTitleColor(ui::Color::whiteColor());
    button.setIconColor(ui::Color::whiteColor());
    button.setIconType(VMBOIconType::Triangle);
    button.setIconOnRight(true);
    button.setTitleRightMargin(10);
    button.setIconLeftMargin(4);
    button.setIconRightMargin(8);
    button.setNormalBackgroundColor(device(81, 140, 219));
    button.setPressBackgoundColor(device(60, 108, 168));
    button.setBorderColor(device(81, 140, 219));
    button.setButtonStyle(2);
    button.setIsDown(true);
    ui::bindAction(m_sendtoUserSelectButton, self<VPChatInMeetingWindowCtrl>(),
                   &VPChatInMeetingWindowCtrl::sendtoUserSelectButtonClicked, "sendtoUserSelectButtonClicked");
    // Right and lower margins are the flexible ones, so the button keeps to the upper left corner
    // when the input area is resized.
    button.setAutoresizingMask(ui::Autoresizing::MaxXMargin | ui::Autoresizing::MinYMargin);
    m_inputBackView->addSubview(m_sendtoUserSelectButton);
}

void VPChatInMeetingWindowCtrl::createRightLabel(double toY)
{
    if (m_sendtoRightLabel)
        return;
    m_sendtoRightLabel = ui::TextField::create(ui::Rect(0, toY, 5, 14));
    m_sendtoRightLabel->setEditable(false);
    m_sendtoRightLabel->setSelectable(false);
    m_sendtoRightLabel->setBordered(false);
    m_sendtoRightLabel->setBezeled(false);
    m_sendtoRightLabel->setAutoresizingMask(ui::Autoresizing::MaxXMargin | ui::Autoresizing::MinYMargin);
    m_inputBackView->addSubview(m_sendtoRightLabel);
}

// The recipient pop-up: the list's scroll view, the search field and the
// line under it (both hidden until the list is long enough).
void VPChatInMeetingWindowCtrl::createRecipientPopup(double width)
{
    if (m_userlistPopupDlg)
        return;
    m_userlistPopupDlg = VMUILibPopupDlg::create(ui::Rect(0, 0, width, kPopupHeight));
    m_userlistPopupDlg->setLevel(VMUtil::getFloatingWindowLevel());
    const auto& background = m_userlistPopupDlg->backgroundView();
    // The list views exist already and are moved into the pop-up; they are not created here.
    m_listScrollView->setFrame(ui::Rect(0, 4, width, kListAreaHeight));
    m_listOutlineView->setIntercellSpacing(ui::Size(0, 0));
    background->addSubview(m_listScrollView);
    const uint32_t stretch = ui::Autoresizing::WidthSizable | ui::Autoresizing::MinYMargin;
    // The field spans 253 to 271 and its line lies at 247, both inside the list's 4 to 273, so
    // they stay hidden as long as the list takes the full height.
    m_searchField = VMSearchField::create(ui::Rect(23, 253, width - 36, 18));
    m_searchField->setFont(ui::Font::systemFontOfSize(13));
    m_searchField->setTextColor(VMColor::colorWithRGBString("444444"));
    m_searchField->setPlaceholder(localized("Send chat to..."), VMColor::colorWithRGBString("AAAAAA"));
    m_searchField->setAutoresizingMask(stretch);
    m_searchField->setHidden(true);
    ui::bindAction(m_searchField, self<VPChatInMeetingWindowCtrl>(), &VPChatInMeetingWindowCtrl::onSearch, "onSearch:");
    m_searchSeparatorLine = VMLine::create(ui::Rect(0, 247, width, 1));
    m_searchSeparatorLine->setLineColor(VMColor::colorWithRGBString("dddddd"));
    m_searchSeparatorLine->setAutoresizingMask(stretch);
    m_searchSeparatorLine->setHidden(true);
    background->addSubview(m_searchField);
    background->addSubview(m_searchSeparatorLine);
}

void VPChatInMeetingWindowCtrl::createMoreButton(double toY)
{
    if (m_moreButton)
        return;
    m_moreButton = VMButton::create(ui::Rect(0, toY - 4, 60, 22));
    auto& button = *m_moreButton;
    button.setFont(ui::Font::systemFontOfSize(12));
    button.setNormalTitleColor(device(87, 87, 107));
    button.setTitle(localized("More"));
    button.setButtonStyle(VMButton::kStyleRounded);
    button.setCornerRadius(4);
    button.setLeftMargin(8);
    button.setCenterMargin(2);
    button.setRightMargin(8);
    button.setNormalImage(newImageWithTintColor(VPBundleHelper::getImageByName("plist_more"), device(87, 87, 107)));
    button.setImagePosition(ui::ImagePosition::ImageRight);
    button.setHoverBackgroundColor(device(228, 228, 235));
    button.setPressBackgoundColor(device(203, 203, 209));
    button.setNormalBackgroundDrawer(drawMoreBackground);
    ui::bindAction(m_moreButton, self<VPChatInMeetingWindowCtrl>(), &VPChatInMeetingWindowCtrl::moreButtonClicked, "moreButtonClicked");
    // Fitted after font, title, image and margins are set, since those determine the size.
    button.sizeToFit();
    button.setAutoresizingMask(ui::Autoresizing::MinXMargin | ui::Autoresizing::MinYMargin);
    const auto size = button.frame().size;
    // In an input area 400 wide a fitted width of 60 gives x 326 and width 66, so the button ends
    // 8 points before the right edge.
    button.setFrame(ui::Rect(m_inputBackView->frame().size.width - size.width - 14, toY, size.width + 6, size.height));
    m_inputBackView->addSubview(m_moreButton);
}

// The More menu; which privilege items it holds is fixed by the meeting
// kind the first time the meeting gets ready.
void VPChatInMeetingWindowCtrl::createMoreMenu(double width)
{
    if (m_moreMenu)
        return;
    m_moreMenu = VMCustomMenu::create(width);
    // Items enter the menu and m_menuItems together, which keeps both in the same order.
    const auto add = [&](const std::string& title, int iconType) {
        auto item = menuItem(title, width, iconType);
        m_moreMenu->addItem(item);
        m_menuItems.push_back(item);
        return item;
    };
    m_sendMenuItem = add("Share file in meeting", VMCustomMenuButton::kIconNone);
    m_saveMenuItem = add("Save Chat", VMCustomMenuButton::kIconNone);
    // Starts disabled; receiveMessage enables it when a message arrives and chat may be saved.
    m_saveMenuItem->setEnabled(false);
    m_allowAttendeeChatTo = add("Allow attendees to chat with:", VMCustomMenuButton::kIconNone);
    // Items of the other meeting kind stay null, so code that uses them has to test for that, as
    // wireMoreMenuItems does.
    if (m_isWebinar) {
        m_send2NoneMenuItem = add("No one", VMCustomMenuButton::kIconCheckMark);
        m_send2PanelistsMenuItem = add("All panelists", VMCustomMenuButton::kIconCheckMark);
        m_send2EveryoneMenuItem = add("All panelists and attendees", VMCustomMenuButton::kIconCheckMark);
    } else {
        m_send2HostOnlyMenuItem = add("Host only", VMCustomMenuButton::kIconCheckMark);
        m_send2EveryoneMenuItem = add("Everyone", VMCustomMenuButton::kIconCheckMark);
    }
    m_dockToVideoWindowMenuItem = add("Merge to meeting window", VMCustomMenuButton::kIconNone);
    // Made without menuItem, as it has neither title nor icon, but it is still entered in both
    // lists.
    m_separatorMenuItem = VMCustomMenuButton::create(ui::Rect(0, 0, width, 9));
    m_separatorMenuItem->setSeparator(true);
    m_separatorMenuItem->setNormalBackgroundColor(VMColor::colorWithRGBString("F0F0F0"));
    m_moreMenu->addItem(m_separatorMenuItem);
    m_menuItems.push_back(m_separatorMenuItem);
    wireMoreMenuItems();
}

void VPChatInMeetingWindowCtrl::wireMoreMenuItems()
{
    using Ctrl = VPChatInMeetingWindowCtrl;
    // The window keeps the items in m_menuItems, so a strong reference in their callbacks would
    // close a cycle and keep the window alive. The callbacks lock the weak one and do nothing once
    // the window is gone.
    const std::weak_ptr<Ctrl> weak = self<Ctrl>();
    const auto wire = [&weak](const std::shared_ptr<VMCustomMenuButton>& item, void (Ctrl::*action)()) {
        if (item)
            item->setOnChoose([weak, action] {
                if (auto alive = weak.lock())
                    ((*alive).*action)();
            });
    };
    wire(m_sendMenuItem, &Ctrl::sendFile);
    wire(m_saveMenuItem, &Ctrl::saveFile);
    wire(m_send2NoneMenuItem, &Ctrl::sendtoNoneChecked);
    wire(m_send2PanelistsMenuItem, &Ctrl::sendtoPanelistsChecked);
    wire(m_send2HostOnlyMenuItem, &Ctrl::sendtoHostOnlyChecked);
    wire(m_send2EveryoneMenuItem, &Ctrl::sendtoEveryoneChecked);
    wire(m_dockToVideoWindowMenuItem, &Ctrl::docktoVideoWindow);
}

void VPChatInMeetingWindowCtrl::handChatLabelsToConference() const
{
    IQorConfMgrAPI* conference = VMConfHelper::getConfApi();
    if (!conference)
        return;
    const auto label = [](std::string_view key) { return QorString(localized(key).c_str()); };
    // The five labels share one type, so a changed order would compile and show wrong texts. The
    // leading space and comma belong to the keys.
    conference->SetChatLabels(label(" (Privately)"), label("From"), label("to"), label("All panelists"), label(", All Panelists"));
}

bool VPChatInMeetingWindowCtrl::isBlockedAttendee() const
{
    auto manager = m_manager.lock();
    const auto& helper = manager ? manager->chatMessageHelper() : nullptr;
    // A missing manager or helper counts as no permission, so a webinar attendee is blocked until
    // the helper says otherwise. Outside webinars the answer is false.
    return m_isWebinar && m_isAttendee && !(helper && helper->isAllowAttendeeChat());
}

void VPChatInMeetingWindowCtrl::adjustWindowInfo()
{
    window()->setTitle(localized(m_isWebinar ? "Vela Webinar Chat" : "Vela Group Chat"));
    m_inputTextView->setPlaceHolderString(localized("Type message here..."));
    m_sendToInfo->setStringValue(localized("LN_To_32455"));
    // The text has to be set before fitting, because the button is placed from the fitted width:
    // label x 18 and width 20 put it at 40. The 5 points added to the label afterwards don't shift
    // it.
    m_sendToInfo->sizeToFit();
    const auto to = m_sendToInfo->frame();
    if (m_sendtoUserSelectButton)
        m_sendtoUserSelectButton->setFrameOrigin(ui::Point(to.origin.x + to.size.width + 2, to.origin.y - 2));
    if (m_moreButton)
        m_moreButton->setFrameOrigin(ui::Point(m_moreButton->frame().origin.x, to.origin.y - 3));
    m_sendToInfo->setFrame(ui::Rect(to.origin, ui::Size(to.size.width + 5, to.size.height)));
    const ui::Rect area = m_chatInfoBackgroundView->bounds();
    if (isBlockedAttendee()) {
        // Leaves 40 points for the tip: an area 300 high gives the messages 258 instead of 298.
        m_textScrollView->setFrame(ui::Rect(2, 0, area.size.width - 4, area.size.height - 40 - 2));
        // A divider at the full height leaves the input no room; canCollapseSubview allows that
        // for a blocked attendee.
        m_chatInfoView->setPosition(m_chatInfoView->frame().size.height, 0);
        setShowCannotChatTip(true);
    } else {
        m_textScrollView->setFrame(ui::Rect(2, 0, area.size.width - 4, area.size.height - 2));
        setShowCannotChatTip(false);
    }
    onAttendeeChatPrivilegeChanged();
    updateUserList();
    placeWindow();
}

void VPChatInMeetingWindowCtrl::placeWindow()
{
    auto main = managers::mainUIMgr();
    auto* helper = confHelper();
    const bool fullScreen = main && main->isFullScreen();
    ui::Point origin(10, 120);
    // Full screen and sharing come first and use the main screen's corner. Otherwise the meeting
    // window decides, so one at 200, 100 puts the chat at 210, 220. With neither, 10, 120 remains.
    if (fullScreen || (helper && helper->isSendingSharing())) {
        const auto screen = ui::Screen::mainScreen();
        const ui::Point base = screen ? screen->frame().origin : ui::Point();
        origin = ui::Point(base.x + 10, base.y + 10);
    } else if (auto meetingWindow = main ? main->confWindow() : nullptr) {
        origin = ui::Point(meetingWindow->frame().origin.x + 10, meetingWindow->frame().origin.y + 120);
    }
    window()->setFrameOrigin(origin);
    window()->setLevel(VMUtil::getFloatingWindowLevel());
}

void VPChatInMeetingWindowCtrl::showChat()
{
    auto window = this->window();
    if (m_isFirstTimeShowChatWindow) {
        window->setFrame(ui::Rect(window->frame().origin, kFirstShowSize), true);
        // Centring needs the final size, so it follows setFrame; on the first show it replaces the
        // position chosen by placeWindow.
        window->center();
        if (m_textView->string().empty()) {
            if (auto manager = m_manager.lock(); manager && manager->chatMessageHelper())
                manager->chatMessageHelper()->updateChattedAttendees();
            reloadMessages();
        }
        m_isFirstTimeShowChatWindow = false;
    }
    // A different window means the chat view is still held elsewhere, in the side panel.
    if (m_chatInfoView->window().get() != window.get())
        takeBackChatView();
    updateMoreButton();
    // Done after a possible move, so that the tab order covers the views now in the window.
    window->recalculateKeyViewLoop();
    showWindow();
}

// The chat view comes back from the side panel; split view changes wait a
// moment so that the move does not resize the input.
void VPChatInMeetingWindowCtrl::takeBackChatView()
{
    auto window = this->window();
    // Has to be set before the view is moved, because shouldAdjustSizeOfSubview then refuses to
    // resize the input while the frame changes.
    m_cannotChangeSplitView = true;
    m_chatInfoView->removeFromSuperview();
    m_chatInfoView->setFrame(window->contentView()->bounds());
    // Placed below its siblings, so views that lie over the chat stay visible.
    window->contentView()->addSubview(m_chatInfoView, ui::WindowOrderingMode::Below, nullptr);
    window->makeFirstResponder(m_inputTextView);
    if (auto manager = m_manager.lock()) {
        std::weak_ptr<VPConfChatMgr> weak = manager;
        // The flag is lifted through the manager after 0.02 seconds, once the move has settled.
        // The weak reference keeps the waiting call from prolonging the manager's life.
        manager->delayedCalls().afterDelay(0.02, [weak] {
            if (auto alive = weak.lock())
                alive->setCanChangeSplitView(true);
        });
    }
    m_textView->scrollToEndOfDocument();
}

void VPChatInMeetingWindowCtrl::windowWillClose(ui::Window&)
{
    // Pop-up and menu are not part of this window's view tree and would stay on screen after it
    // closes. Both are missing until the meeting has been ready once.
    if (m_userlistPopupDlg)
        m_userlistPopupDlg->orderOut();
    if (m_moreMenu)
        m_moreMenu->hide();
    auto toolbar = managers::toolbarController();
    if (auto view = toolbar ? toolbar->toolbarView() : nullptr)
        view->updateChatButton();
}

void VPChatInMeetingWindowCtrl::windowDidBecomeKey(ui::Window& window)
{
    if (auto manager = m_manager.lock()) {
        // Bringing the window to the front counts as reading, so the unread records are cleared
        // before the list is filled.
        manager->setUnread(0);
        manager->clearUnreadDic();
        if (m_textView->string().empty()) {
            if (manager->chatMessageHelper())
                manager->chatMessageHelper()->updateChattedAttendees();
            reloadMessages();
        }
    }
    window.makeFirstResponder(m_inputTextView);
}

void VPChatInMeetingWindowCtrl::windowDidResize(ui::Window&)
{
    updateSelectedString();
    // A new width wraps the lines anew and moves the end; a reader who was there is kept there,
    // and one who scrolled up is left in place.
    if (m_textView->shouldAutoScroll())
        m_textView->scrollToEndOfDocument();
}

ui::Size VPChatInMeetingWindowCtrl::windowWillResize(ui::Window&, ui::Size proposedFrameSize)
{
    // Fits the text views while the resize is under way; the proposed size goes back unchanged, so
    // no limit is set here.
    adjustTextviewSize();
    return proposedFrameSize;
}
