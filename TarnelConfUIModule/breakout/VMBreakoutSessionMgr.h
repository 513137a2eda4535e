#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Object.h"
#include "breakout/list/VMBOUserInfo.h"
#include "qorlib/QorString.h"
#include "ui/Forward.h"

class IQorBOMgrAPI;
class IQorBOObject;
class IQorUser;
class IQorUserList;
class VMBOAttendeeAskHelpDlg;
class VMBOAttendeeDlg;
class VMBOInfomationDlg;
class VMBOMainDlg;
class VMBORequestDlg;
class VMBreakoutSessionMgrSink;
struct tagQorBOUserUpdateInfo;

// The meeting's one object for breakout rooms, held by the UI manager as its
// BOMgr. The business layer keeps every breakout fact; the manager asks the
// breakout interface afresh on every call (nothing when it is absent), answers
// the toolbar's and the meeting's breakout queries, sends the host's and the
// participants' requests and keeps the breakout dialogs in step with the
// layer's events, which its sink forwards.
//
// Breakout status: 1 not started, 2 open, 3 closing, 4 closed again.
class VMBreakoutSessionMgr : public base::Object {
public:
    using QorString = Qor::CStringT<char>;
    using UserInfos = std::vector<VMBOUserInfoRef>;

    static std::shared_ptr<VMBreakoutSessionMgr> create();
    ~VMBreakoutSessionMgr() override;

    // ---- Queries (NO, 0 or nothing without the breakout interface) ----
    virtual bool isBOHost() const;
    virtual bool isBOModerator() const;
    // The local client is inside a room.
    virtual bool isBOSession() const;
    virtual bool isBOInStopping() const;
    bool isBOEnable() const;
    bool isInBo(uint32_t userId) const;
    bool isBOControllerInMasterConf() const;
    bool IsBOControllerInThisBOMeeting() const;
    // Asked by the participants panel: the local user hosts the main meeting.
    virtual bool isMasterConfHost() const;
    // 0 asks about the local user.
    virtual bool IsDisplayAsHost(uint32_t userId) const;
    virtual bool IsDisplayAsCoHost(uint32_t userId) const;
    bool IsAssignedBOUserSupportSwitch(const std::string& guid) const;
    bool isUserAssignable(IQorUser* user) const;
    // Asked by the toolbar's breakout-rooms button.
    virtual bool isBOButtonVisible() const;
    // Asked by the toolbar when the meeting is ready: the attendee's
    // unassigned hint.
    virtual bool shouldShowBOUnassignedTip() const;
    // The meeting's (inside a room: the room's) name; nothing when empty.
    virtual std::optional<std::string> getMeetingName() const;
    std::optional<std::string> getSelfSessionBID() const;
    std::string getSessionName() const;
    virtual int32_t unsignedAttendeeCount() const { return m_unsignedAttendeeCount; }
    const std::string& requestHelpGUID() const { return m_requestHelpGUID; }
    bool delayPopupDlg() const { return m_delayPopupDlg; }
    bool delayRebuildMainUI() const { return m_delayRebuildMainUI; }
    bool hadLeaved() const { return m_hadLeaved; }
    // A room entry's status as the dialogs' action: 2 gives 0 (inside), 1
    // stays 1, 3 gives 2 (left), anything else 4 (none reported).
    static int32_t userActionForStatus(int32_t status);

    // ---- Host commands ----
    std::optional<std::string> createSession();
    void deleteSession(const std::string& bid);
    void deleteAllSession();
    void updateSessionInfo(const std::string& bid, const std::string& name, const std::vector<std::string>& guids);
    void UpdateUnassignedUserToThisBO(const std::string& bid, const std::string& guid);
    void SwitchAssignedUserToThisBO(const std::string& bid, const std::string& guid);
    // Retried every 0.1 s while the layer refuses, until cleanUp.
    void startSessions();
    void stopSessions();
    void broadcastMessage(const std::string& text);
    // Answers the help request being shown (codes 0 to 3).
    void notifyHelpRequestHandled(int32_t result);
    void setUnsignedAttendeeCount(int32_t count);

    // ---- Participant commands ----
    void joinBO(const std::string& bid);
    void leaveBO();
    void RequestForHelp();

    // ---- User-interface entry points ----
    // The breakout-rooms button of the toolbar, status menu or sharing
    // toolbar (the sender is not used).
    virtual void onBOButtonClicked(const ui::ViewRef& sender);
    virtual void onBOButtonClicked() { onBOButtonClicked(nullptr); }
    void rebuildMainBOUI();
    virtual void hideAllDlg();

    // ---- Events, forwarded by the sink or the notification hub ----
    void OnBOUserListUpdated(std::vector<tagQorBOUserUpdateInfo>& rooms);
    void OnMasterConfUserListUpdated(const std::vector<QorString>& added, const std::vector<QorString>& removed,
                                     const std::vector<QorString>& updated);
    void OnMasterConfHostChanged(const QorString& unused, bool isHost);
    void OnBOControlStatusChanged(int32_t status);
    void OnBOControllerJoinedThisBOMeeting(bool joined);
    void OnBOStoppingTick(int32_t seconds);
    void OnHelpRequestReceived(const QorString& guid);
    void OnBOStartRequestReceived(IQorBOObject* room);
    void OnBOStopRequestReceived(int32_t seconds);
    void OnHelpRequestHandleResultReceived(int32_t result);
    void OnNewBroadcastMessageReceived(const QorString& text, uint32_t senderId);
    void OnBOSwitchRequestReceived(IQorBOObject* room);
    virtual void onBOModeratorChanged();

    // Hides every dialog, removes the sink and ends the retries.
    virtual void cleanUp();

    // The dialogs, made on first need (null until then).
    const std::shared_ptr<VMBOMainDlg>& mainDlg() const { return m_mainDlg; }
    const std::shared_ptr<VMBORequestDlg>& requestDlg() const { return m_requestDlg; }
    const std::shared_ptr<VMBORequestDlg>& requestDlgOfHost() const { return m_requestDlgOfHost; }
    const std::shared_ptr<VMBOAttendeeDlg>& attendeeDlg() const { return m_attendeeDlg; }
    const std::shared_ptr<VMBOAttendeeAskHelpDlg>& askHelpDlg() const { return m_askHelpDlg; }
    const std::shared_ptr<VMBOInfomationDlg>& infomationDlg() const { return m_infomationDlg; }

protected:
    VMBreakoutSessionMgr();
    void init();

private:
    VMBORequestDlg& ensureRequestDlg();
    VMBORequestDlg& ensureRequestDlgOfHost();
    VMBOAttendeeDlg& ensureAttendeeDlg();
    VMBOAttendeeAskHelpDlg& ensureAskHelpDlg();
    VMBOInfomationDlg* ensureInfomationDlg();
    bool requestDlgVisible() const;
    bool attendeeDlgVisible() const;
    bool askHelpDlgVisible() const;
    bool mainDlgVisible() const;
    bool requestDlgOfHostVisible() const;
    void hideDialogs(bool includeAskHelp);
    void updateToolbarBOButton() const;
    VMBOUserInfoRef makeRoomUserInfo(IQorUserList& masterList, const std::string& guid) const;
    UserInfos collectPool(IQorUserList& list) const;
    void recoverRooms(IQorBOMgrAPI& api, IQorUserList& list);
    void hostGained();
    void hostLost();
    void scheduleRetry(const char* key, void (VMBreakoutSessionMgr::*step)());

    bool m_isHostBeforeHostChanged { false };
    bool m_hadLeaved { false };
    int32_t m_unsignedAttendeeCount { 0 };
    bool m_delayPopupDlg { false };
    bool m_delayRebuildMainUI { false };
    std::shared_ptr<VMBOMainDlg> m_mainDlg;
    std::shared_ptr<VMBORequestDlg> m_requestDlg;
    std::shared_ptr<VMBORequestDlg> m_requestDlgOfHost;
    std::shared_ptr<VMBOAttendeeDlg> m_attendeeDlg;
    std::shared_ptr<VMBOAttendeeAskHelpDlg> m_askHelpDlg;
    std::shared_ptr<VMBOInfomationDlg> m_infomationDlg;
    std::string m_requestHelpGUID;
    std::unique_ptr<VMBreakoutSessionMgrSink> m_sink;
};
