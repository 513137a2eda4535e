/*
 * Holds the data of one phone call and derives display values from it. The factory turns a service
 * event into a fresh record, and updateCallWithItem copies such a record into an existing one.
 * Remaining ring time is counted from incomingTime and talk time from acceptCallTime, both against
 * the clock at the moment of asking. Contact names are looked up by phone number through the
 * messenger and come out empty when a step finds nothing.
 */
#include "phone/VMSIPCallItem.h"
#include "phone/callhelper/PhoneText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/PTManagers.h"
#include "core/VMBuddyAdapter.h"
#include "messaging/VMMessengerAdapter.h"

namespace {

using phone_text::hasCharacters;

constexpr const char* kUnknownPhoneNumber = "Unknown phone number";

// Whole seconds from `since` to now.
long wholeSecondsSince(base::Date since) { return static_cast<long>(std::floor(-since.timeIntervalSinceNow())); }

// Gives nil for a missing number and also when there is no messenger, so callers must check the
// result.
std::shared_ptr<VMBuddyAdapter> buddyBySipPhone(const VMSIPCallItem::Text& number)
{
    if (!hasCharacters(number))
        return nullptr;
    auto messenger = ptmanagers::messengerAdapter();
    return messenger ? messenger->getBuddyBySipPhone(number) : nullptr;
}

std::string screenNameOf(const std::shared_ptr<VMBuddyAdapter>& buddy)
{
    const VMSIPCallItem::Text name = buddy ? buddy->getScreenName() : std::nullopt;
    return hasCharacters(name) ? *name : "";
}

} // namespace

std::shared_ptr<VMSIPCallItem> VMSIPCallItem::create() { return std::shared_ptr<VMSIPCallItem>(new VMSIPCallItem()); }

std::shared_ptr<VMSIPCallItem> VMSIPCallItem::sipCallItemWithIVelaSIPCall(int32_t status, const Text& callID, const Text& peerURI,
                                                                          const Text& peerNumber, const Text& peerDisplayName,
                                                                          bool isIncomingCall)
{
    auto item = create();
    item->callStatus = status;
    item->callID = callID;
    item->peerURI = peerURI;
    item->peerNumber = peerNumber;
    item->peerDisplayName = peerDisplayName;
    item->isIncomingCall = isIncomingCall;
    item->lastCallAction = 0;
    item->incomingTime = base::Date::now();
    return item;
}

VMSIPCallItem::~VMSIPCallItem() { cleanUp(); }

void VMSIPCallItem::updateCallWithItem(const std::shared_ptr<base::Object>& other)
{
    // Nil or an object of another type leaves this record untouched.
    auto item = std::dynamic_pointer_cast<VMSIPCallItem>(other);
    if (!item)
        return;
    callID = item->callID;
    peerURI = item->peerURI;
    peerNumber = item->peerNumber;
    peerDisplayName = item->peerDisplayName;
    callStatus = item->callStatus;
    lastCallAction = item->lastCallAction;
    isIncomingCall = item->isIncomingCall;
    incomingTime = item->incomingTime;
}

void VMSIPCallItem::reset()
{
    // The texts become empty strings here, but nil in cleanUp. As incomingTime is kept,
    // getCurrentLifeTime goes on counting from the old call until another record is copied in.
    callID = peerURI = peerNumber = peerDisplayName = "";
    callStatus = 0;
    lastCallAction = -1;
    isIncomingCall = false;
    acceptCallTime.reset();
    startTime.reset();
}

void VMSIPCallItem::cleanUp()
{
    callID = peerURI = peerNumber = peerDisplayName = std::nullopt;
    incomingTime.reset();
    acceptCallTime.reset();
    startTime.reset();
}

std::string VMSIPCallItem::getCallDisplayName() const
{
    if (hasCharacters(peerNumber))
        return *peerNumber;
    if (hasCharacters(peerDisplayName))
        return *peerDisplayName;
    return kUnknownPhoneNumber;
}

int VMSIPCallItem::getCurrentLifeTime() const
{
    if (!incomingTime)
        return kRingLifeTime;
    // Part seconds are dropped: 12.7 s after the call came in counts as 12 and leaves 48. From 60
    // s on the result stays 0.
    return static_cast<int>(std::max(0L, kRingLifeTime - wholeSecondsSince(*incomingTime)));
}

std::string VMSIPCallItem::callDurationTime() const
{
    // Nothing in this class sets acceptCallTime; the record's user must do so when the call is
    // answered, or the text stays empty.
    if (!acceptCallTime)
        return "";
    const long s = wholeSecondsSince(*acceptCallTime);
    char text[64];
    // 3599 s gives "59:59" and 3600 s gives "01:00:00".
    if (s < 3600)
        std::snprintf(text, sizeof text, "%02ld:%02ld", s / 60 % 60, s % 60);
    else
        std::snprintf(text, sizeof text, "%02ld:%02ld:%02ld", s / 3600, s / 60 % 60, s % 60);
    return text;
}

std::shared_ptr<VMBuddyAdapter> VMSIPCallItem::getBuddy() const { return buddyBySipPhone(peerNumber); }

std::string VMSIPCallItem::getBuddyScreenName() const { return screenNameOf(getBuddy()); }

std::string VMSIPCallItem::getBuddyScreenNameBySIPPhone(const Text& number) { return screenNameOf(buddyBySipPhone(number)); }
