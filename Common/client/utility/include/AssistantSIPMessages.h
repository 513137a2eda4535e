/*
 * Gives each kind of SIP message a type of its own by deriving from the archive template for its
 * number of fields and handing that base the message name, the type code and the field names. The
 * classes add no data and no behaviour of their own; setting, flattening and parsing go through
 * base calls such as VisitFields, BuildMsg and ParseMsg. A class's definition has to be registered
 * with Qor::Archive::EnsureMessageDefine before its first message is built or parsed. Type codes
 * run from 40101 to 40123 without a gap, and a response's code is its request's plus one.
 */
#pragma once

#include "QorMessageTemplate.h"
#include "QorMessageDefine.h"

// The SIP messages exchanged with the assistant process: requests sent to it
// and the responses and notifications received from it.
class CTNMBMessage_Assistant_SIP_RegistratRequest : public Qor::Archive::QorMessageTemplate_10<Qor::CStringT<char>, Qor::CStringT<char>, int, Qor::CStringT<char>, Qor::CStringT<char>, Qor::CStringT<char>, Qor::CStringT<char>, Qor::CStringT<char>, Qor::CStringT<char>, unsigned int> {
public:
    // The code and the name are static, so they can be read without making a message, and they are
    // already there when the constructor passes them to the base, which is built before anything
    // else in the object.
    static constexpr int kTypeCode = 40101;
    // The text says "registrar" where the class says Registrat, so anything that matches by name
    // has to use this constant and not a text derived from the class name.
    static constexpr const char* kMsgName = "com.vela.app.assistant.sip.registrar.request";

    // Names pair with the template's types by position: the third, Protocol, is the int and the
    // tenth, Registration_Expiry, the unsigned int. The other eight are strings, so two of their
    // names could be swapped and still compile, each value then being labelled as the other. The
    // type list has to match the one in the class head, as it names the base being constructed.
    CTNMBMessage_Assistant_SIP_RegistratRequest()
        : Qor::Archive::QorMessageTemplate_10<Qor::CStringT<char>, Qor::CStringT<char>, int, Qor::CStringT<char>, Qor::CStringT<char>, Qor::CStringT<char>, Qor::CStringT<char>, Qor::CStringT<char>, Qor::CStringT<char>, unsigned int>(kMsgName, kTypeCode, "LocalIP", "ServerIP", "Protocol", "UserName", "PassWord", "AuthName", "DisplayName", "Domain", "Proxy", "Registration_Expiry")
    {
    }
};

// The result is unsigned here and in the unregister response, while the other responses in this
// header carry an int. A negative code stored in it wraps, so -1 becomes 4294967295 and a test for
// less than zero can never succeed.
class CTNMBMessage_Assistant_SIP_RegistrarResponse : public Qor::Archive::QorMessageTemplate_1<unsigned int> {
public:
    static constexpr int kTypeCode = 40102;
    static constexpr const char* kMsgName = "com.vela.app.assistant.sip.registrar.response";

    CTNMBMessage_Assistant_SIP_RegistrarResponse()
        : Qor::Archive::QorMessageTemplate_1<unsigned int>(kMsgName, kTypeCode, "Result")
    {
    }
};

// No field ties this to a particular request, so a receiver can relate it only to the registration
// as a whole. Error and RespCode are neighbouring ints, and only their order, Error first, keeps
// them apart.
class CTNMBMessage_Assistant_SIP_OnRegistrarNotification : public Qor::Archive::QorMessageTemplate_3<int, int, Qor::CStringT<char>> {
public:
    static constexpr int kTypeCode = 40103;
    static constexpr const char* kMsgName = "com.vela.app.assistant.sip.onRegistrar.notification";

    CTNMBMessage_Assistant_SIP_OnRegistrarNotification()
        : Qor::Archive::QorMessageTemplate_3<int, int, Qor::CStringT<char>>(kMsgName, kTypeCode, "Error", "RespCode", "RespDescription")
    {
    }
};

// With no fields, the name and the code are the whole content: the message cannot say which
// account or server it is about.
class CTNMBMessage_Assistant_SIP_UnRegistrarRequest : public Qor::Archive::QorMessageTemplate_0 {
public:
    static constexpr int kTypeCode = 40104;
    static constexpr const char* kMsgName = "com.vela.app.assistant.sip.unRegistrar.request";

    CTNMBMessage_Assistant_SIP_UnRegistrarRequest()
        : Qor::Archive::QorMessageTemplate_0(kMsgName, kTypeCode)
    {
    }
};

class CTNMBMessage_Assistant_SIP_UnRegistrarResponse : public Qor::Archive::QorMessageTemplate_1<unsigned int> {
public:
    static constexpr int kTypeCode = 40105;
    static constexpr const char* kMsgName = "com.vela.app.assistant.sip.unRegistrar.response";

    CTNMBMessage_Assistant_SIP_UnRegistrarResponse()
        : Qor::Archive::QorMessageTemplate_1<unsigned int>(kMsgName, kTypeCode, "Result")
    {
    }
};

class CTNMBMessage_Assistant_SIP_ConfigureAudioRequest : public Qor::Archive::QorMessageTemplate_9<int, int, int, int, int, Qor::CStringT<char>, Qor::CStringT<char>, Qor::CStringT<char>, Qor::CStringT<char>> {
public:
    static constexpr int kTypeCode = 40106;
    static constexpr const char* kMsgName = "com.vela.app.assistant.sip.configureAudio.request";

    // The five ints come first, so fields 1 to 5 are numbers and 6 to 9 are text. Each device is
    // given by ID and then by name, the speaker in 6 and 7 and the microphone in 8 and 9. All four
    // are strings, so the compiler does not notice a mix-up.
    CTNMBMessage_Assistant_SIP_ConfigureAudioRequest()
        : Qor::Archive::QorMessageTemplate_9<int, int, int, int, int, Qor::CStringT<char>, Qor::CStringT<char>, Qor::CStringT<char>, Qor::CStringT<char>>(kMsgName, kTypeCode, "AGCOn", "AECOn", "NSOn", "HighPassOn", "HRROn", "DefaultSpeakerID", "DefaultSpeakerName", "DefaultMicID", "DefaultMicName")
    {
    }
};

class CTNMBMessage_Assistant_SIP_ConfigureAudioResponse : public Qor::Archive::QorMessageTemplate_1<int> {
public:
    static constexpr int kTypeCode = 40107;
    static constexpr const char* kMsgName = "com.vela.app.assistant.sip.configureAudio.response";

    CTNMBMessage_Assistant_SIP_ConfigureAudioResponse()
        : Qor::Archive::QorMessageTemplate_1<int>(kMsgName, kTypeCode, "Result")
    {
    }
};

// CallAction and Reason are plain ints with no enumeration to bound them, so sender and receiver
// have to agree on the values, and on which of the two comes first.
class CTNMBMessage_Assistant_SIP_ResponseCallRequest : public Qor::Archive::QorMessageTemplate_3<Qor::CStringT<char>, int, int> {
public:
    static constexpr int kTypeCode = 40108;
    static constexpr const char* kMsgName = "com.vela.app.assistant.sip.responseCall.request";

    CTNMBMessage_Assistant_SIP_ResponseCallRequest()
        : Qor::Archive::QorMessageTemplate_3<Qor::CStringT<char>, int, int>(kMsgName, kTypeCode, "CallID", "CallAction", "Reason")
    {
    }
};

// Holds the result without the CallID of its request. A sender with two answers outstanding cannot
// tell from this message alone which of them it belongs to.
class CTNMBMessage_Assistant_SIP_ResponseCallResponse : public Qor::Archive::QorMessageTemplate_1<int> {
public:
    static constexpr int kTypeCode = 40109;
    static constexpr const char* kMsgName = "com.vela.app.assistant.sip.responseCall.response";

    CTNMBMessage_Assistant_SIP_ResponseCallResponse()
        : Qor::Archive::QorMessageTemplate_1<int>(kMsgName, kTypeCode, "Result")
    {
    }
};

// Neither this request nor its response holds a CallID. The call notifications carry CallID and
// PeerURI together, which lets a receiver link the new call to the address it asked for.
class CTNMBMessage_Assistant_SIP_CallPeerRequest : public Qor::Archive::QorMessageTemplate_1<Qor::CStringT<char>> {
public:
    static constexpr int kTypeCode = 40110;
    static constexpr const char* kMsgName = "com.vela.app.assistant.sip.callPeer.request";

    CTNMBMessage_Assistant_SIP_CallPeerRequest()
        : Qor::Archive::QorMessageTemplate_1<Qor::CStringT<char>>(kMsgName, kTypeCode, "PeerURI")
    {
    }
};

class CTNMBMessage_Assistant_SIP_CallPeerResponse : public Qor::Archive::QorMessageTemplate_1<int> {
public:
    static constexpr int kTypeCode = 40111;
    static constexpr const char* kMsgName = "com.vela.app.assistant.sip.callPeer.response";

    CTNMBMessage_Assistant_SIP_CallPeerResponse()
        : Qor::Archive::QorMessageTemplate_1<int>(kMsgName, kTypeCode, "Result")
    {
    }
};

class CTNMBMessage_Assistant_SIP_OnCallStatusUpdateNotification : public Qor::Archive::QorMessageTemplate_6<Qor::CStringT<char>, int, Qor::CStringT<char>, Qor::CStringT<char>, Qor::CStringT<char>, int> {
public:
    static constexpr int kTypeCode = 40112;
    static constexpr const char* kMsgName = "com.vela.app.assistant.sip.onCallStatusUpdate.notification";

    // Status sits between CallID and the peer's fields, so PeerURI is field 3 here but field 2 in
    // the terminated and incoming notifications. Code that reads the peer by position cannot be
    // shared with those two.
    CTNMBMessage_Assistant_SIP_OnCallStatusUpdateNotification()
        : Qor::Archive::QorMessageTemplate_6<Qor::CStringT<char>, int, Qor::CStringT<char>, Qor::CStringT<char>, Qor::CStringT<char>, int>(kMsgName, kTypeCode, "CallID", "Status", "PeerURI", "PeerNumber", "PeerDisplayName", "IsIncomingCall")
    {
    }
};

class CTNMBMessage_Assistant_SIP_OnCallTerminatedNotification : public Qor::Archive::QorMessageTemplate_6<Qor::CStringT<char>, Qor::CStringT<char>, Qor::CStringT<char>, Qor::CStringT<char>, int, int> {
public:
    static constexpr int kTypeCode = 40113;
    static constexpr const char* kMsgName = "com.vela.app.assistant.sip.onCallTerminated.notification";

    // Reason is field 5 and IsIncomingCall field 6. Both are ints, so reading one for the other
    // compiles without complaint.
    CTNMBMessage_Assistant_SIP_OnCallTerminatedNotification()
        : Qor::Archive::QorMessageTemplate_6<Qor::CStringT<char>, Qor::CStringT<char>, Qor::CStringT<char>, Qor::CStringT<char>, int, int>(kMsgName, kTypeCode, "CallID", "PeerURI", "PeerNumber", "PeerDisplayName", "Reason", "IsIncomingCall")
    {
    }
};

// The first four fields match the terminated notification in type, name and order, so the same
// positions serve for both. There is no IsIncomingCall, since the kind of message already says it;
// field 5 is NeedRing, where the terminated notification has Reason.
class CTNMBMessage_Assistant_SIP_OnCallIncomingNotification : public Qor::Archive::QorMessageTemplate_5<Qor::CStringT<char>, Qor::CStringT<char>, Qor::CStringT<char>, Qor::CStringT<char>, int> {
public:
    static constexpr int kTypeCode = 40114;
    static constexpr const char* kMsgName = "com.vela.app.assistant.sip.onCallIncoming.notification";

    CTNMBMessage_Assistant_SIP_OnCallIncomingNotification()
        : Qor::Archive::QorMessageTemplate_5<Qor::CStringT<char>, Qor::CStringT<char>, Qor::CStringT<char>, Qor::CStringT<char>, int>(kMsgName, kTypeCode, "CallID", "PeerURI", "PeerNumber", "PeerDisplayName", "NeedRing")
    {
    }
};

// Status here describes the service and is field 1. The call status update has a Status too, in
// field 2, and the two share nothing but the name.
class CTNMBMessage_Assistant_SIP_OnSIPServiceStatusChangedNotification : public Qor::Archive::QorMessageTemplate_1<int> {
public:
    static constexpr int kTypeCode = 40115;
    static constexpr const char* kMsgName = "com.vela.app.assistant.sip.onSIPServiceStatusChanged.notification";

    CTNMBMessage_Assistant_SIP_OnSIPServiceStatusChangedNotification()
        : Qor::Archive::QorMessageTemplate_1<int>(kMsgName, kTypeCode, "Status")
    {
    }
};

// One class serves for muting and unmuting: the int in field 2 carries the wanted state, so it has
// to be set for both.
class CTNMBMessage_Assistant_SIP_MuteCallRequest : public Qor::Archive::QorMessageTemplate_2<Qor::CStringT<char>, int> {
public:
    static constexpr int kTypeCode = 40116;
    static constexpr const char* kMsgName = "com.vela.app.assistant.sip.muteCall.request";

    CTNMBMessage_Assistant_SIP_MuteCallRequest()
        : Qor::Archive::QorMessageTemplate_2<Qor::CStringT<char>, int>(kMsgName, kTypeCode, "CallID", "Mute")
    {
    }
};

class CTNMBMessage_Assistant_SIP_MuteCallResponse : public Qor::Archive::QorMessageTemplate_1<int> {
public:
    static constexpr int kTypeCode = 40117;
    static constexpr const char* kMsgName = "com.vela.app.assistant.sip.muteCall.response";

    // The field is called Muted, not Result as in the other responses, so code that looks a result
    // up by name has to treat this one separately.
    CTNMBMessage_Assistant_SIP_MuteCallResponse()
        : Qor::Archive::QorMessageTemplate_1<int>(kMsgName, kTypeCode, "Muted")
    {
    }
};

// Key is text, so * and # fit as well as digits. The type sets no length, so nothing here holds a
// message to a single key.
class CTNMBMessage_Assistant_SIP_SendDTMFRequest : public Qor::Archive::QorMessageTemplate_2<Qor::CStringT<char>, Qor::CStringT<char>> {
public:
    static constexpr int kTypeCode = 40118;
    static constexpr const char* kMsgName = "com.vela.app.assistant.sip.sendDTMF.request";

    CTNMBMessage_Assistant_SIP_SendDTMFRequest()
        : Qor::Archive::QorMessageTemplate_2<Qor::CStringT<char>, Qor::CStringT<char>>(kMsgName, kTypeCode, "CallID", "Key")
    {
    }
};

class CTNMBMessage_Assistant_SIP_SendDTMFResponse : public Qor::Archive::QorMessageTemplate_1<int> {
public:
    static constexpr int kTypeCode = 40119;
    static constexpr const char* kMsgName = "com.vela.app.assistant.sip.sendDTMF.response";

    CTNMBMessage_Assistant_SIP_SendDTMFResponse()
        : Qor::Archive::QorMessageTemplate_1<int>(kMsgName, kTypeCode, "Result")
    {
    }
};

// Like Mute, the one int covers both switching on and switching off. Without a CallID the request
// cannot single out a call.
class CTNMBMessage_Assistant_SIP_EnableAudioRequest : public Qor::Archive::QorMessageTemplate_1<int> {
public:
    static constexpr int kTypeCode = 40120;
    static constexpr const char* kMsgName = "com.vela.app.assistant.sip.enableAudio.request";

    CTNMBMessage_Assistant_SIP_EnableAudioRequest()
        : Qor::Archive::QorMessageTemplate_1<int>(kMsgName, kTypeCode, "Enable")
    {
    }
};

class CTNMBMessage_Assistant_SIP_EnableAudioResponse : public Qor::Archive::QorMessageTemplate_1<int> {
public:
    static constexpr int kTypeCode = 40121;
    static constexpr const char* kMsgName = "com.vela.app.assistant.sip.enableAudio.response";

    CTNMBMessage_Assistant_SIP_EnableAudioResponse()
        : Qor::Archive::QorMessageTemplate_1<int>(kMsgName, kTypeCode, "Result")
    {
    }
};

class CTNMBMessage_Assistant_SIP_UnloadServiceRequest : public Qor::Archive::QorMessageTemplate_0 {
public:
    static constexpr int kTypeCode = 40122;
    // The text says unloadSIPService, while the class name leaves out SIP.
    static constexpr const char* kMsgName = "com.vela.app.assistant.sip.unloadSIPService.request";

    CTNMBMessage_Assistant_SIP_UnloadServiceRequest()
        : Qor::Archive::QorMessageTemplate_0(kMsgName, kTypeCode)
    {
    }
};

// This is the highest code of the SIP set; the CEC responses in AssistantStatusMessages.h begin at
// 40152, so additions have to stay clear of those.
class CTNMBMessage_Assistant_SIP_UnloadServiceResponse : public Qor::Archive::QorMessageTemplate_1<int> {
public:
    static constexpr int kTypeCode = 40123;
    static constexpr const char* kMsgName = "com.vela.app.assistant.sip.unloadSIPService.response";

    CTNMBMessage_Assistant_SIP_UnloadServiceResponse()
        : Qor::Archive::QorMessageTemplate_1<int>(kMsgName, kTypeCode, "Result")
    {
    }
};
