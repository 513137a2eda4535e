// The chat window controller's making: the window and its views (what the
// window's interface file holds), the set-up at load and the tear-down.
#include "chat/window/VPChatInMeetingWindowCtrl.h"

#include "VCommonUI/VMAccessibilityStaticTextField.h"
#include "VCommonUI/VMBOLeftIconButton.h"
#include "VCommonUI/VMButton.h"
#include "VCommonUI/VMChatTextView.h"
#include "VCommonUI/VMColor.h"
#include "VCommonUI/VMCustomMenu.h"
#include "VCommonUI/VMLine.h"
#include "VCommonUI/VMNewMessageReceivedView.h"
#include "VCommonUI/VMSearchField.h"
#include "VCommonUI/VMUILibPopupDlg.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/RunLoop.h"
#include "chat/VPChatInMeeting.h"
#include "chat/VPChatInMeetingTextView.h"
#include "chat/VPConfChatMgr.h"
#include "chat/window/VPChatBackViews.h"
#include "chat/window/VPChatInMeetingWindow.h"
#include "chat/window/VPChatInfoBackgroundView.h"
#include "chat/recipients/VPChatUserOutlineView.h"
#include "chat/window/VPSplitView.h"
#include "chat/window/files/VPChatFileTransfer.h"
#include "chat/window/privileges/VPChatMoreMenu.h"
#include "chat/window/privileges/VPChatPrivileges.h"
#include "ui/BindAction.h"
#include "ui/ImageView.h"
#include "ui/TableColumn.h"
#include "ui/TreeNode.h"
#include "ui/ClipView.h"
#include "ui/Font.h"
#include "ui/ScrollView.h"
#include "ui/TabView.h"
#include "ui/TextField.h"
#include "ui/View.h"
#include "ui/Window.h"
#include "ui/WindowConstants.h"
#include "chat/window/ChatWindowColours.h"

namespace {

// The window opens as a square of this side, and setUpAtLoad uses the same value as its minimum
// size.
constexpr double kContentSide = 320;
constexpr double kFirstDivider = 300;
constexpr double kInputAreaHeight = 100;
constexpr double kTipStripHeight = 40;
constexpr double kCloseButtonSide = 20;
constexpr double kListWidth = 200;
constexpr double kListHeight = 269;

ui::ColorRef textGrey() { return ui::Color::colorWithDeviceRed(52 / 255.0, 52 / 255.0, 52 / 255.0, 1); }

using chat_window::device;

// Wraps a view as the document of a new scroll view with a vertical scroller. It serves the
// message list, the input and the recipient list.
std::shared_ptr<ui::ScrollView> scrollViewFor(const ui::Rect& frame, const ui::ViewRef& document)
{
    auto scroll = ui::ScrollView::create(frame);
    scroll->setHasVerticalScroller(true);
    scroll->setDocumentView(document);
    return scroll;
}

} // namespace

std::shared_ptr<VPChatInMeetingWindowCtrl> VPChatInMeetingWindowCtrl::initWithManager(const std::shared_ptr<VPConfChatMgr>& manager)
{
    // The controller must be owned by a shared_ptr before its steps run, because loading the
    // window calls self() to hand out shared pointers as delegate and action target.
    std::shared_ptr<VPChatInMeetingWindowCtrl> controller(new VPChatInMeetingWindowCtrl());
    controller->initWithManagerSteps(manager);
    return controller;
}

void VPChatInMeetingWindowCtrl::initWithManagerSteps(const std::shared_ptr<VPConfChatMgr>& manager)
{
    m_isFirstTimeShowChatWindow = true;
    m_manager = manager;
    // Called for its effect: asking for the window loads it. The manager and the first-time flag
    // are set before this, so they are in place while loadWindow and windowDidLoad run.
    window();
}

// The helpers receive a reference to a controller that is still being constructed. No window or
// view exists yet, so their constructors may keep the reference but must not reach through it for
// views.
VPChatInMeetingWindowCtrl::VPChatInMeetingWindowCtrl()
    : m_privileges(std::make_unique<VPChatPrivileges>(*this))
    , m_moreMenuActions(std::make_unique<VPChatMoreMenu>(*this))
    , m_fileTransfer(std::make_unique<VPChatFileTransfer>(*this))
{
}

// Defined here, where the included headers make the helper classes complete; unique_ptr needs that
// to delete them.
VPChatInMeetingWindowCtrl::~VPChatInMeetingWindowCtrl() = default;

void VPChatInMeetingWindowCtrl::loadWindow()
{
    const uint32_t style = ui::WindowStyle::Titled | ui::WindowStyle::Closable | ui::WindowStyle::Miniaturizable
        | ui::WindowStyle::Resizable;
    auto window = VPChatInMeetingWindow::create(ui::Rect(0, 0, kContentSide, kContentSide), style);
    // The controller keeps the window after it closes, so the chat can be shown again without a
    // rebuild.
    window->setReleasedWhenClosed(false);
    auto content = ui::View::create(ui::Rect(0, 0, kContentSide, kContentSide));
    window->setContentView(content);
    // The split view goes in first and the tip strip second, so the strip lies over the bottom of
    // the chat when it is shown.
    buildChatView(content);
    buildTipStrip(content);
    setWindow(window);
    window->setDelegate(self<VPChatInMeetingWindowCtrl>());
}

// The split view: the message area over the input area.
void VPChatInMeetingWindowCtrl::buildChatView(const ui::ViewRef& content)
{
    const ui::Rect bounds = content->bounds();
    m_chatInfoView = VPSplitView::create(bounds);
    m_chatInfoView->setDividerStyle(ui::SplitViewDividerStyle::Thin);
    m_chatInfoView->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::HeightSizable);
    // The 1 leaves room for the thin divider. With a content height of 320 the message area gets
    // 320 - 100 - 1 = 219, and the input area starts at 220.
    const double messageHeight = bounds.size.height - kInputAreaHeight - 1;
    m_chatInfoBackgroundView = VPChatInfoBackgroundView::create(ui::Rect(0, 0, bounds.size.width, messageHeight));
    // The text is 4 narrower than the pane, and its scroll view starts at x = 2, which leaves 2
    // points free on both sides.
    m_textView = VMChatTextView::create(ui::Rect(0, 0, bounds.size.width - 4, messageHeight - 2));
    m_textView->setEditable(false);
    m_chatInfoBackgroundView->setTextView(m_textView);
    m_textScrollView = scrollViewFor(ui::Rect(2, 0, bounds.size.width - 4, messageHeight - 2), m_textView);
    // The list fills the message area as the area grows with the window or
    // the side panel.
    m_textScrollView->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::HeightSizable);
    m_chatInfoBackgroundView->addSubview(m_textScrollView);
    // At a width of 320 the reminder runs from 210 to 310. The flexible left margin keeps that gap
    // of 10 to the right edge when the pane widens.
    m_newMessageRemindView = VMNewMessageReceivedView::create(ui::Rect(bounds.size.width - 110, 8, 100, 24));
    m_newMessageRemindView->setAutoresizingMask(ui::Autoresizing::MinXMargin);
    m_chatInfoBackgroundView->addSubview(m_newMessageRemindView);
    m_inputBackView = VPChatBackView::create(ui::Rect(0, messageHeight + 1, bounds.size.width, kInputAreaHeight));
    m_sendToInfo = VMAccessibilityStaticTextField::create(ui::Rect(18, kInputAreaHeight - 31, 30, 14));
    m_inputBackView->addSubview(m_sendToInfo);
    m_inputTextView = VPChatInMeetingTextView::create(ui::Rect(0, 0, bounds.size.width - 4, 36));
    m_inputScrollView = scrollViewFor(ui::Rect(2, 2, bounds.size.width - 4, 36), m_inputTextView);
    m_inputBackView->addSubview(m_inputScrollView);
    // These button frames are provisional: setUpAtLoad fits both to their localized titles and
    // then places the send button anew.
    m_saveButton = VMButton::create(ui::Rect(bounds.size.width - 150, kInputAreaHeight - 31, 70, 20));
    m_sendButton = VMButton::create(ui::Rect(bounds.size.width - 80, kInputAreaHeight - 31, 70, 20));
    m_inputBackView->addSubview(m_saveButton);
    m_inputBackView->addSubview(m_sendButton);
    // Sits in the top right corner of the message area, at (288, 189) for a pane of 320 by 219.
    // Both the left and the bottom margin are flexible, so it stays in that corner as the pane
    // grows.
    m_closeNotifyButton = VMButton::create(ui::Rect(bounds.size.width - 32, messageHeight - 30, kCloseButtonSide, kCloseButtonSide));
    m_closeNotifyButton->setAutoresizingMask(ui::Autoresizing::MinXMargin | ui::Autoresizing::MinYMargin);
    m_chatInfoBackgroundView->addSubview(m_closeNotifyButton);
    // The order of adding decides the order of the panes: the message area comes first, so divider
    // 0, which setUpAtLoad positions, is the one between it and the input.
    m_chatInfoView->addSubview(m_chatInfoBackgroundView);
    m_chatInfoView->addSubview(m_inputBackView);
    content->addSubview(m_chatInfoView);
    // The recipient list is built along with the rest because setUpAtLoad needs it, but it is not
    // added to the window here.
    buildRecipientList();
}

// The recipient list: one column of rows in a scroll view that the
// recipient pop-up takes in once the meeting is ready.
void VPChatInMeetingWindowCtrl::buildRecipientList()
{
    m_listOutlineView = VPChatUserOutlineView::create(ui::Rect(0, 0, kListWidth, kListHeight));
    auto column = ui::TableColumn::create("user");
    column->setWidth(kListWidth);
    m_listOutlineView->addTableColumn(column);
    m_listOutlineView->setHeaderView(nullptr);
    // With a single column, uniform resizing lets that column take up any change in the list's
    // width.
    m_listOutlineView->setColumnAutoresizingStyle(ui::TableViewColumnAutoresizingStyle::Uniform);
    m_listScrollView = scrollViewFor(ui::Rect(0, 4, kListWidth, kListHeight), m_listOutlineView);
}

// The tip strip along the bottom: the chat-saved page and the error page.
void VPChatInMeetingWindowCtrl::buildTipStrip(const ui::ViewRef& content)
{
    const double width = content->bounds().size.width;
    // The strip is 40 high, equal to the band its background view paints, so the yellow fills the
    // whole of it.
    m_tipView = VPChatTipUserLeftView::create(ui::Rect(0, 0, width, kTipStripHeight));
    m_tipView->setAutoresizingMask(ui::Autoresizing::WidthSizable);
    m_tabView = ui::TabView::create(ui::Rect(0, 0, width, kTipStripHeight));
    // The identifiers "save" and "left" name the two pages, so code that shows a tip can choose
    // one by name.
    auto savePage = ui::TabViewItem::create(base::Value("save"));
    auto savedView = VPChatTipSaveChatView::create(ui::Rect(0, 0, width, kTipStripHeight));
    m_saveInfo = ui::TextField::labelWithString({});
    m_saveInfo->setFrame(ui::Rect(36, 12, width - 120, 16));
    savedView->addSubview(m_saveInfo);
    m_imageView = ui::ImageView::create(ui::Rect(10, 12, 16, 16));
    savedView->addSubview(m_imageView);
    m_showInFinderButton = VMButton::create(ui::Rect(width - 130, 10, 90, 20));
    m_showInFinderButton->setAutoresizingMask(ui::Autoresizing::MinXMargin);
    savedView->addSubview(m_showInFinderButton);
    savePage->setView(savedView);
    auto leftPage = ui::TabViewItem::create(base::Value("left"));
    auto leftView = ui::View::create(ui::Rect(0, 0, width, kTipStripHeight));
    m_leftInfo = ui::TextField::labelWithString({});
    m_leftInfo->setFrame(ui::Rect(16, 12, width - 56, 16));
    leftView->addSubview(m_leftInfo);
    leftPage->setView(leftView);
    m_tabView->addTabViewItem(savePage);
    m_tabView->addTabViewItem(leftPage);
    m_tipView->addSubview(m_tabView);
    // Centred vertically: (40 - 20) / 2 gives y = 10. The button belongs to the strip and not to a
    // page, so one button closes either tip.
    m_closeTipButton = VMButton::create(ui::Rect(width - 30, (kTipStripHeight - kCloseButtonSide) / 2, kCloseButtonSide, kCloseButtonSide));
    m_closeTipButton->setAutoresizingMask(ui::Autoresizing::MinXMargin);
    m_tipView->addSubview(m_closeTipButton);
    content->addSubview(m_tipView);
}

void VPChatInMeetingWindowCtrl::windowDidLoad()
{
    setUpAtLoad();
}

// Puts the loaded window into its starting state. It relies on loadWindow having built the views
// it touches, and some steps depend on earlier ones: text attributes before the text views, titles
// before sizing, and the content size before the divider.
void VPChatInMeetingWindowCtrl::setUpAtLoad()
{
    m_isWebinar = m_isPanelist = m_isAttendee = m_isHost = false;
    setShowCannotChatTip(false);
    setUpRecipientOutline();
    setUpTipButtons();
    // Must be filled before setUpTextViews below, which copies the attributes into the list and
    // the input's typing style.
    m_textAttribute = ui::TextAttributes {};
    m_textAttribute.font = ui::Font::systemFontOfSize(13);
    m_textAttribute.foregroundColor = textGrey();
    m_totleLength = 0;
    m_selectID = 0;
    m_textView->setIsHistory(false);
    m_lastUserName.reset();
    setUpTextViews();
    m_saveButton->setEnabled(false);
    m_saveButton->setTitle(VPBundleHelper::localizedString("Save Chat"));
    m_tipView->setHidden(true);
    m_saveInfo->setStringValue(VPBundleHelper::localizedString("Chat saved."));
    m_sendButton->setTitle(VPBundleHelper::localizedString("Send File"));
    // Fitting has to follow the titles, since a localized title sets the button's width.
    m_saveButton->sizeToFit();
    m_sendButton->sizeToFit();
    auto sendFrame = m_sendButton->frame();
    // Keeps 12 points free on the right whatever the title's length: a button fitted to 90 in a
    // pane of 320 starts at 320 - 90 - 12 = 218.
    sendFrame.origin.x = m_inputBackView->frame().size.width - sendFrame.size.width - 12;
    m_sendButton->setFrame(sendFrame);
    m_sendToInfo->setTextColor(device(98, 100, 102));
    m_sendToInfo->setFont(ui::Font::systemFontOfSize(12));
    setUpShowInFinder();
    m_imageView->setImage(VPBundleHelper::resBundleImageForResource("chat_saved", "png"));
    m_imageView->setHidden(true);
    m_leftInfo->setTextColor(device(160, 135, 100));
    m_isPrivateOff = false;
    adjustTextviewSize();
    m_newMessageRemindView->setDelegate(self<VPChatInMeetingWindowCtrl>());
    m_newMessageRemindView->setHidden(true);
    window()->setMinSize(ui::Size(kContentSide, kContentSide));
    // The size is set before the divider moves, because the divider's position is measured within
    // the split view at its current height.
    window()->setContentSize(ui::Size(kContentSide, kContentSide));
    // The delegate is set before the divider is positioned, so the controller already answers for
    // the split view when that happens.
    m_chatInfoView->setDelegate(self<VPChatInMeetingWindowCtrl>());
    m_chatInfoView->setPosition(kFirstDivider, 0);
    auto clip = m_textScrollView->contentView();
    // A clip view's bounds move when its content scrolls, so this is how the controller learns of
    // scrolling in the message list. The notification has to be switched on before the observer
    // can receive anything.
    clip->setPostsBoundsChangedNotifications(true);
    // The callback captures a bare pointer to the controller and does not keep it alive; cleanUp
    // cancels the subscription.
    m_subscriptions.observe(ui::kViewBoundsDidChangeNotification, clip.get(), [this](const base::Notification&) { boundsDidChange(); });
    m_inputTextView->setAccessibilityDescription(VPBundleHelper::localizedString("Type message here"));
    m_textView->setAccessibilityDescription(VPBundleHelper::localizedString("Chat list"));
}

// The recipient list answers to the controller and sends it each click; it
// always keeps a row selected and draws its own highlight.
void VPChatInMeetingWindowCtrl::setUpRecipientOutline()
{
    const auto self = this->self<VPChatInMeetingWindowCtrl>();
    // The controller serves the list in two roles, as delegate and as data source, and each cast
    // names the interface that is meant.
    m_listOutlineView->setDelegate(std::static_pointer_cast<ui::OutlineViewDelegate>(self));
    m_listOutlineView->setDataSource(std::static_pointer_cast<ui::OutlineViewDataSource>(self));
    m_listOutlineView->setAcceptFirstReponse(true);
    m_listOutlineView->setAllowsEmptySelection(false);
    m_listOutlineView->setDrawHighlight(true);
    ui::bindAction(std::static_pointer_cast<ui::Control>(m_listOutlineView), self, &VPChatInMeetingWindowCtrl::cellCliecked,
                   "cellCliecked:");
    m_listOutlineView->setSelectionHighlightStyle(ui::TableViewSelectionHighlightStyle::None);
}

// The close buttons of the tip strip and of the cannot-chat tip.
void VPChatInMeetingWindowCtrl::setUpTipButtons()
{
    const auto self = this->self<VPChatInMeetingWindowCtrl>();
    for (const auto& button : { m_closeTipButton, m_closeNotifyButton }) {
        // The same yellow as the band in VPChatTipUserLeftView, so the buttons blend into the tips
        // they close.
        button->setBackgroundColor(device(255, 240, 180));
        button->setNormalImage(VPBundleHelper::resBundleImageForResource("close icon", "png"));
    }
    ui::bindAction(std::static_pointer_cast<ui::Control>(m_closeTipButton), self, &VPChatInMeetingWindowCtrl::closeTip, "closeTip:");
    ui::bindAction(std::static_pointer_cast<ui::Control>(m_closeNotifyButton), self, &VPChatInMeetingWindowCtrl::closeNotify,
                   "closeNotify:");
}

// The link keeps its right edge: a title wider than the button widens it to
// the left.
void VPChatInMeetingWindowCtrl::setUpShowInFinder()
{
    auto& link = *m_showInFinderButton;
    link.setTitle(VPBundleHelper::localizedString("Show in Finder"));
    link.setNormalTitleColor(ui::Color::blueColor());
    // Measured after the title is set. With a button 90 wide at x = 190 and a title of 110, x
    // becomes 170 and the width 110, so the right edge stays at 280. A shorter title leaves the
    // frame alone.
    const double titleWidth = link.getTitleStringWidth();
    ui::Rect frame = link.frame();
    if (titleWidth > frame.size.width) {
        frame.origin.x -= titleWidth - frame.size.width;
        frame.size.width = titleWidth;
        link.setFrame(frame);
    }
    ui::bindAction(std::static_pointer_cast<ui::Control>(m_showInFinderButton), self<VPChatInMeetingWindowCtrl>(),
                   &VPChatInMeetingWindowCtrl::showInFinder, "showInFinder:");
}

// Keeps three things in step: the controller's flag, the background view's flag and the close
// button. Change the tip through this method, since setting the flag alone would leave the views
// as they were. The views must already be built.
void VPChatInMeetingWindowCtrl::setShowCannotChatTip(bool show)
{
    m_isShowTip = show;
    m_chatInfoBackgroundView->setIsShowTip(show);
    m_closeNotifyButton->setHidden(!show);
}

// Both text views: delegate, fonts, colours, insets and the list's
// paragraph style (which the input types with too).
void VPChatInMeetingWindowCtrl::setUpTextViews()
{
    const auto delegate = self<VPChatInMeetingWindowCtrl>();
    m_inputTextView->setDelegate(delegate);
    m_textView->setDelegate(delegate);
    m_inputTextView->setFont(ui::Font::systemFontOfSize(13));
    m_inputTextView->setTextContainerInset(ui::Size(4, 2));
    m_textView->setTextContainerInset(ui::Size(4, 10));
    m_textView->setTextAttribute(m_textAttribute);
    // A copy, so the paragraph style reaches the input's typing attributes without changing
    // m_textAttribute.
    ui::TextAttributes typing = m_textAttribute;
    typing.paragraphStyle = contentParagraphStyle();
    m_inputTextView->setTypingAttributes(typing);
}

ui::ParagraphStyle VPChatInMeetingWindowCtrl::contentParagraphStyle() const
{
    ui::ParagraphStyle style = ui::ParagraphStyle::defaultParagraphStyle();
    // Both indents are 9, so wrapped lines align with the first line of their paragraph.
    style.setHeadIndent(9);
    style.setFirstLineHeadIndent(9);
    // A negative tail indent is measured from the trailing edge, so lines end 2 points before it.
    style.setTailIndent(-2);
    style.setLineSpacing(0);
    return style;
}

// Hands out the whole split view, messages and input together. The result is null before the
// window loads and after cleanUp.
ui::ViewRef VPChatInMeetingWindowCtrl::getChatView() const
{
    return m_chatInfoView;
}

bool VPChatInMeetingWindowCtrl::isWindowVisible() const
{
    // The loaded check comes first because window() would otherwise create the window just to
    // answer the question. The cast is needed as window() is not a const method.
    return isWindowLoaded() && const_cast<VPChatInMeetingWindowCtrl*>(this)->window()->isVisible();
}

void VPChatInMeetingWindowCtrl::close()
{
    // Without this guard, closing a chat that was never loaded could build its window first.
    if (isWindowLoaded())
        ui::WindowController::close();
}

// Cuts the controller's ties to its views, the manager and the menus, then closes the window. The
// null checks cover views that were never built. Afterwards the chat view is gone from the
// controller, so this ends its use and is more than hiding the chat.
void VPChatInMeetingWindowCtrl::cleanUp()
{
    // Comes first, so that no scroll notification reaches the controller while its parts are being
    // taken away.
    m_subscriptions.cancelAll();
    m_moreMenuActions->cleanUp();
    m_manager.reset();
    if (m_listOutlineView) {
        m_listOutlineView->setDataSource(nullptr);
        // The null is typed as an OutlineViewDelegate pointer, matching the interface set in
        // setUpRecipientOutline.
        m_listOutlineView->setDelegate(std::shared_ptr<ui::OutlineViewDelegate>());
    }
    if (m_textView)
        m_textView->setDelegate(nullptr);
    if (m_inputTextView)
        m_inputTextView->setDelegate(nullptr);
    m_userNodes = nullptr;
    m_lastDate.reset();
    m_lastMessage = nullptr;
    m_textAttribute = ui::TextAttributes {};
    m_theOldCheckedUser = nullptr;
    // The field may outlive this controller's pointer to it, so its action is cleared before the
    // pointer is dropped.
    if (m_searchField)
        m_searchField->setTargetAction({});
    m_searchField = nullptr;
    m_searchSeparatorLine = nullptr;
    // The member is emptied before the pop-up is ordered out, so code that runs during the call
    // already finds no pop-up here.
    if (auto popup = std::exchange(m_userlistPopupDlg, nullptr))
        popup->orderOut();
    m_moreButton = nullptr;
    // The menu is hidden while the pointer is still held; resetting it first would leave nothing
    // to call.
    if (m_moreMenu)
        m_moreMenu->hide();
    m_menuItems.clear();
    m_saveMenuItem = nullptr;
    m_moreMenu = nullptr;
    m_sendtoUserSelectButton = nullptr;
    m_sendtoRightLabel = nullptr;
    m_searchResultNodes.clear();
    // The local pointer keeps the view alive while it is detached, and the member is already null
    // by then. The delegate goes before the removal, so layout changes caused by leaving the
    // superview are not reported to the controller. Removal works the same whether the view sits
    // in its own window or elsewhere.
    if (auto chatView = std::exchange(m_chatInfoView, nullptr)) {
        chatView->setDelegate(nullptr);
        chatView->removeFromSuperview();
    }
    // Comes last, once the chat view has left its superview, and does nothing if the window was
    // never loaded.
    close();
}
