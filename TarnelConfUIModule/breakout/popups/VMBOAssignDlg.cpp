/*
 * Fills a pop-up with tickable participant rows, filters them by name and tells the room when the
 * ticking is over. setSessionData drives a showing: it starts afresh, adds the rows, measures
 * them, and only then sizes and places the window. Entries held back from the first batch come in
 * later through addDelayedEntries. Escape and loss of the keyboard both end in confirm, where
 * beginReport decides whether this showing may still report.
 */
#include "breakout/popups/VMBOAssignDlg.h"

#include "VCommonUI/VMColor.h"
#include "VCommonUI/VPBundleHelper.h"
#include "breakout/list/VMListView.h"
#include "breakout/popups/BOArrowPopup.h"
#include "breakout/popups/VMBOPopupRows.h"
#include "breakout/rooms/VMBOAttendeeListItem.h"
#include "breakout/rooms/VMBOSessionListItem.h"
#include "ui/Font.h"

std::shared_ptr<VMBOAssignDlg> VMBOAssignDlg::create()
{
    std::shared_ptr<VMBOAssignDlg> dialog(new VMBOAssignDlg());
    dialog->init();
    return dialog;
}

VMBOAssignDlg::~VMBOAssignDlg() { m_parentAttached.reset(); }

void VMBOAssignDlg::setSessionData(const ui::Point& tip, float buttonLength, const ui::Rect& parentRect, const Rows& unSigned,
                                   const Rows& signedRows)
{
    beginShowing();
    reCreateListView();
    // The room's own participants are added whole; only the unassigned ones are cut into batches.
    // That is why addDelayedEntries can add its rows unticked without asking.
    const double members = addSessionArrayToListView(Entries(signedRows.begin(), signedRows.end()), true);
    const double others = addSessionArrayToListView(takeFirstBatch(Entries(unSigned.begin(), unSigned.end())), false);
    double content = 0;
    if (listView()->count() > 0) {
        if (m_warningView)
            m_warningView->setHidden(true);
        listView()->setHidden(false);
        content = members + others + showSearchFieldForRowCount(listView()->count());
    } else {
        content = showNotice();
    }
    setContentHeight(content, parentRect);
    place(tip, buttonLength, parentRect);
    // This waits until after place, because it reads the box's left edge and the window height as
    // they stand once the pop-up is placed.
    if (m_warningView && !m_warningView->isHidden())
        m_warningView->setFrame(ui::Rect(bopopup::boxLeft(*this), 0, kNoticeWidth, frame().size.height));
}

double VMBOAssignDlg::showNotice()
{
    // The notice is built at the first empty showing and kept; later showings only hide it or show
    // it again.
    if (!m_warningView) {
        m_warningView = VMBOWarningView::create(ui::Rect(0, 0, kNoticeWidth, frame().size.height));
        m_warningView->setTitleColor(VMColor::colorWithRGBString("3a3c3e"));
        m_warningView->setTitleFont(ui::Font::systemFontOfSize(12));
        m_warningView->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::HeightSizable);
        backgroundView()->addSubviewBelowBorder(m_warningView);
    }
    m_warningView->setTitle(VPBundleHelper::localizedString("All participants have been assigned to Breakout Rooms."));
    m_warningView->setHidden(false);
    listView()->setHidden(true);
    searchField()->setHidden(true);
    return kEmptyHeight;
}

float VMBOAssignDlg::addSessionArrayToListView(const Entries& entries, bool isChecked)
{
    // Restarted on each call, so the result covers this call's rows only and setSessionData can
    // add up its two calls. Entries that are not participants add no row and no height.
    m_addedHeight = 0;
    const auto& list = listView();
    if (!list)
        return 0;
    for (const auto& entry : entries) {
        auto attendee = std::dynamic_pointer_cast<VMBOAttendeeListItem>(entry);
        if (!attendee)
            continue;
        auto row = VMBOAssignAttendeeItem::create(ui::Rect(0, 0, kListWidth, kRowHeight));
        row->setAttendeeItem(attendee);
        row->checkButton()->setState(isChecked ? ui::ControlState::On : ui::ControlState::Off);
        // The row gets the room as it is now; a later setParentAttached does not reach rows
        // already added.
        row->setParentAttached(m_parentAttached);
        row->sizeToFit();
        list->addItem(row, false);
        m_addedHeight += static_cast<float>(kRowHeight);
    }
    list->reLayout();
    return m_addedHeight;
}

void VMBOAssignDlg::addDelayedEntries(const Entries& entries) { addSessionArrayToListView(entries, false); }

void VMBOAssignDlg::filterWithString(const std::string& text)
{
    const auto& list = listView();
    if (!list)
        return;
    if (text.empty()) {
        list->setDisplayArray(std::nullopt);
        return;
    }
    using Found = std::vector<std::shared_ptr<VMBOAssignAttendeeItem>>;
    Found ticked;
    Found unticked;
    const auto nameOf = [](const std::shared_ptr<VMBOAssignAttendeeItem>& row) -> const std::string& {
        return row->attendeeItem()->userName();
    };
    // The search runs over all the list's items, not the rows last displayed, so a shortened text
    // brings rows back.
    for (const auto& item : list->itemArray()) {
        auto row = std::dynamic_pointer_cast<VMBOAssignAttendeeItem>(item);
        // The participant is checked before nameOf, which dereferences it.
        if (row && row->attendeeItem() && nameOf(row).find(text) != std::string::npos)
            insertSortedByName(row->isChecked() ? ticked : unticked, row, nameOf);
    }
    VMListView::Items shown(ticked.begin(), ticked.end());
    shown.insert(shown.end(), unticked.begin(), unticked.end());
    list->setDisplayArray(std::move(shown));
}

void VMBOAssignDlg::confirm()
{
    // Hiding the window can make it lose the keyboard and so lead back here; beginReport is asked
    // first so that a refused call neither reports nor hides.
    if (!beginReport())
        return;
    if (m_parentAttached)
        m_parentAttached->onAssignAttendeeConfirmed(true);
    orderOut();
}

void VMBOAssignDlg::windowDidResignKey()
{
    if (isVisible())
        confirm();
}

void VMBOAssignDlg::cancelOperation() { confirm(); }
