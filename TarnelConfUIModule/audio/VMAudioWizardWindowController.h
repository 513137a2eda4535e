#pragma once

#include <memory>

#include "audio/wizard/VMAudioWizardView.h"
#include "base/Object.h"

// The window of the speaker and microphone test, opened by the audio manager.
//
// Not built yet: what the audio manager and the toolbar's device menus ask
// of it is declared, doing nothing and answering NO and null; create makes
// none.
class VMAudioWizardWindowController : public base::Object {
public:
    // Not built yet: makes none.
    static std::shared_ptr<VMAudioWizardWindowController> create() { return nullptr; }
    virtual bool isWindowVisible() const { return false; }
    virtual std::shared_ptr<VMAudioWizardView> audioWizardView() const { return nullptr; }
    virtual void startAudioWizard() { }
    virtual void closeAudioWizard() { }
    virtual void cleanUp() { }

protected:
    VMAudioWizardWindowController() = default;
};
