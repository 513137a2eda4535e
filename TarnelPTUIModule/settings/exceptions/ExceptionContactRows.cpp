/*
 * Decides which contacts may be listed and in what order, working on plain row vectors without
 * touching any view. A row is a contact, a text (the separator) or a number (a search marker), so
 * each helper first checks which kind it has and passes over the others. A contact's identity is
 * its JID throughout, with a missing JID read as an empty string.
 */
#include "settings/exceptions/ExceptionContactRows.h"

#include <algorithm>

#include "base/Strings.h"
#include "messaging/VMMessengerAdapter.h"
#include "messaging/VPFriend.h"

namespace exception_contact_rows {

namespace {

std::string jidOf(const VPFriend& contact) { return contact.JID().value_or(""); }

bool isException(const Row& row, const std::set<std::string>& exceptions)
{
    const auto* contact = std::get_if<FriendRef>(&row);
    return contact && *contact && exceptions.contains(jidOf(**contact));
}

std::string trimmedName(const VPFriend& contact)
{
    // Trimmed so that a leading blank does not push a name to the front: " bob" and "Bob" compare
    // equal.
    return base::stringByTrimmingCharactersInSet(contact.friendName().value_or(""), base::CharacterSet::whitespaceCharacterSet());
}

// Exception contacts by name, ignoring case; equal when a name is empty.
bool namesInOrder(const VPFriend& left, const VPFriend& right)
{
    const std::string a = trimmedName(left);
    const std::string b = trimmedName(right);
    if (a.empty() || b.empty())
        return false;
    return base::caseInsensitiveCompare(a, b) < 0;
}

} // namespace

bool isListable(const VPFriend& contact, VMMessengerAdapter& messenger)
{
    const auto& jid = contact.JID();
    return !messenger.isVelaRoomContact(jid) && !messenger.isUserBlocked(jid) && !contact.isPending() && !contact.isRobot();
}

bool isListableSearchResult(const VPFriend& contact, VMMessengerAdapter& messenger, const std::string& myJID)
{
    // The checks on the contact's own data come first and spare the messenger calls for results
    // that cannot be listed anyway.
    const std::string jid = jidOf(contact);
    return !jid.empty() && !contact.friendName().value_or("").empty() && jid != myJID && isListable(contact, messenger);
}

const VPFriend* contactAt(const Rows& rows, size_t index)
{
    // A negative table row cast to size_t becomes a huge index and ends here as well. The pointer
    // returned is borrowed from the row and lasts no longer than the contact it holds.
    if (index >= rows.size())
        return nullptr;
    const auto* contact = std::get_if<FriendRef>(&rows[index]);
    return contact ? contact->get() : nullptr;
}

bool isContactInRows(const VPFriend& contact, const Rows& rows)
{
    const std::string jid = jidOf(contact);
    return std::ranges::any_of(rows, [&](const Row& row) {
        const auto* listed = std::get_if<FriendRef>(&row);
        return listed && *listed && jidOf(**listed) == jid;
    });
}

void adjustSperatorLine(Rows& rows, const std::set<std::string>& exceptions)
{
    // The sort is stable, so contacts outside the exceptions, which compare equal, keep the order
    // they came in. With Zoe, Amy, Bob, carl and exceptions Zoe and carl, the result is carl, Zoe,
    // Amy, Bob.
    std::ranges::stable_sort(rows, [&](const Row& left, const Row& right) {
        const auto* a = std::get_if<FriendRef>(&left);
        const auto* b = std::get_if<FriendRef>(&right);
        if (!a || !b || !*a || !*b)
            return false;
        const bool leftException = exceptions.contains(jidOf(**a));
        const bool rightException = exceptions.contains(jidOf(**b));
        if (leftException != rightException)
            return leftException;
        return leftException && namesInOrder(**a, **b);
    });
    if (std::ranges::any_of(rows, [](const Row& row) { return std::holds_alternative<std::string>(row); }))
        return;
    // The exceptions now lead the list, so their count is also the index of the separator: 2 in
    // the example above, between Zoe and Amy.
    const auto count = static_cast<size_t>(std::ranges::count_if(rows, [&](const Row& row) { return isException(row, exceptions); }));
    if (count > 0 && count < rows.size())
        rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(count), Row(std::string(kSeparatorLine)));
}

} // namespace exception_contact_rows
