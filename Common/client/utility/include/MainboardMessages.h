/*
 * Defines the four messages that MainboardMessageCodec.h recognises, builds and parses. Its table
 * takes the kMsgName constants from here, and the matching entry decides which class is used.
 */
#pragma once

#include "QorMessageTemplate.h"
#include "QorMessageDefine.h"

// The host's lifecycle messages, one text field each, delivered to every
// loaded module by name.
class CTNMBMessage_NotifyClientRegistry : public Qor::Archive::QorMessageTemplate_1<Qor::CStringT<char>> {
public:
    static constexpr int kTypeCode = 20003;
    // The capital V counts: the codec compares names with strcmp, and the assistant's names begin
    // with a lower-case com.vela.
    static constexpr const char* kMsgName = "com.Vela.app.mainboard.notifyClientRegistry";

    CTNMBMessage_NotifyClientRegistry()
        : Qor::Archive::QorMessageTemplate_1<Qor::CStringT<char>>(kMsgName, kTypeCode, "ClientID")
    {
    }
};

class CTNMBMessage_NotifyClientUnRegistry : public Qor::Archive::QorMessageTemplate_1<Qor::CStringT<char>> {
public:
    static constexpr int kTypeCode = 20004;
    // The text has Unregistry with a small r, unlike the class name.
    static constexpr const char* kMsgName = "com.Vela.app.mainboard.notifyClientUnregistry";

    CTNMBMessage_NotifyClientUnRegistry()
        : Qor::Archive::QorMessageTemplate_1<Qor::CStringT<char>>(kMsgName, kTypeCode, "ClientID")
    {
    }
};

class CTNMBMessage_NotifyAfterInit : public Qor::Archive::QorMessageTemplate_1<Qor::CStringT<char>> {
public:
    static constexpr int kTypeCode = 20005;
    static constexpr const char* kMsgName = "com.Vela.app.mainboard.notifyAfterInit";

    // The codec fills every kind through Value<1>, so the first field has to remain a string in
    // all four classes, whether it is called AppName or ClientID.
    CTNMBMessage_NotifyAfterInit()
        : Qor::Archive::QorMessageTemplate_1<Qor::CStringT<char>>(kMsgName, kTypeCode, "AppName")
    {
    }
};

class CTNMBMessage_NotifyBeforeTerm : public Qor::Archive::QorMessageTemplate_1<Qor::CStringT<char>> {
public:
    static constexpr int kTypeCode = 20006;
    static constexpr const char* kMsgName = "com.Vela.app.mainboard.notifyBeforeTerm";

    CTNMBMessage_NotifyBeforeTerm()
        : Qor::Archive::QorMessageTemplate_1<Qor::CStringT<char>>(kMsgName, kTypeCode, "AppName")
    {
    }
};
