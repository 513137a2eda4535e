#pragma once

#include <cstdint>
#include <memory>

#include "ui/DatePicker.h"
#include "ui/WindowController.h"
#include "ui/WindowDelegate.h"

class VMDatePicker;

// The small calendar a VMDatePicker opens under itself: it shows the field's
// day within the field's minimum date; picking a day gives the field that day
// at the field's hour and minute and closes; losing key closes it unchanged.
class VMCalendarWindowController : public ui::WindowController,
                                   public ui::WindowDelegate,
                                   public ui::DatePickerDelegate {
public:
    static std::shared_ptr<VMCalendarWindowController> initWithDatePicker(const std::shared_ptr<VMDatePicker>& target);
    ~VMCalendarWindowController() override;

    void loadWindow() override;
    void windowDidLoad() override;
    void windowDidResignKey(ui::Window& window) override;
    void validateProposedDateValue(ui::DatePicker& picker, base::Date& date, double& timeInterval) override;
    // Closes the window; the controller stays until its owner drops it.
    void close();

    ui::DatePickerRef myDatePicker() const { return m_myDatePicker.lock(); }
    std::shared_ptr<VMDatePicker> targetDatePicker() const { return m_targetDatePicker.lock(); }
    int64_t dateHour() const { return m_dateHour; }
    int64_t dateMin() const { return m_dateMin; }
    bool pickerInited() const { return m_pickerInited; }

protected:
    VMCalendarWindowController() = default;

private:
    std::weak_ptr<ui::DatePicker> m_myDatePicker;
    std::weak_ptr<VMDatePicker> m_targetDatePicker;
    int64_t m_dateHour { 0 };
    int64_t m_dateMin { 0 };
    bool m_pickerInited { false };
};
