#pragma once

#include <memory>

#include "base/Object.h"
#include "ui/Forward.h"
#include "ui/Popover.h"

class VMPopControllerFrameView;

// Shows one content view in a popover against a rectangle of a view, with or
// without an arrow that points at the rectangle, and closes it on request.
// The content keeps its size; the arrow adds its height on the side that
// faces the rectangle.
class VMPopController : public base::Object {
public:
    static constexpr double kArrowHeight = 9;
    static constexpr double kArrowWidth = 18;

    static std::shared_ptr<VMPopController> create(const ui::ViewRef& contentView);
    ~VMPopController() override;

    ui::ViewRef contentView() const { return m_contentView; }
    bool showArrow() const { return m_showArrow; }
    void setShowArrow(bool show) { m_showArrow = show; }

    // Opens (or moves) the popover against `rect` of `view` on `edge`,
    // centred along that edge and then moved by `alignment` points along it.
    // Nothing opens for a view in no window.
    void showRelativeToRect(const ui::Rect& rect, const ui::ViewRef& view, ui::RectEdge edge, double alignment);
    void close();
    bool isShown() const { return m_popover->isShown(); }
    ui::WindowRef popoverWindow() const { return m_popover->popoverWindow(); }
    // The view the popover shows: the content inside its arrowed frame.
    std::shared_ptr<VMPopControllerFrameView> frameView() const { return m_frameView; }

private:
    VMPopController() = default;

    ui::ViewRef m_contentView;
    std::shared_ptr<VMPopControllerFrameView> m_frameView;
    ui::PopoverRef m_popover;
    bool m_showArrow { false };
};
