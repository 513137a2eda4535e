#pragma once

#include "VCommonUI/VMBackgroundView.h"

class VMBackgroundWithLineView;
using VMBackgroundWithLineViewRef = std::shared_ptr<VMBackgroundWithLineView>;

// A background view (its colour and corners as VMBackgroundView draws them)
// with one-point lines in a line colour along the edges the line position
// names: 1 the top edge, 2 the bottom edge, 4 the whole outline, following the
// rounded corners; positions add up (3 top and bottom). 0 draws no line.
class VMBackgroundWithLineView : public VMBackgroundView {
public:
    static constexpr int kLineTop = 1;
    static constexpr int kLineBottom = 2;
    static constexpr int kLineOutline = 4;

    static VMBackgroundWithLineViewRef create(const ui::Rect& frame = {});

    const ui::ColorRef& lineColor() const { return m_lineColor; }
    void setLineColor(ui::ColorRef color);
    int linePosition() const { return m_linePosition; }
    void setLinePosition(int position);

    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    explicit VMBackgroundWithLineView(const ui::Rect& frame) : VMBackgroundView(frame) { }

private:
    ui::ColorRef m_lineColor;
    int m_linePosition { 0 };
};
