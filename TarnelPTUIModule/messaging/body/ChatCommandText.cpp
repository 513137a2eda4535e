#include "messaging/body/ChatCommandText.h"

#include "base/Strings.h"

namespace chat_command {
namespace {

constexpr int32_t kSendMessage = 0;
constexpr int32_t kCopyMessage = 1;
constexpr int32_t kWebRequest = 2;

// The text between the first "(" and the last ")", trimmed; nil when empty.
std::optional<std::string> parameterText(std::string_view text)
{
    const size_t open = text.find('(');
    const size_t close = text.rfind(')');
    if (open == std::string_view::npos || close == std::string_view::npos || close <= open)
        return std::nullopt;
    std::string parameter = base::stringByTrimmingCharactersInSet(
        text.substr(open + 1, close - open - 1), base::CharacterSet::whitespaceAndNewlineCharacterSet());
    if (parameter.empty())
        return std::nullopt;
    return parameter;
}

std::optional<int32_t> commandTypeOf(std::string_view text)
{
    if (text.find("sendMsg") != std::string_view::npos)
        return kSendMessage;
    if (text.find("copyMsg") != std::string_view::npos)
        return kCopyMessage;
    if (text.find("sendHttpMsg") != std::string_view::npos)
        return kWebRequest;
    return std::nullopt;
}

// Whether the text starts with the word between two apostrophes or two
// double quotes.
bool startsQuoted(std::string_view text, std::string_view word)
{
    if (text.size() < word.size() + 2 || text.substr(1, word.size()) != word)
        return false;
    const char quote = text[0];
    return (quote == '\'' || quote == '"') && text[word.size() + 1] == quote;
}

} // namespace

std::optional<std::string> quotedBody(std::string_view text)
{
    const bool apostrophes = text.find('\'') != std::string_view::npos;
    const char quote = apostrophes ? '\'' : '"';
    const size_t open = text.find(quote);
    const size_t close = text.rfind(quote);
    if (open == std::string_view::npos || close <= open)
        return std::nullopt;
    return std::string(text.substr(open + 1, close - open - 1));
}

std::optional<AppCommand> appCommand(std::string_view text)
{
    const std::optional<std::string> parameter = parameterText(text);
    const std::optional<int32_t> commandType = commandTypeOf(text);
    if (!parameter || !commandType)
        return std::nullopt;
    std::string_view rest = *parameter;
    AppCommand command;
    command.commandType = *commandType;
    if (*commandType == kWebRequest) {
        // The method is quoted: 'GET' or 'POST'.
        if (rest.size() < 7)
            return std::nullopt;
        command.type = 3;
        if (startsQuoted(rest, "GET")) {
            rest.remove_prefix(5);
        } else if (startsQuoted(rest, "POST")) {
            rest.remove_prefix(6);
            command.isPost = true;
        } else {
            return std::nullopt;
        }
    } else {
        // A text too short to hold the kind cannot hold a quoted body either.
        if (rest.size() < 3)
            return std::nullopt;
        command.type = startsQuoted(rest, "1") ? 1 : 2;
        if (startsQuoted(rest, "1") || startsQuoted(rest, "2"))
            rest.remove_prefix(3);
        command.isPost = true;
    }
    std::optional<std::string> body = quotedBody(rest);
    if (!body || body->empty())
        return std::nullopt;
    command.bodyMessage = std::move(*body);
    return command;
}

} // namespace chat_command
