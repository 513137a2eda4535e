#pragma once

#include <memory>
#include <optional>
#include <string>

#include "business/PhoneCountryRecord.h"

class VMAudioCountryInfo;

// Between the business layer's telephone country records and the entries
// the join-audio window lists.
namespace phone {

// The text, or none for an empty one.
std::optional<std::string> nonEmptyText(const Qor::CStringT<char>& text);
// The text without "+" at either end ("+44" -> "44").
std::string withoutPlusAtEnds(std::string_view text);
// An entry filled from a record: id, name (none when empty), the calling
// code as a number, the number without "+" at its ends, and the flag image
// named after the id. Numbers and call type are left to the caller.
std::shared_ptr<VMAudioCountryInfo> countryInfoFromRecord(const PhoneCountryRecord& record);
// The history record of a call-me entry: id, name and number (empty when
// none), the code in decimal, no dial-in number, call type 0.
PhoneCountryRecord historyRecordFromCountryInfo(const VMAudioCountryInfo& info);

} // namespace phone
