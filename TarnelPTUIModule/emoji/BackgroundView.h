#pragma once

#include <memory>

#include "ui/Color.h"
#include "ui/View.h"

// A view that fills its bounds with a background colour and, with a border
// colour, strokes a rounded rectangle inset by the border width.
class BackgroundView : public ui::View {
public:
    static std::shared_ptr<BackgroundView> create(const ui::Rect& frame);

    const ui::ColorRef& backGroundColor() const { return m_backGroundColor; }
    void setBackGroundColor(ui::ColorRef color);
    const ui::ColorRef& borderColor() const { return m_borderColor; }
    void setBorderColor(ui::ColorRef color);
    float radius() const { return m_radius; }
    void setRadius(float radius);
    double borderWidth() const { return m_borderWidth; }
    void setBorderWidth(double width);

    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    explicit BackgroundView(const ui::Rect& frame)
        : ui::View(frame)
    {
    }

private:
    ui::ColorRef m_backGroundColor;
    ui::ColorRef m_borderColor;
    float m_radius { 0 };
    double m_borderWidth { 0 };
};
