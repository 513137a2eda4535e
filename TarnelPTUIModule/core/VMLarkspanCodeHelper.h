#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/Object.h"
#include "base/Value.h"

// The Larkspan edition's table of dial codes for the sign-in window's phone
// field: ISO country code to dial code, and the countries as records sorted
// by name ("flag", "dialcode", "countryName", "countryCode").
class VMLarkspanCodeHelper : public base::Object {
public:
    static std::shared_ptr<VMLarkspanCodeHelper> create();

    // Builds the table from the edition's dial codes; NO when there are none.
    bool initCountryCode();
    void cleanup();

    const std::map<std::string, std::string>& dicCountryCodes() const { return m_dicCountryCodes; }
    void setDicCountryCodes(std::map<std::string, std::string> codes) { m_dicCountryCodes = std::move(codes); }
    const std::vector<base::Dictionary>& countryTable() const { return m_countryTable; }
    void setCountryTable(std::vector<base::Dictionary> table) { m_countryTable = std::move(table); }

    // The display name of a country code in the current locale, with every
    // spelling of Hong Kong shown as "Hong Kong".
    static std::string countryNameForCode(const std::string& code);
    // The sorted table of records for a code-to-dial-code dictionary.
    static std::vector<base::Dictionary> countryTableForCodes(const std::map<std::string, std::string>& codes);

protected:
    VMLarkspanCodeHelper() = default;

private:
    std::map<std::string, std::string> m_dicCountryCodes;
    std::vector<base::Dictionary> m_countryTable;
};
