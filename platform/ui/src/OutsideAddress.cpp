/*
 * Decides whether a link may be opened outside the application and, if so, hands it to the shared
 * Workspace. Web addresses must name a host, and mail addresses pass only if the caller's kinds
 * include them. Anything else is logged and answered with false.
 */
#include "ui/OutsideAddress.h"

#include <string>

#include "UrlText.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "ui/Workspace.h"

namespace ui {

namespace {

std::string schemeOf(std::string_view url)
{
    if (!urltext::hasScheme(url))
        return {};
    // Lowercased so that an address written with "HTTPS:" matches the comparisons below.
    return base::asciiLowercase(url.substr(0, url.find(':')));
}

// The host of "scheme://[user@]host[:port]/...": empty when the address names none.
std::string_view hostOf(std::string_view url)
{
    const size_t colon = url.find(':');
    std::string_view rest = url.substr(colon + 1);
    if (rest.substr(0, 2) != "//")
        return {};
    rest.remove_prefix(2);
    // For "//user@host:80/a" the authority is "user@host:80"; dropping the user and then the port
    // leaves "host".
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    if (const size_t at = authority.rfind('@'); at != std::string_view::npos)
        authority.remove_prefix(at + 1);
    return authority.substr(0, authority.rfind(':'));
}

} // namespace

bool isOpenableOutsideAddress(std::string_view url, OutsideAddressKinds kinds)
{
    const std::string scheme = schemeOf(url);
    if (scheme == "http" || scheme == "https")
        return !hostOf(url).empty();
    return scheme == "mailto" && kinds == OutsideAddressKinds::WebPagesAndMail;
}

bool openOutsideAddress(std::string_view url, OutsideAddressKinds kinds, std::string_view logCategory)
{
    if (isOpenableOutsideAddress(url, kinds)) {
        Workspace* workspace = Workspace::sharedWorkspace();
        return workspace && workspace->openURL(url);
    }
    // Names only the scheme, so the rest of the address stays out of the log.
    std::string message = "Link not opened: scheme \"";
    message.append(schemeOf(url)).append("\" is not a web");
    message.append(kinds == OutsideAddressKinds::WebPagesAndMail ? " or mail address" : " address");
    base::Log::info(logCategory, message);
    return false;
}

} // namespace ui
