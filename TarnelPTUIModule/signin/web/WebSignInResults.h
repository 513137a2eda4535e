#pragma once

#include <optional>
#include <string>
#include <string_view>

// What the web sign-in windows read out of the pages and addresses the
// identity providers send back. Each takes text from outside as it comes and
// answers what it finds, or nothing.
namespace web_sign_in {

// Google's approval page: the text after "<title>Success code=" up to the
// "</title>" that follows it; none without either.
std::optional<std::string> googleCodeInPage(std::string_view html);

// Facebook's result address: the text after "#access_token=" up to
// "&expires_in=", or without it up to the next "&" or the end; none without
// the marker.
std::optional<std::string> facebookTokenInAddress(std::string_view url);

// The SSO failure page's address: the "error=" and "errorMessage=" values
// (the message percent-decoded) of its query. NO when the address has no
// query or the outputs are missing; a value the address lacks is left as it
// was.
bool ssoFailureInAddress(const std::string& url, std::string* errorID, std::string* errMsg);

} // namespace web_sign_in
