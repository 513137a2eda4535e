#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/Date.h"
#include "base/Object.h"
#include "qorlib/QorString.h"

class ITTNIMMessage;

// One message of the older pre-meeting instant messaging: a live view over
// a borrowed message (null allowed); without one, getters answer nil, 0 or
// NO and setters do nothing.
class VPIMMessageAdapter : public base::Object {
public:
    static std::shared_ptr<VPIMMessageAdapter> initWithIMMessage(ITTNIMMessage* message);

    ITTNIMMessage* getIMMessage() const { return m_imMessage; }
    std::optional<std::string> getFromScreenName() const;
    std::optional<std::string> getToScreenName() const;
    std::optional<std::string> getMessage() const;
    std::optional<base::Date> getMessageTime() const;
    int32_t getMessageType() const;
    bool isOfflineMessage() const;

    void setUnread(bool unread);
    void setFromScreenName(std::string_view name);
    void setToScreenName(std::string_view name);
    void setMessage(std::string_view text);
    // Whole seconds since 1970, truncated toward zero.
    void setMessageTime(base::Date date);
    void setMessageType(int32_t type);

protected:
    VPIMMessageAdapter() = default;

private:
    std::optional<std::string> readText(const Qor::CStringT<char>& (ITTNIMMessage::*getter)()) const;
    void writeText(void (ITTNIMMessage::*setter)(const Qor::CStringT<char>&), std::string_view text);

    ITTNIMMessage* m_imMessage { nullptr };
};
