#pragma once

#include <memory>
#include <string>
#include <vector>

class VMBuddyAdapter;
class VMMessengerAdapter;

// What the messaging sink needs to word group events from the user's side:
// who is me, and the names the messenger knows for people.
class GroupEventTexts {
public:
    explicit GroupEventTexts(VMMessengerAdapter& messenger)
        : m_messenger(messenger)
    {
    }

    bool isMe(const std::string& jid) const;
    std::shared_ptr<VMBuddyAdapter> buddy(const std::string& jid) const;
    // The buddy's screen name; "" when the buddy is unknown or has none.
    std::string screenName(const std::string& jid) const;
    VMMessengerAdapter& messenger() const { return m_messenger; }

    static std::string join(const std::vector<std::string>& names, const std::string& separator);

private:
    VMMessengerAdapter& m_messenger;
};
