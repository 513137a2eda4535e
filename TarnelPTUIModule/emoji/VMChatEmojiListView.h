#pragma once

#include "ui/Geometry.h"
#include "ui/View.h"

// The emoji picker's content view: a panel with a pointer under it that
// points at the button the picker was opened for.
//
// Not built yet beyond the pointer's position, which the opener sets.
class VMChatEmojiListView : public ui::View {
public:
    explicit VMChatEmojiListView(const ui::Rect& frame)
        : ui::View(frame)
    {
    }
    // The x of the pointer's tip, from the view's left edge.
    float angleLocation() const { return m_angleLocation; }
    void setAngleLocation(float location) { m_angleLocation = location; }

private:
    float m_angleLocation { 0 };
};
