#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Object.h"
#include "base/Strings.h"

struct MessageSearchResult_s;

// One message a message search found: where it is, who sent it, its text,
// the key searched, its time and where the key matched. The text is kept on
// one line (line feeds and carriage returns taken out) and only the valid
// match ranges are kept.
class VMChatSearchMessageInfo : public base::Object {
public:
    static std::shared_ptr<VMChatSearchMessageInfo> initWithMessageContent(const MessageSearchResult_s& content);

    const std::string& sessionID() const { return m_sessionID; }
    const std::string& messageID() const { return m_messageID; }
    const std::string& senderJID() const { return m_senderJID; }
    const std::string& senderName() const { return m_senderName; }
    const std::string& body() const { return m_body; }
    const std::string& searchKey() const { return m_searchKey; }
    int64_t timeStamp() const { return m_timeStamp; }
    const std::vector<base::Range>& positionArray() const { return m_positions; }

protected:
    VMChatSearchMessageInfo() = default;

private:
    std::string m_sessionID;
    std::string m_messageID;
    std::string m_senderJID;
    std::string m_senderName;
    std::string m_body;
    std::string m_searchKey;
    int64_t m_timeStamp { 0 };
    std::vector<base::Range> m_positions;
};
