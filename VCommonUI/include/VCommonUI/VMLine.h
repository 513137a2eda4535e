#pragma once

#include "ui/Color.h"
#include "ui/View.h"

class VMLine;
using VMLineRef = std::shared_ptr<VMLine>;

// A rule: fills its bounds with its line colour (a light grey unless set).
// A tall, narrow VMLine is a vertical rule, a wide, flat one a horizontal rule.
class VMLine : public ui::View {
public:
    static VMLineRef create(const ui::Rect& frame = {});

    const ui::ColorRef& lineColor() const { return m_lineColor; }
    void setLineColor(ui::ColorRef color);
    bool isVertical() const { return frame().size.height > frame().size.width; }

    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    explicit VMLine(const ui::Rect& frame);

private:
    ui::ColorRef m_lineColor;
};
