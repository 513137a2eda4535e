#pragma once

#include <string>
#include <string_view>

namespace web {

// The parts of an absolute address that loading, link resolution and cookie
// matching need. Parsing is tolerant: anything without "scheme:" is invalid.
struct URL {
    std::string scheme; // lower case
    std::string host;   // lower case, without port
    std::string port;
    std::string path;   // starts with '/' for hierarchical addresses ("/" when empty)
    std::string query;  // without '?'
    std::string fragment;
    std::string text;   // the address as given
    bool hierarchical { false };

    static URL parse(std::string_view text);
    bool isValid() const { return !scheme.empty(); }
    bool isHttp() const { return scheme == "http" || scheme == "https"; }
    bool isSecure() const { return scheme == "https"; }
    // scheme://host[:port]
    std::string origin() const;
};

// `reference` (absolute, scheme-relative, root-relative, relative, query or
// fragment only) against the absolute `base`.
std::string resolveURL(const URL& base, std::string_view reference);

} // namespace web
