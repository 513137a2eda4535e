/*
 * Builds, compares, prints and clears one SIP account record. The fields are public optionals, so
 * nil and "" are different states: the comparison treats nil as a change, while log text shows it
 * as "(null)".
 */
#include "phone/VMSIPConfiguration.h"
#include "phone/callhelper/PhoneText.h"

namespace {

using phone_text::hasCharacters;

using Text = std::optional<std::string>;

// A nil own value differs from anything, nil included.
bool differs(const Text& mine, const Text& theirs) { return !mine || mine != theirs; }

// The text as a log line shows it: "(null)" for nil.
std::string shown(const Text& text) { return text ? *text : "(null)"; }

} // namespace

std::shared_ptr<VMSIPConfiguration> VMSIPConfiguration::create()
{
    return std::shared_ptr<VMSIPConfiguration>(new VMSIPConfiguration());
}

VMSIPConfiguration::~VMSIPConfiguration() { cleanUp(); }

std::string VMSIPConfiguration::description() const
{
    return "userName:" + shown(userName) + ",displayName:" + shown(userDisplayName) + ",authName:" + shown(authName)
           + ",domain:" + shown(domain) + ",regSerAddr:" + shown(regServerAddress);
}

bool VMSIPConfiguration::isSIPCallEnabled() const
{
    return hasCharacters(regServerAddress) && hasCharacters(userName) && hasCharacters(userDisplayName);
}

bool VMSIPConfiguration::isSIPConfigurationChanged(const VMSIPConfiguration* other) const
{
    // Having nothing to compare with counts as unchanged, so a caller that treats a missing
    // account as a change must test for null itself.
    if (!other)
        return false;
    return differs(regServerAddress, other->regServerAddress) || differs(userName, other->userName)
           || differs(userPassword, other->userPassword) || differs(userDisplayName, other->userDisplayName)
           || differs(domain, other->domain) || differs(proxy, other->proxy) || protocol != other->protocol;
}

// Only the texts go back to nil; the expiry, status, response code and protocol keep their last
// values. The record then reports a change against any non-null account, even another cleared one.
void VMSIPConfiguration::cleanUp()
{
    for (Text* text : { &regServerAddress, &userName, &userPassword, &userDisplayName, &authName, &domain, &proxy, &respDescription })
        text->reset();
}
