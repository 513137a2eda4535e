#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/Object.h"
#include "base/Value.h"

class VMChatSearchMessageInfo;

// A found message in the chat search results, with the messages around it
// once the user asks for them.
class VMChatMessageItemInfo : public base::Object {
public:
    using Text = std::optional<std::string>;

    static std::shared_ptr<VMChatMessageItemInfo> init()
    {
        return std::shared_ptr<VMChatMessageItemInfo>(new VMChatMessageItemInfo());
    }

    const std::shared_ptr<VMChatSearchMessageInfo>& messageInfo() const { return m_messageInfo; }
    void setMessageInfo(std::shared_ptr<VMChatSearchMessageInfo> value) { m_messageInfo = std::move(value); }
    // The surrounding messages.
    const std::optional<base::Array>& contextInfo() const { return m_contextInfo; }
    void setContextInfo(std::optional<base::Array> value) { m_contextInfo = std::move(value); }
    bool isShowContext() const { return m_isShowContext; }
    void setIsShowContext(bool value) { m_isShowContext = value; }
    // A context request is outstanding.
    bool isWaiting() const { return m_isWaiting; }
    void setIsWaiting(bool value) { m_isWaiting = value; }
    // That request.
    const Text& requestID() const { return m_requestID; }
    void setRequestID(Text value) { m_requestID = std::move(value); }
    // The row height the text needs.
    float height() const { return m_height; }
    void setHeight(float value) { m_height = value; }

protected:
    VMChatMessageItemInfo() = default;

private:
    std::shared_ptr<VMChatSearchMessageInfo> m_messageInfo;
    std::optional<base::Array> m_contextInfo;
    bool m_isShowContext { false };
    bool m_isWaiting { false };
    Text m_requestID;
    float m_height { 0 };
};
