#pragma once

#include <string>
#include <string_view>

namespace alternate_host_error {

// The hosts named in the business layer's error string for refused
// alternative hosts ("a@x#reason,b@y#reason"): each comma-separated piece cut
// before its first "#", joined with "; ". A piece without "#" counts whole;
// empty pieces before the first non-empty one add nothing.
std::string joinedHostsOfError(std::string_view error);

} // namespace alternate_host_error
