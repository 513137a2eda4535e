#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ui/ProgressIndicator.h"
#include "ui/TextField.h"
#include "ui/WindowController.h"

// The cloud-recording tip: a translucent box with a message and, while the
// cloud recording connects, a spinning indicator at its left.
class VMCMRTipWindowController : public ui::WindowController {
public:
    static std::shared_ptr<VMCMRTipWindowController> create();

    void setTipString(const std::optional<std::string>& text);
    void startAnimating();
    void stopAnimating();
    bool showConnectIndicator() const { return m_showConnectIndicator; }
    void setShowConnectIndicator(bool show) { m_showConnectIndicator = show; }
    void updateUI();
    void cleanUp();

    const ui::TextFieldRef& textField() const { return m_textField; }
    const std::shared_ptr<ui::ProgressIndicator>& indicator() const { return m_indicator; }

protected:
    VMCMRTipWindowController() = default;

private:
    void buildWindow();

    bool m_showConnectIndicator { false };
    ui::TextFieldRef m_textField;
    std::shared_ptr<ui::ProgressIndicator> m_indicator;
};
