#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <variant>
#include <vector>

class VMMessengerAdapter;
class VPFriend;

// The rows of the contacts sheet: contacts, the separator between the
// exception contacts and the others, and the single marker row of a search
// (nothing found, or the directory search running).
namespace exception_contact_rows {

using FriendRef = std::shared_ptr<VPFriend>;
using Row = std::variant<FriendRef, std::string, int64_t>;
using Rows = std::vector<Row>;

inline constexpr const char* kSeparatorLine = "SeparatorLine";
inline constexpr int64_t kNoContactFound = 1;
inline constexpr int64_t kDirectorySearching = 2;

// Neither a meeting room, blocked, pending nor a bot.
bool isListable(const VPFriend& contact, VMMessengerAdapter& messenger);
// Also with a JID and a name, and not the user.
bool isListableSearchResult(const VPFriend& contact, VMMessengerAdapter& messenger, const std::string& myJID);
// A contact row with the contact's JID.
bool isContactInRows(const VPFriend& contact, const Rows& rows);
const VPFriend* contactAt(const Rows& rows, size_t index);
// Exception contacts first, by name ignoring case and outer blanks, the
// others in their order; then "SeparatorLine" between the two groups when
// both have members and the rows hold no text yet. `exceptions` are the
// saved exception JIDs, read once by the caller.
void adjustSperatorLine(Rows& rows, const std::set<std::string>& exceptions);

} // namespace exception_contact_rows
