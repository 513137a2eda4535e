#pragma once

#include <cstdint>

#include "qorlib/QorString.h"

// Files and web addresses of the client that several modules derive alike.
namespace Qor {

// The service's web address that the sharing links start from: the string
// item "conf.webserver" of the application context (section "PT") when it is
// set, else the built-in address below.
inline constexpr const char* kDefaultWebServer = "https://vela.us";
CStringT<char> VMGetWebServer();

// The local file of a contact's picture (vCard photo), kept per sign-in type
// under the user data folder: <data>/vcards/<login type>/<jid>.jpg. The JID is
// percent-escaped into one file name, so no JID can name a file elsewhere.
// False (and an empty path) for an empty JID or when the store of the folder
// is unknown; `reserved` is passed 0.
bool VMGetVCardFileName(int loginType, const CStringT<char>& jid, int reserved, CStringT<char>& path);

// The address that invites friends to download the client.
CStringT<char> VMGetShareAppUrl();

// The address that joins meeting `meetingNumber` from a shared link; false
// for meeting number 0.
bool VMGetShareToJoinUrl(uint64_t meetingNumber, CStringT<char>& url);

} // namespace Qor
