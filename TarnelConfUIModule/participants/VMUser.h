#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/Object.h"

class IQorUser;
class IVelaQABuddy;

// A participant as the participant lists hold it: the user id and, for a
// webinar attendee, the messaging id. It keeps no pointer to the business
// layer's user, so it stays valid after that user is gone.
class VMUser : public base::Object {
public:
    static std::shared_ptr<VMUser> initWithUserId(uint32_t userId, std::optional<std::string> userJid);
    static std::shared_ptr<VMUser> initWithUserId(uint32_t userId) { return initWithUserId(userId, std::nullopt); }
    static std::shared_ptr<VMUser> initWithUserJid(std::string userJid) { return initWithUserId(0, std::move(userJid)); }
    // Id 0 for a null user.
    static std::shared_ptr<VMUser> initWithQorUser(IQorUser* user);
    // Id 0 and no messaging id unless the buddy exists and has a messaging id.
    static std::shared_ptr<VMUser> initWithBuddy(IVelaQABuddy* buddy);

    uint32_t userId() const { return m_userId; }
    const std::optional<std::string>& userJid() const { return m_jid; }
    const std::optional<std::string>& jid() const { return m_jid; }
    // The business layer's user of userId, asked anew; null when none.
    IQorUser* getQorUser() const;

protected:
    VMUser(uint32_t userId, std::optional<std::string> jid)
        : m_userId(userId)
        , m_jid(std::move(jid))
    {
    }

private:
    uint32_t m_userId { 0 };
    std::optional<std::string> m_jid;
};
