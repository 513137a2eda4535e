#pragma once

#include <cstdint>
#include <memory>

#include "dialogs/VPConfirmWindowController.h"
#include "ui/TextField.h"

// The window in which a participant's screen name in the meeting is changed:
// the own one or another participant's. One is kept by the alert manager and
// filled again for each participant.
class VMRenameWindowController : public VPConfirmWindowController {
public:
    static constexpr uint64_t kMaxNameLength = 64;

    static std::shared_ptr<VMRenameWindowController> create();

    void windowDidLoad() override;
    // The user to rename.
    virtual void setUserId(uint32_t userId) { m_userId = static_cast<int32_t>(userId); }
    int32_t userId() const { return m_userId; }
    // Fills the name in and shows the window; nothing for a participant who left.
    void showWindow() override;
    // Sends the trimmed name; a blank one is ignored and the window stays.
    void onOKButtonClicked(ui::Button& sender) override;
    // The window keeps its own size (no message to fit).
    void resetContentSizeToFit() override { }

    const ui::TextFieldRef& enterNewNameTextField() const { return m_enterNewNameTextField; }

protected:
    VMRenameWindowController() = default;

private:
    int32_t m_userId { 0 };
    ui::TextFieldRef m_enterNewNameTextField;
};
