#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/Date.h"
#include "base/Object.h"

class IVelaSubscribeRequest;

// A copy of one contact request for the request list: the other user's JID,
// the request's text and time, its status and its direction, and its
// position for deleting it. Made from no request, it holds none.
class VMSubscribeRequestAdapter : public base::Object {
public:
    static std::shared_ptr<VMSubscribeRequestAdapter> initWithVelaSubscribeRequest(IVelaSubscribeRequest* request);

    // Whether it was made from a request.
    bool hasRequest() const { return m_hasRequest; }
    // The other user's JID.
    const std::optional<std::string>& requestID() const { return m_requestID; }
    const std::optional<std::string>& message() const { return m_message; }
    const std::optional<base::Date>& time() const { return m_time; }
    // 0 pending, 1 accepted, 2 declined.
    int32_t requestStatus() const { return m_requestStatus; }
    void setRequestStatus(int32_t status) { m_requestStatus = status; }
    // 0 received, otherwise sent.
    int32_t requestType() const { return m_requestType; }
    int32_t index() const { return m_index; }

protected:
    VMSubscribeRequestAdapter() = default;

private:
    void fill(IVelaSubscribeRequest& request);

    bool m_hasRequest { false };
    int32_t m_index { -1 };
    std::optional<std::string> m_requestID;
    std::optional<std::string> m_message;
    std::optional<base::Date> m_time;
    int32_t m_requestStatus { 0 };
    int32_t m_requestType { 0 };
};
