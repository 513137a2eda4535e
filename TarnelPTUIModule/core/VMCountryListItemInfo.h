#pragma once

#include <memory>
#include <string>

#include "base/Object.h"

// One country of the list of every country that offers dial-in numbers,
// with whether the user chose it.
class VMCountryListItemInfo : public base::Object {
public:
    static std::shared_ptr<VMCountryListItemInfo> create();

    const std::string& countryCode() const { return m_countryCode; }
    void setCountryCode(std::string code) { m_countryCode = std::move(code); }
    const std::string& countryName() const { return m_countryName; }
    void setCountryName(std::string name) { m_countryName = std::move(name); }
    bool selected() const { return m_selected; }
    void setSelected(bool selected) { m_selected = selected; }
    bool isEntered() const { return m_isEntered; }
    void setIsEntered(bool entered) { m_isEntered = entered; }

protected:
    VMCountryListItemInfo() = default;

private:
    std::string m_countryCode;
    std::string m_countryName;
    bool m_selected { false };
    bool m_isEntered { false };
};
