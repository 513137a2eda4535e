#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "business/IQorBOEventSink.h"
#include "business/IQorBOMgrAPI.h"
#include "business/IQorBOObject.h"
#include "business/IQorBOUser.h"
#include "sim/Recorder.h"

namespace sim {

// One participant's entry in a simulated room.
class SimBOUser final : public IQorBOUser {
public:
    SimBOUser(CallLog& log, QorString guid, int32_t status, int32_t type);

    QorString GetUserGUID() override;
    int32_t GetStatus() override;
    int32_t GetUserType() override;

    const QorString& guid() const { return m_guid; }
    void setStatus(int32_t status) { m_status = status; }

private:
    Recorder m_recorder;
    QorString m_guid;
    int32_t m_status;
    int32_t m_type;
};

// One simulated room: identifier, name and entries, in the order added.
class SimBOObject final : public IQorBOObject {
public:
    SimBOObject(CallLog& log, QorString bid, QorString name);

    QorString GetBID() override;
    QorString GetBOName() override;
    uint32_t GetUserCount() override;
    IQorBOUser* GetUserAt(uint32_t index) override;
    IQorBOUser* GetUserByGUID(const QorString& guid) override;

    const QorString& bid() const { return m_bid; }
    const QorString& name() const { return m_name; }
    void setName(QorString name) { m_name = std::move(name); }
    // Status 1 assigned, 2 inside, 3 left; type 1 ordinary, 2 like the host.
    SimBOUser& addUser(const QorString& guid, int32_t status = 1, int32_t type = 1);
    void removeUser(const QorString& guid);
    SimBOUser* findUser(const QorString& guid) const;

private:
    CallLog& m_log;
    Recorder m_recorder;
    QorString m_bid;
    QorString m_name;
    std::vector<std::unique_ptr<SimBOUser>> m_users;
};

// Breakout rooms of the running meeting: the rooms and their entries, the
// local user's GUID (its room is the first that lists it), whether this
// client is inside that room, the status and the roles. Requests are logged
// and change the model as the layer would (rooms made, renamed, filled,
// deleted); Start and Stop answer from a script (true once it is used up).
// The events reach the sink the module registered (sink()).
class SimBOMgr final : public IQorBOMgrAPI {
public:
    SimBOMgr(CallLog& log, std::function<IQorUserList*()> masterList);

    bool SetEventSink(IQorBOEventSink* sink) override;
    uint32_t GetBOCount() override;
    IQorBOObject* GetBOByIndex(uint32_t index) override;
    IQorBOObject* GetMyBOByType(IQorBOUser*& user, int32_t type) override;
    IQorBOObject* GetMyBO(IQorBOUser*& user) override;
    int32_t IsInBOMeeting() override;
    int32_t GetBOStatus() override;
    bool IsBOHost() override;
    int32_t CanCoHostManageBO() override;
    IQorUserList* GetMasterConfUserList() override;
    int32_t IsBOControllerInThisBO() override;
    bool IsBOModerator() override;
    IQorBOObject* CreateBO(const tagQorBOInfo& info) override;
    bool UpdateBO(const QorString& bid, const tagQorBOInfo& info) override;
    bool DeleteBO(const QorString& bid) override;
    bool StartBO() override;
    bool StopBO(int32_t seconds) override;
    bool ResetBO() override;
    bool HandleHelpRequest(const QorString& guid, int32_t result) override;
    int32_t GetNextBOIndex() override;
    bool DeleteAllBO() override;
    bool AssignUsersToBO(const QorString& bid, const std::vector<QorString>& guids) override;
    bool SwitchUserToBO(const QorString& bid, const QorString& guid) override;
    bool BroadcastMessage(const QorString& text) override;
    bool JoinBO(const QorString& bid, int32_t switching) override;
    bool LeaveBO() override;
    bool RequestForHelp() override;
    bool SwitchToBO(const QorString& bid) override;

    // The model.
    SimBOObject& addRoom(const QorString& bid, const QorString& name);
    SimBOObject* findRoom(const QorString& bid) const;
    void setMyGUID(QorString guid) { m_myGUID = std::move(guid); }
    void setInBOMeeting(bool inside) { m_inBOMeeting = inside; }
    void setStatus(int32_t status) { m_status = status; }
    void setBOHost(bool host) { m_boHost = host; }
    void setBOModerator(bool moderator) { m_boModerator = moderator; }
    void setCanCoHostManageBO(bool can) { m_canCoHostManage = can; }
    void setControllerInThisBO(bool inside) { m_controllerInThisBO = inside; }
    // The next answers of StartBO and StopBO, in order.
    void scriptStartAnswers(std::vector<bool> answers) { m_startAnswers.assign(answers.begin(), answers.end()); }
    void scriptStopAnswers(std::vector<bool> answers) { m_stopAnswers.assign(answers.begin(), answers.end()); }

    // The sink the module registered; null when none.
    IQorBOEventSink* sink() const { return m_sink; }

private:
    SimBOObject* myRoom(IQorBOUser*& user) const;
    static bool nextAnswer(std::deque<bool>& script);

    CallLog& m_log;
    Recorder m_recorder;
    std::function<IQorUserList*()> m_masterList;
    IQorBOEventSink* m_sink { nullptr };
    std::vector<std::unique_ptr<SimBOObject>> m_rooms;
    QorString m_myGUID;
    bool m_inBOMeeting { false };
    int32_t m_status { 1 };
    bool m_boHost { false };
    bool m_boModerator { false };
    bool m_canCoHostManage { false };
    bool m_controllerInThisBO { false };
    int32_t m_roomsMade { 0 };
    std::deque<bool> m_startAnswers;
    std::deque<bool> m_stopAnswers;
};

} // namespace sim
