#pragma once

#include "ui/Color.h"
#include "ui/View.h"

class VMBackgroundView;
using VMBackgroundViewRef = std::shared_ptr<VMBackgroundView>;

// A view that fills its bounds with a background colour (nothing without
// one), optionally with rounded corners, under its subviews.
class VMBackgroundView : public ui::View {
public:
    static VMBackgroundViewRef create(const ui::Rect& frame = {});

    const ui::ColorRef& backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(ui::ColorRef color);
    double cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(double radius);

    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    explicit VMBackgroundView(const ui::Rect& frame);

private:
    ui::ColorRef m_backgroundColor;
    double m_cornerRadius { 0 };
};
