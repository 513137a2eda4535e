/*
 * Turns the callbacks of the assistant link into lines of text, so that a test can compare a whole
 * run of events with a list of plain strings, and sets up the fixture around it. Both recorders
 * write a word for the event and then the arguments in callback order, with single spaces between
 * them. The fixture brings up the base environment, installs the assistant in its temporary
 * directory, and on request registers a recorder, reports the assistant's start and ticks once.
 * Lines pile up in order of arrival and are not cleared here.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "AssistantSIPMessages.h"
#include "phone/assistant/AssistantMessageFields.h"
#include "phone/assistant/IVelaAssistantListeners.h"
#include "phone/assistant/VelaAssistantAppMgr.h"
#include "phone/assistant/VelaAssistantIPCServer.h"
#include "phone/sipcall/ISIPCallAPI.h"
#include "ptui/test/AssistantStandIn.h"
#include "ptui/test/PreMeetingTest.h"

namespace ptui::test {

// Returns a string that owns its characters, so a recorded line stays valid after the callback's
// argument is gone.
inline std::string str(const Qor::CStringT<char>& text) { return text.str(); }

// Every SIP call event, one line each, as the SIP call helper would hear it.
class RecordingSIPEvents final : public ISIPCallEventListener {
public:
    void OnSIPCallServiceStarted() override { lines.push_back("started"); }
    // The bool is promoted to int, so the line reads "stopped 1" or "stopped 0", not true or
    // false.
    void OnSIPCallServiceStopped(bool restart) override { lines.push_back("stopped " + std::to_string(restart)); }
    void OnRegister(int error, int respCode, const Qor::CStringT<char>& text) override
    {
        // Error 0, code 200 and text OK give "register 0 200 OK". With an empty text the line ends
        // in a space, which an expected string must have too.
        lines.push_back("register " + std::to_string(error) + " " + std::to_string(respCode) + " " + str(text));
    }
    void OnCallStatusUpdate(const Qor::CStringT<char>& id, int status, const Qor::CStringT<char>& uri, const Qor::CStringT<char>& number,
                            const Qor::CStringT<char>& name, int incoming) override
    {
        // The status follows the id directly, before the texts. Fields are not quoted: a name with
        // a space runs on, and an empty field shows as two spaces in a row.
        lines.push_back("status " + str(id) + " " + std::to_string(status) + " " + str(uri) + " " + str(number) + " " + str(name) + " "
                        + std::to_string(incoming));
    }
    void OnCallTerminated(const Qor::CStringT<char>& id, const Qor::CStringT<char>& uri, const Qor::CStringT<char>& number,
                          const Qor::CStringT<char>& name, int reason, int incoming) override
    {
        // The reason comes before the incoming flag. Both are ints, so swapping them would still
        // compile and only the expected lines would tell.
        lines.push_back("terminated " + str(id) + " " + str(uri) + " " + str(number) + " " + str(name) + " " + std::to_string(reason)
                        + " " + std::to_string(incoming));
    }
    void OnCallIncoming(const Qor::CStringT<char>& id, const Qor::CStringT<char>& uri, const Qor::CStringT<char>& number,
                        const Qor::CStringT<char>& name, int needRing) override
    {
        // The last number is needRing here, not the incoming flag that ends the status and
        // terminated lines.
        lines.push_back("incoming " + str(id) + " " + str(uri) + " " + str(number) + " " + str(name) + " " + std::to_string(needRing));
    }
    void OnSIPServiceStatusChanged(int status) override { lines.push_back("service " + std::to_string(status)); }
    void OnCallPeer(int result) override { lines.push_back("callPeer " + std::to_string(result)); }
    // The word is "mute" here but "muteCall" in the other recorder, so expected lines cannot be
    // moved from one to the other unchanged.
    void OnMuteCall(int muted) override { lines.push_back("mute " + std::to_string(muted)); }
    void OnEnableAudio(int result) override { lines.push_back("enableAudio " + std::to_string(result)); }
    void OnUnloadSIPService(int result) override { lines.push_back("unload " + std::to_string(result)); }

    std::vector<std::string> lines;
};

// A listener of the channel server that notes every call, and may act when
// it hears one (onHeard).
class RecordingAssistantListener final : public IVelaAssistantIPCMessageListener {
public:
    void OnCECLoadResponse(unsigned int count) override { note("cecLoad " + std::to_string(count)); }
    void OnCECUnloadResponse(int r) override { note("cecUnload " + std::to_string(r)); }
    void OnCECPowerOnResponse(int r) override { note("cecPowerOn " + std::to_string(r)); }
    void OnCECStandByResponse(int r) override { note("cecStandBy " + std::to_string(r)); }
    void OnRegistrarResponse(unsigned int r) override { note("registrar " + std::to_string(r)); }
    void OnRegistrarNotification(int e, int c, const Qor::CStringT<char>& d) override
    {
        // The prefix "on" keeps this notification apart from the "registrar" line of the direct
        // response.
        note("onRegistrar " + std::to_string(e) + " " + std::to_string(c) + " " + str(d));
    }
    void OnConfigureAudioResponse(int r) override { note("configureAudio " + std::to_string(r)); }
    void OnResponseCallResponse(int r) override { note("responseCall " + std::to_string(r)); }
    void OnCallPeerResponse(int r) override { note("callPeer " + std::to_string(r)); }
    void OnMuteCallResponse(int m) override { note("muteCall " + std::to_string(m)); }
    void OnSendDTMFResponse(int r) override { note("sendDTMF " + std::to_string(r)); }
    void OnEnableAudioResponse(int r) override { note("enableAudio " + std::to_string(r)); }
    void OnUnloadSIPServiceResponse(int r) override { note("unload " + std::to_string(r)); }
    void OnCallStatusUpdateNotification(const Qor::CStringT<char>& id, int s, const Qor::CStringT<char>& u, const Qor::CStringT<char>& n,
                                        const Qor::CStringT<char>& d, int i) override
    {
        note("status " + str(id) + " " + std::to_string(s) + " " + str(u) + " " + str(n) + " " + str(d) + " " + std::to_string(i));
    }
    void OnCallTerminatedNotification(const Qor::CStringT<char>& id, const Qor::CStringT<char>& u, const Qor::CStringT<char>& n,
                                      const Qor::CStringT<char>& d, int r, int i) override
    {
        note("terminated " + str(id) + " " + str(u) + " " + str(n) + " " + str(d) + " " + std::to_string(r) + " " + std::to_string(i));
    }
    void OnCallIncomingNotification(const Qor::CStringT<char>& id, const Qor::CStringT<char>& u, const Qor::CStringT<char>& n,
                                    const Qor::CStringT<char>& d, int ring) override
    {
        note("incoming " + str(id) + " " + str(u) + " " + str(n) + " " + str(d) + " " + std::to_string(ring));
    }
    void OnSIPServiceStatusChangedNotification(int s) override { note("service " + std::to_string(s)); }
    void OnChannelDisconnected() override { note("disconnected"); }
    void OnAssistantAppStart() override { note("start"); }
    void OnAssistantAppStop() override { note("stop"); }

    std::vector<std::string> heard;
    // Runs inside the callback that produced the line. It may stay empty, as note() tests it
    // first; calling an empty std::function would throw.
    std::function<void(const std::string&)> onHeard;

private:
    // The line is a parameter of its own and not a reference into heard, because onHeard may set
    // off further events that grow the vector and move its elements.
    void note(std::string line)
    {
        // Recording comes before onHeard, so an event set off by the hook lands after the line
        // that caused it.
        heard.push_back(line);
        if (onHeard)
            onHeard(line);
    }
};

// The fixture of the assistant link: the module up and the assistant played
// by the test.
class AssistantLinkTest : public PreMeetingTest, protected AssistantStandIn {
protected:
    void SetUp() override
    {
        PreMeetingTest::SetUp();
        installAssistant(tempDir());
    }
    void TearDown() override
    {
        // The bundle path is reached through a static call, so a value left set would carry over
        // into the next test of the same process.
        base::CodeBundle::resetMainBundlePath();
        PreMeetingTest::TearDown();
    }

    // Starts the link with a SIP call service for `events`, the assistant
    // reporting its start.
    void startService(ISIPCallEventListener& events)
    {
        // The listener is registered before the start is reported, so it can hear the events of
        // the start. A failed assertion leaves only this helper and the calling test runs on. The
        // link is given the address of events, so the caller must keep the object alive while the
        // link uses it.
        ASSERT_TRUE(manager().InitSIPCallDelegate(&events));
        assistantStarted();
        tick();
    }
};

} // namespace ptui::test
