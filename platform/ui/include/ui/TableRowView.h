#pragma once

#include <memory>

#include "ui/View.h"

namespace ui {

class TableRowView;
using TableRowViewRef = std::shared_ptr<TableRowView>;

// The view of one row of a table view: it holds the row's cell views (one per
// column) and draws the row's selection and group-row style.
class TableRowView : public View {
public:
    static TableRowViewRef create(const Rect& frame = {});

    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);
    bool isGroupRowStyle() const { return m_groupRowStyle; }
    void setGroupRowStyle(bool flag) { m_groupRowStyle = flag; }
    bool isEmphasized() const { return m_emphasized; }
    void setEmphasized(bool flag) { m_emphasized = flag; }
    bool isFlipped() const override { return true; }

protected:
    explicit TableRowView(const Rect& frame) : View(frame) { }

private:
    bool m_selected { false };
    bool m_groupRowStyle { false };
    bool m_emphasized { true };
};

} // namespace ui
