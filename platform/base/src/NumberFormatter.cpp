/*
 * Formats and parses numbers with an ICU formatter built from a handful of settings. Setters go
 * through State::change(), which alters the settings and discards the ICU object under one lock;
 * the next format or parse builds it anew. Getters, formatting and parsing take the same lock.
 * Choosing a style resets grouping and digit counts, so it must come before any finer setting.
 */
#include "base/NumberFormatter.h"

#include <algorithm>
#include <mutex>

#include <unicode/fmtable.h>
#include <unicode/numfmt.h>

#include "IcuSupport.h"

namespace base {

struct NumberFormatter::State {
    Style style { Style::None };
    Locale locale { Locale::currentLocale() };
    bool grouping { false };
    int minimumFractionDigits { 0 };
    int maximumFractionDigits { 0 };
    int minimumIntegerDigits { 1 };

    // Made on first use from the settings above and dropped when one changes.
    std::mutex mutex;
    std::unique_ptr<icu::NumberFormat> formatter;

    State() = default;
    // Copies the settings alone: a mutex cannot be copied, and the copy builds its own ICU object
    // when first used.
    State(const State& other)
        : style(other.style)
        , locale(other.locale)
        , grouping(other.grouping)
        , minimumFractionDigits(other.minimumFractionDigits)
        , maximumFractionDigits(other.maximumFractionDigits)
        , minimumIntegerDigits(other.minimumIntegerDigits)
    {
    }

    // Overwrites whatever was set before. In an English locale Decimal turns 1234.5678 into
    // "1,234.568", Percent turns 0.256 into "26%", and None turns 1234.56 into "1235".
    void applyStyleDefaults()
    {
        grouping = style != Style::None;
        minimumFractionDigits = 0;
        maximumFractionDigits = style == Style::Decimal ? 3 : 0;
        minimumIntegerDigits = 1;
    }

    // The caller must hold the mutex. Null when ICU cannot make a formatter; nothing is kept then,
    // so the next call tries again.
    icu::NumberFormat* icuFormatter()
    {
        if (formatter)
            return formatter.get();
        UErrorCode status = U_ZERO_ERROR;
        auto kind = style == Style::Percent ? UNUM_PERCENT : UNUM_DECIMAL;
        formatter.reset(icu::NumberFormat::createInstance(icu_support::icuLocale(locale), kind, status));
        if (icu_support::failed(status, "number format")) {
            formatter.reset();
            return nullptr;
        }
        // These replace the defaults that come with the locale's own pattern. The setters keep the
        // minimum of fraction digits no higher than the maximum, so neither call below shifts the
        // other's value.
        formatter->setGroupingUsed(grouping);
        formatter->setMinimumIntegerDigits(minimumIntegerDigits);
        formatter->setMaximumFractionDigits(maximumFractionDigits);
        formatter->setMinimumFractionDigits(minimumFractionDigits);
        return formatter.get();
    }

    // `apply` runs with the mutex held, and the mutex is not recursive: it must touch the fields
    // directly and not call the public getters or setters.
    template <class Change>
    void change(Change&& apply)
    {
        std::lock_guard lock(mutex);
        apply();
        formatter.reset();
    }

    // Returns by value, so that the copy is finished before the lock is released.
    template <class Read>
    auto read(Read&& get)
    {
        std::lock_guard lock(mutex);
        return get();
    }
};

NumberFormatter::NumberFormatter()
    : m_state(std::make_unique<State>())
{
}

NumberFormatter::NumberFormatter(const NumberFormatter& other)
    : m_state(std::make_unique<State>(*other.m_state))
{
}

NumberFormatter& NumberFormatter::operator=(const NumberFormatter& other)
{
    // The old State goes together with its mutex, so no other thread may be using this formatter
    // during an assignment.
    if (this != &other)
        m_state = std::make_unique<State>(*other.m_state);
    return *this;
}

NumberFormatter::~NumberFormatter() = default;

void NumberFormatter::setNumberStyle(Style style)
{
    m_state->change([&] {
        m_state->style = style;
        m_state->applyStyleDefaults();
    });
}

NumberFormatter::Style NumberFormatter::numberStyle() const
{
    return m_state->read([&] { return m_state->style; });
}

void NumberFormatter::setLocale(Locale locale)
{
    m_state->change([&] { m_state->locale = std::move(locale); });
}

Locale NumberFormatter::locale() const
{
    return m_state->read([&] { return m_state->locale; });
}

void NumberFormatter::setUsesGroupingSeparator(bool uses)
{
    m_state->change([&] { m_state->grouping = uses; });
}

bool NumberFormatter::usesGroupingSeparator() const
{
    return m_state->read([&] { return m_state->grouping; });
}

// Negative counts become 0, and the maximum is raised when needed: from 0 and 0, a minimum of 2
// gives 2 and 2.
void NumberFormatter::setMinimumFractionDigits(int digits)
{
    m_state->change([&] {
        m_state->minimumFractionDigits = std::max(digits, 0);
        m_state->maximumFractionDigits = std::max(m_state->maximumFractionDigits, m_state->minimumFractionDigits);
    });
}

int NumberFormatter::minimumFractionDigits() const
{
    return m_state->read([&] { return m_state->minimumFractionDigits; });
}

// The mirror case lowers the minimum: from 2 and 3, a maximum of 1 gives 1 and 1. Of two
// conflicting settings the later one wins.
void NumberFormatter::setMaximumFractionDigits(int digits)
{
    m_state->change([&] {
        m_state->maximumFractionDigits = std::max(digits, 0);
        m_state->minimumFractionDigits = std::min(m_state->minimumFractionDigits, m_state->maximumFractionDigits);
    });
}

int NumberFormatter::maximumFractionDigits() const
{
    return m_state->read([&] { return m_state->maximumFractionDigits; });
}

// With 0 the leading zero goes, so 0.5 is written ".5" in an English locale.
void NumberFormatter::setMinimumIntegerDigits(int digits)
{
    m_state->change([&] { m_state->minimumIntegerDigits = std::max(digits, 0); });
}

int NumberFormatter::minimumIntegerDigits() const
{
    return m_state->read([&] { return m_state->minimumIntegerDigits; });
}

std::string NumberFormatter::stringFromNumber(double number) const
{
    // Held through the formatting, since another thread's setter would otherwise destroy the ICU
    // object in use.
    std::lock_guard lock(m_state->mutex);
    auto* formatter = m_state->icuFormatter();
    if (!formatter)
        return "";
    icu::UnicodeString text;
    formatter->format(number, text);
    return icu_support::fromIcu(text);
}

std::optional<double> NumberFormatter::numberFromString(std::string_view text) const
{
    std::lock_guard lock(m_state->mutex);
    auto* formatter = m_state->icuFormatter();
    if (!formatter || text.empty())
        return std::nullopt;
    icu::UnicodeString units = icu_support::toIcu(text);
    icu::Formattable result;
    icu::ParsePosition position(0);
    formatter->parse(units, result, position);
    // The whole text must be a number. For "12abc" parsing stops at index 2 of 5, so the result is
    // empty. Both figures count UTF-16 units, not the bytes of `text`.
    if (position.getErrorIndex() >= 0 || position.getIndex() != units.length())
        return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    // ICU may have parsed a whole number into an integer; getDouble() converts it.
    double value = result.getDouble(status);
    return U_SUCCESS(status) ? std::optional<double>(value) : std::nullopt;
}

// Uses the current locale and builds an ICU formatter on each call; for many numbers, keep one
// NumberFormatter instead.
std::string NumberFormatter::localizedStringFromNumber(double number, Style style)
{
    NumberFormatter formatter;
    formatter.setNumberStyle(style);
    return formatter.stringFromNumber(number);
}

} // namespace base
