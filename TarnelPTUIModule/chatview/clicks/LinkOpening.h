#pragma once

#include <string>

namespace chat_clicks {

// Opens a link the user clicked in a message or a card in the desktop's usual
// way when it is a web or mail address. Any other scheme (a file share, a
// local program's handler) is logged by scheme only, since the rest of an
// address may carry a token, and dropped. True when the desktop was asked.
bool openWebOrMailLink(const std::string& link);

} // namespace chat_clicks
