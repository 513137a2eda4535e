#pragma once

#include <cstdint>
#include <memory>

#include "dialogs/VPConfirmWindowController.h"
#include "ui/Button.h"

// The confirmation of muting everyone, or of muting participants on entry.
// Both forms carry "Allow participants to unmute themselves", whose state is
// sent with the mute. One is kept by the alert manager for both forms.
class VPMuteAllWindowController : public VPConfirmWindowController {
public:
    static constexpr int32_t kMuteAllWarning = 4;
    static constexpr int32_t kMuteOnEntryWarning = 5;

    static std::shared_ptr<VPMuteAllWindowController> create();

    void windowDidLoad() override;
    virtual void showMuteAllAlert();
    virtual void showMuteOnEntryAlert();
    // "Continue": the allow-unmute choice, then the mute.
    void onOKButtonClicked(ui::Button& sender) override;
    // The state is read on OK.
    void onCheckButtonClicked() { }
    void cleanUp();

    const ui::ButtonRef& checkButton() const { return m_checkButton; }
    int32_t warningType() const { return m_warningType; }

protected:
    VPMuteAllWindowController() = default;

private:
    void showForm(int32_t type, const char* titleKey, const char* textKey);

    ui::ButtonRef m_checkButton;
    int32_t m_warningType { 0 };
};
