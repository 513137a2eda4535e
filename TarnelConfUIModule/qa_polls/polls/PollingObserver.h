#pragma once

#include "business/IVelaPollUI.h"

// The in-meeting module's poll sink, one per process: turns the poll
// component's reports into the poll notifications, alerts, poll-button
// refreshes and poll window changes. It holds nothing and lives as long as
// the process, as the business layer may call it until then.
class PollingObserver final : public IVelaPollUI {
public:
    static PollingObserver* sharedObserver();

    void OnPollingDocReceived() override;
    void OnPollingStatusChanged(int32_t state, const QorString& pollId) override;
    void OnPollingResultUpdated(const QorString& pollId) override;
    void OnPollingRequestResult(int32_t request, const QorString& pollId, int32_t result) override;

    // Has the toolbar and the sharing toolbar show or hide their poll button.
    static void refreshPollButtons();
};
