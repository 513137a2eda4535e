#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "base/Date.h"
#include "base/TimeZone.h"
#include "ui/Color.h"
#include "ui/Control.h"

namespace ui {

class DatePicker;
using DatePickerRef = std::shared_ptr<DatePicker>;

// How a date picker shows itself, with the platform's values.
enum class DatePickerStyle { TextFieldAndStepper = 0, ClockAndCalendar = 1, TextField = 2 };

// The parts of a date a picker shows, with the platform's values; they combine with |.
enum class DatePickerElements : uint32_t {
    HourMinute = 0x000c,
    HourMinuteSecond = 0x000e,
    TimeZone = 0x0010,
    YearMonth = 0x00c0,
    YearMonthDay = 0x00e0,
    Era = 0x0100,
};

constexpr DatePickerElements operator|(DatePickerElements a, DatePickerElements b)
{
    return static_cast<DatePickerElements>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}

// What a date picker asks before it takes a date the user chose.
class DatePickerDelegate {
public:
    virtual ~DatePickerDelegate() = default;
    // The user proposes `date` (and, for a range, `timeInterval`); the
    // delegate may change either. The picker takes what it leaves.
    virtual void validateProposedDateValue(DatePicker&, base::Date& date, double& timeInterval)
    {
        (void)date, (void)timeInterval;
    }
};

// A control holding a point in time, shown in its time zone (the default zone
// unless set) as a text field, or as a month calendar. Its value stays within
// its minimum and maximum dates, whether set in code or chosen by the user;
// only a date the user chooses goes through the delegate's validation and
// sends the action. The value is the date as seconds since 1970.
class DatePicker : public Control {
public:
    static DatePickerRef create(const Rect& frame = {});

    base::Date dateValue() const;
    // Clamped to the minimum and maximum dates; tells no one.
    void setDateValue(base::Date date);
    // The zone the date is shown in; the default zone while none is set.
    base::TimeZone timeZone() const;
    void setTimeZone(std::optional<base::TimeZone> zone) { m_timeZone = std::move(zone); }
    const std::optional<base::Date>& minDate() const { return m_minDate; }
    void setMinDate(std::optional<base::Date> date);
    const std::optional<base::Date>& maxDate() const { return m_maxDate; }
    void setMaxDate(std::optional<base::Date> date);
    DatePickerStyle datePickerStyle() const { return m_style; }
    void setDatePickerStyle(DatePickerStyle style) { m_style = style; }
    // The fill behind the text; the text background colour while none is set.
    std::shared_ptr<Color> backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(std::shared_ptr<Color> color) { m_backgroundColor = std::move(color); }
    DatePickerElements datePickerElements() const { return m_elements; }
    void setDatePickerElements(DatePickerElements elements) { m_elements = elements; }

    std::shared_ptr<DatePickerDelegate> delegate() const { return m_delegate.lock(); }
    // Not retained.
    void setDelegate(const std::shared_ptr<DatePickerDelegate>& delegate) { m_delegate = delegate; }

    // A date the user chose (typed, stepped or picked on the calendar): kept
    // within the limits, offered to the delegate, taken, and the action sent.
    void chooseDateValue(base::Date date);

    base::Value objectValue() const override;
    void setObjectValue(base::Value value) override;

    bool acceptsFirstResponder() override { return isEnabled(); }
    // A click selects the picker for typing; it is no button press.
    void mouseDown(const Event& event) override;
    void mouseUp(const Event& event) override;
    void drawRect(const Rect& dirtyRect) override;

protected:
    explicit DatePicker(const Rect& frame);

private:
    base::Date clamped(base::Date date) const;

    std::optional<base::TimeZone> m_timeZone;
    std::optional<base::Date> m_minDate;
    std::optional<base::Date> m_maxDate;
    DatePickerStyle m_style { DatePickerStyle::TextFieldAndStepper };
    DatePickerElements m_elements { DatePickerElements::YearMonthDay | DatePickerElements::HourMinuteSecond };
    std::weak_ptr<DatePickerDelegate> m_delegate;
    std::shared_ptr<Color> m_backgroundColor;
};

} // namespace ui
