/*
 * Converts the plain result of the XML reader into the object the chat code uses, turning each run
 * into a dictionary and each list of runs into an array. Reading happens once, in the factory, and
 * colours are resolved on the way.
 */
#include "messaging/VMChatXMLMessageBody.h"

#include "VCommonUI/VMColor.h"
#include "messaging/body/ChatXMLBody.h"

namespace {

base::Dictionary runDictionaryOf(const chat_xml::Run& run)
{
    base::Dictionary info { { "value", run.value } };
    if (run.isBold)
        info.set("isBold", true);
    // A colour text that gives no colour leaves the key out, just like a run without one.
    if (run.color) {
        if (ui::ColorRef color = VMColor::colorWithRGBString(*run.color))
            info.set("color", color);
    }
    if (run.url)
        info.set("url", *run.url);
    if (run.isFooter)
        info.set("isFooter", true);
    if (run.title)
        info.set("title", *run.title);
    if (run.action)
        info.set("action", *run.action);
    return info;
}

std::optional<base::Array> runArrayOf(const std::optional<chat_xml::Runs>& runs)
{
    // A list the reader did not set stays nullopt, while an empty one becomes an empty array.
    if (!runs)
        return std::nullopt;
    base::Array array;
    array.reserve(runs->size());
    for (const chat_xml::Run& run : *runs)
        array.emplace_back(runDictionaryOf(run));
    return array;
}

} // namespace

std::shared_ptr<VMChatXMLMessageBody> VMChatXMLMessageBody::initWithXMLString(const std::string& text)
{
    std::shared_ptr<VMChatXMLMessageBody> body(new VMChatXMLMessageBody());
    chat_xml::Body read = chat_xml::readBody(text);
    // A failed read still returns an object, so callers must look at this flag rather than test
    // for null.
    body->m_failed = read.failed;
    body->m_isOnlyMessage = read.isOnlyMessage;
    body->m_message = std::move(read.message);
    body->m_tmpID = std::move(read.tmpID);
    body->m_imageURL = std::move(read.imageURL);
    body->m_titleArray = runArrayOf(read.titleArray);
    body->m_summaryArray = runArrayOf(read.summaryArray);
    body->m_buddyArray = runArrayOf(read.buddyArray);
    body->m_actionArray = runArrayOf(read.actionArray);
    return body;
}
