#pragma once

#include "ui/Color.h"
#include "ui/View.h"

class VMBackgroundView;
using VMBackgroundViewRef = std::shared_ptr<VMBackgroundView>;

// A view that fills its bounds with a background colour (nothing without
// one), optionally with rounded corners, under its subviews, and outlines
// them in a border colour when it has one. The corner type says which corners
// the corner radius rounds: 3 the right side's, 4 the left side's, any other
// all four.
class VMBackgroundView : public ui::View {
public:
    static VMBackgroundViewRef create(const ui::Rect& frame = {});

    const ui::ColorRef& backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(ui::ColorRef color);
    double cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(double radius);
    int cornerType() const { return m_cornerType; }
    void setCornerType(int type);
    const ui::ColorRef& borderColor() const { return m_borderColor; }
    void setBorderColor(ui::ColorRef color);

    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    explicit VMBackgroundView(const ui::Rect& frame);

private:
    ui::ColorRef m_backgroundColor;
    double m_cornerRadius { 0 };
    int m_cornerType { 0 };
    ui::ColorRef m_borderColor;
};
