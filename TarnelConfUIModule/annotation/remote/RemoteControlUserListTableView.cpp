/*
 * Gives the remote-control list its keyboard and pointer behaviour and its selection colour.
 * Pointer movement changes the table's selection, and the keys act on that same selection, so both
 * inputs share one state. Keys not handled here go on to the standard table.
 */
#include "annotation/remote/RemoteControlUserListTableView.h"

#include "VCommonUI/VMColor.h"
#include "VCommonUI/VMTableViewAdditions.h"
#include "ui/Event.h"
#include "ui/GraphicsContext.h"

namespace {

// Key codes stand for physical keys, so the Enter key of the numeric keypad, which has its own
// code, is not matched.
constexpr uint16_t kRemoteListSpaceKey = 49;
constexpr uint16_t kRemoteListReturnKey = 36;
constexpr uint16_t kRemoteListUpArrowKey = 126;

} // namespace

std::shared_ptr<RemoteControlUserListTableView> RemoteControlUserListTableView::create(const ui::Rect& frame)
{
    return std::shared_ptr<RemoteControlUserListTableView>(new RemoteControlUserListTableView(frame));
}

bool RemoteControlUserListTableView::hasSelectedRowInside() const
{
    // The row is negative when nothing is selected, and may lie past the end if the list has
    // shrunk: row 4 of 3 rows does not count.
    const long row = selectedRow();
    return row >= 0 && row < numberOfRows();
}

// Space or Return with Shift, Caps Lock or any other modifier down is left
// to the standard handling, so that only a plain key gives control away.
void RemoteControlUserListTableView::keyDown(const ui::Event& event)
{
    const uint16_t key = event.keyCode();
    const bool plain = (event.modifierFlags() & ui::Modifier::DeviceIndependentMask) == 0;
    if (hasSelectedRowInside() && (key == kRemoteListSpaceKey || key == kRemoteListReturnKey) && plain) {
        sendAction();
        return;
    }
    if (key == kRemoteListUpArrowKey && selectedRow() == 0) {
        // The selection is cleared before the keyboard is handed over. The key is consumed even if
        // the delegate does not implement the handoff.
        deselectAll();
        if (auto* handoff = dynamic_cast<RemoteControlUserListTableViewDelegate*>(delegate().get()))
            handoff->giveFirstToNextPrevrew();
        return;
    }
    ui::TableView::keyDown(event);
}

void RemoteControlUserListTableView::mouseMovedInView()
{
    // Outside a window the selection stays as it is.
    if (window())
        selectRowUnderPointer(*this);
}

std::shared_ptr<TableRowView> TableRowView::create(const ui::Rect& frame)
{
    return std::shared_ptr<TableRowView>(new TableRowView(frame));
}

void TableRowView::drawSelectionInRect(const ui::Rect& dirtyRect)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    context->setFillColor(NSColorRGB(103, 104, 106));
    context->fillRect(dirtyRect);
}
