#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/Locale.h"

namespace base {

// Turns numbers into text and back in a locale, as the platform's number
// formatter does. The styles start from the platform's defaults:
//   None:    no grouping, no fraction digits (3.7 gives "4"), rounding half to even;
//   Decimal: the locale's grouping, up to 3 fraction digits ("1,234.568");
//   Percent: the value times 100 with the locale's percent sign ("50%").
// Parsing takes the whole text or nothing: "12abc" and "" give nullopt.
// A new formatter has the None style and the current locale. Thread-safe.
class NumberFormatter {
public:
    enum class Style { None, Decimal, Percent };

    NumberFormatter();
    NumberFormatter(const NumberFormatter& other);
    NumberFormatter& operator=(const NumberFormatter& other);
    ~NumberFormatter();

    // Resets grouping and the digit counts to the style's defaults.
    void setNumberStyle(Style style);
    Style numberStyle() const;
    void setLocale(Locale locale);
    Locale locale() const;
    void setUsesGroupingSeparator(bool uses);
    bool usesGroupingSeparator() const;
    void setMinimumFractionDigits(int digits);
    int minimumFractionDigits() const;
    void setMaximumFractionDigits(int digits);
    int maximumFractionDigits() const;
    void setMinimumIntegerDigits(int digits);
    int minimumIntegerDigits() const;

    std::string stringFromNumber(double number) const;
    std::optional<double> numberFromString(std::string_view text) const;

    static std::string localizedStringFromNumber(double number, Style style);

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace base
