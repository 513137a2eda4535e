#pragma once

#include <memory>
#include <string>

#include "VCommonUI/VPAlert.h"
#include "base/Object.h"
#include "base/Subscriptions.h"

namespace ui {
class AttributedString;
}

// Shows the pre-meeting module's alerts, one at a time, chosen by an integer
// type (3 and 4 are the certificate questions, with and without "Trust
// Anyway"); an alert may close itself after some seconds. A new alert closes
// the previous one and its pending close. Main thread.
class VMPTAlertMgr : public base::Object, public VPAlertActionDelegate {
public:
    static constexpr int kSecurityAlertTrustAllowed = 3;
    static constexpr int kSecurityAlertTrustNotAllowed = 4;

    static std::shared_ptr<VMPTAlertMgr> create();
    ~VMPTAlertMgr() override;

    // An empty text shows nothing.
    void showAlertWithInfo(const std::string& text, int alertType = 0);
    // As showAlertWithInfo, closing itself after `seconds` when above 0.
    void showAlertWithInfo(const std::string& text, int seconds, int alertType);
    // Asks about a certificate; nothing while the same question is visible.
    void showSecurityAlertWithAttributeInfo(const ui::AttributedString& details, int alertType);
    void buttonDidClickedWithAlertType(int alertType, long buttonTag) override;
    void closeAlert();
    // Closes the current alert only when it is visible and of that type.
    void closeAlertWithType(int alertType);
    void cleanUp();

    VPAlert* alert() const { return m_alert.get(); }

protected:
    VMPTAlertMgr() = default;

private:
    std::shared_ptr<VPAlert> newAlert(int alertType);

    std::shared_ptr<VPAlert> m_alert;
    base::Subscriptions m_pendingClose;
};
