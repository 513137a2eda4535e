#pragma once

#include <memory>

#include "ui/TextView.h"

// A text view that shows the pointing hand over its text instead of the text
// cursor: it sets up no cursor rectangles, sets the pointing hand when the
// mouse enters and leaves the cursor alone when it moves or leaves.
class VPNSTextView : public ui::TextView {
public:
    static std::shared_ptr<VPNSTextView> create(const ui::Rect& frame = {});

    void resetCursorRects() override { }
    void mouseEntered(const ui::Event& event) override;
    void mouseExited(const ui::Event& event) override;
    void mouseMoved(const ui::Event& event) override;

protected:
    explicit VPNSTextView(const ui::Rect& frame)
        : ui::TextView(frame)
    {
    }
};
