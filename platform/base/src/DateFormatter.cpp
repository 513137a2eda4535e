#include "base/DateFormatter.h"

#include <algorithm>
#include <mutex>

#include <unicode/datefmt.h>
#include <unicode/smpdtfmt.h>
#include <unicode/uchar.h>

#include "IcuSupport.h"

namespace base {

// ICU's parser is not safe on every text: a fraction-of-second field of 35
// digits or more makes it divide by zero (its power of ten overflows 32 bits).
// Text is bounded before it reaches ICU, by what the pattern can mean. (Not in
// the anonymous namespace: DateFormatter::State holds one.)
struct DateParseBounds {
    // Longest text, in UTF-16 units.
    int32_t length { 0 };
    // Longest run of digits (of any script).
    int32_t digitRun { 0 };
};

namespace {

// Far below the 35 digits that break ICU; longer than any digit run a date has.
constexpr int32_t kMaxDigitRun = 32;
constexpr int32_t kMinDigitRun = 10;
// Room for the longest field text (a zone or month name) per pattern letter.
constexpr int32_t kTextPerPatternUnit = 40;
constexpr int32_t kTextSlack = 64;

// Letters outside quotes are fields; a digit run can fill abutting numeric
// fields ("yyyyMMdd"), and a year or a fraction may be longer than its letters.
DateParseBounds boundsOfPattern(const icu::UnicodeString& pattern)
{
    int32_t letters = 0;
    bool quoted = false;
    for (int32_t i = 0; i < pattern.length(); ++i) {
        char16_t unit = pattern.charAt(i);
        if (unit == u'\'')
            quoted = !quoted;
        else if (!quoted && ((unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z')))
            ++letters;
    }
    DateParseBounds bounds;
    bounds.length = kTextSlack + kTextPerPatternUnit * pattern.length();
    bounds.digitRun = std::clamp(letters, kMinDigitRun, kMaxDigitRun);
    return bounds;
}

bool withinBounds(const icu::UnicodeString& text, const DateParseBounds& bounds)
{
    if (text.length() > bounds.length)
        return false;
    int32_t run = 0;
    for (int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1)) {
        run = u_isdigit(text.char32At(i)) ? run + 1 : 0;
        if (run > bounds.digitRun)
            return false;
    }
    return true;
}

} // namespace

struct DateFormatter::State {
    std::optional<std::string> pattern;
    Style dateStyle { Style::None };
    Style timeStyle { Style::None };
    Locale locale { Locale::currentLocale() };
    TimeZone zone { TimeZone::defaultTimeZone() };
    bool lenient { false };

    // Made on first use from the settings above and dropped when one changes.
    // ICU formatters keep a working calendar, so every use holds the mutex.
    std::mutex mutex;
    std::unique_ptr<icu::DateFormat> formatter;
    // What text may reach the formatter's parser, from its pattern.
    DateParseBounds bounds;

    State() = default;
    State(const State& other)
        : pattern(other.pattern)
        , dateStyle(other.dateStyle)
        , timeStyle(other.timeStyle)
        , locale(other.locale)
        , zone(other.zone)
        , lenient(other.lenient)
    {
    }

    icu::DateFormat* icuFormatter();
    template <class Change>
    void change(Change&& apply)
    {
        std::lock_guard lock(mutex);
        apply();
        formatter.reset();
    }
};

namespace {

icu::DateFormat::EStyle icuStyle(DateFormatter::Style style)
{
    switch (style) {
    case DateFormatter::Style::None: return icu::DateFormat::kNone;
    case DateFormatter::Style::Short: return icu::DateFormat::kShort;
    case DateFormatter::Style::Medium: return icu::DateFormat::kMedium;
    case DateFormatter::Style::Long: return icu::DateFormat::kLong;
    case DateFormatter::Style::Full: return icu::DateFormat::kFull;
    }
    return icu::DateFormat::kNone;
}

} // namespace

icu::DateFormat* DateFormatter::State::icuFormatter()
{
    if (formatter)
        return formatter.get();
    icu::Locale icuLocale = icu_support::icuLocale(locale);
    UErrorCode status = U_ZERO_ERROR;
    if (pattern) {
        formatter = std::make_unique<icu::SimpleDateFormat>(icu_support::toIcu(*pattern), icuLocale, status);
        if (icu_support::failed(status, "date pattern"))
            formatter.reset();
    } else if (dateStyle != Style::None || timeStyle != Style::None) {
        formatter.reset(icu::DateFormat::createDateTimeInstance(icuStyle(dateStyle), icuStyle(timeStyle), icuLocale));
    }
    if (auto* simple = dynamic_cast<icu::SimpleDateFormat*>(formatter.get())) {
        icu::UnicodeString effective;
        bounds = boundsOfPattern(simple->toPattern(effective));
    }
    if (formatter) {
        formatter->setTimeZone(TimeZoneAccess::icuZone(zone));
        // Also turns off the loose reading of white space and numbers.
        formatter->setLenient(lenient);
    }
    return formatter.get();
}

DateFormatter::DateFormatter()
    : m_state(std::make_unique<State>())
{
}

DateFormatter::DateFormatter(const DateFormatter& other)
    : m_state(std::make_unique<State>(*other.m_state))
{
}

DateFormatter& DateFormatter::operator=(const DateFormatter& other)
{
    if (this != &other)
        m_state = std::make_unique<State>(*other.m_state);
    return *this;
}

DateFormatter::~DateFormatter() = default;

void DateFormatter::setDateFormat(std::string pattern)
{
    m_state->change([&] { m_state->pattern = std::move(pattern); });
}

std::string DateFormatter::dateFormat() const
{
    std::lock_guard lock(m_state->mutex);
    if (m_state->pattern)
        return *m_state->pattern;
    auto* simple = dynamic_cast<icu::SimpleDateFormat*>(m_state->icuFormatter());
    icu::UnicodeString pattern;
    return simple ? icu_support::fromIcu(simple->toPattern(pattern)) : std::string();
}

void DateFormatter::setDateStyle(Style style)
{
    m_state->change([&] {
        m_state->dateStyle = style;
        m_state->pattern.reset();
    });
}

DateFormatter::Style DateFormatter::dateStyle() const
{
    std::lock_guard lock(m_state->mutex);
    return m_state->dateStyle;
}

void DateFormatter::setTimeStyle(Style style)
{
    m_state->change([&] {
        m_state->timeStyle = style;
        m_state->pattern.reset();
    });
}

DateFormatter::Style DateFormatter::timeStyle() const
{
    std::lock_guard lock(m_state->mutex);
    return m_state->timeStyle;
}

void DateFormatter::setLocale(Locale locale)
{
    m_state->change([&] { m_state->locale = std::move(locale); });
}

Locale DateFormatter::locale() const
{
    std::lock_guard lock(m_state->mutex);
    return m_state->locale;
}

void DateFormatter::setTimeZone(TimeZone zone)
{
    m_state->change([&] { m_state->zone = std::move(zone); });
}

TimeZone DateFormatter::timeZone() const
{
    std::lock_guard lock(m_state->mutex);
    return m_state->zone;
}

void DateFormatter::setLenient(bool lenient)
{
    m_state->change([&] { m_state->lenient = lenient; });
}

bool DateFormatter::isLenient() const
{
    std::lock_guard lock(m_state->mutex);
    return m_state->lenient;
}

std::string DateFormatter::stringFromDate(Date date) const
{
    std::lock_guard lock(m_state->mutex);
    auto* formatter = m_state->icuFormatter();
    if (!formatter)
        return "";
    icu::UnicodeString text;
    formatter->format(icu_support::udate(date), text);
    return icu_support::fromIcu(text);
}

std::optional<Date> DateFormatter::dateFromString(std::string_view text) const
{
    std::lock_guard lock(m_state->mutex);
    auto* formatter = m_state->icuFormatter();
    if (!formatter || text.empty())
        return std::nullopt;
    icu::UnicodeString units = icu_support::toIcu(text);
    if (!withinBounds(units, m_state->bounds))
        return std::nullopt;
    icu::ParsePosition position(0);
    UDate date = formatter->parse(units, position);
    // Text left over after the date makes the whole text no date.
    if (position.getErrorIndex() >= 0 || position.getIndex() != units.length())
        return std::nullopt;
    return icu_support::dateFromUDate(date);
}

std::string DateFormatter::localizedStringFromDate(Date date, Style dateStyle, Style timeStyle)
{
    DateFormatter formatter;
    formatter.setDateStyle(dateStyle);
    formatter.setTimeStyle(timeStyle);
    return formatter.stringFromDate(date);
}

} // namespace base
