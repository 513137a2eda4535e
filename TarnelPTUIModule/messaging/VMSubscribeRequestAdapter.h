#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/Date.h"
#include "base/Object.h"

class IVelaSubscribeRequest;

// One contact request for the request list: a copy of the request's index,
// the other user's JID, the request's text and time, its status and its
// direction, taken when the adapter is made; only the read state is asked of
// the messenger's request each time. The adapter lends the request, so it
// must not outlive it. Made from no request, it holds none.
class VMSubscribeRequestAdapter : public base::Object {
public:
    using Text = std::optional<std::string>;

    static std::shared_ptr<VMSubscribeRequestAdapter> initWithVelaSubscribeRequest(IVelaSubscribeRequest* request);
    ~VMSubscribeRequestAdapter() override;

    // Whether it was made from a request.
    bool hasRequest() const { return m_request != nullptr; }
    int64_t index() const { return m_index; }
    void setIndex(int64_t index) { m_index = index; }
    // The other user's JID; nil when the request had none.
    const Text& requestID() const { return m_requestID; }
    void setRequestID(Text text) { m_requestID = std::move(text); }
    // Nil when the request came without a text.
    const Text& requestMsg() const { return m_requestMsg; }
    void setRequestMsg(Text text) { m_requestMsg = std::move(text); }
    const std::optional<base::Date>& timeStamp() const { return m_timeStamp; }
    void setTimeStamp(std::optional<base::Date> date) { m_timeStamp = date; }
    // 0 pending, 1 accepted, other values declined.
    int32_t requestStatus() const { return m_requestStatus; }
    void setRequestStatus(int32_t status) { m_requestStatus = status; }
    // 0 received, otherwise sent.
    int32_t requestType() const { return m_requestType; }
    void setRequestType(int32_t type) { m_requestType = type; }

    // The request's read state; NO without a request.
    bool isRead() const;
    // Marks the request read (YES) or unread (NO).
    void setAsRead(bool read);

protected:
    VMSubscribeRequestAdapter() = default;

private:
    void fill(IVelaSubscribeRequest& request);

    IVelaSubscribeRequest* m_request { nullptr };
    int64_t m_index { 0 };
    Text m_requestID;
    Text m_requestMsg;
    std::optional<base::Date> m_timeStamp;
    int32_t m_requestStatus { 0 };
    int32_t m_requestType { 0 };
};
