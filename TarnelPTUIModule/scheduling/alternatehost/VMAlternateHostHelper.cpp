/*
 * Remembers typed host addresses in the user defaults, looks addresses up among the messenger's
 * buddies and words the error for refused hosts. The history is read from the defaults at every
 * call, with no copy kept in the object. Both buddy questions go through buddyNameOfEmail, which
 * tells a missing buddy from a nameless one.
 */
#include "scheduling/VMAlternateHostHelper.h"

#include <algorithm>

#include "VCommonUI/VPBundleHelper.h"
#include "base/Singleton.h"
#include "base/Strings.h"
#include "base/UserDefaults.h"
#include "core/VMBuddyAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "messaging/VMMessengerAdapter.h"
#include "scheduling/alternatehost/AlternateHostErrorText.h"

// Gives the singleton a static function whose address it can take to build the helper.
class VMAlternateHostHelperMaker {
public:
    static std::shared_ptr<VMAlternateHostHelper> make()
    {
        return std::shared_ptr<VMAlternateHostHelper>(new VMAlternateHostHelper());
    }
};

VMAlternateHostHelper* VMAlternateHostHelper::sharedInstance()
{
    // The holder is created once, at the first call, and is not deleted, so the helper stays
    // usable while other statics are destroyed at exit.
    static auto* shared = new base::Singleton<VMAlternateHostHelper>(&VMAlternateHostHelperMaker::make);
    return shared->get();
}

// No stored array gives nullopt, which differs from an empty history. Stored entries that are not
// strings are left out.
std::optional<std::vector<std::string>> VMAlternateHostHelper::getInputAlternateHostHistory() const
{
    auto* defaults = base::UserDefaults::standardUserDefaults();
    auto stored = defaults ? defaults->arrayForKey(kInputAlternateHostHistoryKey) : std::nullopt;
    if (!stored)
        return std::nullopt;
    std::vector<std::string> history;
    for (const base::Value& entry : *stored)
        if (const std::string* email = entry.string())
            history.push_back(*email);
    return history;
}

bool VMAlternateHostHelper::hasExistedInInputAlternateHostHistory(const std::string& email) const
{
    const auto history = getInputAlternateHostHistory();
    return history && std::ranges::any_of(*history, [&](const std::string& kept) {
        return base::caseInsensitiveEquals(kept, email);
    });
}

void VMAlternateHostHelper::addToInputAlternateHostHistory(const std::vector<std::string>& emails) const
{
    auto* defaults = base::UserDefaults::standardUserDefaults();
    if (emails.empty() || !defaults)
        return;
    // What counts as known is the history as stored before this call.
    base::Array history = defaults->arrayForKey(kInputAlternateHostHistoryKey).value_or(base::Array {});
    // An address that differs from a stored one just in letter case is not added. The raw stored
    // array is extended, not the filtered copy, so entries that are not strings survive the
    // rewrite.
    for (const std::string& email : emails)
        if (!email.empty() && !hasExistedInInputAlternateHostHistory(email))
            history.push_back(base::Value(email));
    defaults->setObject(base::Value(std::move(history)), kInputAlternateHostHistoryKey);
    defaults->synchronize();
}

std::optional<std::string> VMAlternateHostHelper::buddyNameOfEmail(const std::string& email) const
{
    VMMessengerAdapter* messenger = VPPTAppInterfaceAdapter::sharedMessengerAdapter();
    if (email.empty() || !messenger)
        return std::nullopt;
    const auto jids = messenger->getJidsByEmail(email);
    // Where an address has several ids, the first one decides. Without an id the lookup runs on an
    // empty string, and the null check below settles the result.
    const std::string jid = jids && !jids->empty() ? jids->front() : std::string();
    auto buddy = messenger->getBuddyByJID(jid);
    if (!buddy)
        return std::nullopt;
    return buddy->getScreenName().value_or("");
}

bool VMAlternateHostHelper::isExistedInBuddies(const std::string& email) const
{
    return buddyNameOfEmail(email).has_value();
}

// An empty result means either no buddy or a buddy without a screen name; isExistedInBuddies tells
// the two apart.
std::string VMAlternateHostHelper::getAlternateHostDisplayNameByEmail(const std::string& email) const
{
    return buddyNameOfEmail(email).value_or("");
}

// displayErrorForResult searches the result for this same localized sentence, so changing the key
// here without changing it there would stop the replacement.
std::string VMAlternateHostHelper::getAlternateHostDisplayError(const std::string& error) const
{
    return VPBundleHelper::localizedString("LN_Schedule_Failed_Incorrect_Alternative_Hosts_Description_18144") + " "
        + alternate_host_error::joinedHostsOfError(error);
}
