#pragma once

#include <memory>

#include "VCommonUI/VMButton.h"

// The Dial In tab's country button: its background, the flag 10 points
// from the left edge, centred vertically, and a black pop-up arrow 10 wide
// and 6 high whose right corner is 10 points from the right edge. The title
// is not drawn.
class VMAudioCallInCountryButton : public VMButton {
public:
    static std::shared_ptr<VMAudioCallInCountryButton> create(const ui::Rect& frame);

    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    explicit VMAudioCallInCountryButton(const ui::Rect& frame)
        : VMButton(frame)
    {
    }
};
