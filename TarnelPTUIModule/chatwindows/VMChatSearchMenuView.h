#pragma once

#include <memory>

#include "ui/View.h"

// The view of one chat search drop-down entry: a blue background while the
// entry is highlighted, its texts then drawn in white.
class VMChatSearchMenuView : public ui::View {
public:
    static std::shared_ptr<VMChatSearchMenuView> create(const ui::Rect& frame = {});

    bool isHighlighted() const { return m_highlighted; }
    // Only a change redraws and restyles the entry's texts.
    void setHighlighted(bool highlighted);
    void drawRect(const ui::Rect& dirtyRect) override;
    // The entry takes a click as a whole, its texts included, so that the
    // click reaches the drop-down.
    ui::ViewRef hitTest(ui::Point pointInSuperview) override;

protected:
    explicit VMChatSearchMenuView(const ui::Rect& frame) : ui::View(frame) { }

private:
    bool m_highlighted { false };
};
