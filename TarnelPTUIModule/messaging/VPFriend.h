#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/Date.h"
#include "base/Object.h"

class VMBuddyAdapter;

// What a contact list, chat list, search result or token field shows for one
// contact, group chat or public room: a copy taken from a contact adapter, or
// filled field by field by its maker. It never asks the business layer.
class VPFriend : public base::Object {
public:
    using Text = std::optional<std::string>;

    // A blank entry: empty texts, presence 6, custom presence 3.
    static std::shared_ptr<VPFriend> init();
    // Nil for a nil contact; fields the contact does not give stay nil, NO or 0.
    static std::shared_ptr<VPFriend> initWithBuddy(const std::shared_ptr<VMBuddyAdapter>& buddy);
    ~VPFriend() override;

    // Whether the key (case ignored) begins the name, the e-mail or a word of
    // the name; a nil or empty key matches everything.
    bool isConformToSearchKey(const Text& key) const;
    // Drops the texts and the time.
    void cleanUp();

    const Text& JID() const { return m_JID; }
    void setJID(Text text) { m_JID = std::move(text); }
    const Text& friendId() const { return m_friendId; }
    void setFriendId(Text text) { m_friendId = std::move(text); }
    const Text& friendName() const { return m_friendName; }
    void setFriendName(Text text) { m_friendName = std::move(text); }
    const Text& photoUrl() const { return m_photoUrl; }
    void setPhotoUrl(Text text) { m_photoUrl = std::move(text); }
    const Text& remotePhotoUrl() const { return m_remotePhotoUrl; }
    void setRemotePhotoUrl(Text text) { m_remotePhotoUrl = std::move(text); }
    bool online() const { return m_online; }
    void setOnline(bool value) { m_online = value; }
    int64_t unread() const { return m_unread; }
    void setUnread(int64_t value) { m_unread = value; }
    bool isPhotoDownloaded() const { return m_isPhotoDownloaded; }
    void setIsPhotoDownloaded(bool value) { m_isPhotoDownloaded = value; }
    bool isPending() const { return m_isPending; }
    void setIsPending(bool value) { m_isPending = value; }
    bool isAvailable() const { return m_isAvailable; }
    void setIsAvailable(bool value) { m_isAvailable = value; }
    bool isNoneFriend() const { return m_isNoneFriend; }
    void setIsNoneFriend(bool value) { m_isNoneFriend = value; }
    bool isBuddy() const { return m_isBuddy; }
    void setIsBuddy(bool value) { m_isBuddy = value; }
    bool isGroup() const { return m_isGroup; }
    void setIsGroup(bool value) { m_isGroup = value; }
    bool isPublicRoom() const { return m_isPublicRoom; }
    void setIsPublicRoom(bool value) { m_isPublicRoom = value; }
    bool isVelaRoom() const { return m_isVelaRoom; }
    void setIsVelaRoom(bool value) { m_isVelaRoom = value; }
    bool isRobot() const { return m_isRobot; }
    void setIsRobot(bool value) { m_isRobot = value; }
    // 0 none, 1 a message mentions the user, 2 one mentions everyone.
    uint64_t mentionType() const { return m_mentionType; }
    void setMentionType(uint64_t value) { m_mentionType = value; }
    const Text& profileUrl() const { return m_profileUrl; }
    void setProfileUrl(Text text) { m_profileUrl = std::move(text); }
    const Text& robotCmdPrefix() const { return m_robotCmdPrefix; }
    void setRobotCmdPrefix(Text text) { m_robotCmdPrefix = std::move(text); }
    const Text& vanityUrl() const { return m_vanityUrl; }
    void setVanityUrl(Text text) { m_vanityUrl = std::move(text); }
    const Text& phoneNumber() const { return m_phoneNumber; }
    void setPhoneNumber(Text text) { m_phoneNumber = std::move(text); }
    const Text& countryCode() const { return m_countryCode; }
    void setCountryCode(Text text) { m_countryCode = std::move(text); }
    const Text& noCountryCodePhoneNumber() const { return m_noCountryCodePhoneNumber; }
    void setNoCountryCodePhoneNumber(Text text) { m_noCountryCodePhoneNumber = std::move(text); }
    const Text& statusInfo() const { return m_statusInfo; }
    void setStatusInfo(Text text) { m_statusInfo = std::move(text); }
    const Text& sipPhoneNumber() const { return m_sipPhoneNumber; }
    void setSipPhoneNumber(Text text) { m_sipPhoneNumber = std::move(text); }
    int64_t presence() const { return m_presence; }
    void setPresence(int64_t value) { m_presence = value; }
    int64_t customPresence() const { return m_customPresence; }
    void setCustomPresence(int64_t value) { m_customPresence = value; }
    const Text& customMessage() const { return m_customMessage; }
    void setCustomMessage(Text text) { m_customMessage = std::move(text); }
    const Text& email() const { return m_email; }
    void setEmail(Text text) { m_email = std::move(text); }
    // The time of the last message with the contact, for recent-first lists.
    const std::optional<base::Date>& time() const { return m_time; }
    void setTime(std::optional<base::Date> date) { m_time = date; }
    bool isMobileOnline() const { return m_isMobileOnline; }
    void setIsMobileOnline(bool value) { m_isMobileOnline = value; }
    bool isDesktopOnline() const { return m_isDesktopOnline; }
    void setIsDesktopOnline(bool value) { m_isDesktopOnline = value; }
    bool isPresenceSynced() const { return m_isPresenceSynced; }
    void setIsPresenceSynced(bool value) { m_isPresenceSynced = value; }

protected:
    VPFriend() = default;

private:
    void fill(const VMBuddyAdapter& buddy);

    Text m_JID;
    Text m_friendId;
    Text m_friendName;
    Text m_photoUrl;
    Text m_remotePhotoUrl;
    bool m_online { false };
    int64_t m_unread { 0 };
    bool m_isPhotoDownloaded { false };
    bool m_isPending { false };
    bool m_isAvailable { false };
    bool m_isNoneFriend { false };
    bool m_isBuddy { false };
    bool m_isGroup { false };
    bool m_isPublicRoom { false };
    bool m_isVelaRoom { false };
    bool m_isRobot { false };
    uint64_t m_mentionType { 0 };
    Text m_profileUrl;
    Text m_robotCmdPrefix;
    Text m_vanityUrl;
    Text m_phoneNumber;
    Text m_countryCode;
    Text m_noCountryCodePhoneNumber;
    Text m_statusInfo;
    Text m_sipPhoneNumber;
    int64_t m_presence { 0 };
    int64_t m_customPresence { 0 };
    Text m_customMessage;
    Text m_email;
    std::optional<base::Date> m_time;
    bool m_isMobileOnline { false };
    bool m_isDesktopOnline { false };
    bool m_isPresenceSynced { false };
};
