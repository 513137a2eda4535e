#pragma once

#include <memory>

#include "VCommonUI/VMButton.h"
#include "VCommonUI/VMImageView.h"
#include "ui/TextView.h"
#include "ui/Window.h"

// The instructions to trust this computer on an iPhone or iPad shared by
// cable, in a small white window of their own: two numbered steps, each
// with its text and picture (connect the device; confirm Trust on it). The
// sharing hub makes it on first show and keeps it; closing only hides it.
class VMTrustComputerIndication : public ui::Window {
public:
    static std::shared_ptr<VMTrustComputerIndication> create();
    ~VMTrustComputerIndication() override;

    // Shown by the sharing hub. Declared again as virtual so that the hub's
    // neighbours can watch it being shown in their tests.
    virtual void makeKeyAndOrderFront() { ui::Window::makeKeyAndOrderFront(); }
    // Places the six views (only their origins change).
    void reLayoutUI();
    virtual void cleanUp();

    const VMButtonRef& stepOneMark() const { return m_stepOneMark; }
    const VMButtonRef& stepTwoMark() const { return m_stepTwoMark; }
    const std::shared_ptr<ui::TextView>& stepOneDescribe() const { return m_stepOneDescribe; }
    const std::shared_ptr<ui::TextView>& stepTwoDescribe() const { return m_stepTwoDescribe; }
    const VMImageViewRef& stepOneImage() const { return m_stepOneImage; }
    const VMImageViewRef& stepTwoImage() const { return m_stepTwoImage; }

protected:
    // The window alone; create() adds and places the views.
    VMTrustComputerIndication();

private:
    void initSubViews();

    VMButtonRef m_stepOneMark;
    VMButtonRef m_stepTwoMark;
    std::shared_ptr<ui::TextView> m_stepOneDescribe;
    std::shared_ptr<ui::TextView> m_stepTwoDescribe;
    VMImageViewRef m_stepOneImage;
    VMImageViewRef m_stepTwoImage;
};
