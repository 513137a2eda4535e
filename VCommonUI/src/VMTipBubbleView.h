#pragma once

#include <memory>

#include "ui/View.h"

class VMTipWindow;

// The content view of a tip window: draws the bubble with its arrow in the
// window's colours and carries the tip's own view.
class VMTipBubbleView : public ui::View {
public:
    static std::shared_ptr<VMTipBubbleView> create(const std::shared_ptr<VMTipWindow>& tipWindow);

    void drawRect(const ui::Rect& dirtyRect) override;

private:
    explicit VMTipBubbleView(const ui::Rect& frame) : ui::View(frame) { }

    std::weak_ptr<VMTipWindow> m_tipWindow;
};
