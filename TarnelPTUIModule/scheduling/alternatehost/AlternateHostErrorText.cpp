#include "scheduling/alternatehost/AlternateHostErrorText.h"

#include "base/Strings.h"

namespace alternate_host_error {

std::string joinedHostsOfError(std::string_view error)
{
    std::string joined;
    for (const std::string& piece : base::componentsSeparatedByString(error, ",")) {
        const std::string host = piece.substr(0, piece.find('#'));
        joined = joined.empty() ? host : joined + "; " + host;
    }
    return joined;
}

} // namespace alternate_host_error
