#pragma once

#include "ui/View.h"

// The rows of a meeting-options box, as both scheduling windows stack them.
namespace meeting_options_rows {

inline bool shown(const ui::ViewRef& view) { return view && !view->isHidden(); }

inline void setY(const ui::ViewRef& view, double y) { view->setFrameOrigin(ui::Point { view->frame().origin.x, y }); }

// The password row `fromTop` points under the box's top edge, its field moved along.
inline void keepPasswordRow(const ui::ViewRef& box, const ui::ViewRef& checkBox, const ui::ViewRef& field, double fromTop)
{
    const double y = box->frame().size.height - fromTop;
    const double moved = y - checkBox->frame().origin.y;
    setY(checkBox, y);
    setY(field, field->frame().origin.y + moved);
}

// Places shown rows one under the other from a starting y, each `step` lower;
// hidden rows keep their place and take no room.
class Stack {
public:
    explicit Stack(double y)
        : m_y(y)
    {
    }
    void below(const ui::ViewRef& view, double step)
    {
        if (!shown(view))
            return;
        m_y -= step;
        meeting_options_rows::setY(view, m_y);
    }
    double y() const { return m_y; }
    void moveTo(double y) { m_y = y; }

private:
    double m_y;
};

} // namespace meeting_options_rows
