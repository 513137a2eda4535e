#pragma once

#include <functional>
#include <memory>
#include <string>

#include "VCommonUI/VMAlertPanel.h"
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
    // The module root's UI manager's alert manager, or null.
    static VMPTAlertMgr* sharedAlertMgr();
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
    // The screen-recording permission panel: built on the first call with its
    // texts and kept; later calls show it again as it was. The confirm button
    // opens the system's screen-recording settings. `showCancel` and
    // `actionConfirm` do not change the panel.
    void showPopAlertWithTitle(const std::string& title, const std::string& content, const std::string& confirmTitle,
                               bool showCancel, const std::function<void()>& actionConfirm);
    void cleanUp();

    VPAlert* alert() const { return m_alert.get(); }
    VMAlertPanel* unableScreenRecordingAlert() const { return m_unableScreenRecordingAlert.get(); }

protected:
    VMPTAlertMgr() = default;

private:
    std::shared_ptr<VPAlert> newAlert(int alertType);
    void buildScreenRecordingPanel(const std::string& title, const std::string& content, const std::string& confirmTitle);

    std::shared_ptr<VPAlert> m_alert;
    VMAlertPanelRef m_unableScreenRecordingAlert;
    base::Subscriptions m_pendingClose;
};
