#pragma once

#include <memory>

#include "VCommonUI/VMButton.h"

// A button that opens a menu: it draws as a button and marks the side the
// menu opens to with a small triangle (direction 0 none, 1 up, 2 right,
// 3 down, 4 left).
class VMPopupMenuButton : public VMButton {
public:
    static std::shared_ptr<VMPopupMenuButton> create(const ui::Rect& frame = {});

    int triangleDirection() const { return m_triangleDirection; }
    void setTriangleDirection(int direction);

    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    explicit VMPopupMenuButton(const ui::Rect& frame)
        : VMButton(frame)
    {
    }

private:
    void drawTriangle();

    int m_triangleDirection { 0 };
};

using VMPopupMenuButtonRef = std::shared_ptr<VMPopupMenuButton>;
