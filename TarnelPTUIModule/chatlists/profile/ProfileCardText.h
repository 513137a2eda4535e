#pragma once

#include <string>

#include "base/Strings.h"
#include "ui/AttributedString.h"

class VPFriend;
class VMUserProfileInfo;

// What a contact's profile card says, gathered from the contact and the
// downloaded profile, and the card's text built from it.
struct ProfileCardFields {
    std::string name;
    std::string email;
    std::string phone;
    std::string link;
    std::string sipNumber;
    std::string status;
};

// The contact's values, overridden by the profile's non-empty name, e-mail
// and personal link; the profile's phone only when the contact has none.
// The link loses a leading "https://" or "http://".
ProfileCardFields gatherProfileCardFields(const VPFriend& contact, const VMUserProfileInfo* profile);

// "(+1) 555 0100" from "1" and "555 0100"; a code that already carries its
// "+" is kept as it is ("(+44) ..."); no code gives the number alone, no
// number nothing.
std::string formatProfilePhone(const std::string& countryCode, const std::string& number);

// The link without a leading "https://", then "http://" (either case), each
// only when something follows it.
std::string stripProfileLinkScheme(std::string link);

// The shortest personal link the card shows is 6 characters.
constexpr uint64_t kProfileLinkMinimumLength = 6;

// The card's text, one paragraph per line: the name; for a known contact the
// status; the e-mail (for anyone else "Not a contact" in its place); for a
// known contact the phone, the internal number followed by "(Internal)" and
// the personal link under its label.
ui::AttributedString composeProfileCardText(const ProfileCardFields& fields, bool isMyContact);
