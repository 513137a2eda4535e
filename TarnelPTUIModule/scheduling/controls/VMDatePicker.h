#pragma once

#include <memory>

#include "ui/DatePicker.h"

class VMCalendarWindowController;

// The start-date field of the schedule window: a text-style date picker that
// also opens a small calendar under itself when its date part (the left 48%)
// is clicked. Picking a day there keeps the field's time of day.
class VMDatePicker : public ui::DatePicker {
public:
    static constexpr double kDatePartFraction = 0.48;
    static constexpr double kCalendarDelay = 0.01;
    static constexpr const char* kShowCalendarKey = "showCalendarWindow";

    static std::shared_ptr<VMDatePicker> create(const ui::Rect& frame);
    ~VMDatePicker() override;

    bool acceptsFirstMouse(const ui::Event*) override { return true; }
    void mouseDown(const ui::Event& event) override;
    void showCalendarWindow();
    // Cancels a pending opening and closes the calendar. The owner calls it
    // when it is done with the picker.
    void cleanUp();

    const std::shared_ptr<VMCalendarWindowController>& calendarWindowController() const
    {
        return m_calendarWindowController;
    }

protected:
    explicit VMDatePicker(const ui::Rect& frame);

private:
    std::shared_ptr<VMCalendarWindowController> m_calendarWindowController;
};
