#pragma once

#include <memory>

#include "VCommonUI/VMTrackingView.h"
#include "ui/Cursor.h"
#include "ui/Image.h"

class VMFloatingVideoResetProtocol;

// The 15 x 15 resize grip in the floating single video's bottom-right
// corner: a drag of the pointer becomes a new window rectangle whose top-left
// corner stays and whose bottom-right corner follows the pointer; the window
// keeps it at 16:9 and within its sizes.
class VMFloatingSingleDragView : public VMTrackingView {
public:
    static std::shared_ptr<VMFloatingSingleDragView> create(const ui::Rect& frame,
                                                            const std::shared_ptr<VMFloatingVideoResetProtocol>& parentWnd);

    ui::Point lastMousePoint() const { return m_lastMousePoint; }
    ui::Rect initialDragRect() const { return m_initialDragRect; }
    const ui::ImageRef& dragCrusorImage() const { return m_dragCrusorImage; }
    const ui::CursorRef& dragCursor() const { return m_dragCursor; }
    bool isInDragging() const { return m_isInDragging; }
    bool isShowingDraggingArea() const { return m_showDraggingArea; }
    // Draws the grip lines or not.
    virtual void showDraggingArea(bool show);

    void resetCursorRects() override;
    void drawRect(const ui::Rect& dirtyRect) override;
    void mouseDown(const ui::Event& event) override;
    void mouseDragged(const ui::Event& event) override;
    void mouseUp(const ui::Event& event) override;
    bool acceptsFirstMouse(const ui::Event* /*event*/) override { return true; }
    bool mouseDownCanMoveWindow() const override { return false; }
    bool acceptsFirstResponder() override { return false; }
    // Forgets the window and drops the cursor.
    virtual void cleanup();
    ~VMFloatingSingleDragView() override;

protected:
    explicit VMFloatingSingleDragView(const ui::Rect& frame) : VMTrackingView(frame) { }

private:
    void initDragView();
    ui::Point pointerOnScreen(const ui::Event& event) const;
    void releaseCursor();

    std::weak_ptr<VMFloatingVideoResetProtocol> m_parentWnd;
    ui::Point m_lastMousePoint {};
    ui::Rect m_initialDragRect {};
    ui::ImageRef m_dragCrusorImage;
    ui::CursorRef m_dragCursor;
    bool m_isInDragging { false };
    bool m_showDraggingArea { false };
};
