/*
 * Edits one date, kept in the Control value as seconds since 1970, and draws it as text. The
 * setters pass through clamped, so the limits hold for dates set by code and for chosen ones. A
 * choice made through chooseDateValue is also shown to the delegate, which may change it, and then
 * sends the action.
 */
#include "ui/DatePicker.h"

#include <algorithm>

#include "base/DateFormatter.h"
#include "ui/Color.h"
#include "ui/GraphicsContext.h"
#include "ui/TextDrawingAttributes.h"

namespace ui {

DatePickerRef DatePicker::create(const Rect& frame) { return DatePickerRef(new DatePicker(frame)); }

DatePicker::DatePicker(const Rect& frame)
    : Control(frame)
{
    storeValue(base::Value(base::Date::now().timeIntervalSince1970()));
}

base::Date DatePicker::dateValue() const { return base::Date(Control::objectValue().doubleValue()); }

void DatePicker::setDateValue(base::Date date) { storeValue(base::Value(clamped(date).timeIntervalSince1970())); }

base::Value DatePicker::objectValue() const { return Control::objectValue(); }

// The value's number is taken as seconds since 1970 and is limited like any other date.
void DatePicker::setObjectValue(base::Value value) { setDateValue(base::Date(value.doubleValue())); }

base::TimeZone DatePicker::timeZone() const { return m_timeZone ? *m_timeZone : base::TimeZone::defaultTimeZone(); }

void DatePicker::setMinDate(std::optional<base::Date> date)
{
    m_minDate = date;
    // Storing the present date again pulls it inside the new limit at once.
    setDateValue(dateValue());
}

void DatePicker::setMaxDate(std::optional<base::Date> date)
{
    m_maxDate = date;
    setDateValue(dateValue());
}

base::Date DatePicker::clamped(base::Date date) const
{
    double seconds = date.timeIntervalSince1970();
    if (m_maxDate)
        seconds = std::min(seconds, m_maxDate->timeIntervalSince1970());
    // The minimum is applied last and so wins when the limits cross: with maximum 100 and minimum
    // 200, a date of 50 stays 50 at the first step and becomes 200 here.
    if (m_minDate)
        seconds = std::max(seconds, m_minDate->timeIntervalSince1970());
    return base::Date(seconds);
}

void DatePicker::chooseDateValue(base::Date date)
{
    if (!isEnabled())
        return;
    // The delegate or the action may drop the last outside reference, and the picker is still used
    // after the delegate returns.
    auto keepAlive = self<DatePicker>();
    // The delegate gets a date already within the limits. Whatever it puts there is clamped again
    // by setDateValue.
    base::Date proposed = clamped(date);
    double interval = 0;
    if (auto validator = delegate())
        validator->validateProposedDateValue(*this, proposed, interval);
    setDateValue(proposed);
    sendAction();
}

// The empty mouse handlers keep Control from tracking the press, so a plain click neither
// highlights the picker nor reaches mouseUpInside.
void DatePicker::mouseDown(const Event&) { }

void DatePicker::mouseUp(const Event&) { }

void DatePicker::drawRect(const Rect&)
{
    auto* context = GraphicsContext::current();
    if (!context)
        return;
    // The background goes first, as it would cover the border and text if filled later.
    context->setFillColor(m_backgroundColor ? m_backgroundColor : Color::textBackgroundColor());
    context->fillRect(bounds());
    context->setStrokeColor(Color::gridColor());
    context->strokeRect(bounds());
    base::DateFormatter formatter;
    // The stored seconds have no zone; this one decides which day and hour are shown.
    formatter.setTimeZone(timeZone());
    // Only the elements shown: a time picker shows no day.
    const auto shows = [this](DatePickerElements part) {
        // One common bit is enough, so a value that combines several elements counts as showing
        // each of them.
        return (static_cast<uint32_t>(m_elements) & static_cast<uint32_t>(part)) != 0;
    };
    formatter.setDateStyle(shows(DatePickerElements::YearMonthDay) ? base::DateFormatter::Style::Short
                                                                   : base::DateFormatter::Style::None);
    formatter.setTimeStyle(shows(DatePickerElements::HourMinute) ? base::DateFormatter::Style::Short
                                                                 : base::DateFormatter::Style::None);
    context->setFillColor(isEnabled() ? Color::controlTextColor() : Color::secondaryLabelColor());
    TextDrawingAttributes attributes { .font = font() };
    context->drawText(formatter.stringFromDate(dateValue()), rectInset(bounds(), 4, 2), attributes.toDictionary());
}

} // namespace ui
