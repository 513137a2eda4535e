#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/Object.h"

class IVelaShareAction;

// One time a file was shared into a chat: into which chat (`sharer`, a group's
// ID or the peer's JID) and when, in whole seconds.
// Made with the file record (chatlists/files/VMChatFileItem.cpp).
class VMChatFileShareAction : public base::Object {
public:
    using Text = std::optional<std::string>;

    // An empty record for a null action.
    static std::shared_ptr<VMChatFileShareAction> initWithShareAction(IVelaShareAction* action);

    int64_t index() const { return m_index; }
    // Seconds since 1970.
    int64_t date() const { return m_date; }
    const Text& webFileID() const { return m_webFileID; }
    const Text& sharer() const { return m_sharer; }

protected:
    VMChatFileShareAction() = default;

private:
    int64_t m_index { 0 };
    int64_t m_date { 0 };
    Text m_webFileID;
    Text m_sharer;
};
