#include "host/SinkEventCatalog.h"

#include "sim/SimBusinessLayer.h"

namespace host {

namespace {

using Type = SinkEventParameter::Type;
using QorString = Qor::CStringT<char>;
using Business = sim::SimBusinessLayer;
using Args = base::Array;

uint32_t u32(const Args& args, size_t i) { return args[i].unsignedIntValue(); }
int32_t i32(const Args& args, size_t i) { return args[i].intValue(); }
bool flag(const Args& args, size_t i) { return args[i].boolValue(); }
QorString text(const Args& args, size_t i) { return QorString(args[i].stringValue().c_str()); }

// Raise functions for slots the business layer has no named raise for: the
// call goes to the sink the module registered, through the business layer.
template <class Call>
SinkEventKind::Raise onPTApp(Call call)
{
    return [call](Business& b, const Args& a) { return b.raisePTApp([&](ITNPTAppSink& s) { call(s, a); }); };
}
template <class Call>
SinkEventKind::Raise onDeviceUI(Call call)
{
    return [call](Business& b, const Args& a) { return b.raiseDeviceUI([&](IQorDeviceUIAPI& s) { call(s, a); }); };
}
template <class Call>
SinkEventKind::Raise onConfUI(Call call)
{
    return [call](Business& b, const Args& a) { return b.raiseConfUI([&](IQorConfUIAPI& s) { call(s, a); }); };
}

constexpr auto PT = SinkTarget::PreMeeting;
constexpr auto Conf = SinkTarget::InMeeting;

std::vector<SinkEventKind> preMeetingKinds()
{
    return {
        { PT, "appEvent", "ITNPTAppSink#9", { { "event" }, { "value" } },
          [](Business& b, const Args& a) { return b.raisePTAppEvent(u32(a, 0), u32(a, 1)); } },
        { PT, "imEvent", "ITNPTAppSink#10", { { "event" }, { "value" } },
          [](Business& b, const Args& a) { return b.raiseIMEvent(u32(a, 0), u32(a, 1)); } },
        { PT, "favoriteEvent", "ITNPTAppSink#11", { { "kind", Type::Int32 }, { "result" } },
          onPTApp([](ITNPTAppSink& s, const Args& a) { s.OnFavoriteEvent(i32(a, 0), u32(a, 1)); }) },
        { PT, "scheduleEvent", "ITNPTAppSink#13", { { "event" }, { "result" } },
          onPTApp([](ITNPTAppSink& s, const Args& a) { s.OnScheduleEvent(u32(a, 0), u32(a, 1), nullptr); }) },
        { PT, "releaseNote", "ITNPTAppSink#21", { { "version", Type::Text }, { "note", Type::Text } },
          onPTApp([](ITNPTAppSink& s, const Args& a) { s.OnReleaseNote(text(a, 0), text(a, 1)); }) },
        { PT, "ipAddressChanged", "ITNPTAppSink#39", { { "oldIP", Type::Text }, { "newIP", Type::Text } },
          onPTApp([](ITNPTAppSink& s, const Args& a) { s.OnIPAddressChanged(text(a, 0), text(a, 1)); }) },
        { PT, "checkUpdateResult", "ITNPTAppSink#43",
          { { "version", Type::Text }, { "downloadURL", Type::Text }, { "releaseNote", Type::Text },
            { "requestId", Type::Text }, { "result" } },
          onPTApp([](ITNPTAppSink& s, const Args& a) {
              s.OnCheckUpdateResult(text(a, 0), text(a, 1), text(a, 2), text(a, 3), u32(a, 4));
          }) },
        { PT, "signOutRequest", "ITNPTAppSink#49", {},
          onPTApp([](ITNPTAppSink& s, const Args&) { s.OnSignOutRequest(); }) },
        { PT, "ssoSitesFetched", "IVelaUserServiceSink#0", { { "value" } },
          [](Business& b, const Args& a) { return b.raiseSSOSitesFetched(u32(a, 0)); } },
        { PT, "deviceStatus", "IQorDeviceUIAPI#0", { { "status" }, { "param" }, { "handle" } },
          [](Business& b, const Args& a) { return b.raiseDeviceStatusChanged(u32(a, 0), u32(a, 1), u32(a, 2)); } },
        { PT, "deviceLevel", "IQorDeviceUIAPI#1", { { "level" }, { "isMicrophone", Type::Int32 } },
          onDeviceUI([](IQorDeviceUIAPI& s, const Args& a) { s.OnDeviceLevelChanged(u32(a, 0), 0, i32(a, 1)); }) },
    };
}

std::vector<SinkEventKind> inMeetingKinds()
{
    return {
        { Conf, "userEvent", "IQorConfUIAPI#6", { { "event" }, { "value" } },
          [](Business& b, const Args& a) { return b.raiseUserEvent(u32(a, 0), u32(a, 1)); } },
        // One roster change of one user: change 1 joined, 2 joined (second form), 3 left, 4 updated.
        { Conf, "rosterEvent", "IQorConfUIAPI#7", { { "event" }, { "userId" }, { "change" } },
          [](Business& b, const Args& a) { return b.raiseRosterEvent(u32(a, 0), { { u32(a, 1), u32(a, 2) } }); } },
        { Conf, "confStatusEvent", "IQorConfUIAPI#8", { { "event" }, { "value" } },
          [](Business& b, const Args& a) { return b.raiseConfStatus(u32(a, 0), u32(a, 1)); } },
        { Conf, "meetingStartupEvent", "IQorConfUIAPI#9", { { "event" }, { "value" } },
          [](Business& b, const Args& a) { return b.raiseMeetingStartupEvent(u32(a, 0), u32(a, 1)); } },
        { Conf, "confResultCode", "IQorConfUIAPI#16", { { "code", Type::Text } },
          onConfUI([](IQorConfUIAPI& s, const Args& a) { s.OnConfResultCode(text(a, 0)); }) },
        { Conf, "showMeetingUI", "IQorConfUIAPI#19", { { "show", Type::Bool } },
          onConfUI([](IQorConfUIAPI& s, const Args& a) { s.ShowMeetingUI(flag(a, 0)); }) },
        { Conf, "chatMessage", "IQorConfUIAPI#27", { { "text", Type::Text } },
          onConfUI([](IQorConfUIAPI& s, const Args& a) { s.OnChatMessage(text(a, 0)); }) },
        { Conf, "ptUserLogin", "IQorConfUIAPI#42", { { "code", Type::Int32 } },
          onConfUI([](IQorConfUIAPI& s, const Args& a) { s.OnPTUserLogin(i32(a, 0)); }) },
        { Conf, "askToLeave", "IQorConfUIAPI#68", { { "value" } },
          onConfUI([](IQorConfUIAPI& s, const Args& a) { s.AskToLeave(u32(a, 0)); }) },
        { Conf, "deviceStatus", "IQorConfUIAPI#0", { { "status" }, { "param" }, { "handle" } },
          onConfUI([](IQorConfUIAPI& s, const Args& a) { s.OnDeviceStatusChanged(u32(a, 0), u32(a, 1), u32(a, 2)); }) },
        { Conf, "deviceLevel", "IQorConfUIAPI#1", { { "level" }, { "isMicrophone", Type::Int32 } },
          onConfUI([](IQorConfUIAPI& s, const Args& a) { s.OnDeviceLevelChanged(u32(a, 0), 0, i32(a, 1)); }) },
    };
}

} // namespace

const std::vector<SinkEventKind>& SinkEventCatalog::kinds()
{
    static const std::vector<SinkEventKind> all = [] {
        auto list = preMeetingKinds();
        for (auto& kind : inMeetingKinds())
            list.push_back(std::move(kind));
        return list;
    }();
    return all;
}

const SinkEventKind* SinkEventCatalog::find(SinkTarget target, std::string_view name)
{
    for (const auto& kind : kinds())
        if (kind.target == target && kind.name == name)
            return &kind;
    return nullptr;
}

std::string SinkEventCatalog::describeKinds(SinkTarget target)
{
    std::string text;
    for (const auto& kind : kinds())
        if (kind.target == target)
            text += (text.empty() ? "" : ", ") + std::string(kind.name);
    return text;
}

} // namespace host
