#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/Date.h"
#include "base/Object.h"

class VMBuddyAdapter;

// One phone call as the SIP service reports it (ids, peer, status, direction,
// times), and the texts the phone windows derive from it.
class VMSIPCallItem : public base::Object {
public:
    using Text = std::optional<std::string>;
    // The ring time of an incoming call, in seconds.
    static constexpr int kRingLifeTime = 60;

    static std::shared_ptr<VMSIPCallItem> create();
    // A record of a service event: last action 0, incoming time now.
    static std::shared_ptr<VMSIPCallItem> sipCallItemWithIVelaSIPCall(int32_t status, const Text& callID, const Text& peerURI,
                                                                      const Text& peerNumber, const Text& peerDisplayName,
                                                                      bool isIncomingCall);
    ~VMSIPCallItem() override;

    // Takes ids, peer, status, last action, direction and incoming time from
    // another record; the accept and start times stay, so an answered call
    // keeps its duration while later status updates arrive.
    void updateCallWithItem(const std::shared_ptr<base::Object>& other);
    // Back to no call; the incoming time stays.
    void reset();
    void cleanUp();

    const Text& getCallID() const { return callID; }
    // The number, else the display name, else "Unknown phone number".
    std::string getCallDisplayName() const;
    // The seconds an incoming call still rings: 60 without an incoming time.
    int getCurrentLifeTime() const;
    // "mm:ss" below an hour, "hh:mm:ss" from then on; "" before the call was accepted.
    std::string callDurationTime() const;
    // The contact whose SIP phone is the peer number; nil for an empty number.
    std::shared_ptr<VMBuddyAdapter> getBuddy() const;
    std::string getBuddyScreenName() const;
    static std::string getBuddyScreenNameBySIPPhone(const Text& number);

    // What every kind of call answers; a phone call has no avatar, meeting or video.
    Text getAvatarPath() const { return std::nullopt; }
    Text getMeetingNumber() const { return std::nullopt; }
    bool isVideoCall() const { return false; }
    bool isSIPCall() const { return true; }
    bool isFakeCall() const { return false; }
    void acceptCall() { }
    void declineCall() { }

    Text callID { "" };
    Text peerURI { "" };
    Text peerNumber { "" };
    Text peerDisplayName { "" };
    int32_t callStatus { 0 };
    int32_t lastCallAction { -1 };
    bool isIncomingCall { false };
    std::optional<base::Date> incomingTime;
    std::optional<base::Date> acceptCallTime;
    std::optional<base::Date> startTime;

protected:
    VMSIPCallItem() = default;
};
