#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace alternate_host_error {

// The results with which the business layer refuses alternative hosts.
constexpr int kResultIncorrectAlternativeHosts = 1113;
constexpr int kResultAlternativeHostsNotInAccount = 1114;

inline bool isAlternateHostResult(int code)
{
    return code == kResultIncorrectAlternativeHosts || code == kResultAlternativeHostsNotInAccount;
}

// The hosts named in the business layer's error string for refused
// alternative hosts ("a@x#reason,b@y#reason"): each comma-separated piece cut
// before its first "#" (a piece without "#" counts whole).
std::vector<std::string> hostsOfError(std::string_view error);

// Those hosts joined with "; "; empty pieces before the first non-empty one
// add nothing.
std::string joinedHostsOfError(std::string_view error);

} // namespace alternate_host_error
