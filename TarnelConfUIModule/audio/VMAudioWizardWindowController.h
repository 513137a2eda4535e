#pragma once

#include <memory>

#include "audio/wizard/VMAudioWizardView.h"
#include "base/Object.h"

// The window of the speaker and microphone test, opened by the audio manager.
//
// Not built yet: what the toolbar's device menus ask of it is declared,
// answering NO and null; nothing creates it.
class VMAudioWizardWindowController : public base::Object {
public:
    virtual bool isWindowVisible() const { return false; }
    virtual std::shared_ptr<VMAudioWizardView> audioWizardView() const { return nullptr; }

protected:
    VMAudioWizardWindowController() = default;
};
