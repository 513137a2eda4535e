/*
 * Builds the web links and the vCard picture paths of the client. The share and join links both
 * start from VMGetWebServer, which reads the settings store on every call, so a changed server
 * setting shows in the next link built.
 */
#include "qorlib/ClientAddresses.h"

#include <cstdio>
#include <string>

#include "qorlib/QorSettings.h"
#include "qorlib/UserDataFolder.h"

namespace Qor {

namespace {

bool isFileNameSafe(unsigned char c)
{
    // '%' is outside the set and so is escaped itself, which keeps the names of two different
    // texts different.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '@' || c == '-'
        || c == '_';
}

// Every byte outside a small safe set (dots and slashes included) becomes
// %XX, so the result is one file name and never "." or "..".
std::string escapedFileName(std::string_view text)
{
    std::string name;
    // Taken as unsigned char because a negative char would be sign-extended and print as more than
    // two hex digits.
    for (const unsigned char c : text) {
        if (isFileNameSafe(c)) {
            name.push_back(static_cast<char>(c));
            continue;
        }
        char escape[4];
        std::snprintf(escape, sizeof escape, "%%%02X", c);
        name += escape;
    }
    return name;
}

} // namespace

CStringT<char> VMGetWebServer()
{
    CStringT<char> server;
    if (auto* context = GetAppContext(); context && context->ReadString("conf.webserver", server, "PT") && !server.IsEmpty())
        return server;
    return kDefaultWebServer;
}

bool VMGetVCardFileName(int loginType, const CStringT<char>& jid, int /*reserved*/, CStringT<char>& path)
{
    // Cleared before the check, so a false return leaves an empty path and not the caller's old
    // value.
    path.Empty();
    if (jid.IsEmpty())
        return false;
    const auto folder = UserDataFolder() / "vcards" / std::to_string(loginType);
    path = CStringT<char>((folder / (escapedFileName(jid.view()) + ".jpg")).string());
    return true;
}

CStringT<char> VMGetShareAppUrl()
{
    return CStringT<char>(std::string(VMGetWebServer().view()) + "/download");
}

bool VMGetShareToJoinUrl(uint64_t meetingNumber, CStringT<char>& url)
{
    if (meetingNumber == 0)
        return false;
    url = CStringT<char>(std::string(VMGetWebServer().view()) + "/j/" + std::to_string(meetingNumber));
    return true;
}

} // namespace Qor
