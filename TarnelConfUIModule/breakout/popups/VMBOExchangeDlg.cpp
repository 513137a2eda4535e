/*
 * Lists rooms and their participants, and reports one chosen participant with the room, or a pair
 * of nulls when nothing is chosen. setSessionData clears the state of the last showing, fills the
 * list with a first batch, then sizes and places the window; further batches go through the same
 * row-building method. m_currentSession links each participant entry to the room entry before it,
 * so the order of the entries matters. Both endings pass through beginReport before they report
 * and hide.
 */
#include "breakout/popups/VMBOExchangeDlg.h"

#include <algorithm>

#include "breakout/VMBOMainDlg.h"
#include "breakout/list/VMListItemView.h"
#include "breakout/list/VMListView.h"
#include "breakout/popups/VMBOPopupRows.h"
#include "breakout/rooms/VMBOAttendeeListItem.h"
#include "breakout/rooms/VMBOSessionListItem.h"

std::shared_ptr<VMBOExchangeDlg> VMBOExchangeDlg::create()
{
    std::shared_ptr<VMBOExchangeDlg> dialog(new VMBOExchangeDlg());
    dialog->init();
    return dialog;
}

VMBOExchangeDlg::~VMBOExchangeDlg() { m_currentSession.reset(); }

void VMBOExchangeDlg::setSessionData(const ui::Point& tip, float buttonLength, const ui::Rect& parentRect, const Rows& rows)
{
    beginShowing();
    // Without this, participants listed before any room entry would be tied to the last room of
    // the previous showing.
    m_currentSession.reset();
    reCreateListView();
    const double height = addSessionArrayToListView(takeFirstBatch(rows));
    // Counts all entries, not just the first batch, and leaves out the room entries: two rooms of
    // four participants are ten entries but count as 8.
    const auto participants = std::count_if(rows.begin(), rows.end(), [](const ui::ViewRef& entry) {
        return dynamic_cast<VMBOAttendeeListItem*>(entry.get()) != nullptr;
    });
    const double margins = showSearchFieldForRowCount(static_cast<size_t>(participants));
    setContentHeight(height + margins, parentRect);
    place(tip, buttonLength, parentRect);
}

// Adds to the running height, so it belongs inside addSessionArrayToListView, which sets that
// height to 0 at its start.
void VMBOExchangeDlg::addSpacer()
{
    auto spacer = VMBOMarginListItem::create(ui::Rect(0, 0, kListWidth, kSpacerHeight));
    spacer->setIsBottom(false);
    listView()->addItem(spacer, false);
    m_addedHeight += static_cast<float>(kSpacerHeight);
}

float VMBOExchangeDlg::addSessionArrayToListView(const Rows& rows)
{
    m_addedHeight = 0;
    const auto& list = listView();
    if (!list)
        return 0;
    auto me = self<VMBOExchangeDlg>();
    for (const auto& entry : rows) {
        if (auto room = std::dynamic_pointer_cast<VMBOSessionListItem>(entry)) {
            m_currentSession = room;
            // The first room gets no gap above it. The test is on the list, not on this batch, so
            // a room that opens a later batch still gets one. Two rooms of one participant each
            // make four rows and three spacers, 12 on top of the row heights.
            if (list->count() > 0)
                addSpacer();
            auto header = VMBOExchangeSessionItem::create(ui::Rect(0, 0, kListWidth, kRowHeight));
            header->setSessionItem(room);
            header->sizeToFit();
            list->addItem(header, false);
            m_addedHeight += static_cast<float>(kRowHeight);
            addSpacer();
        } else if (auto attendee = std::dynamic_pointer_cast<VMBOAttendeeListItem>(entry)) {
            auto row = VMBOExchangeAttendeeItem::create(ui::Rect(0, 0, kListWidth, kRowHeight));
            row->setSessionItem(m_currentSession);
            row->setAttendeeItem(attendee);
            row->setDelegate(me);
            row->sizeToFit();
            list->addItem(row, false);
            m_addedHeight += static_cast<float>(kRowHeight);
        }
    }
    list->reLayout();
    return m_addedHeight;
}

void VMBOExchangeDlg::addDelayedEntries(const Entries& entries) { addSessionArrayToListView(entries); }

void VMBOExchangeDlg::filterWithString(const std::string& text)
{
    const auto& list = listView();
    if (!list)
        return;
    if (text.empty()) {
        list->setDisplayArray(std::nullopt);
        return;
    }
    std::vector<std::shared_ptr<VMBOExchangeAttendeeItem>> found;
    const auto nameOf = [](const std::shared_ptr<VMBOExchangeAttendeeItem>& row) -> const std::string& {
        return row->attendeeItem()->userName();
    };
    for (const auto& item : list->itemArray()) {
        // Room headers and spacers fail this cast, so a search shows one flat list of
        // participants, sorted by name across the rooms.
        auto row = std::dynamic_pointer_cast<VMBOExchangeAttendeeItem>(item);
        if (row && row->attendeeItem() && nameOf(row).find(text) != std::string::npos)
            insertSortedByName(found, row, nameOf);
    }
    list->setDisplayArray(VMListView::Items(found.begin(), found.end()));
}

void VMBOExchangeDlg::onAttendeeSelected(const std::shared_ptr<VMBOAttendeeListItem>& attendee,
                                         const std::shared_ptr<VMBOSessionListItem>& session)
{
    // Taken before anything else, so that losing the keyboard while the window hides cannot add a
    // report of no choice after this one.
    if (!beginReport())
        return;
    if (auto parent = parentDlg())
        parent->onAttendeeExchanged(attendee, session);
    // Cleaning up waits until the report is made, since the participant and room are references
    // that the caller may hold in a row.
    cleanUp();
    orderOut();
}

// Without a choice the list stays: the next showing makes a new one.
void VMBOExchangeDlg::reportNone()
{
    if (!beginReport())
        return;
    if (auto parent = parentDlg())
        parent->onAttendeeExchanged(nullptr, nullptr);
    orderOut();
}

void VMBOExchangeDlg::windowDidResignKey()
{
    // A window that is already hidden has nothing left to report when it loses the keyboard.
    if (isVisible())
        reportNone();
}

void VMBOExchangeDlg::cancelOperation() { reportNone(); }
