#pragma once

#include <memory>

#include "base/Object.h"
#include "ui/Forward.h"
#include "ui/Geometry.h"

namespace ui {

class Popover;
using PopoverRef = std::shared_ptr<Popover>;

// The edge of a rectangle a popover opens on, with the platform's values
// (in the view's coordinates, y up: MinY is the lower edge).
enum class RectEdge { MinX = 0, MinY = 1, MaxX = 2, MaxY = 3 };

// A small window of content that opens beside a rectangle of a view and
// closes on request. It shows its content view, sized to its content size,
// in a borderless window of its own placed against the chosen edge of the
// rectangle (in screen coordinates): below it for MinY, above for MaxY, left
// of it for MinX, right for MaxX, centred along that edge.
class Popover : public base::Object {
public:
    static PopoverRef create();
    ~Popover() override;

    ViewRef contentView() const { return m_contentView; }
    void setContentView(ViewRef view) { m_contentView = std::move(view); }
    // The content view's size when none is set.
    Size contentSize() const;
    void setContentSize(Size size) { m_contentSize = size; }

    // Nothing opens for a view in no window or without content (the log
    // says why); an open popover moves to the new place.
    void showRelativeToRect(const Rect& rect, const ViewRef& view, RectEdge edge);
    void close();
    bool isShown() const { return m_window != nullptr; }

    const Rect& positioningRect() const { return m_positioningRect; }
    ViewRef positioningView() const { return m_positioningView.lock(); }
    RectEdge preferredEdge() const { return m_preferredEdge; }
    // The window it shows in; null while closed.
    WindowRef popoverWindow() const { return m_window; }

protected:
    Popover() = default;

private:
    Rect windowFrameFor(const Rect& screenRect) const;

    ViewRef m_contentView;
    Size m_contentSize;
    Rect m_positioningRect;
    std::weak_ptr<View> m_positioningView;
    RectEdge m_preferredEdge { RectEdge::MaxX };
    WindowRef m_window;
};

} // namespace ui
