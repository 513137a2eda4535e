/*
 * Converts telephone country data both ways: a record of the business layer becomes an entry for
 * the window's list, and a call-me entry becomes a record for the history. An empty name turns
 * into none on the way in, and a missing id, name or number turns into empty text on the way out.
 * Plus signs trimmed on the way in are not put back.
 */
#include "audio/phone/PhoneCountryFill.h"

#include "VCommonUI/VMAudioCountryInfo.h"
#include "base/Value.h"
#include "video/VPConfImageHelper.h"

namespace phone {

std::optional<std::string> nonEmptyText(const Qor::CStringT<char>& text)
{
    if (text.IsEmpty())
        return std::nullopt;
    return text.str();
}

std::string withoutPlusAtEnds(std::string_view text)
{
    // Empty text, or text made of plus signs alone, has no such position and gives an empty
    // string.
    const size_t first = text.find_first_not_of('+');
    if (first == std::string_view::npos)
        return {};
    const size_t last = text.find_last_not_of('+');
    // For "+44+" first is 1 and last is 2, so two characters from index 1 remain: "44". A plus
    // sign between other characters stays.
    return std::string(text.substr(first, last - first + 1));
}

std::shared_ptr<VMAudioCountryInfo> countryInfoFromRecord(const PhoneCountryRecord& record)
{
    auto info = VMAudioCountryInfo::create();
    info->setCountryId(record.countryId.str());
    info->setCountryName(nonEmptyText(record.countryName));
    // Read as the platform reads a number in text: "12abc" is 12, "abc" is 0.
    info->setCountryCode(base::Value(withoutPlusAtEnds(record.dialCode.view())).intValue());
    info->setCountryNumber(withoutPlusAtEnds(record.number.view()));
    info->setCountryFlag(VPConfImageHelper::getConfImage(record.countryId.view()));
    return info;
}

PhoneCountryRecord historyRecordFromCountryInfo(const VMAudioCountryInfo& info)
{
    PhoneCountryRecord record;
    // The viewed string is a temporary that dies at the end of the statement, here and in the
    // lines below, so the view must not be kept in a variable of its own.
    record.countryId = Qor::CStringT<char>(std::string_view(info.countryId().value_or("")));
    record.countryName = Qor::CStringT<char>(std::string_view(info.countryName().value_or("")));
    record.number = Qor::CStringT<char>(std::string_view(info.countryNumber().value_or("")));
    record.dialCode = Qor::CStringT<char>(std::string_view(std::to_string(info.countryCode())));
    record.type = 0;
    return record;
}

} // namespace phone
