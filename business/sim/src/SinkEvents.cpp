/*
 * Builds two tables of events that can be raised by name, one for the pre-meeting sinks and one
 * for the in-meeting sinks. An entry joins a name to an operation, the typed parameters it takes
 * and a function that turns an argument array into a call. Where the arguments are the operation's
 * own parameters, direct derives all of this from the member pointer; elsewhere adapted takes a
 * written parameter list and a lambda. Breakout events reach their registered sink through
 * reportBO instead of the layer's raise. Entries keep no layer: it is passed in with each raise,
 * so one table serves any layer.
 */
#include "sim/SinkEvents.h"

#include <cstddef>
#include <tuple>
#include <type_traits>
#include <utility>

#include "sim/SimBusinessLayer.h"
#include "sim/SimHostControls.h"
#include "sim/SimBOMgr.h"
#include "sim/SimConfApp.h"
#include "sim/SimIMEventItems.h"
#include "sim/SimMeetingRoster.h"
#include "sim/SimShare.h"

namespace sim {

namespace {

using Type = SinkEventParameter::Type;
using QorString = Qor::CStringT<char>;
using Args = base::Array;

// Maps an operation's parameter to the type a scenario has to supply. Decaying first makes a const
// QorString& count as text like a plain QorString. The assertion's condition depends on T so that
// it is checked only when this branch is instantiated; an operation with, say, a pointer parameter
// then fails to compile in direct and has to go through adapted.
template <class P>
constexpr Type parameterType()
{
    using T = std::decay_t<P>;
    if constexpr (std::is_same_v<T, uint32_t>)
        return Type::UInt32;
    else if constexpr (std::is_same_v<T, int32_t>)
        return Type::Int32;
    else if constexpr (std::is_same_v<T, bool>)
        return Type::Bool;
    else if constexpr (std::is_same_v<T, QorString>)
        return Type::Text;
    else
        static_assert(sizeof(T) == 0, "a sink event raised by name takes numbers, flags and texts only");
}

template <class P>
std::decay_t<P> argument(const Args& args, size_t i)
{
    // A missing argument becomes an empty value, converted like any other, instead of a read past
    // the end of the array.
    const base::Value value = i < args.size() ? args[i] : base::Value();
    using T = std::decay_t<P>;
    // These branches have to match parameterType. The last one takes whatever is left as text, so
    // a type added there needs its own branch here as well.
    if constexpr (std::is_same_v<T, uint32_t>)
        return value.unsignedIntValue();
    else if constexpr (std::is_same_v<T, int32_t>)
        return value.intValue();
    else if constexpr (std::is_same_v<T, bool>)
        return value.boolValue();
    else
        return QorString(value.stringValue().c_str());
}

// "ITNPTAppSink#9": the operation's table and slot, from its member pointer.
template <class M>
std::string operationName(M operation)
{
    // The text identifies the operation, not the event: rosterEvent, meetingJoined and
    // participantJoins all give the same one.
    return std::string(typeName<TableOf<M>>()) + "#" + std::to_string(Qor::slotIndex(operation));
}

// Counted from the member pointer's type, so it follows the operation's declaration.
template <class M>
constexpr size_t arity = std::tuple_size_v<typename MemberTraits<M>::AllValues>;

// One name for each parameter. A name too many does not compile, but a missing one does and leaves
// an empty name at the end, so the lists in the tables need checking when an operation gains a
// parameter.
template <class M>
using Names = std::array<std::string_view, arity<M>>;

// An event whose scenario arguments are the operation's own parameters, in
// its order, passed to it as they are.
template <class Sink = void, class M>
SinkEvent direct(std::string_view name, M operation, Names<M> names)
{
    using Values = typename MemberTraits<M>::AllValues;
    SinkEvent event { name, operationName(operation), {}, {} };
    [&]<size_t... I>(std::index_sequence<I...>) {
        event.parameters = { { names[I], parameterType<std::tuple_element_t<I, Values>>() }... };
        // The member pointer is captured by value because the event outlives this call.
        event.raise = [operation](SimBusinessLayer& layer, const Args& args) {
            (void)args; // unused by an operation without parameters
            // Sink is void unless the table names one, as the in-meeting deviceStatus does. That
            // operation is declared in IQorDeviceUIAPI, which the pre-meeting table raises too, so
            // the operation alone does not tell which of the two is meant.
            return layer.raise<Sink>(operation, argument<std::tuple_element_t<I, Values>>(args, I)...);
        };
    }(std::make_index_sequence<arity<M>> {});
    return event;
}

// An event whose scenario arguments are not the operation's parameters one
// for one (a list built from them, an ignored or fixed parameter).
template <class M>
SinkEvent adapted(std::string_view name, M operation, std::vector<SinkEventParameter> parameters, SinkEvent::Raise raise)
{
    // The operation only supplies the printed name here; what is called is up to raise. Changing
    // one without the other compiles and leaves the entry naming the wrong operation.
    return { name, operationName(operation), std::move(parameters), std::move(raise) };
}

SinkEvent withCheck(SinkEvent event, SinkEvent::Check check)
{
    event.check = std::move(check);
    return event;
}

uint32_t u32(const Args& args, size_t i) { return argument<uint32_t>(args, i); }
int32_t i32(const Args& args, size_t i) { return argument<int32_t>(args, i); }

// Calls the breakout sink the module registered; false when there is none.
template <class Event>
bool reportBO(SimBusinessLayer& layer, Event event)
{
    // Looked up at each raise, so a sink registered or replaced after the tables were built is the
    // one that is called.
    IQorBOEventSink* sink = layer.confApp().boMgr().sink();
    if (!sink)
        return false;
    event(*sink);
    return true;
}

// A breakout event that carries one integer.
SinkEvent boEvent(std::string_view name, void (IQorBOEventSink::*operation)(int32_t), std::string_view parameter)
{
    // The outer lambda is stored and copies the member pointer; the inner one may capture by
    // reference because reportBO calls it before returning.
    return adapted(name, operation, { { parameter, Type::Int32 } }, [operation](SimBusinessLayer& b, const Args& a) {
        return reportBO(b, [&](IQorBOEventSink& sink) { (sink.*operation)(i32(a, 0)); });
    });
}

// One GUID as a list; none for an empty text.
std::vector<QorString> guids(const Args& args, size_t i)
{
    QorString guid = argument<QorString>(args, i);
    return guid.IsEmpty() ? std::vector<QorString> {} : std::vector<QorString> { guid };
}

// The room's user list as the layer reports it: each entry inside the room
// with action 0, the others with 1. A room the layer does not have makes a
// report of no rooms: the false answer stays for a missing sink.
bool reportRoomUsers(SimBusinessLayer& layer, const QorString& bid)
{
    std::vector<tagQorBOUserUpdateInfo> rooms;
    if (SimBOObject* room = layer.confApp().boMgr().findRoom(bid)) {
        tagQorBOUserUpdateInfo update { room, {} };
        // Empty positions are skipped. A status of 2 is what counts as inside: two users with
        // status 1 and 2 are reported with actions 1 and 0.
        for (uint32_t index = 0; index < room->GetUserCount(); ++index)
            if (IQorBOUser* entry = room->GetUserAt(index))
                update.users.push_back({ entry->GetUserGUID(), entry->GetStatus() == 2 ? 0 : 1 });
        rooms.push_back(std::move(update));
    }
    // Reached with an empty list too, when the room was not found. The list is a local and ends
    // with this call.
    return reportBO(layer, [&](IQorBOEventSink& sink) { sink.OnBOUserListUpdated(rooms); });
}

// The position in a parameter list is the index its lambda reads, so reordering a list means
// changing the lambda as well. Direct events take their order from the operation and only need
// their names in step with it.
std::vector<SinkEvent> makePreMeeting()
{
    return {
        direct("appEvent", &ITNPTAppSink::OnPTAppEvent, { "event", "value" }),
        // An event that carries an item takes it as named fields, never as a number (SimIMEventItems).
        withCheck(adapted("imEvent", &ITNPTAppSink::OnIMEvent,
                          { { "event" }, { "value" }, { "buddy", Type::Object }, { "invitation", Type::Object },
                            { "message", Type::Object }, { "subscription", Type::Object }, { "reminder", Type::Object } },
                          [](SimBusinessLayer& b, const Args& a) { return SimIMEventItems::raise(b, a); }),
                  &SimIMEventItems::check),
        direct("favoriteEvent", &ITNPTAppSink::OnFavoriteEvent, { "kind", "result" }),
        adapted("scheduleEvent", &ITNPTAppSink::OnScheduleEvent, { { "event" }, { "result" } },
                [](SimBusinessLayer& b, const Args& a) {
                    // The third parameter is where seedScheduling passes its schedule result. A
                    // raise by name has no such object to give, so it is null.
                    return b.raise(&ITNPTAppSink::OnScheduleEvent, u32(a, 0), u32(a, 1), nullptr);
                }),
        direct("releaseNote", &ITNPTAppSink::OnReleaseNote, { "version", "note" }),
        direct("ipAddressChanged", &ITNPTAppSink::OnIPAddressChanged, { "oldIP", "newIP" }),
        direct("checkUpdateResult", &ITNPTAppSink::OnCheckUpdateResult,
               { "version", "downloadURL", "releaseNote", "requestId", "result" }),
        direct("signOutRequest", &ITNPTAppSink::OnSignOutRequest, {}),
        direct("ssoSitesFetched", &IVelaUserServiceSink::OnSSOSitesFetched, { "value" }),
        direct("deviceStatus", &IQorDeviceUIAPI::OnDeviceStatusChanged, { "status", "param", "handle" }),
        adapted("deviceLevel", &IQorDeviceUIAPI::OnDeviceLevelChanged, { { "level" }, { "isMicrophone", Type::Int32 } },
                [](SimBusinessLayer& b, const Args& a) {
                    // The operation's middle parameter is fixed at 0 and hidden from the scenario:
                    // the arguments 40 and 1 become the call (40, 0, 1).
                    return b.raise(&IQorDeviceUIAPI::OnDeviceLevelChanged, u32(a, 0), 0u, i32(a, 1));
                }),
    };
}

// Parameters listed without a type are the ones the lambdas here read with u32. Several entries
// hand over to the roster, host controls, share or poll component instead of raising the operation
// themselves, so that the layer's own state and the report to the sink go together.
std::vector<SinkEvent> makeInMeeting()
{
    return {
        direct("userEvent", &IQorConfUIAPI::OnUserEvent, { "event", "value" }),
        // One roster change of one user: change 1 joined, 2 joined (second form), 3 left, 4 updated.
        adapted("rosterEvent", &IQorConfUIAPI::OnRosterEvent, { { "event" }, { "userId" }, { "change" } },
                [](SimBusinessLayer& b, const Args& a) {
                    // The outer braces are the list of changes and the inner ones its single
                    // entry: the arguments 1, 16 and 3 raise event 1 with the one change that user
                    // 16 left.
                    return b.raiseRosterEvent(u32(a, 0), { { u32(a, 1), u32(a, 2) } });
                }),
        direct("confStatusEvent", &IQorConfUIAPI::OnConfStatusEvent, { "event", "value" }),
        direct("meetingStartupEvent", &IQorConfUIAPI::OnMeetingStartupEvent, { "event", "value" }),
        direct("confResultCode", &IQorConfUIAPI::OnConfResultCode, { "code" }),
        direct("showMeetingUI", &IQorConfUIAPI::ShowMeetingUI, { "show" }),
        adapted("chatMessage", &IQorConfUIAPI::OnChatMessage, { { "text", Type::Text }, { "senderId" } },
                [](SimBusinessLayer& b, const Args& a) {
                    // The scenario gives the text first and the sender second; participantChats
                    // wants them the other way round.
                    return SimMeetingRoster::participantChats(b, u32(a, 1), argument<QorString>(a, 0).str());
                }),
        direct("ptUserLogin", &IQorConfUIAPI::OnPTUserLogin, { "code" }),
        direct("askToLeave", &IQorConfUIAPI::AskToLeave, { "value" }),
        direct<IQorConfUIAPI>("deviceStatus", &IQorDeviceUIAPI::OnDeviceStatusChanged, { "status", "param", "handle" }),
        adapted("deviceLevel", &IQorDeviceUIAPI::OnDeviceLevelChanged, { { "level" }, { "isMicrophone", Type::Int32 } },
                [](SimBusinessLayer& b, const Args& a) {
                    // Without the named sink this would be the very call the pre-meeting
                    // deviceLevel makes.
                    return b.raise<IQorConfUIAPI>(&IQorDeviceUIAPI::OnDeviceLevelChanged, u32(a, 0), 0u, i32(a, 1));
                }),
        // A believable meeting (see SimMeetingRoster): the layer's roster changes, then the sink hears of it.
        adapted("meetingJoined", &IQorConfUIAPI::OnRosterEvent,
                { { "myUserId" }, { "participants" }, { "withoutAudio", Type::Bool } },
                [](SimBusinessLayer& b, const Args& a) {
                    return SimMeetingRoster::joinMeeting(b, u32(a, 0), u32(a, 1), argument<bool>(a, 2));
                }),
        adapted("participantJoins", &IQorConfUIAPI::OnRosterEvent,
                { { "userId" }, { "name", Type::Text }, { "video", Type::Bool }, { "muted", Type::Bool } },
                [](SimBusinessLayer& b, const Args& a) {
                    return SimMeetingRoster::participantJoins(b, u32(a, 0), argument<QorString>(a, 1).str(),
                                                              argument<bool>(a, 2), argument<bool>(a, 3));
                }),
        adapted("participantLeaves", &IQorConfUIAPI::OnRosterEvent, { { "userId" } },
                [](SimBusinessLayer& b, const Args& a) { return SimMeetingRoster::participantLeaves(b, u32(a, 0)); }),
        adapted("activeSpeaker", &IQorConfUIAPI::OnUserEvent, { { "userId" } },
                [](SimBusinessLayer& b, const Args& a) { return SimMeetingRoster::activeSpeaker(b, u32(a, 0)); }),
        adapted("participantAudio", &IQorConfUIAPI::OnRosterEvent, { { "userId" }, { "muted", Type::Bool } },
                [](SimBusinessLayer& b, const Args& a) {
                    return SimMeetingRoster::participantAudio(b, u32(a, 0), argument<bool>(a, 1));
                }),
        adapted("participantVideo", &IQorConfUIAPI::OnUserEvent, { { "userId" }, { "video", Type::Bool } },
                [](SimBusinessLayer& b, const Args& a) {
                    return SimMeetingRoster::participantVideo(b, u32(a, 0), argument<bool>(a, 1));
                }),
        adapted("waitingRoom", &IQorConfUIAPI::OnConfStatusEvent, { { "waiting", Type::Bool } },
                [](SimBusinessLayer& b, const Args& a) { return SimMeetingRoster::waitingRoom(b, argument<bool>(a, 0)); }),
        // The share events, on the sink the module registered with the share interface.
        direct("shareSettingTypeChanged", &IQorShareEventSink::OnShareSettingTypeChanged, { "type" }),
        direct("activeShareSourceChanged", &IQorShareEventSink::OnActiveShareSourceChanged, { "sourceId" }),
        direct("shareContentSizeChanged", &IQorShareEventSink::OnShareSourceContentSizeChanged, { "userId" }),
        direct("shareSendStatusChanged", &IQorShareEventSink::OnShareSourceSendStatusChanged, { "userId" }),
        direct("shareContentTypeChanged", &IQorShareEventSink::OnShareSourceContentTypeChanged, { "sourceId", "contentType" }),
        direct("shareRemoteControlSupportChanged", &IQorShareEventSink::OnShareSourceRemoteControlSupportPropertyChanged,
               { "sourceId", "supported" }),
        direct("shareAnnotationSupportChanged", &IQorShareEventSink::OnShareSourceAnnotationSupportPropertyChanged,
               { "sourceId", "supported" }),
        direct("shareAudioPropertyChanged", &IQorShareEventSink::OnShareSourceAudioSharingPropertyChanged, { "sourceId", "enabled" }),
        direct("shareVideoPropertyChanged", &IQorShareEventSink::OnShareSourceVideoSharingPropertyChanged, { "sourceId", "enabled" }),
        direct("startSendShare", &IQorShareEventSink::OnStartSendShare, {}),
        direct("stopSendShare", &IQorShareEventSink::OnStopSendShare, {}),
        direct("shareCapturerStatusChanged", &IQorShareEventSink::OnShareCapturerStatusChanged, { "message", "reason", "data" }),
        direct("shareCaptureWindowChanged", &IQorShareEventSink::OnShareCaptureWindowChanged, { "oldWindowId", "newWindowId" }),
        direct("cableShareDeviceTrustChanged", &IQorShareEventSink::OnCableShareDeviceTrustChanged, { "trusted" }),
        direct("shareEventUnused", &IQorShareEventSink::OnShareEventUnused, {}),
        direct("newShareSourceStarted", &IQorShareEventSink::OnNewShareSourceStarted, { "userId" }),
        direct("shareSourceStopped", &IQorShareEventSink::OnShareSourceStopped, { "userId" }),
        direct("shareContentReceived", &IQorShareEventSink::OnShareSourceContentReceived, { "userId" }),
        direct("remoteControlRequestReceived", &IQorShareEventSink::OnRemoteControlRequestReceived, { "userId" }),
        direct("remoteControlPrivilegeChanged", &IQorShareEventSink::OnRemoteControlPrivilegeChanged, { "sourceId", "controlId" }),
        direct("remoteControllingStatusChanged", &IQorShareEventSink::OnRemoteControllingStatusChanged, { "sourceId", "controlId" }),
        direct("declineRemoteControlResponse", &IQorShareEventSink::OnDeclineRemoteControlResponseReceived, { "sourceId" }),
        direct("gotRemoteControlPrivilege", &IQorShareEventSink::OnGotRemoteControlPrivilege, { "sourceId" }),
        direct("lostRemoteControlPrivilege", &IQorShareEventSink::OnLostRemoteControlPrivilege, { "sourceId" }),
        direct("enterRemoteControllingStatus", &IQorShareEventSink::OnEnterRemoteControllingStatus, { "sourceId" }),
        direct("leaveRemoteControllingStatus", &IQorShareEventSink::OnLeaveRemoteControllingStatus, { "sourceId" }),
        direct("startSendPureComputerAudio", &IQorShareEventSink::OnStartSendPureComputerAudio, {}),
        direct("stopSendPureComputerAudio", &IQorShareEventSink::OnStopSendPureComputerAudio, {}),
        direct("startViewPureComputerAudio", &IQorShareEventSink::OnStartViewPureComputerAudio, { "userId" }),
        direct("stopViewPureComputerAudio", &IQorShareEventSink::OnStopViewPureComputerAudio, { "userId" }),
        // People the host manages (see SimHostControls): an arrival in the waiting room, a hand raised or lowered.
        adapted("participantWaits", &IQorConfUIAPI::OnRosterEvent,
                { { "userId" }, { "name", Type::Text }, { "video", Type::Bool }, { "muted", Type::Bool } },
                [](SimBusinessLayer& b, const Args& a) {
                    // Takes the same four arguments as participantJoins, but the arrival goes to
                    // the host controls instead of the roster.
                    return SimHostControls::participantWaits(b, u32(a, 0), argument<QorString>(a, 1).str(),
                                                             argument<bool>(a, 2), argument<bool>(a, 3));
                }),
        adapted("participantHand", &IQorConfUIAPI::OnUserEvent, { { "userId" }, { "raised", Type::Bool } },
                [](SimBusinessLayer& b, const Args& a) {
                    return SimHostControls::handChanged(b, u32(a, 0), argument<bool>(a, 1));
                }),
        adapted("participantAudioType", &IQorConfUIAPI::OnUserEvent, { { "userId" }, { "type", Type::Int32 } },
                [](SimBusinessLayer& b, const Args& a) { return SimMeetingRoster::participantAudioType(b, u32(a, 0), i32(a, 1)); }),
        // A participant's screen share as the service tells it (see SimShare): the source with its frames, then the sink.
        adapted("participantStartsSharing", &IQorShareEventSink::OnNewShareSourceStarted, { { "userId" } },
                [](SimBusinessLayer& b, const Args& a) { return b.confApp().share().participantStartsSharing(u32(a, 0)); }),
        adapted("participantStopsSharing", &IQorShareEventSink::OnShareSourceStopped, { { "userId" } },
                [](SimBusinessLayer& b, const Args& a) { return b.confApp().share().participantStopsSharing(u32(a, 0)); }),
        // The poll component's reports (see SimPoll): a state change also sets the poll's state.
        direct("pollDocumentsReceived", &IVelaPollUI::OnPollingDocReceived, {}),
        adapted("pollStatusChanged", &IVelaPollUI::OnPollingStatusChanged, { { "state", Type::Int32 }, { "pollId", Type::Text } },
                [](SimBusinessLayer& b, const Args& a) {
                    return b.confApp().poll().reportStatusChanged(i32(a, 0), argument<QorString>(a, 1).str());
                }),
        direct("pollResultUpdated", &IVelaPollUI::OnPollingResultUpdated, { "pollId" }),
        direct("pollRequestResult", &IVelaPollUI::OnPollingRequestResult, { "request", "pollId", "result" }),
        // The breakout model's reports (see SimBOMgr); a room is named by its identifier.
        adapted("boUserListUpdated", &IQorBOEventSink::OnBOUserListUpdated, { { "room", Type::Text } },
                [](SimBusinessLayer& b, const Args& a) { return reportRoomUsers(b, argument<QorString>(a, 0)); }),
        adapted("boMasterUsersUpdated", &IQorBOEventSink::OnMasterConfUserListUpdated,
                { { "added", Type::Text }, { "removed", Type::Text }, { "updated", Type::Text } },
                [](SimBusinessLayer& b, const Args& a) {
                    return reportBO(b, [&](IQorBOEventSink& sink) {
                        // Each text makes a list of one GUID at most, so a raise can report one
                        // user added, one removed and one updated. The arguments "g1", "" and ""
                        // give one added user and two empty lists.
                        sink.OnMasterConfUserListUpdated(guids(a, 0), guids(a, 1), guids(a, 2));
                    });
                }),
        adapted("boHostChanged", &IQorBOEventSink::OnMasterConfHostChanged, { { "isHost", Type::Bool } },
                [](SimBusinessLayer& b, const Args& a) {
                    // The first parameter is left empty; a scenario chooses only the flag.
                    return reportBO(b, [&](IQorBOEventSink& sink) { sink.OnMasterConfHostChanged(QorString(), argument<bool>(a, 0)); });
                }),
        boEvent("boStatusChanged", &IQorBOEventSink::OnBOControlStatusChanged, "status"),
        adapted("boControllerJoined", &IQorBOEventSink::OnBOControllerJoinedThisBO, {},
                [](SimBusinessLayer& b, const Args&) { return reportBO(b, [](IQorBOEventSink& sink) { sink.OnBOControllerJoinedThisBO(); }); }),
        adapted("boControllerLeft", &IQorBOEventSink::OnBOControllerLeftThisBO, {},
                [](SimBusinessLayer& b, const Args&) { return reportBO(b, [](IQorBOEventSink& sink) { sink.OnBOControllerLeftThisBO(); }); }),
        boEvent("boStoppingTick", &IQorBOEventSink::OnBOStoppingTick, "seconds"),
        adapted("boHelpRequest", &IQorBOEventSink::OnHelpRequestReceived, { { "guid", Type::Text } },
                [](SimBusinessLayer& b, const Args& a) {
                    // The argument is passed straight on, yet this is not a direct event, because
                    // breakout operations are called through reportBO.
                    return reportBO(b, [&](IQorBOEventSink& sink) { sink.OnHelpRequestReceived(argument<QorString>(a, 0)); });
                }),
        adapted("boStartRequest", &IQorBOEventSink::OnBOStartRequestReceived, { { "room", Type::Text } },
                [](SimBusinessLayer& b, const Args& a) {
                    // The lookup result is passed on as it is. An identifier that matches no room
                    // still calls the sink, with a null room, and the answer is false only for a
                    // missing sink.
                    IQorBOObject* room = b.confApp().boMgr().findRoom(argument<QorString>(a, 0));
                    return reportBO(b, [&](IQorBOEventSink& sink) { sink.OnBOStartRequestReceived(room); });
                }),
        boEvent("boStopRequest", &IQorBOEventSink::OnBOStopRequestReceived, "seconds"),
        boEvent("boHelpResult", &IQorBOEventSink::OnHelpRequestHandleResultReceived, "result"),
        adapted("boBroadcast", &IQorBOEventSink::OnNewBroadcastMessageReceived, { { "text", Type::Text }, { "senderId" } },
                [](SimBusinessLayer& b, const Args& a) {
                    return reportBO(b, [&](IQorBOEventSink& sink) { sink.OnNewBroadcastMessageReceived(argument<QorString>(a, 0), u32(a, 1)); });
                }),
        adapted("boSwitchRequest", &IQorBOEventSink::OnBOSwitchRequestReceived, { { "room", Type::Text } },
                [](SimBusinessLayer& b, const Args& a) {
                    IQorBOObject* room = b.confApp().boMgr().findRoom(argument<QorString>(a, 0));
                    return reportBO(b, [&](IQorBOEventSink& sink) { sink.OnBOSwitchRequestReceived(room); });
                }),
        // The webinar Q&A component's reports (see SimQAComponent), by question or answer id.
        direct("qaConnectResult", &IVelaQAUI::NotifyConnectResult, { "success" }),
        direct("qaReloadAll", &IVelaQAUI::OnReloadAll, {}),
        direct("qaQuestionReceived", &IVelaQAUI::OnRecieveQuestion, { "questionId" }),
        direct("qaAnswerReceived", &IVelaQAUI::OnRecieveAnswer, { "answerId" }),
        direct("qaQuestionDismissed", &IVelaQAUI::OnQuestionDismissed, { "questionId" }),
        direct("qaQuestionReopened", &IVelaQAUI::OnQuestionReopened, { "questionId" }),
        direct("qaQuestionUpvoted", &IVelaQAUI::OnQuestionUpvoted, { "questionId", "orderChanged" }),
        direct("qaUserListChanged", &IVelaQAUI::OnUserListChanged, {}),
    };
}

} // namespace

// The table is built on the first call, and the language makes that safe when threads arrive
// together. Later calls return the same vector, so references and pointers to its events stay
// valid while the program runs.
const std::vector<SinkEvent>& SinkEvents::preMeeting()
{
    static const std::vector<SinkEvent> events = makePreMeeting();
    return events;
}

// A separate table, built on its own first use. The names deviceStatus and deviceLevel occur in
// both tables with different target sinks, so a lookup by name has to settle on the table first.
const std::vector<SinkEvent>& SinkEvents::inMeeting()
{
    static const std::vector<SinkEvent> events = makeInMeeting();
    return events;
}

} // namespace sim
