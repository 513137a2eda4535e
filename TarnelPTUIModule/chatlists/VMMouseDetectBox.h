#pragma once

#include <functional>
#include <memory>

#include "ui/Color.h"
#include "ui/Cursor.h"
#include "ui/View.h"

class VMMouseDetectBox;

// What a mouse-detecting box tells its owner.
class VMMouseDetectBoxDelegate {
public:
    virtual ~VMMouseDetectBoxDelegate() = default;
    virtual void mouseDetectBoxSelectionDidChange(VMMouseDetectBox& box) = 0;
};

// A clickable box with selected and hovered states, a fill and a border
// colour and a cursor; its update handler is called with (selected, hovered)
// whenever it redraws, and a click toggles selected and tells the delegate.
//
// Not built yet: the states, colours and handler are kept; the box neither
// draws nor tracks the mouse, and nothing makes one yet.
class VMMouseDetectBox : public ui::View {
public:
    using UpdateHandler = std::function<void(bool selected, bool hovered)>;

    bool selected() const { return m_selected; }
    virtual void setSelected(bool selected) { m_selected = selected; }
    bool hovered() const { return m_hovered; }
    // Not retained.
    std::shared_ptr<VMMouseDetectBoxDelegate> delegate() const { return m_delegate.lock(); }
    void setDelegate(const std::shared_ptr<VMMouseDetectBoxDelegate>& delegate) { m_delegate = delegate; }
    const ui::ColorRef& fillColor() const { return m_fillColor; }
    void setFillColor(ui::ColorRef color) { m_fillColor = std::move(color); }
    const ui::ColorRef& borderColor() const { return m_borderColor; }
    void setBorderColor(ui::ColorRef color) { m_borderColor = std::move(color); }
    const ui::CursorRef& cursor() const { return m_cursor; }
    void setCursor(ui::CursorRef cursor) { m_cursor = std::move(cursor); }
    const UpdateHandler& updateHandler() const { return m_updateHandler; }
    void setUpdateHandler(UpdateHandler handler) { m_updateHandler = std::move(handler); }

protected:
    explicit VMMouseDetectBox(const ui::Rect& frame)
        : ui::View(frame)
    {
    }

    bool m_hovered { false };

private:
    bool m_selected { false };
    std::weak_ptr<VMMouseDetectBoxDelegate> m_delegate;
    ui::ColorRef m_fillColor;
    ui::ColorRef m_borderColor;
    ui::CursorRef m_cursor;
    UpdateHandler m_updateHandler;
};
