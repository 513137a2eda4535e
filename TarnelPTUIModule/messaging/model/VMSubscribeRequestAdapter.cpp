/*
 * Copies a contact request's details once, at creation, but reads and writes its read state on the
 * request itself. The request must therefore stay alive for as long as isRead and setAsRead are
 * used.
 */
#include "messaging/VMSubscribeRequestAdapter.h"

#include "business/IVelaSubscribeRequest.h"
#include "core/AdapterText.h"

std::shared_ptr<VMSubscribeRequestAdapter> VMSubscribeRequestAdapter::initWithVelaSubscribeRequest(IVelaSubscribeRequest* request)
{
    std::shared_ptr<VMSubscribeRequestAdapter> adapter(new VMSubscribeRequestAdapter());
    // A null request still gives an adapter, whose details stay at their defaults; isRead then
    // returns false and setAsRead does nothing.
    if (request)
        adapter->fill(*request);
    return adapter;
}

// The request belongs to the messenger: it is forgotten, never deleted.
VMSubscribeRequestAdapter::~VMSubscribeRequestAdapter() { m_request = nullptr; }

void VMSubscribeRequestAdapter::fill(IVelaSubscribeRequest& request)
{
    m_request = &request;
    m_index = request.GetIndex();
    m_requestID = stringOrNilFromQorText(request.GetRequestID());
    m_requestMsg = stringOrNilFromQorText(request.GetMessage());
    m_requestStatus = request.GetStatus();
    m_requestType = request.GetType();
    m_timeStamp = base::Date(static_cast<double>(request.GetTime()));
}

bool VMSubscribeRequestAdapter::isRead() const { return m_request && m_request->IsRead(); }

void VMSubscribeRequestAdapter::setAsRead(bool read)
{
    if (!m_request)
        return;
    if (read)
        m_request->MarkAsRead();
    else
        m_request->MarkAsUnread();
}
