#pragma once

#include <memory>

#include "VCommonUI/VMButton.h"

// A button of the start-meeting confirmation that sizes itself to its title:
// the title's width and 24 points, 25 points high.
class VMStartMeetingConfirmButton : public VMButton {
public:
    static constexpr double kTitlePadding = 24;
    static constexpr double kHeight = 25;

    static std::shared_ptr<VMStartMeetingConfirmButton> create(const ui::Rect& frame = {});

    ui::Size fittingSize() const override;

protected:
    explicit VMStartMeetingConfirmButton(const ui::Rect& frame)
        : VMButton(frame)
    {
    }
};
