#include "messaging/VMSubscribeRequestAdapter.h"

#include "business/IVelaSubscribeRequest.h"
#include "core/AdapterText.h"

std::shared_ptr<VMSubscribeRequestAdapter> VMSubscribeRequestAdapter::initWithVelaSubscribeRequest(IVelaSubscribeRequest* request)
{
    std::shared_ptr<VMSubscribeRequestAdapter> adapter(new VMSubscribeRequestAdapter());
    if (request)
        adapter->fill(*request);
    return adapter;
}

void VMSubscribeRequestAdapter::fill(IVelaSubscribeRequest& request)
{
    m_hasRequest = true;
    m_index = request.GetIndex();
    m_requestID = stringOrNilFromQorText(request.GetRequestID());
    m_message = stringOrNilFromQorText(request.GetMessage());
    m_time = base::Date(static_cast<double>(request.GetTime()));
    m_requestStatus = request.GetStatus();
    m_requestType = request.GetType();
}
