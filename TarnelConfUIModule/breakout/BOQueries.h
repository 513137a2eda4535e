#pragma once

#include <string>

#include "breakout/list/VMBOUserInfo.h"
#include "qorlib/QorString.h"

class IQorBOMgrAPI;
class IQorUser;
class IQorUserList;

// What the breakout manager and its handlers share to reach the business
// layer: asked afresh on every use, null when absent.
namespace boquery {

IQorBOMgrAPI* api();
// The main session's users.
IQorUserList* masterList(IQorBOMgrAPI* api);
// The text of a business string.
inline std::string text(const Qor::CStringT<char>& value) { return value.str(); }
inline Qor::CStringT<char> qor(const std::string& value) { return Qor::CStringT<char>(std::string_view(value)); }
// A localized text.
std::string localized(const char* key);
// A participant record with the user's display name and GUID; null when the
// user has no GUID.
VMBOUserInfoRef userInfo(IQorUser& user);

} // namespace boquery
