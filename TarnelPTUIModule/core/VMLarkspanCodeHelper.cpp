#include "core/VMLarkspanCodeHelper.h"

#include <algorithm>

#include "base/Locale.h"
#include "core/VPPTAppHelperAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"

std::shared_ptr<VMLarkspanCodeHelper> VMLarkspanCodeHelper::create()
{
    return std::shared_ptr<VMLarkspanCodeHelper>(new VMLarkspanCodeHelper());
}

bool VMLarkspanCodeHelper::initCountryCode()
{
    VPPTAppHelperAdapter* app = VPPTAppInterfaceAdapter::sharedPTAppHelperInstance();
    auto codes = app ? app->getLSCountryInfo() : std::nullopt;
    if (!codes)
        return false;
    m_countryTable = countryTableForCodes(*codes);
    m_dicCountryCodes = std::move(*codes);
    return true;
}

void VMLarkspanCodeHelper::cleanup()
{
    m_dicCountryCodes.clear();
    m_countryTable.clear();
}

std::string VMLarkspanCodeHelper::countryNameForCode(const std::string& code)
{
    std::string name = base::Locale::currentLocale().displayNameForCountryCode(code);
    if (name.find("Hong Kong") != std::string::npos || name.find("Hongkong") != std::string::npos)
        return "Hong Kong";
    return name;
}

std::vector<base::Dictionary> VMLarkspanCodeHelper::countryTableForCodes(const std::map<std::string, std::string>& codes)
{
    std::vector<base::Dictionary> table;
    for (const auto& [code, dialCode] : codes) {
        if (code.empty() || dialCode.empty())
            continue;
        table.push_back(base::Dictionary { { "flag", code },
                                           { "dialcode", dialCode },
                                           { "countryName", countryNameForCode(code) },
                                           { "countryCode", code } });
    }
    std::ranges::stable_sort(table, [](const base::Dictionary& a, const base::Dictionary& b) {
        return a["countryName"].stringValue() < b["countryName"].stringValue();
    });
    return table;
}
