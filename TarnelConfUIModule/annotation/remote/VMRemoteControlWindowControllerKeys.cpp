// The remote-control window's keyboard, list rows and pointer tracking.
#include "annotation/VMRemoteControlWindowController.h"

#include <vector>

#include "VCommonUI/VMButton.h"
#include "VCommonUI/VMControlAdditions.h"
#include "VCommonUI/VMSpeecher.h"
#include "VCommonUI/VMTableViewAdditions.h"
#include "VCommonUI/VPBundleHelper.h"
#include "annotation/remote/VMRCSearchField.h"
#include "annotation/remote/VMRemoteControlWindow.h"
#include "annotation/remote/VMTableviewCell.h"
#include "base/RunLoop.h"
#include "base/StringFormat.h"
#include "ui/Event.h"
#include "ui/Window.h"

namespace {

// Both key codes are compared with ui::Event::keyCode() in keyDown; the table's own arrow steps
// arrive as selectors in doCommandBySelector instead.
constexpr uint16_t kRCDownArrowKey = 125;
constexpr uint16_t kRCUpArrowKey = 126;
constexpr double kRCRowViewHeight = 50;
constexpr const char* kRCRowIdentifier = "Row";

// A control the arrow keys may move to: a shown control that is not a text
// field, or a shown search field.
bool rcTakesArrowFocus(const ui::ViewRef& view)
{
    if (!view || view->isHidden())
        return false;
    return !dynamic_cast<ui::TextField*>(view.get()) || dynamic_cast<ui::SearchField*>(view.get());
}

} // namespace

// ---- Keyboard --------------------------------------------------------------------------------------------------------------------

bool VMRemoteControlWindowController::doCommandBySelector(ui::TextField&, std::string_view selector)
{
    // True means the command was handled here; false leaves it to the text field. Return yields
    // false when no shown row is selected, and Down yields false when the list is empty or its
    // last row is already selected.
    if (selector == "insertNewline:")
        return giveRemoteCotrollToUser();
    if (selector == "moveDown:")
        return selectNextCellOfSearchResult();
    if (selector != "moveUp:")
        return false;
    // No selection is a negative row, so only rows 1 and up step through the list here. From row 0
    // or from no selection, Up clears the selection and hands the focus to the auto-accept button.
    if (m_userListTableView->selectedRow() > 0)
        return selectPreviewCellOfSearchResult();
    m_userListTableView->deselectAll();
    focusAutoAcceptButton();
    m_userListTableView->setNeedsDisplay(true);
    return false;
}

void VMRemoteControlWindowController::focusAutoAcceptButton()
{
    if (auto panel = window())
        panel->makeFirstResponder(m_isAutoAcceptRemoteControl);
}

// Both arrow steps end here. The row is not range-checked, so callers must work it out from the
// size of m_showUserArray first.
void VMRemoteControlWindowController::selectRowAndSpeak(long row)
{
    selectRow(*m_userListTableView, row);
    m_userListTableView->setNeedsDisplay(true);
    if (m_userListTableView->numberOfColumns() == 0 || m_userListTableView->numberOfRows() == 0)
        return;
    // A missing cell, or one of another class, casts to null; the row then stays selected and
    // nothing is spoken.
    auto cell = std::dynamic_pointer_cast<VMTableviewCell>(m_userListTableView->viewAtColumn(0, row, false));
    if (cell)
        VMSpeecher::speakString(base::stringWithFormat(
            "%@%@", { cell->nameField()->stringValue(), VPBundleHelper::localizedString("LN_Accessibility_RemoteControlWondow_43656") }));
}

bool VMRemoteControlWindowController::selectNextCellOfSearchResult()
{
    const long count = static_cast<long>(m_showUserArray.size());
    const long selected = m_userListTableView->selectedRow();
    // With three rows the selection goes from none to 0, then 1, then 2; a further call returns
    // false and leaves row 2 selected.
    if (count == 0 || selected == count - 1)
        return false;
    selectRowAndSpeak(selected < 0 ? 0 : selected + 1);
    return true;
}

bool VMRemoteControlWindowController::selectPreviewCellOfSearchResult()
{
    const long count = static_cast<long>(m_showUserArray.size());
    const long selected = m_userListTableView->selectedRow();
    if (selected == 0 || count == 0) {
        m_userListTableView->deselectAll();
        focusAutoAcceptButton();
        m_userListTableView->setNeedsDisplay(true);
        return true;
    }
    // No selection wraps to the bottom: with four rows it picks row 3, while row 2 moves to row 1.
    // doCommandBySelector calls this only with a row above 0, so from there it is a single step
    // up.
    selectRowAndSpeak(selected < 0 ? count - 1 : selected - 1);
    return true;
}

// Arrows move the keyboard through the head area's controls, then the list
// area's, in the order they were added.
void VMRemoteControlWindowController::keyDown(const ui::Event& event)
{
    auto panel = window();
    if (!panel)
        return;
    // One index runs over both areas. With three views in the head and two below, the head takes 0
    // to 2 and the list area 3 and 4, so Down from 2 goes on into the list area.
    std::vector<ui::ViewRef> controls = m_headView->subviews();
    for (const auto& view : m_bottomView->subviews())
        controls.push_back(view);
    const auto responder = panel->firstResponder();
    // Stays 0 when the first responder is none of these direct subviews. Down then starts its
    // search at index 1, and Up does nothing.
    long focused = 0;
    for (long i = 0; i < static_cast<long>(controls.size()); ++i)
        if (responder && controls[static_cast<size_t>(i)] == responder)
            focused = i;
    if (event.keyCode() == kRCDownArrowKey) {
        // The search ends at the last control and does not wrap, so the focus stays put when
        // nothing further down qualifies.
        for (long i = focused + 1; i < static_cast<long>(controls.size()); ++i)
            if (rcTakesArrowFocus(controls[static_cast<size_t>(i)])) {
                panel->makeFirstResponder(controls[static_cast<size_t>(i)]);
                return;
            }
    } else if (event.keyCode() == kRCUpArrowKey && focused >= 1) {
        for (long i = focused - 1; i >= 0; --i) {
            const auto& control = controls[static_cast<size_t>(i)];
            if (rcTakesArrowFocus(control) && showing(*control)) {
                panel->makeFirstResponder(control);
                return;
            }
        }
    }
}

void VMRemoteControlWindowController::giveFirstToNextPrevrew()
{
    // The focus moves before the row check, so an empty list still hands it over.
    focusAutoAcceptButton();
    if (m_userListTableView->numberOfRows() == 0)
        return;
    m_userListTableView->deselectAll();
    if (auto first = m_userListTableView->rowViewAtRow(0, false))
        first->setNeedsDisplay(true);
}

// ---- List rows -------------------------------------------------------------------------------------------------------------------

long VMRemoteControlWindowController::numberOfRowsInTableView(ui::TableView&) { return static_cast<long>(m_showUserArray.size()); }

double VMRemoteControlWindowController::heightOfRow(ui::TableView&, long) { return 26; }

bool VMRemoteControlWindowController::shouldSelectRow(ui::TableView&, long) { return true; }

base::Value VMRemoteControlWindowController::objectValueForTableColumn(ui::TableView&, ui::TableColumn*, long row)
{
    // The table can ask for a row that is already gone: a departure shortens m_showUserArray at
    // once, but reloadData follows only with the delayed refresh. Such a row gets an empty value.
    if (!isRowOfShownList(row))
        return {};
    const auto* fields = m_showUserArray[static_cast<size_t>(row)].dictionary();
    return fields ? (*fields)[kUserNameKey] : base::Value();
}

ui::TableRowViewRef VMRemoteControlWindowController::rowViewForRow(ui::TableView& table, long)
{
    if (auto reused = std::dynamic_pointer_cast<ui::TableRowView>(table.makeViewWithIdentifier(kRCRowIdentifier, this)))
        return reused;
    auto row = TableRowView::create(ui::Rect(0, 0, table.frame().size.width, kRCRowViewHeight));
    // The lookup above asks for this identifier; without it the row view could not be found for
    // reuse.
    row->setIdentifier(kRCRowIdentifier);
    return row;
}

// Cells carry no identifier, so none comes back from the pool: each row
// gets a new cell.
ui::ViewRef VMRemoteControlWindowController::viewForTableColumn(ui::TableView& table, ui::TableColumn* column, long row)
{
    if (column)
        if (auto reused = table.makeViewWithIdentifier(column->identifier(), this))
            return reused;
    auto cell = VMTableviewCell::create(ui::Rect(0, 0, column ? column->width() : table.frame().size.width, kRCRowViewHeight));
    // Must come before setNameFieldString, which sizes the name field from the stored window
    // width. Setting the width alone resizes nothing.
    cell->setWindowWidth(m_windowWidth);
    if (isRowOfShownList(row)) {
        const auto* fields = m_showUserArray[static_cast<size_t>(row)].dictionary();
        cell->setNameFieldString(fields ? (*fields)[kUserNameKey].stringValue() : std::string());
    }
    return cell;
}

// ---- Pointer ---------------------------------------------------------------------------------------------------------------------

void VMRemoteControlWindowController::mouseEnteredView(VMTrackingScrollView& scrollView)
{
    if (&scrollView == m_scrollView.get())
        m_userListTableView->mouseEnteredView();
}

void VMRemoteControlWindowController::mouseMovedOnView(VMTrackingScrollView& scrollView)
{
    if (&scrollView == m_scrollView.get())
        m_userListTableView->mouseMovedInView();
}

void VMRemoteControlWindowController::mouseExitedView(VMTrackingScrollView& scrollView)
{
    if (&scrollView == m_scrollView.get())
        m_userListTableView->mouseExitedView();
}

// ---- Closing ---------------------------------------------------------------------------------------------------------------------

void VMRemoteControlWindowController::cleanUp()
{
    if (auto panel = window()) {
        // The delegate goes first so that the steps below cannot call back into this controller
        // through the panel, and the first responder is cleared before the views that might hold
        // it are removed.
        panel->setDelegate(nullptr);
        panel->makeFirstResponder(nullptr);
    }
    // A refresh may still be waiting from scheduleUpdateUIAfterDelay; it would run updateUI and
    // reload the table after the teardown.
    if (auto* loop = base::RunLoop::main())
        loop->cancelPerforms(this);
    m_userlistArray.clear();
    m_showUserArray.clear();
    if (m_controllerTextField)
        m_controllerTextField->removeFromSuperview();
    for (const auto& button : { m_abortControl, m_isAutoAcceptRemoteControl })
        if (button) {
            button->cleanUp();
            button->removeFromSuperview();
        }
    if (m_searchField) {
        m_searchField->setTarget(nullptr);
        m_searchField->setAction(nullptr);
        m_searchField->setDelegate(nullptr);
        m_searchField->removeFromSuperview();
    }
    if (m_userListTableView) {
        m_userListTableView->setDelegate(nullptr);
        m_userListTableView->setDataSource(nullptr);
        m_userListTableView->setTarget(nullptr);
        m_userListTableView->setAction(nullptr);
        m_userListTableView->removeFromSuperview();
    }
    if (m_scrollView) {
        m_scrollView->setDelegate(nullptr);
        m_scrollView->removeFromSuperview();
    }
    // Wrapping each member as a ViewRef lets one loop handle different view types. The members
    // keep their references; the views are only taken out of the view tree.
    for (const ui::ViewRef& view : { ui::ViewRef(m_tiplabel), ui::ViewRef(m_noUserText), ui::ViewRef(m_bottomView) })
        if (view)
            view->removeFromSuperview();
}
