#pragma once

#include <memory>

#include "core/VPViewController.h"
#include "ui/TextField.h"

class VPCCOptionButton;

// The content of the host's caption options window: assign a participant
// (opens the participants panel), type personally, and, with a captioning
// service, copy the service's address for an outside captioner. Built once;
// the window is built afresh on each showing.
class VPCCOptionViewController : public VPViewController {
public:
    static constexpr double kCopyNoteSeconds = 5;

    static std::shared_ptr<VPCCOptionViewController> create();

    void createView() override;
    void onCCOpenParticipantsClick();
    void onTypeByHostClick();
    void onCopyUrl();
    void makeCopyDoneNote(bool done);
    void cleanUp() override;

    const ui::TextFieldRef& ccCopyUrlDescription() const { return m_ccCopyUrlDescription; }
    const std::shared_ptr<VPCCOptionButton>& ccOpenParticipants() const { return m_ccOpenParticipants; }
    const std::shared_ptr<VPCCOptionButton>& ccTypeByHost() const { return m_ccTypeByHost; }
    const std::shared_ptr<VPCCOptionButton>& ccCopyUrl() const { return m_ccCopyUrl; }

protected:
    VPCCOptionViewController() = default;

private:
    void createServiceContent();
    void createAssignContent();
    std::shared_ptr<VPCCOptionButton> makeButton(const char* title, const ui::Rect& frame, void (VPCCOptionViewController::*action)(),
                                                 const char* selector);
    ui::TextFieldRef makeLabel(const char* text, const ui::Rect& frame, double fontSize, bool description);

    ui::TextFieldRef m_ccOptionLabel;
    ui::TextFieldRef m_ccOptionDescription;
    std::shared_ptr<VPCCOptionButton> m_ccOpenParticipants;
    std::shared_ptr<VPCCOptionButton> m_ccTypeByHost;
    ui::TextFieldRef m_cc3rdPartyLabel;
    std::shared_ptr<VPCCOptionButton> m_ccCopyUrl;
    ui::TextFieldRef m_ccCopyUrlDescription;
};
