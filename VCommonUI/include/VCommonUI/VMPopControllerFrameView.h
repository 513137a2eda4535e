#pragma once

#include <memory>

#include "ui/Popover.h"
#include "ui/View.h"

// The frame of a popover controller's content: a white rounded panel with a
// grey outline and, when asked, an arrow on the side that faces the
// rectangle the popover points at.
class VMPopControllerFrameView : public ui::View {
public:
    static std::shared_ptr<VMPopControllerFrameView> create();

    // Takes `content` (sized as it is) and sizes the frame around it.
    void frameContent(const ui::ViewRef& content, bool arrow, ui::RectEdge edge);
    bool hasArrow() const { return m_arrow; }
    ui::RectEdge arrowEdge() const { return m_edge; }
    // The panel without the arrow, in the frame's bounds.
    ui::Rect panelRect() const;
    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    using ui::View::View;

private:
    bool m_arrow { false };
    ui::RectEdge m_edge { ui::RectEdge::MaxY };
};
