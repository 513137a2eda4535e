#pragma once

#include <memory>

#include "ui/Color.h"
#include "ui/TabView.h"

// The framework's tab strip: a tab view that also keeps the look its owner
// gives its tabs (the off and on fills, the border, where the selected tab's
// triangle sits). The pages behave as in any tab view.
class VMNewTabView : public ui::TabView {
public:
    static std::shared_ptr<VMNewTabView> create(const ui::Rect& frame = {});

    ui::ColorRef offStateBackgroundColor() const { return m_offStateBackgroundColor; }
    void setOffStateBackgroundColor(ui::ColorRef color) { m_offStateBackgroundColor = std::move(color); }
    ui::ColorRef onStateBackgroundColor() const { return m_onStateBackgroundColor; }
    void setOnStateBackgroundColor(ui::ColorRef color) { m_onStateBackgroundColor = std::move(color); }
    ui::ColorRef borderColor() const { return m_borderColor; }
    void setBorderColor(ui::ColorRef color) { m_borderColor = std::move(color); }
    // Where the triangle of the selected tab sits: 0 none, 1 top, 2 bottom.
    int trianglePosition() const { return m_trianglePosition; }
    void setTrianglePosition(int position) { m_trianglePosition = position; }

protected:
    explicit VMNewTabView(const ui::Rect& frame)
        : ui::TabView(frame)
    {
    }

private:
    ui::ColorRef m_offStateBackgroundColor;
    ui::ColorRef m_onStateBackgroundColor;
    ui::ColorRef m_borderColor;
    int m_trianglePosition { 0 };
};
