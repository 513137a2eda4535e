#pragma once

#include <memory>

#include "dialogs/VPConfirmWindowController.h"
#include "ui/Forward.h"
#include "ui/TextField.h"

// Asks, once, whether a participant who closes the join-audio window
// without joining really wants to stay without audio: Join Audio goes back
// to the join-audio window, Continue closes it. Shown as a sheet on the
// join-audio window, or as a plain window without one.
class VMCloseAudioWithoutJoinWindowController : public VPConfirmWindowController {
public:
    static std::shared_ptr<VMCloseAudioWithoutJoinWindowController> create();

    void windowDidLoad() override;
    // Stores the parent without showing anything.
    void setParentWindow(const ui::WindowRef& parent) { m_parentWindow = parent; }
    ui::WindowRef parentWindow() const { return m_parentWindow.lock(); }
    // A sheet on the parent, or a plain window without one.
    virtual void showWindowWithParentWindow(const ui::WindowRef& parent);
    // Join Audio: only the dialog closes.
    void onOKButtonClicked(ui::Button& sender) override;
    // Continue: the dialog and the join-audio window close.
    void onCancelButtonClicked(ui::Button& sender) override;
    void cleanUp();

    const ui::TextFieldRef& informTextField() const { return m_informTextField; }

protected:
    VMCloseAudioWithoutJoinWindowController() = default;

private:
    void endSheet();

    ui::TextFieldRef m_informTextField;
    std::weak_ptr<ui::Window> m_parentWindow;
};
