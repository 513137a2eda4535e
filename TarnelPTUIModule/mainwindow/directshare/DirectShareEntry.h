#pragma once

#include <string>
#include <string_view>

// What a typed room entry is, read from the text without its "-" separators:
// a sharing key is six letters or digits with a letter first, a meeting ID is
// nine to eleven digits; anything else is no entry the room system takes.
namespace direct_share {

enum class EntryKind { Invalid, SharingKey, MeetingID };

EntryKind kindOfEntry(std::string_view text);
std::string withoutSeparators(std::string_view text);

constexpr const char* kDigits = "1234567890";
constexpr const char* kLettersAndDigits = "1234567890qwertyuiopasdfghjklzxcvbnmQWERTYUIOPASDFGHJKLZXCVBNM";
constexpr const char* kInvalidEntryText = "Please enter a valid sharing key or meeting ID.";

} // namespace direct_share
