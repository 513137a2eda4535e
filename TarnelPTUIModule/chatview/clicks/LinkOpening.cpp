/*
 * Passes clicked links to the shared opener, limited to web and mail.
 */
#include "chatview/clicks/LinkOpening.h"
#include "ui/OutsideAddress.h"


namespace chat_clicks {

bool openWebOrMailLink(const std::string& link)
{
    return ui::openOutsideAddress(link, ui::OutsideAddressKinds::WebPagesAndMail, "chat");
}

} // namespace chat_clicks
