// Links clicked in the message lists.
#include "chatview/VMChatViewController.h"

#include <string>

#include "base/Log.h"
#include "business/ITNPTAppAPI.h"
#include "business/ITNPTAppMeetingAPI.h"
#include "core/BrowserLinks.h"
#include "core/VPAppAdapterBase.h"
#include "ui/Workspace.h"
#include "web/URL.h"

namespace {
// Only the scheme: the rest of an address may carry a token.
void logDroppedLink(const std::string& link)
{
    std::string message = "Link not opened: scheme \"";
    message.append(web::URL::parse(link).scheme).append("\" is not a web or mail address");
    base::Log::info("chat", message);
}
} // namespace

// The business layer sees every link first (meeting links join their
// meeting). A link it refuses would be opened by the list's own handling
// whatever its scheme, so the pane takes it: web and mail addresses open in
// the desktop's usual way, any other scheme (a file share, a local program's
// handler) is logged by scheme only and dropped.
bool VMChatViewController::clickedOnLink(ui::TextView& textView, const std::string& link, uint64_t /*charIndex*/)
{
    ITNPTAppAPI* app = VPAppAdapterBase::currentPTAppAPI();
    if (link.empty() || !app || !passesMouseDownGuard(textView))
        return false;
    if (app->meetingOperations()->OpenMeetingLink(ITNPTAppAPI::QorString(link)))
        return true;
    if (isWebPageOrMailAddress(link))
        ui::Workspace::sharedWorkspace()->openURL(link);
    else
        logDroppedLink(link);
    return true;
}
