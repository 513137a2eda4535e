// The pane's view tree as its interface file lays it out: the header on top,
// under it the main tab view (conversation, history or jump-to view, group
// settings); the conversation is the main split view with the left column
// (the list over the input area) and the side pane (members, contents).
#include "chatview/VMChatViewController.h"

#include "VCommonUI/VMButton.h"
#include "VCommonUI/VMChatPaneControls.h"
#include "VCommonUI/VMIMImageButton.h"
#include "chatlists/VMChatCheckDownAndUpScrollView.h"
#include "chatlists/VMChatTestScrollView.h"
#include "chatlists/VMChatTextScrollView.h"
#include "chatlists/VMPTStatusImage.h"
#include "chatview/VMChatMessagesTextView.h"
#include "chatview/pane/VMChatFrequentErrorView.h"
#include "chatview/pane/VMChatPushOnPushOffButton.h"
#include "chatwindows/VMChatBackgroundViews.h"
#include "chatwindows/VMChatHistoryBackgroundView.h"
#include "chatwindows/VMChatInputTextView.h"
#include "chatwindows/VMChatInviteTextView.h"
#include "chatwindows/VMChatNotifyView.h"
#include "chatwindows/VMChatTrackingAreaView.h"
#include "chatwindows/VMChatWindowLeftDownView.h"
#include "chatwindows/VMPTUserTableView.h"

namespace {

// The interface file's sizes.
constexpr double kPaneWidth = 700;
constexpr double kPaneHeight = 500;
constexpr double kHeaderHeight = 50;
// 500 - 50 = 450, the height shared by all pages below the header.
constexpr double kBodyHeight = kPaneHeight - kHeaderHeight;
constexpr double kSidePaneWidth = 160;
constexpr double kInputHeight = 110;
constexpr double kDivider = 1;
// 700 - 160 - 1 = 539: the left column gets what the side pane and the divider leave over.
constexpr double kLeftWidth = kPaneWidth - kSidePaneWidth - kDivider;
// 450 - 110 - 1 = 339, so list, divider and input area together fill the body height exactly.
constexpr double kListHeight = kBodyHeight - kInputHeight - kDivider;
// 110 - 30 = 80. Buttons 24 high therefore end at 104, 6 short of the input area's top edge.
constexpr double kActionRowY = kInputHeight - 30;
constexpr double kActionButtonHeight = 24;
constexpr double kHeaderButtonY = 13;

// A plain scroll view unless one is given.
ui::ScrollViewRef scrollViewAround(const ui::ViewRef& document, const ui::Rect& frame, ui::ScrollViewRef scroll = nullptr)
{
    // A scroll view that is passed in keeps the frame it was created with; here the frame argument
    // then only sizes the document. Callers pass the same rectangle to both.
    if (!scroll)
        scroll = ui::ScrollView::create(frame);
    scroll->setHasVerticalScroller(true);
    // The document's own origin is replaced by 0, 0 because it now sits inside the scroll view.
    // Without a document the scroll view is still returned, so a missing optional view leaves an
    // empty scroller and not a null member.
    if (document) {
        document->setFrame(ui::Rect(0, 0, frame.size.width, frame.size.height));
        scroll->setDocumentView(document);
    }
    return scroll;
}

ui::TabViewItemRef tabWith(const ui::ViewRef& view)
{
    auto item = ui::TabViewItem::create();
    item->setView(view);
    return item;
}

// Null children are skipped and a null parent ends the call, so views from absent makers need no
// checks at the call sites. With a null parent the children exist but are in no view tree.
void addAll(const ui::ViewRef& parent, std::initializer_list<ui::ViewRef> children)
{
    if (!parent)
        return;
    for (const auto& child : children)
        if (child)
            parent->addSubview(child);
}

// Makers are optional. An unset one gives null, so every member filled through here must be
// checked before it is used directly.
template <class View>
std::shared_ptr<View> made(const VMChatPaneViews::Maker<View>& maker, const ui::Rect& frame)
{
    return maker ? maker(frame) : nullptr;
}

} // namespace

void VMChatViewController::loadView()
{
    // The tree must be complete before awakeFromNib, which is called by hand here because the
    // views are built in code.
    buildViewTree();
    awakeFromNib();
}

void VMChatViewController::buildViewTree()
{
    auto root = ui::View::create(ui::Rect(0, 0, kPaneWidth, kPaneHeight));
    setView(root);
    // These builders fill members that the rest of the method puts together. buildLeftColumn has
    // to precede buildInputArea, which adds its container to the split view created there, and
    // both columns must exist before the main split view takes them.
    buildHeader();
    buildLeftColumn();
    buildInputArea();
    buildSidePane();

    m_mainSplitView = ui::SplitView::create(ui::Rect(0, 0, kPaneWidth, kBodyHeight));
    m_mainSplitView->setVertical(true);
    m_mainSplitView->setDividerStyle(ui::SplitViewDividerStyle::Thin);
    // The left container goes in first and the side pane second, which sets their order in the
    // split. adjustSubviews runs only once both are in.
    m_mainSplitView->addSubview(m_lefContainerView);
    m_mainSplitView->addSubview(m_userListContainerView);
    m_mainSplitView->adjustSubviews();

    m_contentTabView = ui::TabView::create(ui::Rect(0, 0, kPaneWidth, kBodyHeight));
    m_contentTabView->setTabViewType(ui::TabViewType::NoTabsNoBorder);
    m_contentTabView->addTabViewItem(tabWith(m_mainSplitView));
    // The second item starts as an empty page of the same size as the conversation.
    m_contentTabView->addTabViewItem(tabWith(ui::View::create(ui::Rect(0, 0, kPaneWidth, kBodyHeight))));

    auto historyPage = ui::View::create(ui::Rect(0, 0, kPaneWidth, kBodyHeight));
    // The page is split into a 30 high action strip at the bottom and 420 above it for the
    // messages: 30 + 420 = 450.
    m_historyContentView = made(m_views.historyBackground, ui::Rect(0, 30, kPaneWidth, kBodyHeight - 30));
    m_historyTextView = VMChatMessagesTextView::create(ui::Rect(0, 0, kPaneWidth, kBodyHeight - 30));
    const ui::Rect historyFrame(0, 30, kPaneWidth, kBodyHeight - 30);
    m_historyScrollView = scrollViewAround(m_historyTextView, historyFrame, VMChatCheckDownAndUpScrollView::create(historyFrame));
    m_historyActionView = ui::View::create(ui::Rect(0, 0, kPaneWidth, 30));
    m_pageInfo = ui::TextField::create(ui::Rect(300, 6, 100, 18));
    m_topButton = VMIMChatHistoryButton::create(ui::Rect(10, 3, 24, 24));
    m_previewButton = VMIMChatHistoryButton::create(ui::Rect(40, 3, 24, 24));
    // The right pair mirrors the left one: the last button ends at 700 - 34 + 24 = 690, 10 from
    // the edge, just as the first one starts at 10.
    m_nextButton = VMIMChatHistoryButton::create(ui::Rect(kPaneWidth - 64, 3, 24, 24));
    m_endButton = VMIMChatHistoryButton::create(ui::Rect(kPaneWidth - 34, 3, 24, 24));
    m_jumpToProgress = ui::ProgressIndicator::create(ui::Rect(kPaneWidth / 2 - 8, 5, 16, 16));
    addAll(m_historyActionView, { m_pageInfo, m_topButton, m_previewButton, m_nextButton, m_endButton });
    // The scroll view's frame was given in page coordinates, starting at y 30. Inside the
    // background view, which itself starts at 30, it must start at 0, or it would be shifted up
    // twice. Without a background view it goes straight onto the page and keeps its first frame.
    if (m_historyContentView) {
        m_historyScrollView->setFrame(ui::Rect(0, 0, kPaneWidth, kBodyHeight - 30));
        addAll(m_historyContentView, { m_historyScrollView, m_jumpToProgress });
        addAll(historyPage, { m_historyContentView, m_historyActionView });
    } else {
        addAll(historyPage, { m_historyScrollView, m_jumpToProgress, m_historyActionView });
    }
    // Called only after the history scroll view has been created and has a parent in either
    // branch.
    placeHistoryPagesScrollView();

    m_mainTabView = ui::TabView::create(ui::Rect(0, 0, kPaneWidth, kBodyHeight));
    m_mainTabView->setTabViewType(ui::TabViewType::NoTabsNoBorder);
    m_mainTabView->addTabViewItem(tabWith(m_contentTabView));
    m_mainTabView->addTabViewItem(tabWith(historyPage));
    m_mainTabView->addTabViewItem(tabWith(ui::View::create(ui::Rect(0, 0, kPaneWidth, kBodyHeight))));
    // The header, the search strip and the invite view were all made with the same frame, so they
    // lie on top of each other in the root. Which of them shows is not settled here.
    addAll(root, { m_mainTabView, m_trackingView, m_searchContentView, m_inviteView });

    // Menu and list delegate come last, when the views built above exist.
    setUpMessageMenu();
    attachListDelegate();
}

void VMChatViewController::buildHeader()
{
    // Starts at y 450, right above the body, and reaches the pane's top at 500.
    const ui::Rect frame(0, kBodyHeight, kPaneWidth, kHeaderHeight);
    m_trackingView = made(m_views.header, frame);
    m_statusImage = made(m_views.statusImage, ui::Rect(24, 10, 12, 12));
    m_statusString = ui::TextField::create(ui::Rect(40, 8, 200, 16));
    m_disturbView = ui::ImageView::create(ui::Rect(0, 18, 14, 14));
    m_returnToMeeting = VMChatButton::create(ui::Rect(300, kHeaderButtonY, 110, 24));
    m_startVideoButton = VMIMImageButton::create(ui::Rect(420, kHeaderButtonY, 70, 24));
    m_phoneCallButton = VMButton::create(ui::Rect(500, kHeaderButtonY, 90, 24));
    m_moreButton = VMChatButton::create(ui::Rect(600, kHeaderButtonY, 60, 24));
    m_membersButton = VMChatPushOnPushOffButton::create(ui::Rect(kPaneWidth - 200, 28, 24, 18));
    m_contentsButton = VMChatPushOnPushOffButton::create(ui::Rect(kPaneWidth - 170, 28, 80, 18));
    m_searchButton = VMIMImageButton::create(ui::Rect(kPaneWidth - 80, 28, 24, 18));
    m_dragButton = VMIMImageButton::create(ui::Rect(kPaneWidth - 30, 28, 20, 18));
    // These two share the header's right stretch with the call and more buttons: they start at x
    // 500 and 610, the others at 500 and 600. Showing both sets together would make them overlap.
    m_cleanHistoryButton = VMChatButton::create(ui::Rect(kPaneWidth - 200, kHeaderButtonY, 100, 24));
    m_closeButton = VMChatButton::create(ui::Rect(kPaneWidth - 90, kHeaderButtonY, 60, 24));
    addAll(m_trackingView, { m_statusImage, m_statusString, m_disturbView, m_returnToMeeting, m_startVideoButton, m_phoneCallButton,
                             m_moreButton, m_membersButton, m_contentsButton, m_searchButton, m_dragButton,
                             m_cleanHistoryButton, m_closeButton });
    // The chat search's strip takes the header's place while the search is open.
    m_searchContentView = ui::View::create(frame);
    // The width follows the pane and the margin below it flexes, so the strip stays at the top
    // edge when the pane is resized.
    m_searchContentView->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::MinYMargin);

    // The create view's recipient area takes the header's place.
    m_inviteView = VMChatInviteBackgroundView::create(frame);
    m_toLabel = ui::TextField::create(ui::Rect(10, 16, 30, 18));
    m_inviteTextView = VMChatInviteTextView::create(ui::Rect(0, 0, kPaneWidth - 84, 34));
    m_inviteTextView->setDelegate(asDelegate<VMChatInputTextViewDelegate>());
    // The field is 616 wide and starts at 44, so it ends at 660, leaving 10 before the close
    // button at 670.
    m_inviteScrollView = scrollViewAround(m_inviteTextView, ui::Rect(44, 8, kPaneWidth - 84, 34));
    m_closeCreateButton = VMIMImageButton::create(ui::Rect(kPaneWidth - 30, 16, 16, 16));
    addAll(m_inviteView, { m_toLabel, m_inviteScrollView, m_closeCreateButton });
}

void VMChatViewController::buildLeftColumn()
{
    m_leftView = ui::View::create(ui::Rect(0, 0, kLeftWidth, kListHeight));
    m_textView = VMChatMessagesTextView::create(ui::Rect(0, 0, kLeftWidth, kListHeight));
    const ui::Rect listFrame(0, 0, kLeftWidth, kListHeight);
    m_listScrollView = scrollViewAround(m_textView, listFrame, VMChatTextScrollView::create(listFrame));
    m_listScrollView->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::HeightSizable);
    // The notice lies along the list's top edge, inside the list's area, so the list is not made
    // smaller for it. It is null if its maker is unset.
    m_sendFileNotifyView = made(m_views.notifyView, ui::Rect(0, kListHeight - kNoticeHeight, kLeftWidth, kNoticeHeight));
    // Both remind views start at 539 - 130 = 409 and end at 519, 20 from the right edge. One sits
    // 10 above the bottom; the other spans 305 to 329, 10 below the top.
    m_newMessageRemindView = VMNewMessageReceivedView::create(ui::Rect(kLeftWidth - 130, 10, 110, 24));
    m_favoriteMsgRemindView = VMNewMessageReceivedView::create(ui::Rect(kLeftWidth - 130, kListHeight - 34, 110, 24));
    m_isTypingView = VMIsTypingView::create(ui::Rect(10, 0, 200, 18));
    addAll(m_leftView, { m_listScrollView, m_sendFileNotifyView, m_newMessageRemindView, m_favoriteMsgRemindView,
                         m_isTypingView });

    m_lefContainerView = ui::View::create(ui::Rect(0, 0, kLeftWidth, kBodyHeight));
    m_chatContentSplitView = ui::SplitView::create(ui::Rect(0, 0, kLeftWidth, kBodyHeight));
    m_chatContentSplitView->setDividerStyle(ui::SplitViewDividerStyle::Thin);
    m_chatContentSplitView->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::HeightSizable);
    // Only the list goes in here. buildInputArea adds the second pane later, so the list stays
    // first in the split view.
    m_chatContentSplitView->addSubview(m_leftView);
    m_lefContainerView->addSubview(m_chatContentSplitView);
}

void VMChatViewController::buildInputArea()
{
    // Starts at 339 + 1 = 340, so list, divider and input area follow one another without a gap.
    const ui::Rect frame(0, kListHeight + kDivider, kLeftWidth, kInputHeight);
    m_inputTextViewContainer = made(m_views.inputContainer, frame);
    const double width = frame.size.width;
    // The text area is 110 - 34 = 76 high. Its scroll view starts at 4 and so ends at 80, exactly
    // where the action row begins; changing one of these numbers means changing the others.
    m_inputTextView = made(m_views.inputTextView, ui::Rect(0, 0, width - 1, kInputHeight - 34));
    m_inputScrollView = scrollViewAround(m_inputTextView, ui::Rect(0, 4, width - 1, kInputHeight - 34));
    if (m_inputTextView)
        m_inputTextView->setDelegate(asDelegate<VMChatInputTextViewDelegate>());
    // The buttons are laid out by fixed positions: the first ends at 107 and its menu button
    // starts at 108, while the next ones are 2 apart. A wider button needs all those to its right
    // moved as well.
    m_screenCaptureButton = VMIMActionButton::create(ui::Rect(7, kActionRowY, 100, kActionButtonHeight));
    m_screenCaptureBtnMenu = VMButton::create(ui::Rect(108, kActionRowY, 12, kActionButtonHeight));
    m_sendPictureButton = VMIMActionButton::create(ui::Rect(122, kActionRowY, 70, kActionButtonHeight));
    m_sendFileButton = VMIMActionButton::create(ui::Rect(194, kActionRowY, 60, kActionButtonHeight));
    m_codeSnippetButton = VMIMActionButton::create(ui::Rect(256, kActionRowY, 110, kActionButtonHeight));
    m_uploadFileButton = VMIMImageButton::create(ui::Rect(370, kActionRowY, 24, kActionButtonHeight));
    // Placed from the right edge, unlike the others: 539 - 30 = 509.
    m_emojiButton = VMPTCheckEnterView::create(ui::Rect(width - 30, kActionRowY, 24, kActionButtonHeight));
    m_encrypedImageView = ui::ImageView::create(ui::Rect(7, 3, 14, 14));
    // Spans y 86 to 110 over the full width, so while visible it covers most of the action row,
    // which runs from 80 to 104.
    m_frequentErrorView = VMChatFrequentErrorView::create(ui::Rect(0, kInputHeight - 24, width, 24));
    addAll(m_inputTextViewContainer, { m_inputScrollView, m_screenCaptureButton, m_screenCaptureBtnMenu,
                                       m_sendPictureButton, m_sendFileButton, m_codeSnippetButton, m_emojiButton,
                                       m_encrypedImageView, m_frequentErrorView });
    // Without an input container the split view holds the list alone, and adjustSubviews then lays
    // out that single pane.
    if (m_inputTextViewContainer)
        m_chatContentSplitView->addSubview(m_inputTextViewContainer);
    m_chatContentSplitView->adjustSubviews();
}

void VMChatViewController::buildSidePane()
{
    // Starts at 539 + 1 = 540 and is 160 wide, which ends exactly at the pane's 700.
    const ui::Rect frame(kLeftWidth + kDivider, 0, kSidePaneWidth, kBodyHeight);
    m_userListContainerView = ui::View::create(frame);
    m_tabView = ui::TabView::create(ui::Rect(0, 0, kSidePaneWidth, kBodyHeight));
    m_tabView->setTabViewType(ui::TabViewType::NoTabsNoBorder);
    m_tabView->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::HeightSizable);
    auto members = ui::View::create(ui::Rect(0, 0, kSidePaneWidth, kBodyHeight));
    m_memberSearchField = ui::SearchField::create(ui::Rect(4, kBodyHeight - 30, kSidePaneWidth - 8, 22));
    m_tableView = made(m_views.memberTable, ui::Rect(0, 0, kSidePaneWidth, kBodyHeight - 36));
    // The list is 414 high and starts at 4, so it ends at 418, 2 below the search field at 420.
    // The table may be null, in which case the scroll view stays empty.
    const ui::Rect membersFrame(0, 4, kSidePaneWidth, kBodyHeight - 36);
    m_memberScrollView = scrollViewAround(m_tableView, membersFrame, VMChatTestScrollView::create(membersFrame));
    addAll(members, { m_memberSearchField, m_memberScrollView });
    m_tabView->addTabViewItem(tabWith(members));
    // The second tab begins as an empty page; only the member list is filled in here.
    m_tabView->addTabViewItem(tabWith(ui::View::create(ui::Rect(0, 0, kSidePaneWidth, kBodyHeight))));
    m_userListContainerView->addSubview(m_tabView);
}
