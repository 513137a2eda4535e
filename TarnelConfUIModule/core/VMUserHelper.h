#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Object.h"
#include "ui/Image.h"

class IQorUser;
class IQorUserList;
class IVelaQABuddy;
class VMUser;

// The in-meeting module's participant query helper: participants by id,
// their names and pictures, the local user's roles, the participant counts
// with their rules, the waiting room, raised hands, webinar attendees and the
// users remote control or automatic sharing can address. It keeps no state:
// every answer is read anew from the business layer's user list and users
// (never cached), with a fallback of NO, 0, -1 or nil when one is missing.
// User ids are compared through the conference status, never by equality.
class VMUserHelper : public base::Object {
public:
    static std::shared_ptr<VMUserHelper> create();
    // Made on the first call; lives for the process.
    static VMUserHelper* sharedHelper();
    // Puts `helper` in the shared helper's place; null lets the next
    // sharedHelper make a fresh one.
    static void setSharedInstance(std::shared_ptr<VMUserHelper> helper);

    // ---- Lookup and names ----
    IQorUserList* getQorUserList() const;
    IQorUser* getQorUserById(uint32_t userId) const;
    IQorUser* getLeftUserById(uint32_t userId) const;
    IQorUser* getMySelf() const;
    IQorUser* getClosedCaptionEditorUser() const;
    std::optional<std::string> getUserNameByQorUser(IQorUser* user) const;
    std::optional<std::string> getUserNameById(uint32_t userId) const;
    std::optional<std::string> getLeftUserNameById(uint32_t userId) const;
    // Null for a missing user or one without a picture path.
    ui::ImageRef getAvatarByQorUser(IQorUser* user) const;
    uint32_t getNodeIdByUserId(uint32_t userId) const;
    uint32_t getPeerUserId() const;
    uint32_t getMyUserId() const;
    uint32_t getMyAttendeeId() const;
    bool isMySelfForUserId(uint32_t userId) const;
    bool userVideoCanMuteByHostWithId(uint32_t userId) const;
    bool userVideoCanUnmuteByHostWithId(uint32_t userId) const;
    bool isUserSendingShareByUserId(uint32_t userId) const;
    bool needShowUserAsGuest(uint32_t userId) const;
    bool isGuestFeatureEnable() const;
    bool isEnableParticipantID() const;

    // ---- The local user's roles ----
    virtual bool amIHost() const;
    bool amICoHost() const;
    bool amIHostCoHost() const;
    bool amIOriginalHost() const;
    bool amIMasterConfHost() const;

    // ---- Counts ----
    int32_t getAllUserCount() const;
    int32_t getUserCountWithoutWaiting() const;
    int32_t getPureTelephoneUserCount() const;
    // The participants, each in at most one counter (waiting before host,
    // co-host and allowed-to-talk). View-only attendees count only while
    // allowed to talk; users in breakout rooms only while this client is in
    // a breakout session too. Every counter given is set, also to 0 when
    // there is no user list.
    int64_t getAllUserCount(int32_t* host, int32_t* coHost, int32_t* waiting, int32_t* tempTalk) const;
    // The participants but view-only attendees, by whether they send video;
    // a waiting user counts as without video.
    int64_t getAllUserCount(int32_t* withVideo, int32_t* noVideo) const;
    std::optional<std::vector<std::shared_ptr<VMUser>>> getWaitingUsersArray() const;
    // Who getWaitingUsersArray lists: a user waiting or on hold who is not a view-only attendee.
    static bool isWaitingPanelist(IQorUser& user);
    int64_t getWaitingUserCount() const;
    // -1 when nobody waits.
    int64_t getFirstWaitingUserId() const;
    int32_t getPanelistRaiseHandUserCount() const;
    int32_t getWebinarAttendeeRaiseHandUserCount() const;
    int32_t getRaiseHandUserCount() const;
    // The panelists who may vote: neither waiting, view-only nor host, and no
    // co-host holding capability bit 25.
    int64_t getEnableVotePanelistCount() const;

    // ---- Webinar attendees ----
    IVelaQABuddy* getWebinarUserByUserId(uint32_t userId) const;
    IVelaQABuddy* getWebinarUserByJid(std::string_view jid) const;
    IVelaQABuddy* getMyWebinarUser() const;
    std::optional<std::vector<std::shared_ptr<VMUser>>> getFilterBuddyListByKey(std::string_view filter) const;
    // The first panelist with a raised hand, else the first such attendee;
    // callers check that exactly one hand is raised.
    std::optional<std::string> getTheOnlyRaiseHandUserName() const;

    // ---- Remote control and automatic sharing ----
    std::optional<std::vector<uint32_t>> getCanRemoteControlUserIdArray() const;
    std::optional<std::vector<uint32_t>> getSupportAutoShareUsersIdArray() const;
    std::optional<std::vector<uint32_t>> getSupportAutoRebootUsersIdArray() const;
    bool isSendingShareUserSupportAutoShare() const;
    bool isSendingShareUserSupportAutoReboot() const;
    uint32_t getPureComputerAudioSharingUserID() const;

protected:
    VMUserHelper() = default;

private:
    std::optional<std::vector<uint32_t>> remoteControlUsersWith(bool (IQorUser::*capability)()) const;
    bool sendingShareUserCan(bool (IQorUser::*capability)()) const;
};
