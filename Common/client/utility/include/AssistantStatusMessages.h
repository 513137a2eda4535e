/*
 * Describes the messages about the assistant process itself and its CEC control, each class
 * passing a static name and code, with its field names, to the archive base that does the parsing.
 * Start and stop have the same layout, so a receiver has to choose the class by name or code
 * before it parses; the contents would not tell them apart. The CEC codes are all even, stepping
 * from 40152 to 40158.
 */
#pragma once

#include "QorMessageTemplate.h"
#include "QorMessageDefine.h"

// The assistant process's start and stop messages (received), and the four
// HDMI-CEC responses it may send (decoded only: no CEC request is ever sent).
class CTNMBMessage_NotifyAssistantStart : public Qor::Archive::QorMessageTemplate_2<unsigned int, Qor::CStringT<char>> {
public:
    static constexpr int kTypeCode = 40001;
    static constexpr const char* kMsgName = "com.vela.app.assistant_app_start";

    CTNMBMessage_NotifyAssistantStart()
        : Qor::Archive::QorMessageTemplate_2<unsigned int, Qor::CStringT<char>>(kMsgName, kTypeCode, "ProcessID", "ProcessName")
    {
    }
};

// ProcessID and ProcessName stand in the same positions as in the start message, so a stop can be
// matched to an earlier start by comparing field 1.
class CTNMBMessage_NotifyAssistantStop : public Qor::Archive::QorMessageTemplate_2<unsigned int, Qor::CStringT<char>> {
public:
    static constexpr int kTypeCode = 40002;
    static constexpr const char* kMsgName = "com.vela.app.assistant_app_stop";

    CTNMBMessage_NotifyAssistantStop()
        : Qor::Archive::QorMessageTemplate_2<unsigned int, Qor::CStringT<char>>(kMsgName, kTypeCode, "ProcessID", "ProcessName")
    {
    }
};

// The only CEC response without a Result: its field is unsigned and its name starts with a small
// letter, so code that handles the other three alike does not fit it.
class CTNMBMessage_Assistant_CEC_LoadResponse : public Qor::Archive::QorMessageTemplate_1<unsigned int> {
public:
    static constexpr int kTypeCode = 40152;
    static constexpr const char* kMsgName = "com.vela.app.assistant.cec.load.response";

    CTNMBMessage_Assistant_CEC_LoadResponse()
        : Qor::Archive::QorMessageTemplate_1<unsigned int>(kMsgName, kTypeCode, "cecDeviceCounts")
    {
    }
};

class CTNMBMessage_Assistant_CEC_UnloadResponse : public Qor::Archive::QorMessageTemplate_1<int> {
public:
    static constexpr int kTypeCode = 40154;
    static constexpr const char* kMsgName = "com.vela.app.assistant.cec.unload.response";

    CTNMBMessage_Assistant_CEC_UnloadResponse()
        : Qor::Archive::QorMessageTemplate_1<int>(kMsgName, kTypeCode, "Result")
    {
    }
};

class CTNMBMessage_Assistant_CEC_PowerOnResponse : public Qor::Archive::QorMessageTemplate_1<int> {
public:
    static constexpr int kTypeCode = 40156;
    static constexpr const char* kMsgName = "com.vela.app.assistant.cec.poweron.response";

    CTNMBMessage_Assistant_CEC_PowerOnResponse()
        : Qor::Archive::QorMessageTemplate_1<int>(kMsgName, kTypeCode, "Result")
    {
    }
};

class CTNMBMessage_Assistant_CEC_StandByResponse : public Qor::Archive::QorMessageTemplate_1<int> {
public:
    static constexpr int kTypeCode = 40158;
    // Here "standby" is all lower case, unlike StandBy in the class name.
    static constexpr const char* kMsgName = "com.vela.app.assistant.cec.standby.response";

    CTNMBMessage_Assistant_CEC_StandByResponse()
        : Qor::Archive::QorMessageTemplate_1<int>(kMsgName, kTypeCode, "Result")
    {
    }
};
