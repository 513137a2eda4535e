// The XML body and the button commands of app and robot messages come from
// outside. Any text gives a body or a clean failure, never a crash: a failed
// body has no lists, a plain message no card; every command read (from the
// text, or from a button of the card) has a body that is part of its text.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "messaging/body/ChatCommandText.h"
#include "messaging/body/ChatXMLBody.h"

namespace {

void check(bool promise)
{
    if (!promise)
        std::abort();
}

void checkCommand(std::string_view text)
{
    if (auto body = chat_command::quotedBody(text))
        check(text.find(*body) != std::string_view::npos);
    const auto command = chat_command::appCommand(text);
    if (!command)
        return;
    check(!command->bodyMessage.empty() && text.find(command->bodyMessage) != std::string_view::npos);
    check(command->type >= 1 && command->type <= 3);
    check(command->commandType >= 0 && command->commandType <= 2);
    check((command->type == 3) == (command->commandType == 2));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const chat_xml::Body body = chat_xml::readBody(text);
    const bool hasLists = body.titleArray && body.summaryArray && body.buddyArray && body.actionArray;
    check(body.failed ? !body.titleArray && !body.summaryArray && !body.buddyArray && !body.actionArray && !body.message
                      : hasLists);
    if (body.isOnlyMessage)
        check(body.message && !body.message->empty() && body.titleArray->empty() && body.actionArray->empty());
    if (body.actionArray) {
        for (const chat_xml::Run& button : *body.actionArray) {
            if (button.action)
                checkCommand(*button.action);
        }
    }
    checkCommand(text);
    return 0;
}
