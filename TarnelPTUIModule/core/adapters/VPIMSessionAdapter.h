#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/Object.h"

class ITTNIMSession;
class VPIMMessageAdapter;

// One session of the older pre-meeting instant messaging: a live view over a
// borrowed session (null allowed) that answers nil or 0 without one.
class VPIMSessionAdapter : public base::Object {
public:
    static std::shared_ptr<VPIMSessionAdapter> initWithIMSession(ITTNIMSession* session);

    ITTNIMSession* getIMSesion() const { return m_imSession; }
    std::optional<std::string> getSessionName() const;
    uint32_t getIMMessageAccount() const;
    // An adapter also over a null message; nil without a session.
    std::shared_ptr<VPIMMessageAdapter> getIMMessageByIndex(uint32_t index) const;
    uint32_t getUnreadMessageAccount() const;

protected:
    VPIMSessionAdapter() = default;

private:
    ITTNIMSession* m_imSession { nullptr };
};
