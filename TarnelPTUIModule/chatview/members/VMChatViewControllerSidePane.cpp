// The header's member count and the side pane's two pages: members and the
// session's contents; the refresh of the members in view.
#include <string>

#include "VCommonUI/VMChatPaneControls.h"
#include "VCommonUI/VMIMImageButton.h"
#include "chatlists/VMChatGroupContentViewController.h"
#include "chatview/VMChatViewController.h"
#include "chatview/members/MembersSupport.h"
#include "chatview/pane/PaneText.h"
#include "chatview/pane/VMChatPushOnPushOffButton.h"
#include "chatwindows/VMChatTrackingAreaView.h"
#include "chatwindows/VMPTUserTableView.h"
#include "core/PTManagers.h"
#include "core/VMMessageSessionAdapter.h"
#include "core/VPLoader.h"
#include "messaging/VMChatMgr.h"
#include "messaging/VMSessionGroupAdapter.h"
#include "ui/BindAction.h"
#include "ui/Image.h"
#include "ui/ScrollView.h"
#include "ui/SearchField.h"
#include "ui/SplitView.h"
#include "ui/TabView.h"

using chat_members::jidOf;

namespace {

constexpr const char* kVisibleMembersRefresh = "updateVisableBuddiesVCard";
constexpr double kVisibleMembersDelay = 0.5;
constexpr double kUploadButtonSize = 20;

} // namespace

// Places the two header buttons from the right edge inwards. In a header 600 wide, a members
// button of 90 goes to 600 - 90 - 48 = 462, and a contents button of 30 to 462 - 30 - 2 = 430.
void VMChatViewController::updateMemberButtonTitle()
{
    const size_t count = m_allMembers.size();
    // Zero takes the singular word as well: "0 Member", "1 Member", "2 Members".
    m_membersButton->setTitle(std::to_string(count) + " " + chat_pane::text(count < 2 ? "Member" : "Members"));
    // The width depends on the new title, so the button is resized before its frame is read for
    // the layout.
    m_membersButton->sizeToFit();
    const double headerWidth = m_trackingView ? m_trackingView->frame().size.width : view()->frame().size.width;
    ui::Rect members = m_membersButton->frame();
    members.origin.x = headerWidth - members.size.width - 48;
    m_membersButton->setFrame(members);
    ui::Rect contents = m_contentsButton->frame();
    contents.origin.x = members.origin.x - contents.size.width - 2;
    m_contentsButton->setFrame(contents);
    m_memberSearchField->setHidden(count < kMemberSearchMinMembers);
    // Either button may be absent. With an empty list they are disabled and faded, not hidden.
    for (const std::shared_ptr<ui::Control>& button : { std::shared_ptr<ui::Control>(m_moreButton),
                                                        std::shared_ptr<ui::Control>(m_startVideoButton) }) {
        if (!button)
            continue;
        button->setEnabled(count > 0);
        button->setAlphaValue(count > 0 ? 1.0 : 0.25);
        button->setNeedsDisplay(true);
    }
}

// The divider position is measured from the left, so a page 200 wide in a split view of 900 puts
// it at 700. A position equal to the full width, used elsewhere here, leaves the pane no room and
// so collapses it.
void VMChatViewController::openSidePage(long page, double width)
{
    m_tabView->selectTabViewItemAtIndex(page);
    m_mainSplitView->setPosition(m_mainSplitView->bounds().size.width - width, 0);
}

// Both buttons on: the clicked one's page replaces the other's; a collapsed
// pane opens at the clicked one's page; an open one collapses.
void VMChatViewController::switchSidePage(VMChatPushOnPushOffButton& other, long page, double width)
{
    // The page number identifies the clicked button: 0 is the members button, anything else the
    // contents button. The caller must pass the opposite one as the other.
    if (other.isOn() && (page == 0 ? m_membersButton : m_contentsButton)->isOn()) {
        other.setOn(false);
        openSidePage(page, width);
    } else if (m_isHideList) {
        openSidePage(page, width);
    } else {
        m_mainSplitView->setPosition(m_mainSplitView->bounds().size.width, 0);
    }
}

void VMChatViewController::membersButtonClicked()
{
    switchSidePage(*m_contentsButton, 0, kMembersPageWidth);
    // Read after the divider has moved, so it must already tell the new state. A pane just
    // collapsed then asks for no member details.
    if (!m_isHideList)
        tryToUpdateVisableBuddiesVCard();
    updateButtonToolTip();
    updateTableViewLocation();
}

void VMChatViewController::contentsButtonClicked()
{
    // A one-to-one chat has no members page to swap with, so the contents button's own state
    // decides between opening and collapsing.
    if (isGroupChat())
        switchSidePage(*m_membersButton, 1, kContentsPageWidth);
    else if (m_contentsButton->isOn())
        openSidePage(1, kContentsPageWidth);
    else
        m_mainSplitView->setPosition(m_mainSplitView->bounds().size.width, 0);
    // Has to run before the visibility is set below, because on the first click this call creates
    // the controller that receives it.
    updateContentsPage();
    updateButtonToolTip();
    if (m_contentViewController)
        m_contentViewController->setIsVisable(m_contentsButton->isOn());
}

// An existing page animates while the member page is on, and stops
// otherwise; the first click makes the page.
void VMChatViewController::updateContentsPage()
{
    if (!m_contentViewController) {
        makeContentsPage();
        return;
    }
    if (m_membersButton->isOn())
        m_contentViewController->startAnimationIfNeed();
    else
        m_contentViewController->stopAnimationIfNeed();
}

void VMChatViewController::makeContentsPage()
{
    const bool group = isGroupChat();
    m_contentViewController = VMChatGroupContentViewController::initWithSessionID(sessionId());
    if (!m_contentViewController)
        return;
    // A one-to-one chat keeps true. A group whose session group cannot be found is treated as a
    // room, the same as one that says it is.
    bool notRoom = true;
    if (group) {
        auto session = getChatSession();
        auto sessionGroup = session ? session->getSessionGroup() : nullptr;
        notRoom = sessionGroup && !sessionGroup->isRoom();
    }
    m_contentViewController->setIsNotRoom(notRoom);
    m_contentViewController->setIsOneToOneChat(!group);
    ui::ViewRef page = m_tabView->tabViewItemAtIndex(1) ? m_tabView->tabViewItemAtIndex(1)->view() : nullptr;
    ui::ViewRef contents = m_contentViewController->view();
    if (!page || !contents)
        return;
    contents->setFrame(page->frame());
    page->addSubview(contents);
    // The upload button belongs to group chats only, so a one-to-one page is finished here.
    if (!group)
        return;
    const ui::Size size = page->frame().size;
    // On a page of 300 by 500 the button starts at 265, 474 and is 20 wide and high, which leaves
    // 15 to the right edge and 6 to the edge beyond its y extent.
    m_uploadFileButton = VMIMImageButton::create(ui::Rect(size.width - 35, size.height - 26, kUploadButtonSize,
                                                          kUploadButtonSize));
    m_uploadFileButton->setTitle("");
    ui::bindAction(m_uploadFileButton, self<VMChatViewController>(), &VMChatViewController::onSendFile, "onSendFile:");
    m_uploadFileButton->setAutoresizingMask(ui::Autoresizing::MaxXMargin | ui::Autoresizing::MinYMargin);
    m_uploadFileButton->setNormalImage(ui::Image::imageNamed("NewGroupChatIcon"));
    contents->addSubview(m_uploadFileButton);
}

// Toggles the member page without a click on its button, and only while the pane shows the
// conversation.
void VMChatViewController::showGroupUserList()
{
    if (!isGroupChat() || m_showMessageType != kShowConversation)
        return;
    if (m_contentsButton->isOn()) {
        // Setting the button on first gives switchSidePage the both-on case, so the contents page
        // is replaced by the members and the pane does not collapse.
        m_membersButton->setOn(true);
        membersButtonClicked();
        return;
    }
    if (m_isHideList) {
        openSidePage(0, kMembersPageWidth);
        updateTableViewLocation();
    } else {
        m_mainSplitView->setPosition(m_mainSplitView->bounds().size.width, 0);
    }
    // The button follows the pane's state after the move, so the two agree without a click having
    // switched the button.
    m_membersButton->setOn(!m_isHideList);
}

void VMChatViewController::onQueryFilesResponse(const std::string& requestID, int32_t result, const IDs& fileIDs,
                                                int64_t timeStamp)
{
    if (m_contentViewController)
        m_contentViewController->onRequestBackWith(result, requestID, fileIDs, timeStamp);
}

// ---- The members in view ----

void VMChatViewController::tryToUpdateVisableBuddiesVCard()
{
    auto chats = ptmanagers::chatMgr();
    if (!isGroupChat() || !m_membersButton || !m_membersButton->isOn() || !chats || !chats->isOnline())
        return;
    // Each call cancels the pending refresh and starts the wait again under the same name. Calls
    // at 0 and 0.3 seconds give a single refresh at 0.8, so a burst of changes costs one round of
    // requests.
    cancelPerform(kVisibleMembersRefresh);
    afterDelay(kVisibleMembersRefresh, kVisibleMembersDelay, [this] { updateVisableBuddiesVCard(); });
}

// Gives back the JIDs of the rows in view, having asked for their missing cards and subscribed
// their presence. No members, table or visible rows gives nullopt, whereas visible rows without
// any JID give an empty list.
std::optional<VMChatViewController::IDs> VMChatViewController::updateVisableBuddiesVCard()
{
    if (m_allMembers.empty() || !m_tableView)
        return std::nullopt;
    const auto [first, count] = m_tableView->rowsInRect(m_tableView->visibleRect());
    if (count <= 0)
        return std::nullopt;
    VMMessengerAdapter* adapter = chat_members::messenger();
    // The row numbers come from the table, so they must index the list it shows: the search
    // results as soon as the search field has text.
    const Members& rows = m_memberSearchField->stringValue().empty() ? m_allMembers : m_searchNumbers;
    IDs jids;
    // The table's row range may reach past the list, so both ends are checked. With first 5, count
    // 10 and 8 rows, only 5, 6 and 7 are read.
    for (long row = first; row < first + count && row < static_cast<long>(rows.size()); ++row) {
        const MemberRef& member = rows[static_cast<size_t>(row)];
        const std::string jid = jidOf(member);
        if (jid.empty())
            continue;
        // The card is requested only while the photo is missing, but the JID below is collected
        // either way, since presence is wanted for each row in view.
        if (adapter && !member->friendInfo()->isPhotoDownloaded())
            adapter->refreshBuddyVCard(jid, false);
        jids.push_back(jid);
    }
    if (!jids.empty() && adapter)
        adapter->subscribeContactsPresence_v2(jids, 1);
    return jids;
}

// More than a getter: it runs the refresh immediately, with its requests, and skips the delay and
// the online check of tryToUpdateVisableBuddiesVCard.
std::optional<VMChatViewController::IDs> VMChatViewController::visableUserJids()
{
    if (!isGroupChat() || !m_membersButton->isOn())
        return std::nullopt;
    return updateVisableBuddiesVCard();
}
