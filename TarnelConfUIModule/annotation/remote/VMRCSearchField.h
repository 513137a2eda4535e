#pragma once

#include <memory>
#include <typeinfo>

#include "ui/SearchField.h"

class VMRCSearchField;

// How the remote-control search field draws: a light rounded field on the
// dark window, its text 22 points from the left and 18 before the right.
class VMRCSearchFieldCell {
public:
    virtual ~VMRCSearchFieldCell() = default;
    void drawInteriorWithFrame(const ui::Rect& cellFrame, VMRCSearchField& controlView) const;
    ui::Rect searchTextRectForBounds(const ui::Rect& bounds) const;
};

// The search field of the remote-control list. Its cell is always a
// VMRCSearchFieldCell, whatever cell class it is given.
class VMRCSearchField : public ui::SearchField {
public:
    static std::shared_ptr<VMRCSearchField> create(const ui::Rect& frame = {});

    static const std::type_info& cellClass() { return typeid(VMRCSearchFieldCell); }
    static void setCellClass(const std::type_info& cellClass);
    const VMRCSearchFieldCell& cell() const { return m_cell; }

    void drawRect(const ui::Rect& dirtyRect) override;
    // The platform's own drawing of the field inside the cell's frame.
    void drawStandardInterior(const ui::Rect& cellFrame) { ui::SearchField::drawRect(cellFrame); }

protected:
    explicit VMRCSearchField(const ui::Rect& frame) : ui::SearchField(frame) { }
    ui::Rect textRect() const override { return m_cell.searchTextRectForBounds(bounds()); }

private:
    VMRCSearchFieldCell m_cell;
};
