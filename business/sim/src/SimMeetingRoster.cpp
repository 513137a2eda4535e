#include "sim/SimMeetingRoster.h"

#include <array>
#include <string>
#include <vector>

#include "business/IQorConfContext.h"
#include "business/IQorUser.h"
#include "business/ConfUIRecords.h"
#include "business/QorConfRecords.h"
#include "base/Date.h"
#include "sim/SimChatStore.h"
#include "sim/SimPTApp.h"
#include "sim/SimBusinessLayer.h"
#include "sim/SimUser.h"
#include "sim/SimVideo.h"

namespace sim {

namespace {

constexpr std::array<const char*, 30> kRosterNames {
    "Ada Okafor",     "Bruno Salas",   "Chen Wei",      "Dana Novak",     "Elif Demir",    "Farid Haddad",
    "Grace Mensah",   "Hiro Tanaka",   "Ines Duarte",   "Jonas Berg",     "Kavya Rao",     "Liam Byrne",
    "Maya Cohen",     "Nils Eriksen",  "Olga Petrova",  "Pablo Ortiz",    "Qi Zhang",      "Rosa Marino",
    "Samir Khan",     "Tara Singh",    "Uma Patel",     "Victor Dubois",  "Wen Li",        "Ximena Ruiz",
    "Yusuf Aydin",    "Zoe Martin",    "Amara Diallo",  "Ben Fischer",    "Carla Rossi",   "Dev Malhotra",
};

// The roster event the conference module sends for joins and leaves.
constexpr uint32_t kRosterEvent = 2;
constexpr uint32_t kJoined = 1;
constexpr uint32_t kLeft = 3;
// The user events of a new active speaker: their video, then their audio.
constexpr uint32_t kActiveVideoEvent = 10;
constexpr uint32_t kActiveAudioEvent = 12;
// A participant's video status, and the local user's own.
constexpr uint32_t kVideoStatusEvent = 3;
constexpr uint32_t kMyVideoEvent = 8;
// The roster event that tells audio-status changes, with the change's code.
constexpr uint32_t kAudioStatusEvent = 9;
constexpr uint32_t kMutedChange = 0;
constexpr int32_t kComputerAudio = 0;
constexpr int32_t kNoAudio = 2;
// The user event of a participant's audio connection.
constexpr uint32_t kAudioTypeEvent = 21;
// The conference status event that tells that the local user's silent mode
// (waiting room or hold) changed, and a user's silent-mode state in it.
constexpr uint32_t kSilentModeChangedStatus = 40;
constexpr int32_t kSilentModeWaiting = 1;

QorDeviceInfo_s camera() { return { Qor::CStringT<char>("camera-1"), Qor::CStringT<char>("FaceTime HD Camera"), 0, 1 }; }
// The local user's participant ID in the meeting, as the window's title shows it.
constexpr uint32_t kMyParticipantId = 16;

} // namespace

std::string SimMeetingRoster::participantName(uint32_t index)
{
    const std::string name = kRosterNames[index % kRosterNames.size()];
    const uint32_t round = index / static_cast<uint32_t>(kRosterNames.size());
    return round ? name + " " + std::to_string(round + 1) : name;
}

SimUser& SimMeetingRoster::addParticipant(SimBusinessLayer& business, uint32_t userId, const std::string& name,
                                          bool video, bool muted)
{
    SimUser& user = business.confApp().addUser(userId);
    auto& info = user.info();
    info.screenName = Qor::CStringT<char>(name.c_str());
    info.videoStatus.hasSource = 1;
    info.videoStatus.isSending = video ? 1 : 0;
    info.audioStatus.audioType = kComputerAudio;
    info.audioStatus.isMuted = muted;
    setVideoSource(business.confApp().video(), userId, video);
    return user;
}

// Everyone in the meeting can be subscribed; who sends no video fills a
// view with their avatar (viewport type 0), who does with video (2).
void SimMeetingRoster::setVideoSource(SimVideo& video, uint32_t userId, bool sending)
{
    video.setHasVideo(userId, true);
    video.setViewPortType(userId, sending ? 2 : 0);
}

bool SimMeetingRoster::joinMeeting(SimBusinessLayer& business, uint32_t myUserId, uint32_t participants, bool withoutAudio)
{
    auto& conf = business.confApp();
    // The conference is the meeting the user started, or the usual one.
    const int64_t started = business.ptApp().startedMeetingNumber();
    const std::string number = started > 0 ? std::to_string(started) : std::string(kMeetingNumber);
    conf.confContext().answers().set(&IQorConfContext::GetMeetingNumber, Qor::CStringT<char>(number));
    conf.confContext().setMyDisplayName("You");
    // A computer that can show the gallery and a second monitor.
    conf.video().setPerformance(SimVideo::Performance { 1, 1, 1 });
    SimUser& me = conf.setMyUserId(myUserId);
    me.info().screenName = Qor::CStringT<char>("You");
    me.info().host = true;
    const int32_t audioType = withoutAudio ? kNoAudio : kComputerAudio;
    me.info().audioStatus.audioType = audioType;
    me.info().videoStatus.hasSource = 1;
    me.info().videoStatus.isSending = 1;
    setVideoSource(conf.video(), myUserId, true);
    // I join with my video on: the meeting starts it for me, and tells the
    // client so with the auto-start status event.
    conf.confContext().flags().autoStartVideo = true;
    conf.audio().setAudioType(audioType);
    conf.confStatus().setMyUserId(myUserId);
    conf.video().setCameras({ camera() });
    me.answers().set(&IQorUser::GetAttendeeId, kMyParticipantId);
    std::vector<QorRosterChange_s> changes { { myUserId, kJoined } };
    for (uint32_t i = 0; i < participants; ++i) {
        const uint32_t userId = myUserId + 1 + i;
        addParticipant(business, userId, participantName(i), i % 3 != 2, i % 5 == 4);
        changes.push_back({ userId, kJoined });
    }
    // The meeting's video shows someone from the start, before anyone
    // speaks: the first participant (who sends video), or me when alone.
    conf.video().activeUsers().mainWindow = participants > 0 ? myUserId + 1 : myUserId;
    return business.raiseRosterEvent(kRosterEvent, changes);
}

bool SimMeetingRoster::participantJoins(SimBusinessLayer& business, uint32_t userId, const std::string& name,
                                        bool video, bool muted)
{
    addParticipant(business, userId, name, video, muted);
    return business.raiseRosterEvent(kRosterEvent, { { userId, kJoined } });
}

bool SimMeetingRoster::participantLeaves(SimBusinessLayer& business, uint32_t userId)
{
    business.confApp().removeUser(userId);
    business.confApp().video().setHasVideo(userId, false);
    return business.raiseRosterEvent(kRosterEvent, { { userId, kLeft } });
}

bool SimMeetingRoster::activeSpeaker(SimBusinessLayer& business, uint32_t userId)
{
    auto& conf = business.confApp();
    if (SimUser* user = conf.user(userId)) {
        conf.setActiveSpeakerName(user->info().screenName);
        user->info().audioStatus.isTalking = true;
    }
    conf.video().speakerChanged(userId);
    return business.raiseUserEvent(kActiveVideoEvent, userId) && business.raiseUserEvent(kActiveAudioEvent, userId);
}

bool SimMeetingRoster::participantChats(SimBusinessLayer& business, uint32_t userId, const std::string& text)
{
    auto& conf = business.confApp();
    const std::string id = "chat-" + std::to_string(conf.chat().size() + 1);
    auto& contents = conf.chat().addMessage(id).contents();
    contents.content = Qor::CStringT<char>(text.c_str());
    contents.senderId = static_cast<int32_t>(userId);
    if (SimUser* user = conf.user(userId))
        contents.senderName = user->info().screenName;
    contents.sendTime = static_cast<int64_t>(base::Date::now().timeIntervalSince1970());
    return business.raiseConfUI([&](IQorConfUIAPI& sink) { sink.OnChatMessage(Qor::CStringT<char>(id.c_str())); });
}

bool SimMeetingRoster::participantAudio(SimBusinessLayer& business, uint32_t userId, bool muted)
{
    if (SimUser* user = business.confApp().user(userId))
        user->info().audioStatus.isMuted = muted;
    return business.raiseRosterEvent(kAudioStatusEvent, { { userId, kMutedChange } });
}

// The local user's video is told as its own event, anyone else's as a
// participant's video status.
bool SimMeetingRoster::participantVideo(SimBusinessLayer& business, uint32_t userId, bool video)
{
    auto& conf = business.confApp();
    if (SimUser* user = conf.user(userId)) {
        user->info().videoStatus.isSending = video ? 1 : 0;
        setVideoSource(conf.video(), userId, video);
    }
    const bool mine = conf.confStatus().myUserId() == userId;
    return business.raiseUserEvent(mine ? kMyVideoEvent : kVideoStatusEvent, userId);
}

bool SimMeetingRoster::participantAudioType(SimBusinessLayer& business, uint32_t userId, int32_t type)
{
    auto& conf = business.confApp();
    if (SimUser* user = conf.user(userId))
        user->info().audioStatus.audioType = type;
    if (conf.confStatus().myUserId() == userId)
        conf.audio().setAudioType(type);
    return business.raiseUserEvent(kAudioTypeEvent, userId);
}

bool SimMeetingRoster::waitingRoom(SimBusinessLayer& business, bool waiting)
{
    auto& conf = business.confApp();
    conf.confContext().answers().set(&IQorConfContext::IsInSilentMode, waiting);
    if (SimUser* me = conf.user(conf.confStatus().myUserId()))
        me->info().silentModeState = waiting ? kSilentModeWaiting : 0;
    return business.raiseConfStatus(kSilentModeChangedStatus, 0);
}

} // namespace sim
