/*
 * Holds three independent optional strings, so an unset value stays distinct from an empty one;
 * the setters take their argument by value and move it in, and they check neither the format nor
 * whether the three belong together.
 */
#pragma once

#include <optional>
#include <string>

#include "base/Object.h"

// A country with its code and telephone dialling code.
class VMCountryCode : public base::Object {
public:
    const std::optional<std::string>& countryName() const { return m_countryName; }
    void setCountryName(std::optional<std::string> name) { m_countryName = std::move(name); }
    const std::optional<std::string>& countryCode() const { return m_countryCode; }
    void setCountryCode(std::optional<std::string> code) { m_countryCode = std::move(code); }
    const std::optional<std::string>& dialCode() const { return m_dialCode; }
    void setDialCode(std::optional<std::string> code) { m_dialCode = std::move(code); }

private:
    std::optional<std::string> m_countryName;
    std::optional<std::string> m_countryCode;
    std::optional<std::string> m_dialCode;
};
