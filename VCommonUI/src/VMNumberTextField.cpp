/*
 * A text field that accepts digits only. A formatter checks the text as it is edited, and setting
 * a maximum replaces it with one that also limits the number of digits.
 */
#include "VCommonUI/VMNumberTextField.h"

#include <algorithm>
#include <string>

#include "ui/Formatter.h"

namespace {

// Refuses any text that is not all digits or is longer than the limit.
class VMNumberTextFieldDigitsFormatter final : public ui::Formatter {
public:
    explicit VMNumberTextFieldDigitsFormatter(size_t maxDigits) : m_maxDigits(maxDigits) { }

    bool isPartialStringValid(const std::string& partial, std::string& /*proposed*/) const override
    {
        // A limit of 0 means any length. The size is in bytes, which equals the number of digits
        // for text that passes the next check.
        if (m_maxDigits != 0 && partial.size() > m_maxDigits)
            return false;
        // Empty text passes, so the field can be cleared; signs, spaces and decimal points do not.
        return std::all_of(partial.begin(), partial.end(), [](char c) { return c >= '0' && c <= '9'; });
    }

private:
    size_t m_maxDigits;
};

} // namespace

VMNumberTextField::VMNumberTextField(const ui::Rect& frame)
    : ui::TextField(frame)
{
    setFormatter(std::make_shared<VMNumberTextFieldDigitsFormatter>(0));
}

VMNumberTextFieldRef VMNumberTextField::create(const ui::Rect& frame)
{
    return VMNumberTextFieldRef(new VMNumberTextField(frame));
}

void VMNumberTextField::setMax(int32_t max)
{
    m_max = max;
    // The formatter limits length, not value: a maximum of 500 allows three digits, so 999 still
    // passes it. A maximum of zero or less lifts the limit.
    setFormatter(std::make_shared<VMNumberTextFieldDigitsFormatter>(max > 0 ? std::to_string(max).size() : 0));
}
