/*
 * Cuts an error string into hosts and joins them again; an empty piece that follows a host still
 * brings its separator, so "a#1,,b#2" gives "a; ; b".
 */
#include "scheduling/alternatehost/AlternateHostErrorText.h"

#include "base/Strings.h"

namespace alternate_host_error {

std::vector<std::string> hostsOfError(std::string_view error)
{
    std::vector<std::string> hosts;
    for (const std::string& piece : base::componentsSeparatedByString(error, ","))
        hosts.push_back(piece.substr(0, piece.find('#')));
    return hosts;
}

std::string joinedHostsOfError(std::string_view error)
{
    std::string joined;
    for (const std::string& host : hostsOfError(error))
        joined = joined.empty() ? host : joined + "; " + host;
    return joined;
}

} // namespace alternate_host_error
