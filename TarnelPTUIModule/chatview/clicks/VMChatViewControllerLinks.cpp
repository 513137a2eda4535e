// Links clicked in the message lists.
#include "chatview/VMChatViewController.h"

#include <string>

#include "business/ITNPTAppAPI.h"
#include "business/ITNPTAppMeetingAPI.h"
#include "chatview/clicks/LinkOpening.h"
#include "core/VPAppAdapterBase.h"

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
    chat_clicks::openWebOrMailLink(link);
    return true;
}
