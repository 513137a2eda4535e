#pragma once

#include <memory>

#include "ui/View.h"

namespace ui {

class TableRowView;
using TableRowViewRef = std::shared_ptr<TableRowView>;

// How a table shows its selected rows, with the platform's values.
enum class TableViewSelectionHighlightStyle { None = -1, Regular = 0, SourceList = 1 };

// The style of what lies behind a view's content, with the platform's values:
// cell contents draw their emphasised look over an emphasised background.
enum class BackgroundStyle { Normal = 0, Emphasized = 1, Raised = 2, Lowered = 3 };

// The view of one row of a table view: it holds the row's cell views (one per
// column) and draws the row's background and, when selected, its selection.
// The table tells it whether it is selected, emphasised (the table has the
// keyboard in the key window), its highlight style and background colour.
// Subclasses draw their own look by overriding the two draw steps.
class TableRowView : public View {
public:
    static TableRowViewRef create(const Rect& frame = {});

    bool isSelected() const { return m_selected; }
    virtual void setSelected(bool selected);
    bool isGroupRowStyle() const { return m_groupRowStyle; }
    void setGroupRowStyle(bool flag) { m_groupRowStyle = flag; }
    bool isEmphasized() const { return m_emphasized; }
    void setEmphasized(bool flag);
    TableViewSelectionHighlightStyle selectionHighlightStyle() const { return m_highlightStyle; }
    void setSelectionHighlightStyle(TableViewSelectionHighlightStyle style);
    // Null: nothing drawn behind the row (the table's background shows).
    std::shared_ptr<Color> backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(std::shared_ptr<Color> color);

    // Emphasized while the row shows an emphasised selection, else normal.
    virtual BackgroundStyle interiorBackgroundStyle() const;
    // The colour of the selection as the row would draw it now.
    std::shared_ptr<Color> selectionColor() const;

    // The background colour over the bounds, when there is one.
    virtual void drawBackgroundInRect(const Rect& dirtyRect);
    // The selection colour over the bounds, unless the style is none.
    virtual void drawSelectionInRect(const Rect& dirtyRect);
    // Background, then the selection when selected.
    void drawRect(const Rect& dirtyRect) override;
    bool isFlipped() const override { return true; }

protected:
    explicit TableRowView(const Rect& frame) : View(frame) { }

private:
    bool m_selected { false };
    bool m_groupRowStyle { false };
    bool m_emphasized { true };
    TableViewSelectionHighlightStyle m_highlightStyle { TableViewSelectionHighlightStyle::Regular };
    std::shared_ptr<Color> m_backgroundColor;
};

} // namespace ui
