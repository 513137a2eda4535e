#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Object.h"
#include "ui/Image.h"

// One country of the telephone tabs (dial-in and call-out): its identifier
// (also its flag image's name), calling code, name, flag, number and the
// numbers it offers.
class VMAudioCountryInfo : public base::Object {
public:
    struct Number {
        std::string number;
        bool isFree { false };
    };

    static std::shared_ptr<VMAudioCountryInfo> create();

    // Nil properties are empty optionals (texts) and null images.
    const std::optional<std::string>& countryId() const { return m_countryId; }
    void setCountryId(std::optional<std::string> countryId) { m_countryId = std::move(countryId); }
    int countryCode() const { return m_countryCode; }
    void setCountryCode(int countryCode) { m_countryCode = countryCode; }
    const std::optional<std::string>& countryName() const { return m_countryName; }
    void setCountryName(std::optional<std::string> countryName) { m_countryName = std::move(countryName); }
    const ui::ImageRef& countryFlag() const { return m_countryFlag; }
    void setCountryFlag(ui::ImageRef countryFlag) { m_countryFlag = std::move(countryFlag); }
    const std::optional<std::string>& countryNumber() const { return m_countryNumber; }
    void setCountryNumber(std::optional<std::string> countryNumber) { m_countryNumber = std::move(countryNumber); }
    int callType() const { return m_callType; }
    void setCallType(int callType) { m_callType = callType; }

    void addCountryNumber(std::string number, bool isFree) { m_numbers.push_back({ std::move(number), isFree }); }
    const std::vector<Number>& numbers() const { return m_numbers; }
    // The dial-in numbers in display order, and those of them that are toll free.
    std::vector<std::string> numberArray() const;
    std::vector<std::string> tollFreeNumberArray() const;

protected:
    VMAudioCountryInfo() = default;

private:
    std::optional<std::string> m_countryId;
    int m_countryCode { 0 };
    std::optional<std::string> m_countryName;
    ui::ImageRef m_countryFlag;
    std::optional<std::string> m_countryNumber;
    int m_callType { 0 };
    std::vector<Number> m_numbers;
};
