/*
 * Creates the button under shared ownership and derives its preferred size from the measured
 * title, so callers set the title before asking for it.
 */
#include "mainwindow/confirm/VMStartMeetingConfirmButton.h"

std::shared_ptr<VMStartMeetingConfirmButton> VMStartMeetingConfirmButton::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMStartMeetingConfirmButton>(new VMStartMeetingConfirmButton(frame));
}

ui::Size VMStartMeetingConfirmButton::fittingSize() const { return ui::Size(measuredTitleWidth() + kTitlePadding, kHeight); }
