#pragma once

#include <memory>

#include "ui/View.h"

namespace ui {

class Toolbar;

// The strip a window shows its toolbar in: the items' views in a row from
// the left edge, vertically centred, the selected item on a rounded
// highlight. The strip takes every click inside it and clicks the item under
// the mouse in the toolbar; a click between items does nothing.
class ToolbarStripView : public View {
public:
    static std::shared_ptr<ToolbarStripView> create(const Rect& frame, const std::shared_ptr<Toolbar>& toolbar);

    // Puts the toolbar's present item views in the row again.
    void layoutItems();

    void drawRect(const Rect& dirtyRect) override;
    ViewRef hitTest(Point pointInSuperview) override;
    void mouseDown(const Event& event) override;

    // The space left of the first item and between the last and the edge.
    static constexpr double kSideMargin = 5;

protected:
    ToolbarStripView(const Rect& frame, const std::shared_ptr<Toolbar>& toolbar);

private:
    std::weak_ptr<Toolbar> m_toolbar;
};

} // namespace ui
