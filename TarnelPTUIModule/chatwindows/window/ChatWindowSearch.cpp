// The chat window's session-list search: the field's events, local results
// at once, the directory's results merged in for keys of three characters
// or more, "View More", the keyboard in the field, and the way back to the
// session tree.
#include "chatwindows/VMChatWindowController.h"

#include "chatwindows/sessionlist/SessionListItems.h"

#include "base/NotificationCenter.h"
#include "base/RunLoop.h"
#include "base/Strings.h"
#include "chatlists/VMChatTabItemView.h"
#include "chatlists/VMChatTestScrollView.h"
#include "chatview/VMChatViewController.h"
#include "chatwindows/VMChatSplitView.h"
#include "chatwindows/VMPTUserOutlineView.h"
#include "chatwindows/sessionsearch/SessionSearchField.h"
#include "core/PTManagers.h"
#include "messaging/VMChatTabItemInfo.h"
#include "messaging/VMMessengerAdapter.h"
#include "messaging/VPFriend.h"
#include "ui/TextField.h"

using chatwindows::itemOf;

namespace {

constexpr double kSessionSearchServerDelay = 0.5;
constexpr double kSessionSearchPresenceDelay = 0.5;
constexpr double kSessionSearchEndDelay = 0.2;
constexpr size_t kSessionSearchServerKeyLength = 3;
constexpr int32_t kSessionSearchPresenceType = 1;
constexpr double kCleanSearchSide = 16;
// The session-list background's look: 0 focused and empty, 1 searching,
// 2 idle and empty (with the placeholder), 3 idle with text.
constexpr uint64_t kSessionListFocusedEmpty = 0;
constexpr uint64_t kSessionListSearching = 1;
constexpr uint64_t kSessionListIdleEmpty = 2;
constexpr uint64_t kSessionListIdleWithText = 3;

} // namespace

// The field leaves room on its right for the clear button.
void VMChatWindowController::buildSearchField()
{
    const ui::Rect field = m_sessionListBackView->searchFieldRect();
    // With a search rect at x 10, 200 wide, the text field starts at 14 and is 200 - 8 - 16 = 176
    // wide, so it ends at 190, just where the clear button begins.
    auto searchField = SessionSearchField::create(
        ui::Rect(field.origin.x + 4, field.origin.y + 2, field.size.width - 8 - kCleanSearchSide, field.size.height - 4));
    m_searchField = searchField;
    // On a resize the text field takes up the change in width, while the button below keeps its
    // size and its distance from the right edge.
    m_searchField->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::MinYMargin);
    m_sessionListBackView->addSubview(m_searchField);
    m_cleanSearchView = VMChatCleanSearchView::create(
        ui::Rect(field.maxX() - kCleanSearchSide - 4, field.origin.y + (field.size.height - kCleanSearchSide) / 2,
                 kCleanSearchSide, kCleanSearchSide));
    m_cleanSearchView->setAutoresizingMask(ui::Autoresizing::MinXMargin | ui::Autoresizing::MinYMargin);
    m_cleanSearchView->setHidden(true);
    m_sessionListBackView->addSubview(m_cleanSearchView);
}

void VMChatWindowController::setUpSearchField()
{
    if (m_cleanSearchView)
        m_cleanSearchView->setDelegate(self<VMChatWindowController>());
    auto searchField = std::dynamic_pointer_cast<SessionSearchField>(m_searchField);
    if (!searchField)
        return;
    // The closures are stored in the field and its delegate, which this window owns. A strong
    // reference in them would form a cycle and keep the window alive.
    std::weak_ptr<VMChatWindowController> weak = weakSelf<VMChatWindowController>();
    searchField->onBecomeFirstResponder = [weak](ui::TextField& field) {
        if (auto chatWindow = weak.lock())
            chatWindow->fieldBecomeFirstResponder(field);
    };
    auto delegate = std::make_shared<SessionSearchFieldDelegate>();
    delegate->onEndEditing = [weak] {
        if (auto chatWindow = weak.lock())
            chatWindow->searchFieldDidEndEditing();
    };
    delegate->onCommand = [weak](std::string_view selector) {
        auto chatWindow = weak.lock();
        return chatWindow && chatWindow->searchFieldCommand(selector);
    };
    m_searchFieldDelegate = delegate;
    m_searchField->setDelegate(m_searchFieldDelegate);
    // Bound to this one field as sender. cleanSearch posts the same notification, so clearing the
    // field in code and typing in it both end up in searchFieldTextDidChange.
    m_subscriptions.observe(ui::ControlNotification::TextDidChange,
                            static_cast<const base::Object*>(m_searchField.get()),
                            [this](const base::Notification&) { searchFieldTextDidChange(); });
}

bool VMChatWindowController::searchFieldHasText() const
{
    return m_searchField && !m_searchField->stringValue().empty();
}

void VMChatWindowController::redisplaySessionListBack(uint64_t drawingType)
{
    if (!m_sessionListBackView)
        return;
    m_sessionListBackView->setDrawingType(drawingType);
    m_sessionListBackView->setNeedsDisplay(true);
}

void VMChatWindowController::setListColours(bool searching)
{
    const auto colour = chatwindows::sessionListColour(searching);
    if (m_outlineView)
        m_outlineView->setBackgroundColor(colour);
    if (m_listScrollView)
        m_listScrollView->setBackgroundColor(colour);
}

void VMChatWindowController::fieldBecomeFirstResponder(ui::TextField& field)
{
    // Focus coming back during a search leaves the results alone. Otherwise text left in the field
    // from before starts its search again, while an empty field changes only its look and keeps
    // the session tree on screen.
    if (&field != m_searchField.get() || m_isSearching)
        return;
    const bool hasText = searchFieldHasText();
    if (hasText)
        beginSearch();
    if (m_splitView)
        m_splitView->setIsSearching(hasText);
    redisplaySessionListBack(hasText ? kSessionListSearching : kSessionListFocusedEmpty);
}

void VMChatWindowController::searchFieldTextDidChange()
{
    const bool hasText = searchFieldHasText();
    if (m_splitView)
        m_splitView->setIsSearching(hasText);
    const uint64_t before = m_sessionListBackView ? m_sessionListBackView->drawingType() : kSessionListFocusedEmpty;
    // This look lasts only when the field has become empty, because beginSearch replaces it with
    // the searching one. Text cleared while the field was idle (3) leads to the idle placeholder
    // look (2); text deleted while typing (1) leads to the focused empty look (0).
    redisplaySessionListBack(before == kSessionListIdleWithText ? kSessionListIdleEmpty : kSessionListFocusedEmpty);
    if (hasText)
        beginSearch();
    else
        cancelSearch();
}

void VMChatWindowController::searchFieldDidEndEditing()
{
    // Ending is put off, so doSomethingAfterControlTextDidEndEditing judges the field by the text
    // it holds when the delay is over, not by the text at this moment.
    schedule("doSomethingAfterControlTextDidEndEditing", kSessionSearchEndDelay,
             [this] { doSomethingAfterControlTextDidEndEditing(); });
}

void VMChatWindowController::doSomethingAfterControlTextDidEndEditing()
{
    const uint64_t look = searchFieldHasText() ? kSessionListIdleWithText : kSessionListIdleEmpty;
    // This ends the search but leaves the text in place, so fieldBecomeFirstResponder can resume
    // it later. The look has to be set here, as cancelSearch does not change it.
    cancelSearch();
    redisplaySessionListBack(look);
}

void VMChatWindowController::beginSearch()
{
    // The floating rows belong to the session tree and would cover results. restoreSessionTree
    // works out their visibility again when the search ends.
    if (m_floatBottomView)
        m_floatBottomView->setHidden(true);
    if (m_floatGroupView)
        m_floatGroupView->setHidden(true);
    m_isSearching = true;
    if (m_cleanSearchView) {
        m_cleanSearchView->setEntered(false);
        m_cleanSearchView->setHidden(false);
    }
    setListColours(true);
    redisplaySessionListBack(kSessionListSearching);
    const std::string text = m_searchField ? m_searchField->stringValue() : std::string();
    // Local matches are shown at once, without waiting for the directory.
    calculateRearchResultForString(text);
    // Each change of text drops the query still waiting, so fast typing sends one request. Going
    // from "ann" back to "an" within the half second sends none, since the shorter key schedules
    // nothing new.
    cancelScheduled("startSearch");
    // startSearch is shared with the invite search; without this reset it would send
    // m_inviteSearchKey instead of the field's text.
    m_isInviteSearch = false;
    // The length is counted in UTF-16 units, not bytes: a key of two Chinese characters takes six
    // bytes in UTF-8 but counts as 2, and so stays local.
    if (base::utf16Length(text) >= kSessionSearchServerKeyLength)
        schedule("startSearch", kSessionSearchServerDelay, [this] { startSearch(); });
    scrollRowToVisible(0);
    // Presence is requested for the rows on screen when the delay ends, by which time directory
    // results may have joined the list.
    schedule("getVisableSearchResultPresence", kSessionSearchPresenceDelay, [this] { getVisableSearchResultPresence(); });
}

void VMChatWindowController::calculateRearchResultForString(const std::string& key)
{
    m_searchTree.setIsFileTransferDisabled(m_isFileTransferDisabled);
    m_searchTree.calculate(key, m_searchField ? m_searchField->stringValue() : std::string(),
                           ptmanagers::messengerAdapter().get());
    m_searchNodes = m_searchTree.searchNodes();
    reloadSearchRows();
}

void VMChatWindowController::reloadSearchRows()
{
    if (m_outlineView)
        m_outlineView->reloadData();
}

// Reads the key when the timer fires, not when it was set. The answer arrives through
// addSearchResultFromWeb, which gets the key back to tell which search it belongs to.
void VMChatWindowController::startSearch()
{
    auto messenger = ptmanagers::messengerAdapter();
    if (!messenger)
        return;
    if (m_isInviteSearch)
        messenger->searchBuddyByKey(m_inviteSearchKey);
    else
        messenger->searchBuddyByKey(m_searchField ? m_searchField->stringValue() : std::string());
}

void VMChatWindowController::addSearchResultFromWeb(const std::vector<FriendRef>& rows, const std::string& key)
{
    if (key.empty())
        return;
    // The answer goes to the open chats first, then to a pending invite search, and reaches the
    // session list only if the invite search did not take it.
    forEachController([&](VMChatViewController& controller) { controller.searchBuddyByKeyReturn(key, rows); });
    if (!rows.empty() && addInviteeSearchResult(rows, key))
        return;
    // Drops late answers: rows for "ann" that arrive when the field already reads "anna" are not
    // merged. The text check comes first, as it also covers a missing field.
    if (!searchFieldHasText() || m_searchField->stringValue() != key)
        return;
    auto me = getMyInfo();
    const std::string myJID = me ? me->JID().value_or("") : std::string();
    if (m_searchTree.merge(rows, myJID, ptmanagers::messengerAdapter().get()))
        reloadSearchRows();
}

void VMChatWindowController::viewMoreSearchResult()
{
    // When there is nothing more to reveal, viewMore gives false and the list is not reloaded.
    // After a reload, presence is asked for again because other contacts may have come into view.
    if (!searchFieldHasText() || !m_searchTree.viewMore())
        return;
    reloadSearchRows();
    schedule("getVisableSearchResultPresence", kSessionSearchPresenceDelay, [this] { getVisableSearchResultPresence(); });
}

void VMChatWindowController::updateSearchResult()
{
    auto messenger = ptmanagers::messengerAdapter();
    if (!searchFieldHasText() || !messenger)
        return;
    m_searchTree.refreshContacts(*messenger);
    reloadSearchRows();
}

std::vector<std::string> VMChatWindowController::visibleSearchContactJids() const
{
    std::vector<std::string> jids;
    if (!m_outlineView)
        return jids;
    const auto [first, count] = m_outlineView->rowsInRect(visibleListRect());
    // Walks a half-open range: first 4 and count 3 read rows 4, 5 and 6. Rows of another group
    // type, or without friend information, are skipped.
    for (long row = first; row < first + count; ++row) {
        auto item = itemOf(std::dynamic_pointer_cast<ui::TreeNode>(m_outlineView->itemAtRow(row)));
        if (item && item->groupType() == 0 && item->friendInfo())
            jids.push_back(item->friendInfo()->JID().value_or(""));
    }
    return jids;
}

void VMChatWindowController::getVisableSearchResultPresence()
{
    auto messenger = ptmanagers::messengerAdapter();
    // The search may have ended during the delay. The rows on screen are then sessions, not
    // results, so nothing is requested.
    if (!m_isSearching || !messenger)
        return;
    const auto jids = visibleSearchContactJids();
    if (!jids.empty())
        messenger->subscribeContactsPresence_v2(jids, kSessionSearchPresenceType);
}

// Every command here is the field's own: the arrows move among the contact
// and group rows, Return opens the selected one, Escape ends the search.
bool VMChatWindowController::searchFieldCommand(std::string_view selector)
{
    if (selector == "insertNewline:") {
        auto item = itemOf(m_searchTree.selectedResult());
        // Return without a usable selection is still reported as handled, so the field does not
        // act on it.
        if (!item || !item->friendInfo())
            return true;
        // The ID is copied before cleanSearch, which ends the search and puts the session tree
        // back. addSession then works on the restored list, not on the results.
        const std::string jid = item->friendInfo()->JID().value_or("");
        cleanSearch(nullptr);
        addSession(jid, true);
        return true;
    }
    if (selector == "moveDown:" || selector == "moveUp:") {
        // Outside a search the arrows do nothing, but they are still consumed.
        if (m_isSearching)
            if (auto next = m_searchTree.neighbourResult(selector == "moveDown:"))
                selectSearchResult(next);
        return true;
    }
    if (selector == "cancelOperation:") {
        if (m_isSearching)
            cleanSearch(nullptr);
        return true;
    }
    return false;
}

// One result is selected at a time, so that Return takes the one shown.
void VMChatWindowController::selectSearchResult(const NodeRef& node)
{
    // The row that loses the selection is redrawn too, or two rows would look selected. Choosing
    // the same node again skips this step.
    if (auto previous = m_searchTree.selectedResult(); previous && previous != node) {
        itemOf(previous)->setIsSelected(false);
        updateViewByNode(previous);
    }
    selectViewByNode(node);
    updateViewByNode(node);
}

void VMChatWindowController::cleanSearch(const base::Object*)
{
    if (!m_searchField)
        return;
    m_searchField->setStringValue("");
    // The notification is posted by hand so that the observer from setUpSearchField runs. It finds
    // no text and calls cancelSearch, which brings the session tree back.
    if (auto* center = base::NotificationCenter::defaultCenter())
        center->post(ui::ControlNotification::TextDidChange, base::Value(m_searchField));
}

void VMChatWindowController::cancelSearch()
{
    // Colours and clear button are set on every call, even with no search running, so the button
    // follows the text. The tree is rebuilt only when a search was really on, which makes repeated
    // calls cheap.
    setListColours(false);
    if (m_cleanSearchView) {
        m_cleanSearchView->setEntered(false);
        m_cleanSearchView->setHidden(!searchFieldHasText());
    }
    if (!m_isSearching)
        return;
    m_isSearching = false;
    restoreSessionTree();
}

// The roots expanded before the search are expanded again, the floating
// rows come back where they belong, and the last selected row is selected.
void VMChatWindowController::restoreSessionTree()
{
    if (!m_outlineView)
        return;
    // The reload swaps the results for the session roots; only then can the roots be expanded
    // again.
    m_outlineView->reloadData();
    if (m_userNodes)
        for (const auto& root : m_userNodes->childNodes())
            if (auto item = itemOf(root); item && item->isExpanded() && !m_outlineView->isItemExpanded(root))
                m_outlineView->expandItem(root);
    // Has to run before the check below, which selects the floating row only if this update left
    // it visible.
    updateFloatBottomViewVisableState();
    if (m_lastSelectedNode)
        selectViewByNode(m_lastSelectedNode);
    else if (m_floatBottomView && !m_floatBottomView->isHidden())
        m_floatBottomView->selectView();
}
