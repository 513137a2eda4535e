#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/VPViewController.h"

class VPConfInfoView;

// The meeting information overlay at the edge of the meeting window's main
// view: "Connecting..." while the meeting connects, and, for the original
// host waiting alone, whom the meeting waits for; gone for good once a second
// participant is in.
class VPConfInfoViewController : public VPViewController {
public:
    static std::shared_ptr<VPConfInfoViewController> create();

    // Adds the label, hidden, to the meeting window's main view.
    void createView() override;
    std::shared_ptr<VPConfInfoView> infoView() const;
    const std::optional<std::string>& infoString() const { return m_infoString; }
    void setInfoString(std::optional<std::string> text) { m_infoString = std::move(text); }

    virtual void onConfReady();
    void showConnecting();
    void userVideoStatusChanged();
    void updateInfoView();
    void showInfo();
    void hideInfo();
    void relayoutUI() override;
    virtual void windowWillResize(const ui::WindowRef& /*window*/, ui::Size /*size*/) { }
    virtual void windowDidResize(ui::Size /*contentSize*/) { relayoutUI(); }
    // The waiting text; nothing when the user is not the original host or no
    // name is awaited.
    std::optional<std::string> getInfoText() const;
    void cleanUp() override;

protected:
    VPConfInfoViewController() = default;

private:
    std::optional<std::string> m_infoString;
};
