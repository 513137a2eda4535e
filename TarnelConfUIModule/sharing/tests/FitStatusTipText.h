#pragma once

#include <memory>
#include <string>

#include "VCommonUI/VMTipWindow.h"
#include "sharing/VMFitStatusView.h"
#include "toolbar/VPConfTipView.h"

namespace confui::test {

// The text of the tip a status bar shows; "<no tip>" when none shows.
inline std::string fitStatusTipText(const std::shared_ptr<VMFitStatusView>& view)
{
    auto tip = view ? view->commonTipWindow() : nullptr;
    auto content = tip && tip->isVisible() ? std::dynamic_pointer_cast<VPConfTipView>(tip->view()) : nullptr;
    return content ? content->textField()->stringValue() : std::string("<no tip>");
}

} // namespace confui::test
