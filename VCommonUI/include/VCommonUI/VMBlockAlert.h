#pragma once

#include <memory>
#include <vector>

#include "base/Object.h"

class VPAlert;

// An alert that stands in the user's way until it is answered. Every shown
// one is kept on a process-wide list until it closes, so that a step that
// must start from a clear screen (signing in) can close them all at once.
class VMBlockAlert : public base::Object {
public:
    static std::shared_ptr<VMBlockAlert> create();
    ~VMBlockAlert() override;

    // Title, content, buttons and action delegate are the alert's.
    VPAlert& alert() { return *m_alert; }

    // Shows the alert without waiting and lists it.
    void show();
    // Closes the alert and takes it off the list.
    void close();
    bool isVisible() const;

    // Closes every listed alert.
    static void forceCloseAllAlerts();
    static std::vector<std::shared_ptr<VMBlockAlert>> shownAlerts();

protected:
    VMBlockAlert() = default;

private:
    std::shared_ptr<VPAlert> m_alert;
};
