#pragma once

#include <memory>

#include "participants/VMInvisibleWindow.h"

class VPCCOptionViewController;

// The host's small dark caption options panel beside the caption button.
// Its content is fixed when it is built: 322 x 170 with a captioning
// service, else 350 x 130. Escape closes it through the caption manager.
class VPCCOptionWindow : public VMInvisibleWindow {
public:
    static std::shared_ptr<VPCCOptionWindow> create();

    const std::shared_ptr<VPCCOptionViewController>& ccOptionViewController() const { return m_ccOptionViewController; }
    bool canBecomeKeyWindow() const override { return true; }
    void cancelOperation() override;
    void cleanUp();

protected:
    using VMInvisibleWindow::VMInvisibleWindow;

private:
    std::shared_ptr<VPCCOptionViewController> m_ccOptionViewController;
};
