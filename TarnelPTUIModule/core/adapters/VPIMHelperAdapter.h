#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/VPAppAdapterBase.h"
#include "qorlib/QorString.h"

class ITTNIMHelper;
class VPIMMessageAdapter;
class VPIMSessionAdapter;
class VPIMSubscriptionAdapter;
class VPPTBuddyItemAdapter;

// The helper adapter over the business layer's older pre-meeting instant
// messaging: sessions, messages and presence subscriptions. Without the
// helper every operation answers nil, 0 or NO.
class VPIMHelperAdapter : public VPAppAdapterBase {
public:
    static std::shared_ptr<VPIMHelperAdapter> create();

    ITTNIMHelper* getIMHelper() const;

    bool startIMSession(std::string_view jid);
    int sendIMMessage(const std::shared_ptr<VPPTBuddyItemAdapter>& buddy, std::string_view message, bool toMyself);
    int sendIMMessageByJID(std::string_view jid, std::string_view message, bool toMyself);
    bool isIMSignedOn();
    // The same operation as isIMSignedOn.
    bool isIMLoggingIn();
    // An adapter also over a null session.
    std::shared_ptr<VPIMSessionAdapter> getSessionBySessionName(std::string_view name);
    std::optional<std::string> getJIDMyself();
    std::shared_ptr<VPIMMessageAdapter> createIMMessage(std::string_view text);
    bool isIMDisconnected();
    bool setInputState(std::string_view jid, int state);
    bool subscribeBuddy(std::string_view jid);
    bool unsubscribeBuddy(std::string_view jid);
    bool acknowledgeSubscription(std::string_view jid, bool accept);
    bool cancelSubscription(std::string_view jid);
    // One adapter per request the helper lists (null entries skipped); nil
    // when the helper answers NO or lists none.
    std::optional<std::vector<std::shared_ptr<VPIMSubscriptionAdapter>>> getUnhandledSubscriptions();

protected:
    VPIMHelperAdapter() = default;

private:
    bool ask(bool (ITTNIMHelper::*operation)(const Qor::CStringT<char>&), std::string_view jid);
};
