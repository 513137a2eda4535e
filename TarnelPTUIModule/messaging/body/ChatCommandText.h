#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The commands that the action buttons of app messages carry, such as
// sendMsg('1','hello'), read from outside text; the chat view runs them.
namespace chat_command {

struct AppCommand {
    // 1 or 2 for sendMsg and copyMsg (their first argument, 2 unless it is
    // '1'); 3 for sendHttpMsg.
    int32_t type { 0 };
    std::string bodyMessage;
    bool isPost { false };
    // 0 send the body as a message, 1 put it into the input box, 2 send it
    // as a web request (GET or POST as isPost says).
    int32_t commandType { 0 };
};

// The command the text names, with its quoted body; nil when the text is
// no command this client runs or its body is missing or empty.
std::optional<AppCommand> appCommand(std::string_view text);

// The text between the first and the last apostrophe, or, without an
// apostrophe, between the first and the last double quote; nil without two.
std::optional<std::string> quotedBody(std::string_view text);

} // namespace chat_command
