#pragma once

#include <memory>
#include <optional>

#include "VCommonUI/VMTitleOffsetView.h"

class VMMovingWindowInfoView;
using VMMovingWindowInfoViewRef = std::shared_ptr<VMMovingWindowInfoView>;

// A one-line title in a small borderless window that the user moves by
// dragging the view: the window follows the pointer from where the drag
// began.
class VMMovingWindowInfoView : public VMTitleOffsetView {
public:
    static VMMovingWindowInfoViewRef create(const ui::Rect& frame = {});

    // The whole-point width that shows the title on one line with the
    // offset on both sides.
    double preferredWidth() const;

    void mouseDown(const ui::Event& event) override;
    void mouseDragged(const ui::Event& event) override;
    void mouseUp(const ui::Event& event) override;

protected:
    explicit VMMovingWindowInfoView(const ui::Rect& frame);

private:
    // The pointer's last place on the screen during a drag.
    std::optional<ui::Point> m_lastScreenPoint;
};
