#pragma once

#include <memory>

#include "ui/TableRowView.h"
#include "ui/TableView.h"

// What the remote-control list's delegate may answer: Up on the first row
// hands the keyboard back to the window's controls above the list.
class RemoteControlUserListTableViewDelegate {
public:
    virtual ~RemoteControlUserListTableViewDelegate() = default;
    virtual void giveFirstToNextPrevrew() = 0;
};

// The participant list of the remote-control window. The row under the
// pointer is the selected row (there is no separate hover highlight), and
// Space or Return without modifiers acts on it through the table's action.
class RemoteControlUserListTableView : public ui::TableView {
public:
    static std::shared_ptr<RemoteControlUserListTableView> create(const ui::Rect& frame = {});

    void keyDown(const ui::Event& event) override;
    // Told by the window as its tracking scroll view reports the pointer;
    // entering changes nothing (the row under a moving pointer is selected).
    void mouseEnteredView() { }
    void mouseMovedInView();
    void mouseExitedView() { deselectAll(); }

protected:
    explicit RemoteControlUserListTableView(const ui::Rect& frame) : ui::TableView(frame) { }

private:
    bool hasSelectedRowInside() const;
};

// A row of the remote-control list: the selected row is painted grey.
class TableRowView : public ui::TableRowView {
public:
    static std::shared_ptr<TableRowView> create(const ui::Rect& frame = {});

    void drawSelectionInRect(const ui::Rect& dirtyRect) override;

protected:
    explicit TableRowView(const ui::Rect& frame) : ui::TableRowView(frame) { }
};
