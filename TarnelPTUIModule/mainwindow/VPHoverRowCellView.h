#pragma once

#include <climits>

#include "ui/TableCellView.h"
#include "ui/TableView.h"
#include "ui/TrackingArea.h"

// A cell of the meeting list that highlights its row while the mouse is over
// it: entering selects its own row (the table's safe single-row selection),
// leaving clears the table's selection. Its tracking area exists while the
// cell is in a window and is never added twice.
class VPHoverRowCellView : public ui::TableCellView {
public:
    static constexpr long kNotFound = LONG_MAX;

    bool hovered() const { return m_hovered; }
    virtual void setHovered(bool hovered) { m_hovered = hovered; }
    // The table two levels up (cell, row view, table); null elsewhere.
    ui::TableView* tableView() const;
    // The row the cell shows; kNotFound when it shows none.
    virtual long indexInTableView() const = 0;

    void createTrackingArea();
    void destroyTrackingArea();
    void updateTrackingAreas() override;
    void viewWillMoveToWindow(ui::Window* newWindow) override;
    void viewDidMoveToWindow() override;
    void mouseEntered(const ui::Event& event) override;
    void mouseExited(const ui::Event& event) override;
    const ui::TrackingAreaRef& trackingArea() const { return m_trackingArea; }

protected:
    explicit VPHoverRowCellView(const ui::Rect& frame)
        : ui::TableCellView(frame)
    {
    }

private:
    bool m_hovered { false };
    ui::TrackingAreaRef m_trackingArea;
};
