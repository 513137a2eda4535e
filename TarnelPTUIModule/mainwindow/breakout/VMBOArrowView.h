#pragma once

#include <memory>
#include <utility>

#include "mainwindow/breakout/VMBOView.h"
#include "ui/Color.h"

// The arrow of a breakout dialog, 30 x 27: right into a room, left out of it.
class VMBOArrowView : public VMBOView {
public:
    static std::shared_ptr<VMBOArrowView> create(const ui::Rect& frame, ui::ColorRef color, bool isRight);

    void drawRect(const ui::Rect& dirtyRect) override;

    const ui::ColorRef& color() const { return m_color; }
    void setColor(ui::ColorRef color) { m_color = std::move(color); }
    bool isRight() const { return m_isRight; }
    void setIsRight(bool isRight) { m_isRight = isRight; }

protected:
    using VMBOView::VMBOView;

private:
    ui::ColorRef m_color;
    bool m_isRight { false };
};
