#pragma once

#include <memory>

#include "audio/wizard/VMAudioWizardView.h"
#include "ui/WindowController.h"
#include "ui/WindowDelegate.h"

class VMAudioWizardWindow;

// The window of the speaker and microphone test, made by the audio manager
// on first use: each start builds a fresh test view and places the panel
// near the meeting window's lower-left corner; closing the panel (its close
// button, Escape, the audio manager, an answer that ends the test) stops the
// test sounds and gives back the original-sound option.
class VMAudioWizardWindowController : public ui::WindowController, public ui::WindowDelegate {
public:
    // The panel, laid out for a view 460 points wide with content up to 290.
    static constexpr double kPanelWidth = 460;
    static constexpr double kPanelHeight = 300;

    static std::shared_ptr<VMAudioWizardWindowController> create();
    ~VMAudioWizardWindowController() override;

    virtual bool isWindowVisible() const;
    virtual std::shared_ptr<VMAudioWizardView> audioWizardView() const { return m_audioWizardView; }
    virtual void startAudioWizard();
    virtual void closeAudioWizard();
    virtual void cleanUp();

    void loadWindow() override;
    void windowDidLoad() override;
    void windowWillClose(ui::Window& window) override;

protected:
    VMAudioWizardWindowController() = default;

private:
    void relayoutUI();
    void createView();
    static void updateOriginalButton();

    std::shared_ptr<VMAudioWizardView> m_audioWizardView;
    std::weak_ptr<ui::Window> m_panel;
};
