#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/Object.h"
#include "base/Value.h"

// The XML body of an app or robot message, read into the lists the chat
// message view lays out: a plain text, or a card with a template id, title,
// summary, body lines and footers, an image address and action buttons.
// Each list holds run dictionaries: "value" (text, line breaks as U+2028),
// and when they apply "isBold", "color" (a colour), "url", "isFooter", and
// for buttons "title" and "action".
class VMChatXMLMessageBody : public base::Object {
public:
    using Text = std::optional<std::string>;
    using Runs = std::optional<base::Array>;

    // Never nil; check failed first.
    static std::shared_ptr<VMChatXMLMessageBody> initWithXMLString(const std::string& text);

    // The text is no well-formed XML; then every list is nil.
    bool failed() const { return m_failed; }
    bool isOnlyMessage() const { return m_isOnlyMessage; }
    void setIsOnlyMessage(bool flag) { m_isOnlyMessage = flag; }
    const Text& message() const { return m_message; }
    void setMessage(Text text) { m_message = std::move(text); }
    const Text& tmpID() const { return m_tmpID; }
    void setTmpID(Text text) { m_tmpID = std::move(text); }
    const Text& imageURL() const { return m_imageURL; }
    void setImageURL(Text text) { m_imageURL = std::move(text); }
    const Runs& titleArray() const { return m_titleArray; }
    const Runs& summmaryArray() const { return m_summaryArray; }
    const Runs& buddyArray() const { return m_buddyArray; }
    const Runs& actionArray() const { return m_actionArray; }

protected:
    VMChatXMLMessageBody() = default;

private:
    bool m_failed { false };
    bool m_isOnlyMessage { false };
    Text m_message;
    Text m_tmpID;
    Text m_imageURL;
    Runs m_titleArray;
    Runs m_summaryArray;
    Runs m_buddyArray;
    Runs m_actionArray;
};
