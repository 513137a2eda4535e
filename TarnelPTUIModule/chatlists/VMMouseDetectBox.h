#pragma once

#include <functional>
#include <memory>

#include "ui/Button.h"
#include "ui/Color.h"
#include "ui/Cursor.h"
#include "ui/TrackingArea.h"

class VMMouseDetectBox;

// What a mouse-detecting box tells its owner.
class VMMouseDetectBoxDelegate {
public:
    virtual ~VMMouseDetectBoxDelegate() = default;
    virtual void mouseDetectBoxSelectionDidChange(VMMouseDetectBox& box) = 0;
};

// A clickable rounded box with selected and hovered states, a fill and a
// border colour and an optional cursor: a click (or Space) toggles selected
// and tells the delegate; the update handler hears (selected, hovered) on
// every change, so the owner recolours the box. It draws only its rounded
// rectangle; what it holds draws itself.
class VMMouseDetectBox : public ui::Button {
public:
    using UpdateHandle = std::function<void(bool selected, bool hovered)>;
    static constexpr uint16_t kSpaceKeyCode = 49;
    static constexpr double kCornerRadius = 3;
    static constexpr double kBorderInset = 1.5;
    static constexpr double kLineWidth = 2;

    static std::shared_ptr<VMMouseDetectBox> create(const ui::Rect& frame = {});
    ~VMMouseDetectBox() override;

    bool selected() const { return m_selected; }
    // Calls update when the value changes.
    virtual void setSelected(bool selected);
    bool hovered() const { return m_hovered; }
    // Always calls update.
    void setHovered(bool hovered);
    // Not retained.
    std::shared_ptr<VMMouseDetectBoxDelegate> delegate() const { return m_delegate.lock(); }
    void setDelegate(const std::shared_ptr<VMMouseDetectBoxDelegate>& delegate) { m_delegate = delegate; }
    const ui::ColorRef& fillColor() const { return m_fillColor; }
    void setFillColor(const ui::ColorRef& color);
    const ui::ColorRef& borderColor() const { return m_borderColor; }
    void setBorderColor(const ui::ColorRef& color);
    const ui::CursorRef& cursor() const { return m_cursor; }
    void setCursor(ui::CursorRef cursor);
    const UpdateHandle& updateHandle() const { return m_updateHandle; }
    void setUpdateHandle(UpdateHandle handle) { m_updateHandle = std::move(handle); }
    const ui::TrackingAreaRef& trackingArea() const { return m_trackingArea; }

    // Hands (selected, hovered) to the update handler.
    void update();
    // Toggles selected and tells the delegate.
    void performClick() override;

    bool acceptsFirstResponder() override;
    // What the box holds (labels, pictures) is part of the box: a click on
    // it is the box's. Only a button inside keeps its own clicks.
    ui::ViewRef hitTest(ui::Point pointInSuperview) override;
    void mouseDown(const ui::Event& event) override;
    void mouseEntered(const ui::Event& event) override;
    void mouseExited(const ui::Event& event) override;
    void keyDown(const ui::Event& event) override;
    void updateTrackingAreas() override;
    void viewWillMoveToWindow(ui::Window* newWindow) override;
    void viewDidMoveToWindow() override;
    void resetCursorRects() override;
    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    explicit VMMouseDetectBox(const ui::Rect& frame);
    // The click was handled at mouse-down: the release does not toggle again.
    void mouseUpInside(ui::Point) override { }

private:
    void addTrackingAreaOverBounds();
    void dropTrackingArea();
    bool isPointerInside() const;

    std::weak_ptr<VMMouseDetectBoxDelegate> m_delegate;
    bool m_hovered { false };
    bool m_selected { false };
    ui::TrackingAreaRef m_trackingArea;
    ui::CursorRef m_cursor;
    UpdateHandle m_updateHandle;
    ui::ColorRef m_fillColor;
    ui::ColorRef m_borderColor;
};
