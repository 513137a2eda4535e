#pragma once

#include <memory>

#include "VCommonUI/VMBOPopupDlg.h"
#include "VCommonUI/VMBOWarningView.h"

// The help bubble of the sharing-key window: where to find a room's sharing
// code. Its arrow points down from the middle of its bottom edge.
class VPDirectShareHelpPanel : public VMBOPopupDlg {
public:
    static constexpr double kWidth = 260;

    static std::shared_ptr<VPDirectShareHelpPanel> create();

    // Places the bubble with its horizontal centre on the point's x and its
    // bottom on the point's y, then refreshes its shadow.
    void setAttachPoint(ui::Point point);

    const VMBOWarningViewRef& warningView() const { return m_warningView; }

protected:
    VPDirectShareHelpPanel();

private:
    void build();

    VMBOWarningViewRef m_warningView;
};
