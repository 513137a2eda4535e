/*
 * Passes pointer events and the panel's icon frames on to the row views the table currently has. A
 * pointer move changes the selection, and selectItemViewDidChange then compares the selected row's
 * view with the remembered one and refreshes the two rows involved. Talking state is not stored
 * here: it is asked of the panel, found through the table's delegate, each time an audio frame
 * arrives. Most passes over the rows run inside one beginUpdates/endUpdates pair.
 */
#include "participants/VMHCTableView.h"

#include "VCommonUI/VMTableViewAdditions.h"

#include "participants/VMHCTableItemView.h"
#include "participants/VPHCWindowController.h"
#include "ui/Event.h"
#include "ui/Window.h"

namespace {

// Runs `work` inside one update block of the table.
template <class Work>
void inOneTableUpdate(ui::TableView& table, Work work)
{
    table.beginUpdates();
    work();
    table.endUpdates();
}

} // namespace

std::shared_ptr<VMHCTableView> VMHCTableView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMHCTableView>(new VMHCTableView(frame));
}

std::shared_ptr<VMHCTableItemView> VMHCTableView::itemViewAtRow(long row)
{
    // Null when there is no row view or it is of another class, so callers test the result before
    // using it.
    return std::dynamic_pointer_cast<VMHCTableItemView>(rowViewAtRow(row, false));
}

void VMHCTableView::forEachItemView(const std::function<void(VMHCTableItemView&)>& block) const
{
    enumerateAvailableRowViews([&](ui::TableRowView& rowView, long) {
        if (auto* item = dynamic_cast<VMHCTableItemView*>(&rowView))
            block(*item);
    });
}

void VMHCTableView::setRowsTracking(bool tracking)
{
    inOneTableUpdate(*this, [&] { forEachItemView([&](VMHCTableItemView& item) { item.setIsTracking(tracking); }); });
}

void VMHCTableView::mouseEnteredView()
{
    // With tracking disabled, enter and exit leave the flag, the selection and the rows untouched.
    if (!m_isEnableTrack)
        return;
    m_isMouseEntered = true;
    setRowsTracking(true);
}

void VMHCTableView::mouseExitedView()
{
    if (!m_isEnableTrack)
        return;
    deselectAll();
    m_isMouseEntered = false;
    setRowsTracking(false);
}

void VMHCTableView::mouseMovedInView() { selectRowUnderPointer(*this); }

void VMHCTableView::selectItemViewDidChange()
{
    const long row = selectedRow();
    auto current = row >= 0 ? itemViewAtRow(row) : nullptr;
    // Views are compared, not row numbers: if an insertion moves the selection from row 3 to 4 but
    // the view is the same, nothing is refreshed.
    if (current == m_lastSelectItemView)
        return;
    inOneTableUpdate(*this, [&] {
        // The remembered view is emptied before the old row updates, so lastSelectItemView() no
        // longer returns that row while it chooses its visible views.
        if (auto previous = std::exchange(m_lastSelectItemView, nullptr))
            previous->updateState();
        if (current) {
            // Stored before updateState for the same reason: the new row already counts as the
            // last selected one during its own refresh.
            m_lastSelectItemView = current;
            current->updateState();
        }
    });
}

void VMHCTableView::updateItemViewByRow(long row)
{
    if (!isRowOfTable(row))
        return;
    inOneTableUpdate(*this, [&] {
        if (auto item = itemViewAtRow(row))
            item->updateUI();
    });
}

void VMHCTableView::closeMenuByRow(long row)
{
    if (!isRowOfTable(row))
        return;
    inOneTableUpdate(*this, [&] {
        if (auto item = itemViewAtRow(row))
            item->closeMenuIfNeed();
    });
}

void VMHCTableView::closeAllMenu()
{
    forEachItemView([](VMHCTableItemView& item) { item.closeMenuIfNeed(); });
}

namespace {

bool isPlistUserOrAttendeeRow(const VMHCTableItemView& item)
{
    return item.itemType() == VMHCTableItemView::kParticipant || item.itemType() == VMHCTableItemView::kAttendee;
}

std::shared_ptr<VPHCWindowController> plistPanelOf(const ui::TableView& table)
{
    // Null when the delegate is of another class; the talking frames then reach no row, and
    // updateNoActiveTalkingAudioFlashIcon treats every row as silent.
    return std::dynamic_pointer_cast<VPHCWindowController>(table.delegate());
}

} // namespace

void VMHCTableView::updateVoipAudioFlashIcon(int32_t frame)
{
    auto panel = plistPanelOf(*this);
    inOneTableUpdate(*this, [&] {
        forEachItemView([&](VMHCTableItemView& item) {
            // Waiting and telephone-count rows are left out before the panel is asked about their
            // user id.
            if (panel && isPlistUserOrAttendeeRow(item) && panel->isUserVoipTalkingById(item.userId()))
                item.updateVoipAudioFlashIcon(frame);
        });
    });
}

void VMHCTableView::updateTeleAudioFlashIcon(int32_t frame)
{
    auto panel = plistPanelOf(*this);
    inOneTableUpdate(*this, [&] {
        forEachItemView([&](VMHCTableItemView& item) {
            if (panel && isPlistUserOrAttendeeRow(item) && panel->isUserTeleTalkingById(item.userId()))
                item.updateTeleAudioFlashIcon(frame);
        });
    });
}

void VMHCTableView::updateNoActiveTalkingAudioFlashIcon()
{
    auto panel = plistPanelOf(*this);
    inOneTableUpdate(*this, [&] {
        forEachItemView([&](VMHCTableItemView& item) {
            const uint32_t id = item.userId();
            // The counterpart of the two talking updates: a user talking by either route is
            // skipped, so the plain icon does not overwrite the animation frame. Row types are not
            // filtered here, so waiting rows are updated too.
            if (!panel || (!panel->isUserVoipTalkingById(id) && !panel->isUserTeleTalkingById(id)))
                item.updateAudioFlashIcon();
        });
    });
}

void VMHCTableView::updateRecordFlashIcon(int32_t frame, bool /*updateAll*/)
{
    inOneTableUpdate(*this, [&] {
        forEachItemView([&](VMHCTableItemView& item) {
            if (item.itemType() == VMHCTableItemView::kParticipant)
                item.updateRecordFlashIcon(frame);
        });
    });
}

void VMHCTableView::updateAttentionTrackIcon()
{
    forEachItemView([](VMHCTableItemView& item) {
        if (isPlistUserOrAttendeeRow(item))
            item.updateAttentionTrackIcon();
    });
}

void VMHCTableView::insertRowsAtIndexes(const ui::IndexSet& rows)
{
    // The base class must be named, because this one-argument method hides its two-argument
    // namesake.
    inOneTableUpdate(*this, [&] { ui::TableView::insertRowsAtIndexes(rows, ui::TableViewAnimation::None); });
}

void VMHCTableView::removeRowsAtIndexes(const ui::IndexSet& rows)
{
    inOneTableUpdate(*this, [&] { ui::TableView::removeRowsAtIndexes(rows, ui::TableViewAnimation::None); });
}
