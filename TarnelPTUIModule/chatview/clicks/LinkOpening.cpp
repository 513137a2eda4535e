#include "chatview/clicks/LinkOpening.h"

#include "base/Log.h"
#include "core/BrowserLinks.h"
#include "ui/Workspace.h"
#include "web/URL.h"

namespace chat_clicks {

bool openWebOrMailLink(const std::string& link)
{
    if (isWebPageOrMailAddress(link))
        return ui::Workspace::sharedWorkspace()->openURL(link);
    std::string message = "Link not opened: scheme \"";
    message.append(web::URL::parse(link).scheme).append("\" is not a web or mail address");
    base::Log::info("chat", message);
    return false;
}

} // namespace chat_clicks
