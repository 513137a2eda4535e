#pragma once

#include <string>
#include <vector>

// The requests a partner application sends to a window controller that this
// client carries out nowhere: each is noted ("name value") and written to
// the log, so that what was asked can be seen, and nothing else happens.
class ExternalRequestLog {
public:
    void note(const std::string& name, const std::string& value);
    const std::vector<std::string>& requests() const { return m_requests; }

private:
    std::vector<std::string> m_requests;
};
