#pragma once

#include <memory>

#include "base/Subscriptions.h"
#include "chatlists/VMFileTransmissionViewDelegate.h"
#include "ui/TrackingArea.h"
#include "ui/View.h"

// The root view of a transfer row: white, tinted while the pointer is over
// it (lighter in the key window), telling its row on every refresh.
class VMFileTransmissionView : public ui::View {
public:
    static std::shared_ptr<VMFileTransmissionView> create(const ui::Rect& frame);
    ~VMFileTransmissionView() override;

    // Not retained.
    void setDelegate(VMFileTransmissionViewDelegate* delegate) { m_delegate = delegate; }
    bool mouseIn() const { return m_mouseIn; }

    void updateTrackingAreas() override;
    void viewDidMoveToWindow() override;
    void mouseEntered(const ui::Event& event) override;
    void mouseExited(const ui::Event& event) override;

protected:
    explicit VMFileTransmissionView(const ui::Rect& frame);

private:
    void refresh();
    void observeWindowKey();

    VMFileTransmissionViewDelegate* m_delegate { nullptr };
    std::shared_ptr<ui::TrackingArea> m_trackingArea;
    bool m_mouseIn { false };
    bool m_windowActive { false };
    base::Subscriptions m_windowSubscriptions;
};
