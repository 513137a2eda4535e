/*
 * Joins name and value with a space, logs the line, then keeps it in order.
 */
#include "core/ExternalRequestLog.h"

#include "base/Log.h"

void ExternalRequestLog::note(const std::string& name, const std::string& value)
{
    std::string request = name + " " + value;
    base::Log::info("partner", "not carried out: " + request);
    m_requests.push_back(std::move(request));
}
