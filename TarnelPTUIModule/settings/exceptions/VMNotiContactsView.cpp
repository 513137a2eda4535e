/*
 * Runs the sheet in which the user picks exception contacts: a search field, a table of checkboxes
 * and three buttons. Two row lists feed the table, m_dataArray for all contacts and m_searchArray
 * for the current search, with m_isSearching telling the modes apart. Typing fills the search list
 * from local matches first, and directory results join later through a notification. Ticks are
 * gathered in m_tmpCheckedDict and reach the settings only on Save. updateUI has to run at each
 * opening to drop what the last one left behind, and cleanUp ends the view's use for good.
 */
#include "settings/exceptions/VMNotiContactsView.h"

#include <algorithm>

#include "VCommonUI/VMTextField.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/Strings.h"
#include "core/VMBuddyAdapter.h"
#include "core/PTManagers.h"
#include "emoji/BackgroundView.h"
#include "emoji/VMGroupSettingSeparatorView.h"
#include "messaging/VMIMUserListEvents.h"
#include "messaging/VMMessengerAdapter.h"
#include "messaging/VPFriend.h"
#include "settings/VMNotiContactsWnd.h"
#include "settings/VMNotificationSettingHelper.h"
#include "settings/exceptions/ContactSettingCells.h"
#include "settings/notifications/NotificationSettingsAccess.h"
#include "settings/notifications/SheetControls.h"
#include "settings/notifications/VMNotificationsView.h"
#include "ui/BindAction.h"
#include "ui/Color.h"
#include "ui/ScrollView.h"
#include "ui/TableColumn.h"
#include "ui/Window.h"

namespace rows = exception_contact_rows;

namespace {

constexpr double kContactsButtonWidth = 82;
constexpr double kContactsButtonHeight = 32;
// Below three characters no directory search runs.
constexpr size_t kContactsDirectorySearchLength = 3;

ui::ColorRef contactsGreyText() { return ui::Color::colorWithSRGBRed(170 / 255.0, 170 / 255.0, 170 / 255.0, 1); }

// Counted in UTF-16 units, so an emoji outside the basic plane counts as two: with one letter
// after it, it already reaches the three needed for a directory search.
size_t contactsKeyLength(const std::string& text) { return base::utf16Length(text); }

std::set<std::string> savedExceptionContacts()
{
    auto helper = notification_settings::notifySettingHelper();
    auto saved = helper ? helper->getExceptionContacts() : std::nullopt;
    // Without a helper or saved list this is an empty set, which callers can treat as "no
    // exceptions".
    return saved ? std::set<std::string>(saved->begin(), saved->end()) : std::set<std::string> {};
}

} // namespace

std::shared_ptr<VMNotiContactsView> VMNotiContactsView::initWithFrame(const ui::Rect& frame)
{
    std::shared_ptr<VMNotiContactsView> view(new VMNotiContactsView(frame));
    // The observer gets a bare pointer so that the subscription does not keep the view alive. This
    // holds only as long as the destructor and cleanUp cancel it.
    view->m_subscriptions.observe(VMIMUserListEvents::kSearchBuddyByKeyNotification, nullptr,
                                  [raw = view.get()](const base::Notification& n) { raw->onSearchBuddyByKey(n); });
    // Runs after construction because the subviews take self() as their delegate and target.
    view->initSubview();
    return view;
}

VMNotiContactsView::VMNotiContactsView(const ui::Rect& frame)
    : ui::View(frame)
{
}

VMNotiContactsView::~VMNotiContactsView() { m_subscriptions.cancelAll(); }

void VMNotiContactsView::initSubview()
{
    const ui::Rect bounds = this->bounds();
    m_tfTitleField = sheet_controls::label(ui::Rect(20, 20, bounds.size.width - 40, 40),
                                           VPBundleHelper::localizedString("LN_Notification_Choose_Contacts_31155"),
                                           ui::Font::systemFontOfSize(13));
    addSubview(m_tfTitleField);
    m_backgroundView = BackgroundView::create(ui::Rect(20, 58, bounds.size.width - 40, 376));
    m_backgroundView->setBackGroundColor(ui::Color::whiteColor());
    m_backgroundView->setBorderColor(ui::Color::colorWithSRGBRed(206 / 255.0, 206 / 255.0, 206 / 255.0, 1));
    m_backgroundView->setRadius(4);
    m_backgroundView->setBorderWidth(2);
    addSubview(m_backgroundView);
    // The order matters: the list is placed below the header that initSearchArea makes, the
    // buttons below the background view, and reloadData needs the table.
    initSearchArea();
    initList();
    initButtons();
    reloadData();
}

// Inside the background view, whose coordinates grow upwards.
void VMNotiContactsView::initSearchArea()
{
    const ui::Size area = m_backgroundView->frame().size;
    // With the background 376 high, the search field starts at y = 326, the header at 326 - 40 =
    // 286, and the list, 280 high, at 286 - 280 = 6, so its top edge meets the bottom of the
    // header.
    m_tfSearchField = VMTextField::create(ui::Rect(20, area.height - 50, area.width - 40, 30));
    m_tfSearchField->setDelegate(self<VMNotiContactsView>());
    m_tfSearchField->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::MaxYMargin);
    m_tfSearchField->setBordered(false);
    m_tfSearchField->setBorderWidth(1.5);
    m_tfSearchField->setFocusRingType(ui::FocusRingType::None);
    m_tfSearchField->setActiveBorderColor(ui::Color::colorWithSRGBRed(100 / 255.0, 160 / 255.0, 225 / 255.0, 1));
    m_tfSearchField->setBorderColor(ui::Color::colorWithSRGBRed(216 / 255.0, 216 / 255.0, 216 / 255.0, 1));
    m_tfSearchField->setCornerRadius(3);
    m_tfSearchField->setPlaceholderString(VPBundleHelper::localizedString("LN_Notification_Search_Contacts_31155"));
    m_tfSearchField->setFont(ui::Font::fontWithNameOrSystemFont("SFUIText-Medium", 14));
    m_backgroundView->addSubview(m_tfSearchField);
    const ui::FontRef small = ui::Font::fontWithNameOrSystemFont("SFUIText-Regular", 12);
    m_tfHeaderField = sheet_controls::label(ui::Rect(20, m_tfSearchField->frame().origin.y - 40, area.width - 40, 20),
                                            VPBundleHelper::localizedString("Contacts"), small);
    m_tfHeaderField->setTextColor(contactsGreyText());
    m_backgroundView->addSubview(m_tfHeaderField);
    // Lies over the middle of the list area, at (376 - 32) / 2 = 172. It starts hidden, and
    // updateUIAccordingSearchResult shows either this tip or the list, never both.
    m_tfNotFoundTip = sheet_controls::label(ui::Rect(10, (area.height - 32) / 2, area.width - 20, 32),
                                            VPBundleHelper::localizedString("LN_Notification_Search_No_Contact_31155"), small);
    m_tfNotFoundTip->setTextColor(contactsGreyText());
    m_tfNotFoundTip->setAlignment(ui::TextAlignment::Center);
    m_tfNotFoundTip->setHidden(true);
    m_backgroundView->addSubview(m_tfNotFoundTip);
}

void VMNotiContactsView::initList()
{
    const ui::Size area = m_backgroundView->frame().size;
    const double top = m_tfHeaderField->frame().origin.y;
    // Starts 20 from the left and is 25 narrower than the background, which leaves 5 at the right
    // edge for the overlay scroller to sit close to the border.
    m_scrollView = VMChatCheckDownAndUpScrollView::create(ui::Rect(20, top - 280, area.width - 25, 280));
    m_scrollView->setEdgeController(self<VMNotiContactsView>());
    m_scrollView->setBackgroundColor(ui::Color::grayColor());
    m_scrollView->setDrawsBackground(false);
    m_scrollView->setHasVerticalScroller(true);
    m_scrollView->setAutohidesScrollers(true);
    m_scrollView->setScrollerStyle(ui::ScrollerStyle::Overlay);
    m_scrollView->setBorderType(ui::BorderType::NoBorder);
    // The table takes the size of the scroll view's content area, so the scroll view must be
    // configured before this is read.
    const ui::Size listSize = m_scrollView->contentSize();
    m_tableView = ui::TableView::create(ui::Rect(0, 0, listSize.width, listSize.height));
    m_tableView->setAllowsEmptySelection(true);
    m_tableView->setHeaderView(nullptr);
    m_tableView->setGridStyleMask(0);
    auto column = ui::TableColumn::create(kColumn);
    column->setWidth(listSize.width);
    m_tableView->addTableColumn(column);
    m_tableView->sizeToFit();
    m_tableView->setRowHeight(kRowHeight);
    auto me = self<VMNotiContactsView>();
    m_tableView->setDataSource(me);
    m_tableView->setDelegate(me);
    m_scrollView->setDocumentView(m_tableView);
    m_backgroundView->addSubview(m_scrollView);
}

void VMNotiContactsView::initButtons()
{
    const ui::Rect bounds = this->bounds();
    const ui::Rect background = m_backgroundView->frame();
    // Unlike in the background view, a larger y is further down here: 58 + 376 + 15 = 449 puts the
    // buttons below the box.
    const double y = background.origin.y + background.size.height + 15;
    // 102 from the right edge is the button's 82 plus a margin of 20. In a sheet 400 wide Save
    // starts at 298 and Cancel, directly to its left, at 216.
    m_btnSave = createBtnWith(ui::Rect(bounds.origin.x + bounds.size.width - 102, y, kContactsButtonWidth, kContactsButtonHeight),
                              VPBundleHelper::localizedString("Save"));
    // Return presses Save, as long as the button is enabled.
    m_btnSave->setKeyEquivalent("\r");
    m_btnCancel = createBtnWith(ui::Rect(m_btnSave->frame().origin.x - kContactsButtonWidth, y, kContactsButtonWidth, kContactsButtonHeight),
                                VPBundleHelper::localizedString("Cancel"));
    m_btnReset = createBtnWith(ui::Rect(20, y, kContactsButtonWidth, kContactsButtonHeight),
                               VPBundleHelper::localizedString("LN_Group_Setting_Reset_Button_19895"));
}

ui::ButtonRef VMNotiContactsView::createBtnWith(const ui::Rect& frame, const std::string& title)
{
    auto button = sheet_controls::button(frame, title);
    // The three buttons share one handler, which tells them apart by comparing the sender with the
    // stored buttons.
    ui::bindAction(button, self<VMNotiContactsView>(), &VMNotiContactsView::onBtnClicked, "onBtnClicked:");
    addSubview(button);
    return button;
}

// ---- Opening and the full list ----

void VMNotiContactsView::updateUI()
{
    // Cleared before updateUIAccordingSearchResult, which would otherwise judge the leftovers of
    // the last search and could keep the list hidden.
    m_isSearching = false;
    m_btnSave->setEnabled(false);
    updateUIAccordingSearchResult();
    // Choices left by a cancelled sheet go before reloadData, so that the refilled cells show the
    // saved state.
    m_tmpCheckedDict.clear();
    m_tfSearchField->setStringValue("");
    if (auto sheet = window())
        sheet->makeFirstResponder(m_tfSearchField);
    reloadData();
    m_tableView->deselectAll();
    m_tableView->scrollRowToVisible(0);
}

void VMNotiContactsView::leaveSearch()
{
    m_isSearching = false;
    m_tfSearchField->setStringValue("");
}

void VMNotiContactsView::reloadData()
{
    // A full reload always ends the search, text included, so callers must not use it to refresh
    // search results. This happens even when there is no messenger and the rows stay as they were.
    leaveSearch();
    auto messenger = ptmanagers::messengerAdapter();
    if (!messenger)
        return;
    m_dataArray.clear();
    // Empties the table at once, so it shows no rows of the old list while the array is being
    // refilled.
    m_tableView->reloadData();
    for (const auto& contact : messenger->getAllFriendsSortWithAlphabet())
        if (contact && rows::isListable(*contact, *messenger))
            m_dataArray.emplace_back(contact);
    // Has to come before the sort, since the extra contacts are appended at the end and belong in
    // the exception group at the top.
    addSavedExceptionContacts();
    adjustSperatorLine(m_dataArray);
    m_tableView->reloadData();
}

// Saved exception contacts who are no regular contacts are listed too.
void VMNotiContactsView::addSavedExceptionContacts()
{
    auto messenger = ptmanagers::messengerAdapter();
    auto helper = notification_settings::notifySettingHelper();
    auto saved = helper ? helper->getExceptionContacts() : std::nullopt;
    if (!messenger || !saved)
        return;
    for (const std::string& jid : *saved) {
        auto buddy = messenger->getBuddyByJID(jid);
        // A JID the messenger no longer knows is skipped here and stays in the saved settings.
        if (!buddy || buddy->m_jID.value_or("").empty())
            continue;
        auto contact = VPFriend::initWithBuddy(buddy);
        // Checked against the growing list, so a contact already listed as a friend, or saved
        // twice, gets one row. Blocked, pending and similar contacts stay out even when saved as
        // exceptions.
        if (contact && !rows::isContactInRows(*contact, m_dataArray) && rows::isListable(*contact, *messenger))
            m_dataArray.emplace_back(contact);
    }
}

// The saved exceptions are read once for the whole sort.
void VMNotiContactsView::adjustSperatorLine(Rows& list)
{
    // Without the settings helper the list keeps its order and gets no separator. With a helper
    // but no saved exceptions the result is the same, as no contact is moved.
    if (!notification_settings::notifySettingHelper())
        return;
    rows::adjustSperatorLine(list, savedExceptionContacts());
}

// ---- Searching ----

void VMNotiContactsView::controlTextDidChange(ui::TextField& field)
{
    if (&field != m_tfSearchField.get())
        return;
    const std::string key = field.stringValue();
    // An emptied field means leaving the search: the hidden parts come back first, then the full
    // list is built anew.
    if (key.empty()) {
        m_isSearching = false;
        updateUIAccordingSearchResult();
        reloadData();
        return;
    }
    m_isSearching = true;
    // Runs before the directory search so that the local matches, or the waiting marker, are in
    // place when results come in and addDirectoryResults looks for them.
    localSearch(key);
    if (contactsKeyLength(key) >= kContactsDirectorySearchLength)
        startWebSearch(key);
    // Comes last because it judges the rows localSearch has just made.
    updateUIAccordingSearchResult();
}

void VMNotiContactsView::localSearch(const std::string& key)
{
    if (key.empty())
        return;
    m_searchArray.clear();
    m_tableView->reloadData();
    if (auto messenger = ptmanagers::messengerAdapter()) {
        auto me = messenger->getMyselfInfo();
        const std::string myJID = me ? me->JID().value_or("") : std::string();
        for (const auto& contact : messenger->getMatchedFriendsByKey(key).value_or(VMMessengerAdapter::FriendList {})) {
            // The user's own contact is filtered out here, as isListable does not check for it.
            if (contact && contact->JID().value_or("") != myJID && rows::isListable(*contact, *messenger))
                m_searchArray.emplace_back(contact);
        }
    }
    adjustSperatorLine(m_searchArray);
    // After the sort, and only on an empty list, so a marker is the sole row when it is added.
    // addDirectoryResults relies on that to recognise it.
    tryToAddExtraItem(key);
    m_tableView->reloadData();
}

void VMNotiContactsView::startWebSearch(const std::string& key)
{
    if (auto messenger = ptmanagers::messengerAdapter())
        messenger->searchBuddyByKey(key);
}

void VMNotiContactsView::tryToAddExtraItem(const std::string& key)
{
    if (!m_searchArray.empty())
        return;
    // For "ab" nothing more will come, so the marker says not found; for "abc" a directory search
    // follows and the marker shows a spinner until it answers.
    m_searchArray.emplace_back(contactsKeyLength(key) < kContactsDirectorySearchLength ? rows::kNoContactFound : rows::kDirectorySearching);
}

// Results of an older search text, or arriving while the sheet is away, are
// ignored.
void VMNotiContactsView::onSearchBuddyByKey(const base::Notification& notification)
{
    auto sheet = window();
    const std::string text = m_tfSearchField->stringValue();
    const auto& info = notification.userInfo();
    // The messenger is checked here because addDirectoryResults uses it without a check of its
    // own.
    if (!ptmanagers::messengerAdapter() || !sheet || !sheet->isVisible() || !m_isSearching || text.empty() || !info)
        return;
    const std::string key = (*info)["search_key"].stringValue();
    // The answer carries the text it was asked for. If "ann" is answered after the user has typed
    // "anna", the rows belong to "anna" and must not be mixed with it.
    if (key.empty() || key != text)
        return;
    const base::Array* results = (*info)["search_result"].array();
    const base::Array none;
    // A missing result array counts as an empty one, so that the waiting marker still turns into
    // "not found".
    addDirectoryResults(results ? *results : none);
    updateUIAccordingSearchResult();
}

void VMNotiContactsView::addDirectoryResults(const base::Array& results)
{
    auto messenger = ptmanagers::messengerAdapter();
    // A single number row means there were no local matches. It either becomes the final "not
    // found" or makes way for the results; with local matches present, the results are added to
    // them.
    if (m_searchArray.size() == 1 && std::holds_alternative<int64_t>(m_searchArray.front())) {
        if (results.empty())
            m_searchArray.front() = rows::kNoContactFound;
        else
            m_searchArray.clear();
        m_tableView->reloadData();
    }
    const std::string myJID = messenger->getMySelfJID();
    bool added = false;
    for (const base::Value& value : results) {
        auto contact = value.objectAs<VPFriend>();
        // Tested against the list as it grows, which drops contacts already found locally as well
        // as repeats within the results.
        if (!contact || rows::isContactInRows(*contact, m_searchArray) || !rows::isListableSearchResult(*contact, *messenger, myJID))
            continue;
        m_searchArray.emplace_back(contact);
        added = true;
    }
    // When every result was filtered out nothing is sorted, and after a cleared marker the list
    // stays empty, which updateUIAccordingSearchResult reads as nothing found.
    if (added) {
        adjustSperatorLine(m_searchArray);
        m_tableView->reloadData();
    }
}

void VMNotiContactsView::updateUIAccordingSearchResult()
{
    // An empty list counts too: if the directory's one result is the user, the marker is gone and
    // no row replaces it. A waiting marker does not count, since its spinner is a table row and
    // needs the list visible.
    const bool nothingFound = m_isSearching
        && (m_searchArray.empty()
            || (m_searchArray.size() == 1 && m_searchArray.front() == rows::Row(rows::kNoContactFound)));
    m_tfNotFoundTip->setHidden(!nothingFound);
    m_scrollView->setHidden(nothingFound);
    m_tfHeaderField->setHidden(nothingFound);
    m_backgroundView->setNeedsDisplay(true);
}

// ---- Boxes and buttons ----

bool VMNotiContactsView::isContactException(const std::string& jid)
{
    auto helper = notification_settings::notifySettingHelper();
    if (jid.empty() || !helper)
        return false;
    // The unsaved choice wins over the saved state, in both directions: a recorded false shows the
    // box off for a contact that is still a saved exception.
    if (auto recorded = m_tmpCheckedDict.find(jid); recorded != m_tmpCheckedDict.end())
        return recorded->second;
    return helper->isExceptionContact(jid);
}

// A box set back to its saved state is no change.
void VMNotiContactsView::onContatsCheckStatusChanged(bool checked, const std::string& jid)
{
    if (!jid.empty()) {
        // The dictionary keeps just the differences from the saved settings. Unticking a saved
        // exception records false and enables Save; ticking it again matches the saved state,
        // erases the entry and, if it was the last one, disables Save.
        m_tmpCheckedDict[jid] = checked;
        auto helper = notification_settings::notifySettingHelper();
        if (helper && helper->isExceptionContact(jid) == checked)
            m_tmpCheckedDict.erase(jid);
    }
    m_btnSave->setEnabled(!m_tmpCheckedDict.empty());
}

void VMNotiContactsView::onBtnClicked(ui::Button& sender)
{
    auto helper = notification_settings::notifySettingHelper();
    if (!helper)
        return;
    // Reset leaves the sheet open and hands over to the panel's alert; nothing is changed at this
    // point.
    if (&sender == m_btnReset.get()) {
        if (VMNotiContactsWnd* panel = VMNotiContactsWnd::sharedInstance())
            panel->popupAlertWindow();
        return;
    }
    // Saved before closeSheet, whose last step refreshes the button title in the notifications tab
    // from settings that should already be new. Only the changed contacts are passed, each with
    // its new state.
    if (&sender == m_btnSave.get())
        helper->setExceptionContacts(m_tmpCheckedDict);
    if (&sender == m_btnSave.get() || &sender == m_btnCancel.get())
        closeSheet();
}

void VMNotiContactsView::closeSheet()
{
    // The local reference keeps the window alive through endSheet and close. The sheet is detached
    // from its parent first, then closed.
    if (ui::WindowRef sheet = window()) {
        if (auto parent = sheet->sheetParent())
            parent->endSheet(sheet.get());
        sheet->close();
    }
    notifToRefreshUI();
}

void VMNotiContactsView::notifToRefreshUI()
{
    if (auto tab = notification_settings::notificationsTab())
        tab->updateContactsBtnTitle();
}

// ---- Loading more ----

void VMNotiContactsView::scrolledToTheEnd(VMChatCheckDownAndUpScrollView&)
{
    // Paging belongs to the full list; it ends in reloadData, which would wipe a running search.
    if (!m_isSearching)
        checkToLoadMore();
}

void VMNotiContactsView::checkToLoadMore()
{
    const long rowsShown = m_tableView->numberOfRows();
    const auto [firstVisible, visibleCount] = m_tableView->rowsInRect(m_tableView->visibleRect());
    // With row 10 first and 7 rows visible the last visible one is 16, which asks for more only if
    // the table has 17 rows.
    const long lastVisible = firstVisible + visibleCount - 1;
    if (rowsShown == 0 || lastVisible != rowsShown - 1 || m_iContactCount >= m_dataArray.size())
        return;
    // Capped at the list's size: were the count 100 and the page 50, a list of 120 rows would give
    // 120, not 150.
    m_iContactCount = std::min<uint64_t>(m_iContactCount + kPageSize, m_dataArray.size());
    reloadData();
}

// ---- Table ----

long VMNotiContactsView::numberOfRowsInTableView(ui::TableView&)
{
    // Rows beyond m_iContactCount exist in the list but are not shown yet. The limit holds for
    // whichever list shownRows() returns.
    return static_cast<long>(std::min<uint64_t>(m_iContactCount, shownRows().size()));
}

bool VMNotiContactsView::shouldSelectRow(ui::TableView&, long row)
{
    // Separator and marker rows give no contact and so cannot be selected.
    return rows::contactAt(shownRows(), static_cast<size_t>(row)) != nullptr;
}

ui::TableRowViewRef VMNotiContactsView::rowViewForRow(ui::TableView& table, long)
{
    if (auto reused = std::dynamic_pointer_cast<ui::TableRowView>(table.makeViewWithIdentifier(VMContactTableRowView::kIdentifier, this)))
        return reused;
    return VMContactTableRowView::create(ui::Rect(0, 0, table.frame().size.width, kRowHeight));
}

ui::ViewRef VMNotiContactsView::viewForTableColumn(ui::TableView& table, ui::TableColumn*, long row)
{
    const Rows& list = shownRows();
    // The table may ask for a row of a list that has since become shorter, so the index is checked
    // against the current one.
    if (row < 0 || static_cast<size_t>(row) >= list.size())
        return nullptr;
    const ui::Rect cellFrame(0, 0, table.frame().size.width, kRowHeight);
    const rows::Row& entry = list[static_cast<size_t>(row)];
    if (const auto* contact = std::get_if<rows::FriendRef>(&entry)) {
        // A reused cell still carries another contact's name and state, which updateUI replaces.
        auto cell = std::dynamic_pointer_cast<VMContactSetting>(table.makeViewWithIdentifier(VMContactSetting::kIdentifier, this));
        if (!cell)
            cell = VMContactSetting::create(cellFrame, self<VMNotiContactsView>());
        if (*contact)
            cell->updateUI(**contact);
        return cell;
    }
    if (const auto* marker = std::get_if<int64_t>(&entry)) {
        auto cell = std::dynamic_pointer_cast<VMProcessingCellView>(table.makeViewWithIdentifier(VMProcessingCellView::kIdentifier, this));
        if (!cell)
            cell = VMProcessingCellView::create(cellFrame);
        cell->updateProgressBar(*marker == rows::kDirectorySearching,
                                VPBundleHelper::localizedString("LN_Notification_Search_No_Contact_31155"));
        return cell;
    }
    // The separator line between the exception contacts and the others.
    return VMGroupSettingSeparatorView::create(ui::Rect(0, 0, table.frame().size.width, kRowHeight));
}

void VMNotiContactsView::cleanUp()
{
    // Everything that could call back into the view is cut off first: the notification, the table,
    // the search field, the scroll view and the buttons. Only then are the rows cleared.
    m_subscriptions.cancelAll();
    m_tableView->setDataSource(nullptr);
    m_tableView->setDelegate(nullptr);
    m_tfSearchField->setDelegate(nullptr);
    m_scrollView->setEdgeController(nullptr);
    for (const ui::ButtonRef& button : { m_btnSave, m_btnCancel, m_btnReset }) {
        button->setAction(nullptr);
        button->setTarget(nullptr);
    }
    // The search field, header, tip and list are subviews of the background view and leave with
    // it.
    for (const ui::ViewRef& view : std::vector<ui::ViewRef> { m_tfTitleField, m_backgroundView, m_btnSave, m_btnCancel, m_btnReset })
        view->removeFromSuperview();
    m_dataArray.clear();
    m_searchArray.clear();
    m_tmpCheckedDict.clear();
}
