#pragma once

#include <memory>

#include "base/Object.h"
#include "base/Subscriptions.h"

// Quits the application cleanly when the computer powers off, unless a
// meeting runs, and remembers that a shutdown is under way so that closing
// the module asks for no confirmation.
class VPPTSystemHelper : public base::Object {
public:
    static std::shared_ptr<VPPTSystemHelper> create();
    ~VPPTSystemHelper() override;

    bool isSystemShuttingDown() const { return m_isSystemShuttingDown; }
    void onSystemWillShutDown();
    void cleanUp();

protected:
    VPPTSystemHelper() = default;
    // An edition observes more here.
    virtual void initNotificationsPSO() { }

private:
    void initNotifications();

    bool m_isSystemShuttingDown { false };
    base::Subscriptions m_subscriptions;
};
