// The create-group and join-a-public-group panel of the chat window.
#include "chatwindows/creategroup/CreateGroupPanel.h"

#include <algorithm>

#include "VCommonUI/VMMaxLengthTextField.h"
#include "VCommonUI/VMPTTokenCells.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/Strings.h"
#include "chatwindows/VMChatInviteTextView.h"
#include "chatwindows/VMChatWindowController.h"
#include "chatwindows/VMPTIMContentViewController.h"
#include "chatwindows/creategroup/VMPublicRoomView.h"
#include "core/PTManagers.h"
#include "messaging/VMChatMgr.h"
#include "messaging/VMMessengerAdapter.h"
#include "messaging/VMPublicRoomInfo.h"
#include "messaging/VMSessionGroupAdapter.h"
#include "ui/AttributedString.h"
#include "ui/BindAction.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/LayoutManager.h"
#include "ui/ParagraphStyle.h"
#include "ui/TableColumn.h"
#include "ui/TextStorage.h"
#include "ui/Window.h"

namespace chatwindows {

namespace {

constexpr double kPanelFontSize = 13;
constexpr double kInviteTop = 255;
constexpr double kInviteWidth = 300;
constexpr double kPanelFieldX = 140;
// Used both when the page is built and when the invite field grows, so the check box keeps the
// same distance below the field.
constexpr double kMemberInOrgDrop = 23;
// The identifiers tie the columns made in buildJoinPage to the values chosen in
// objectValueForTableColumn; a column with another identifier would show nothing.
constexpr const char* kRoomNameColumn = "groupName";
constexpr const char* kRoomOwnerColumn = "ownerName";
constexpr const char* kRoomCheckColumn = "check";

std::string panelText(const char* key) { return VPBundleHelper::localizedString(key); }

std::shared_ptr<ui::TextField> panelLabel(const char* key, const ui::Rect& frame, const ui::ViewRef& parent)
{
    auto label = ui::TextField::labelWithString(panelText(key));
    label->setFont(ui::Font::systemFontOfSize(kPanelFontSize));
    label->setTextColor(ui::Color::colorWithCalibratedWhite(0.2, 1));
    label->setFrame(frame);
    parent->addSubview(label);
    return label;
}

// Pages carry a string identifier, so code can ask which one is showing without relying on its
// index.
ui::TabViewItemRef tabPage(const char* identifier, const ui::Rect& frame)
{
    auto item = ui::TabViewItem::create(base::Value(std::string(identifier)));
    item->setView(ui::View::create(frame));
    return item;
}

// Gives an empty string when there are no tabs, no selected page or an identifier that is not a
// string. Comparing it with a page name then simply fails.
std::string selectedIdentifier(const std::shared_ptr<ui::TabView>& tabs)
{
    auto item = tabs ? tabs->selectedTabViewItem() : nullptr;
    return item && item->identifier().string() ? *item->identifier().string() : std::string();
}

// "Name (12)".
std::string nameWithCount(const std::string& name, int64_t count) { return name + " (" + std::to_string(count) + ")"; }

// The text with its "%d" replaced by the count.
std::string withCount(std::string text, size_t count)
{
    // Replaces the first "%d" only and returns a text without one unchanged. "(%d in total)" with
    // 12 becomes "(12 in total)".
    if (auto at = text.find("%d"); at != std::string::npos)
        text.replace(at, 2, std::to_string(count));
    return text;
}

// Counts lines as laid out, so a long text that wraps counts more than once even without line
// breaks.
size_t lineCountOf(ui::TextView& textView)
{
    auto layout = textView.layoutManager();
    const uint64_t glyphs = layout ? layout->numberOfGlyphs() : 0;
    size_t lines = 0;
    for (uint64_t glyph = 0; glyph < glyphs; ++lines) {
        base::Range line;
        layout->lineFragmentRectForGlyphAtIndex(glyph, &line);
        // Jumps to the first glyph of the next line: a line covering glyphs 0 to 9 moves on to 10.
        // Taking at least glyph + 1 makes the loop end even if a range comes back empty.
        glyph = std::max(line.max(), glyph + 1);
    }
    // Empty text has no glyphs but still needs the height of one line.
    return std::max<size_t>(lines, 1);
}

} // namespace

std::shared_ptr<CreateGroupPanel> CreateGroupPanel::create(const std::shared_ptr<VMChatWindowController>& owner)
{
    std::shared_ptr<CreateGroupPanel> panel(new CreateGroupPanel());
    panel->m_owner = owner;
    // The controls must exist before wire attaches handlers to them, and wire needs the panel to
    // be held by a shared pointer already, because it asks for self.
    panel->build();
    panel->wire();
    return panel;
}

void CreateGroupPanel::build()
{
    const ui::Rect box(0, 0, kPanelWidth, kPanelHeight);
    // The extra 40 points hold the segmented control, which starts 5 above the pages and is 24
    // high.
    m_view = ui::View::create(ui::Rect(0, 0, kPanelWidth, kPanelHeight + 40));
    m_createGroupTab = ui::TabView::create(box);
    m_createGroupTab->setTabViewType(ui::TabViewType::NoTabsNoBorder);
    auto createPage = tabPage(kCreatePage, box);
    auto joinPage = tabPage(kJoinPage, box);
    // The order matters: create is index 0 and join is index 1, the same as the segments.
    // onSwitchTab and resetCreateGroupPanel select pages by these numbers.
    m_createGroupTab->addTabViewItem(createPage);
    m_createGroupTab->addTabViewItem(joinPage);
    m_view->addSubview(m_createGroupTab);
    m_tabButton = ui::SegmentedControl::create(ui::Rect(0, kPanelHeight + 5, 320, 24));
    m_tabButton->setSegmentCount(2);
    m_tabButton->setLabel(panelText("Create a New Group"), 0);
    m_tabButton->setLabel(panelText("Join a Public Group"), 1);
    m_tabButton->setSelectedSegment(0);
    m_view->addSubview(m_tabButton);
    buildCreatePage(createPage->view());
    buildJoinPage(joinPage->view());
    m_createGroupTab->selectTabViewItemAtIndex(0);
}

void CreateGroupPanel::buildCreatePage(const ui::ViewRef& page)
{
    panelLabel("Group Name:", ui::Rect(20, 300, 115, 20), page);
    m_groupName = VMMaxLengthTextField::create(ui::Rect(kPanelFieldX, 298, kInviteWidth, 24));
    m_groupName->setMax(kGroupNameLength);
    page->addSubview(m_groupName);
    panelLabel("Invite Members:", ui::Rect(20, kInviteTop + 15, 115, 20), page);
    m_inviteScrollView = ui::ScrollView::create(ui::Rect(kPanelFieldX, kInviteTop - 38 + 38, kInviteWidth, 38));
    m_inviteScrollView->setFrame(ui::Rect(kPanelFieldX, kInviteTop, kInviteWidth, 38));
    m_invitedContacts = VMChatInviteTextView::create(ui::Rect(0, 0, kInviteWidth, 38));
    m_invitedContacts->setTextContainerInset(ui::Size(4, 9));
    m_invitedContacts->setFont(ui::Font::systemFontOfSize(kPanelFontSize));
    m_inviteScrollView->setDocumentView(m_invitedContacts);
    page->addSubview(m_inviteScrollView);
    m_memberInOrg = ui::Button::checkboxWithTitle(panelText("Members in your organization only"));
    // The same place below the field that resizeInviteField computes, so the first resize of a
    // one-line field does not move the check box.
    m_memberInOrg->setFrameOrigin(ui::Point(kPanelFieldX, kInviteTop - kMemberInOrgDrop));
    page->addSubview(m_memberInOrg);
    panelLabel("Group Type:", ui::Rect(20, 180, 115, 20), page);
    // Two rows in one column: row 0 is private, row 1 public. isPublic and the titles in
    // setMatrixTitles depend on this order.
    m_groupTypeMatrix = ui::Matrix::create(ui::Rect(kPanelFieldX, 150, kInviteWidth, 50), 2, 1, ui::Size(kInviteWidth, 22));
    page->addSubview(m_groupTypeMatrix);
    setMatrixTitles();
    m_createButotn = ui::Button::buttonWithTitle(panelText("Create"));
    // Placed by its own width, so a longer translated title grows to the left and the right margin
    // stays at 20 points.
    m_createButotn->setFrameOrigin(ui::Point(kPanelWidth - 20 - m_createButotn->frame().size.width, 40));
    // Starts disabled because a new page has neither a name nor invitees; updateCreateButtonStatus
    // enables it later.
    m_createButotn->setEnabled(false);
    page->addSubview(m_createButotn);
    m_closeCreateButton = ui::Button::create(ui::Rect(kPanelWidth - 30, kPanelHeight - 30, 16, 16));
    m_closeCreateButton->setBordered(false);
    m_closeCreateButton->setImage(VPBundleHelper::getImageByName("ic_close"));
    m_closeCreateButton->setAlternateImage(VPBundleHelper::getImageByName("ic_close_hover_click"));
    m_closeCreateButton->setAccessibilityValue(panelText("Close"));
    page->addSubview(m_closeCreateButton);
}

void CreateGroupPanel::buildJoinPage(const ui::ViewRef& page)
{
    m_publicRoomFilter = ui::TextField::create(ui::Rect(20, 310, kPanelWidth - 40, 24));
    m_publicRoomFilter->setFocusRingType(ui::FocusRingType::None);
    page->addSubview(m_publicRoomFilter);
    m_groupJoinLabel = panelLabel("Select groups to join", ui::Rect(20, 282, kPanelWidth - 40, 20), page);
    const ui::Rect listFrame(20, 80, kPanelWidth - 40, 195);
    m_publicTab = ui::TabView::create(listFrame);
    m_publicTab->setTabViewType(ui::TabViewType::NoTabsNoBorder);
    const ui::Rect inner(0, 0, listFrame.size.width, listFrame.size.height);
    auto normal = tabPage(kNormalRooms, inner);
    auto scroll = ui::ScrollView::create(inner);
    scroll->setHasVerticalScroller(true);
    scroll->setScrollerStyle(ui::ScrollerStyle::Overlay);
    m_publicRooms = ui::TableView::create(inner);
    m_publicRooms->setHeaderView(nullptr);
    m_publicRooms->setRowHeight(kRoomRowHeight);
    m_publicRooms->setSelectionHighlightStyle(ui::TableViewSelectionHighlightStyle::None);
    auto check = ui::TableColumn::create(kRoomCheckColumn);
    check->setWidth(24);
    auto name = ui::TableColumn::create(kRoomNameColumn);
    // The name column takes what the 24-point check column and the 120-point owner column leave of
    // the list's width.
    name->setWidth(inner.size.width - 24 - 120);
    auto ownerColumn = ui::TableColumn::create(kRoomOwnerColumn);
    ownerColumn->setWidth(120);
    m_publicRooms->addTableColumn(check);
    m_publicRooms->addTableColumn(name);
    m_publicRooms->addTableColumn(ownerColumn);
    scroll->setDocumentView(m_publicRooms);
    normal->view()->addSubview(scroll);
    auto noroom = tabPage(kNoRoom, inner);
    panelLabel("No available public groups to join.", ui::Rect(0, inner.size.height / 2, inner.size.width, 20),
               noroom->view());
    auto results = tabPage(kJoinResults, inner);
    m_joinResults = std::make_unique<JoinResultList>(inner);
    m_joinResults->scrollView()->setScrollerStyle(ui::ScrollerStyle::Overlay);
    results->view()->addSubview(m_joinResults->scrollView());
    // Three pages share one area: the room list, the notice that there are no rooms, and the join
    // results. They are later selected by identifier, and onJoinRoomBack tests which one is
    // showing.
    m_publicTab->addTabViewItem(normal);
    m_publicTab->addTabViewItem(noroom);
    m_publicTab->addTabViewItem(results);
    m_publicTab->selectTabViewItemAtIndex(0);
    page->addSubview(m_publicTab);
    m_joinButton = ui::Button::buttonWithTitle(panelText("Join"));
    m_joinButton->setFrameOrigin(ui::Point(kPanelWidth - 20 - m_joinButton->frame().size.width, 40));
    // Nothing is ticked yet; toggleRoomAtRow enables the button with the first ticked room.
    m_joinButton->setEnabled(false);
    page->addSubview(m_joinButton);
}

void CreateGroupPanel::wire()
{
    auto me = self<CreateGroupPanel>();
    ui::bindAction(m_tabButton, me, &CreateGroupPanel::onSwitchTab, "onSwitchTab:");
    ui::bindAction(m_groupTypeMatrix, me, &CreateGroupPanel::onMatrixChange, "onMatrixChange:");
    ui::bindAction(m_createButotn, me, &CreateGroupPanel::onCreate, "onCreate:");
    ui::bindAction(m_closeCreateButton, me, &CreateGroupPanel::onCloseCreate, "onCloseCreate:");
    ui::bindAction(m_joinButton, me, &CreateGroupPanel::onJoin, "onJoin:");
    m_groupName->setDelegate(me);
    m_publicRoomFilter->setDelegate(me);
    m_invitedContacts->setDelegate(me);
    m_publicRooms->setDataSource(me);
    m_publicRooms->setDelegate(me);
    // The panel holds the table and the table holds this action. A strong pointer in the lambda
    // would close a cycle and keep both alive, so a weak one is locked on each click.
    std::weak_ptr<CreateGroupPanel> weak = me;
    m_publicRooms->setAction([weak](ui::Control& table) {
        if (auto panel = weak.lock())
            panel->toggleRoomAtRow(static_cast<ui::TableView&>(table).clickedRow());
    }, "tableView:shouldTrackCell:forTableColumn:row:");
}

std::string CreateGroupPanel::filterText() const { return m_publicRoomFilter ? m_publicRoomFilter->stringValue() : ""; }

// Without a matrix the group counts as private.
bool CreateGroupPanel::isPublic() const { return m_groupTypeMatrix && m_groupTypeMatrix->selectedRow() == 1; }

bool CreateGroupPanel::isMemberInOrgOnly() const
{
    return m_memberInOrg && m_memberInOrg->state() == ui::ControlState::On;
}

bool CreateGroupPanel::isCreatePageShown() const { return selectedIdentifier(m_createGroupTab) == kCreatePage; }

void CreateGroupPanel::onSwitchTab()
{
    if (m_tabButton->selectedSegment() != 0) {
        m_createGroupTab->selectTabViewItemAtIndex(1);
        // A previous visit may have left the results or the notice showing, so the room list is
        // brought back first.
        m_publicTab->selectTabViewItemWithIdentifier(base::Value(std::string(kNormalRooms)));
        // Old rows are dropped before the new search is sent; the answer refills them through
        // onPublicRoomSearchBackWithCount. The ticks live in m_publicRoomJids and are not touched
        // here.
        m_publicRoomsData.clear();
        m_publicRooms->reloadData();
        m_groupJoinLabel->setStringValue(panelText("Select groups to join"));
        if (auto messenger = ptmanagers::messengerAdapter())
            messenger->searchPublicRoom(filterText());
    } else {
        m_createGroupTab->selectTabViewItemAtIndex(0);
    }
    if (auto window = owner())
        window->closeSearchListWindow();
}

void CreateGroupPanel::onMatrixChange()
{
    // The organization box matters for private groups only. It keeps its state while hidden, but
    // onCreate does not read it for a public group.
    m_memberInOrg->setHidden(isPublic());
    // The two types have different conditions for Create, so a change of type can enable or
    // disable the button without any edit.
    updateCreateButtonStatus();
    setMatrixTitles();
}

// The chosen type's title is darker than the other's.
void CreateGroupPanel::setMatrixTitles()
{
    const char* titles[] = { "Private (Invited members only)", "Public (Anyone in your organization can join)" };
    // With no row selected the matrix reports a negative row, and the first title is then drawn as
    // the chosen one.
    const long selected = std::max(0L, m_groupTypeMatrix->selectedRow());
    for (long row = 0; row < 2; ++row) {
        auto cell = m_groupTypeMatrix->cellAtRow(row, 0);
        if (!cell)
            continue;
        ui::TextAttributes attributes;
        attributes.font = ui::Font::systemFontOfSize(kPanelFontSize);
        attributes.foregroundColor = ui::Color::colorWithCalibratedWhite(row == selected ? 0.2 : 0.4, 1);
        cell->setAttributedTitle(ui::AttributedString(panelText(titles[row]), attributes));
    }
}

void CreateGroupPanel::updateCreateButtonStatus()
{
    auto window = owner();
    // The button is left as it is unless the add-group session is current and the create page is
    // the one showing.
    if (!window || window->currentSessionID() != VMChatWindowController::kAddGroup || !isCreatePageShown())
        return;
    const bool named = !m_groupName->stringValue().empty();
    // A public group needs only a name, since others can join it later.
    if (isPublic()) {
        m_createButotn->setEnabled(named);
        return;
    }
    const auto& text = m_invitedContacts->textStorage()->characters();
    // Each invitee is one attachment character in the text, so counting those characters counts
    // the tokens. A private group needs a name and two tokens: with one token the button stays
    // off, and plain typed words add nothing.
    const auto tokens = std::count(text.begin(), text.end(), static_cast<char16_t>(ui::kAttachmentCharacter));
    m_createButotn->setEnabled(tokens >= 2 && named);
}

// Reads the invitees from the token cells and passes over plain text between them. A cell without
// a name or JID is skipped, and a JID that appears twice is kept once, at its first place.
std::vector<std::string> CreateGroupPanel::getInvitedUserInfoFromView(const ui::TextView& textView)
{
    std::vector<std::string> jids;
    const auto& storage = textView.textStorage();
    const auto& text = storage->characters();
    for (uint64_t index = 0; index < text.size(); ++index) {
        if (text[index] != ui::kAttachmentCharacter)
            continue;
        const auto& attachment = storage->attributesAtIndex(index).attachment;
        auto cell = attachment ? std::dynamic_pointer_cast<VMChatInviteCell>(attachment->cell) : nullptr;
        const std::string name = cell ? cell->name().value_or("") : std::string();
        const std::string jid = cell ? cell->jid().value_or("") : std::string();
        if (!name.empty() && !jid.empty() && std::ranges::find(jids, jid) == jids.end())
            jids.push_back(jid);
    }
    return jids;
}

void CreateGroupPanel::onCreate()
{
    const std::string name = m_groupName->stringValue();
    if (name.empty())
        return;
    auto invitees = getInvitedUserInfoFromView(*m_invitedContacts);
    const bool publicGroup = isPublic();
    // Checked before the user's own JID is added below; afterwards the list could no longer be
    // empty and the test would mean nothing.
    if (invitees.empty() && !publicGroup)
        return;
    auto chats = ptmanagers::chatMgr();
    VMPTIMContentViewController* contacts = chats ? chats->getIMViewController() : nullptr;
    const std::string myJID = contacts ? contacts->getMyJID() : std::string();
    // The user goes in last, after the invitees, and is therefore part of the member list that is
    // sent.
    invitees.push_back(myJID);
    // Public wins over the organization box. A private group is limited to the organization only
    // when the box is ticked.
    const int32_t type = publicGroup ? kPublicGroup : isMemberInOrgOnly() ? kOrganisationGroup : kPrivateGroup;
    auto messenger = ptmanagers::messengerAdapter();
    if (!messenger)
        return;
    const auto answer = messenger->createEditGroupChatWithId(myJID, name, invitees, true, type);
    // A missing answer, a missing "result" and a false one are treated alike: the panel stays open
    // with its name and invitees so the user can try again. Only a true result removes the
    // add-group session.
    const base::Value* result = answer ? answer->find("result") : nullptr;
    if (result && result->boolValue())
        if (auto window = owner())
            window->removeSession(VMChatWindowController::kAddGroup, 1);
}

void CreateGroupPanel::onCloseCreate()
{
    if (auto window = owner())
        window->removeSession(VMChatWindowController::kAddGroup, 0);
}

void CreateGroupPanel::resetCreateGroupPanel()
{
    m_groupName->setStringValue("");
    m_invitedContacts->setString("");
    // Measured after the text is cleared, so the field returns to its one-line height of 38 and
    // the check box moves back up with it.
    resizeInviteField();
    m_createGroupTab->selectTabViewItemAtIndex(0);
    m_tabButton->setSelectedSegment(0);
    m_createButotn->setEnabled(false);
    // Forgets the ticked rooms, and the Join button is turned off to match the empty list.
    m_publicRoomJids.clear();
    m_joinButton->setEnabled(false);
}

void CreateGroupPanel::relayoutCreateGroupView(ui::Size pane)
{
    const ui::Size tab = m_createGroupTab->frame().size;
    const ui::Size button = m_tabButton->frame().size;
    // Centres the pages and the control as one block, counting 10 points for gaps. A pane of 600
    // with pages of 400 and a control of 24 gives y = 83, and the control sits at 83 + 400 + 5 =
    // 488.
    const double y = (pane.height - tab.height - button.height - 10) / 2;
    m_view->setFrame(ui::Rect(0, 0, pane.width, pane.height));
    m_createGroupTab->setFrameOrigin(ui::Point((pane.width - tab.width) / 2, y));
    m_tabButton->setFrameOrigin(ui::Point((pane.width - button.width) / 2, y + tab.height + 5));
}

// m_publicRoomJids is the lasting record of ticks; the flag on a room object is set from it after
// each search.
bool CreateGroupPanel::isRoomSelected(const std::string& jid) const
{
    return std::ranges::find(m_publicRoomJids, jid) != m_publicRoomJids.end();
}

void CreateGroupPanel::onPublicRoomSearchBackWithCount(uint32_t count, uint32_t fromIndex)
{
    auto messenger = ptmanagers::messengerAdapter();
    if (!messenger)
        return;
    m_publicRoomsData.clear();
    // This is the filter as it stands when the answer arrives, which is not necessarily the text
    // the search was sent with.
    const std::string key = filterText();
    // A count of zero skips the fetch and leaves the list empty, so the steps below handle it like
    // a search without usable rooms.
    if (count >= 1)
        if (auto rooms = messenger->getPublicRoomsWithKey(key, count, fromIndex))
            for (const auto& room : *rooms) {
                if (!room)
                    continue;
                // Restores the tick from the stored JIDs, so a room ticked under one filter is
                // still ticked when a later search returns it.
                room->setIsSelected(isRoomSelected(room->jid().value_or("")));
                m_publicRoomsData.push_back(room);
            }
    // The notice appears only if an unfiltered search finds nothing. A filter without matches
    // leaves an empty list, so the user can go on changing the text.
    if (m_publicRoomsData.empty() && key.empty())
        m_publicTab->selectTabViewItemWithIdentifier(base::Value(std::string(kNoRoom)));
    // The total is the number of rooms kept, without null entries, and is updated only while no
    // filter narrows the list.
    if (key.empty())
        m_groupJoinLabel->setStringValue(withCount(panelText("Select groups to join (%d in total)"), m_publicRoomsData.size()));
    sortRooms();
    m_publicRooms->reloadData();
}

// Ticked rooms first, then by name with case ignored.
void CreateGroupPanel::sortRooms()
{
    // A ticked "Zoo" comes before an unticked "alpha"; among rooms with the same tick state the
    // name decides. Rooms with equal names keep the order in which they arrived.
    std::ranges::stable_sort(m_publicRoomsData, [](const auto& a, const auto& b) {
        if (a->isSelected() != b->isSelected())
            return a->isSelected();
        return base::caseInsensitiveCompare(a->groupName().value_or(""), b->groupName().value_or("")) < 0;
    });
}

void CreateGroupPanel::toggleRoomAtRow(long row)
{
    // A click outside the rows gives a negative row and changes no tick, but still moves the focus
    // at the end.
    if (row >= 0 && static_cast<size_t>(row) < m_publicRoomsData.size()) {
        const auto& room = m_publicRoomsData[static_cast<size_t>(row)];
        room->setIsSelected(!room->isSelected());
        const std::string jid = room->jid().value_or("");
        // The flag on the room and the list of JIDs change together. The list is what onJoin
        // sends, and it can also hold rooms that the current filter does not show.
        if (room->isSelected())
            m_publicRoomJids.push_back(jid);
        else if (auto found = std::ranges::find(m_publicRoomJids, jid); found != m_publicRoomJids.end())
            m_publicRoomJids.erase(found);
        m_joinButton->setEnabled(!m_publicRoomJids.empty());
        // Only the check column is redrawn. The rows are not sorted again here, so the room stays
        // where it was clicked until the next search answer.
        m_publicRooms->reloadDataForRowIndexes(ui::IndexSet { row }, ui::IndexSet { 0 });
    }
    // Hands the focus back to the filter, so the user can keep typing after ticking a room.
    if (auto window = m_publicRoomFilter->window())
        window->makeFirstResponder(m_publicRoomFilter);
}

void CreateGroupPanel::onJoin()
{
    auto messenger = ptmanagers::messengerAdapter();
    if (m_publicRoomJids.empty() || !messenger)
        return;
    // Rows from an earlier join are removed before the new request is sent, so that the results
    // page shows only answers to this one.
    m_joinResults->cleanJoinResult();
    // Sends all ticked rooms in one call; the answers come back one room at a time through
    // onJoinRoomBack.
    messenger->joinPublicRooms(m_publicRoomJids);
    m_publicRoomJids.clear();
    m_publicTab->selectTabViewItemWithIdentifier(base::Value(std::string(kJoinResults)));
}

// One answer per room; only while the results page shows, for a room the
// messenger knows with a name and an owner.
void CreateGroupPanel::onJoinRoomBack(const base::Dictionary& info)
{
    const base::Value* roomValue = info.find("roomID");
    const base::Value* result = info.find("result");
    const std::string roomID = roomValue && roomValue->string() ? *roomValue->string() : std::string();
    // A missing or null result is not taken for 0, which would count as success further down. An
    // answer arriving after the user has left the results page is dropped.
    if (selectedIdentifier(m_publicTab) != kJoinResults || roomID.empty() || !result || result->isNull())
        return;
    auto messenger = ptmanagers::messengerAdapter();
    auto group = messenger ? messenger->getGroupByID(roomID) : nullptr;
    if (!group)
        return;
    const std::string ownerName = group->getOwnerName().value_or("");
    const std::string groupName = group->getGroupName().value_or("");
    if (ownerName.empty() || groupName.empty())
        return;
    auto window = owner();
    if (window)
        window->addCreatedGroupSession(roomID, "", "", 0);
    auto row = VMPublicRoomView::create();
    row->setName(nameWithCount(groupName, static_cast<int64_t>(group->getBuddyCount())));
    row->setOwnerName(ownerName);
    // Zero means the room was joined; any other number is shown as a failure.
    row->setIsSuccess(result->intValue() == 0);
    m_joinResults->relayoutJoinResultWithView(row);
}

long CreateGroupPanel::numberOfRowsInTableView(ui::TableView&) { return static_cast<long>(m_publicRoomsData.size()); }

base::Value CreateGroupPanel::objectValueForTableColumn(ui::TableView&, ui::TableColumn* column, long row)
{
    // A null column or a row outside the data gives a null value, which viewForTableColumn turns
    // into no view.
    if (!column || row < 0 || static_cast<size_t>(row) >= m_publicRoomsData.size())
        return {};
    const auto& room = m_publicRoomsData[static_cast<size_t>(row)];
    if (column->identifier() == kRoomNameColumn)
        return base::Value(nameWithCount(room->groupName().value_or(""), room->memberCount()));
    if (column->identifier() == kRoomOwnerColumn)
        return base::Value(room->ownerName().value_or(""));
    if (column->identifier() == kRoomCheckColumn)
        return base::Value(room->isSelected());
    return {};
}

ui::ViewRef CreateGroupPanel::viewForTableColumn(ui::TableView& table, ui::TableColumn* column, long row)
{
    const base::Value value = objectValueForTableColumn(table, column, row);
    // This also covers a null column, since its value is null as well; the lines below can
    // therefore use the column without another check.
    if (value.isNull())
        return nullptr;
    const ui::Rect frame(0, 0, column->width(), kRoomRowHeight);
    if (column->identifier() == kRoomCheckColumn) {
        // The box only displays the tick. The change itself is made by the table's action, which
        // calls toggleRoomAtRow.
        auto box = ui::Button::checkboxWithTitle("");
        box->setState(value.boolValue() ? ui::ControlState::On : ui::ControlState::Off);
        box->setFrame(frame);
        return box;
    }
    auto text = ui::TextField::labelWithString(value.stringValue());
    text->setLineBreakMode(ui::LineBreakMode::ByTruncatingTail);
    text->setFont(ui::Font::systemFontOfSize(kPanelFontSize));
    // Room names are drawn in the darker grey, owners in a lighter one.
    text->setTextColor(ui::Color::colorWithCalibratedWhite(column->identifier() == kRoomNameColumn ? 0.4 : 2.0 / 3.0, 1));
    text->setFrame(frame);
    return text;
}

void CreateGroupPanel::controlTextDidChange(ui::TextField& field)
{
    // Both text fields report to this panel, so they are told apart by address. A change in the
    // filter sends a new search at once.
    if (&field == m_groupName.get())
        updateCreateButtonStatus();
    else if (&field == m_publicRoomFilter.get())
        if (auto messenger = ptmanagers::messengerAdapter())
            messenger->searchPublicRoom(filterText());
}

double CreateGroupPanel::inviteHeightForLines(size_t lines)
{
    // Each line after the first adds 23 points, up to three lines: 38, 61, 84. Five lines still
    // give 84, and the rest is reached by scrolling.
    return lines <= 1 ? 38 : lines == 2 ? 61 : 84;
}

// The field grows by lines from a fixed top edge; the check box follows it.
void CreateGroupPanel::resizeInviteField()
{
    const size_t lines = lineCountOf(*m_invitedContacts);
    ui::Rect frame = m_inviteScrollView->frame();
    const double height = inviteHeightForLines(lines);
    // The origin is at the bottom, so growing means moving it down by the added height. From 38 to
    // 61 points, y goes from 255 to 232 and the top edge stays at 293.
    frame.origin.y -= height - frame.size.height;
    frame.size.height = height;
    m_inviteScrollView->setFrame(frame);
    // The scroller appears from the fourth line on, where the height has stopped growing.
    m_inviteScrollView->setHasVerticalScroller(lines > 3);
    // In the same example the check box moves from 232 to 209, still 23 points below the field's
    // origin.
    m_memberInOrg->setFrameOrigin(ui::Point(m_memberInOrg->frame().origin.x, frame.origin.y - kMemberInOrgDrop));
}

void CreateGroupPanel::styleInviteText()
{
    const auto& storage = m_invitedContacts->textStorage();
    ui::ParagraphStyle paragraph = ui::ParagraphStyle::defaultParagraphStyle();
    paragraph.setLineSpacing(2);
    ui::TextAttributes attributes;
    attributes.font = ui::Font::systemFontOfSize(kPanelFontSize);
    attributes.foregroundColor = ui::Color::blackColor();
    attributes.backgroundColor = ui::Color::whiteColor();
    attributes.paragraphStyle = paragraph;
    // Covers the whole text, not just the latest edit, so text that came in with another look gets
    // the same font, colours and spacing.
    storage->addAttributes(attributes, base::Range { 0, storage->length() });
}

void CreateGroupPanel::textDidChange(ui::TextView& textView)
{
    if (&textView != m_invitedContacts.get())
        return;
    // Runs on every edit of the invite field, since adding or deleting a token can change both the
    // number of lines and the number of invitees.
    resizeInviteField();
    styleInviteText();
    updateCreateButtonStatus();
}

void CreateGroupPanel::textViewDidChangeSelection(ui::TextView& textView, base::Range)
{
    // The chat window is told of each selection change in the invite field and decides what
    // follows; other text views are ignored.
    if (&textView == m_invitedContacts.get())
        if (auto window = owner())
            window->inviteeSelectionDidChange();
}

bool CreateGroupPanel::doCommandBySelector(ui::TextView& textView, std::string_view selector)
{
    // Tab moves to the next control instead of going into the text. Returning true reports the key
    // as handled, even when the view has no window.
    if (selector == "insertTab:") {
        if (auto window = textView.window())
            window->selectNextKeyView();
        return true;
    }
    auto window = owner();
    // Other commands go to the chat window, and only from the invite field. A false answer leaves
    // the key to the text view's normal handling.
    return &textView == m_invitedContacts.get() && window && window->inviteeCommand(selector);
}

void CreateGroupPanel::cleanUp()
{
    // The table lets go of the panel before the room data is cleared at the end, so it cannot ask
    // for rows that are gone. The null checks allow the call even if some controls were not built.
    if (m_publicRooms) {
        m_publicRooms->setDataSource(nullptr);
        m_publicRooms->setDelegate(nullptr);
        m_publicRooms->setAction(nullptr);
    }
    if (m_groupName)
        m_groupName->setDelegate(nullptr);
    if (m_publicRoomFilter)
        m_publicRoomFilter->setDelegate(nullptr);
    if (m_invitedContacts)
        m_invitedContacts->setDelegate(nullptr);
    m_publicRoomsData.clear();
}

} // namespace chatwindows
