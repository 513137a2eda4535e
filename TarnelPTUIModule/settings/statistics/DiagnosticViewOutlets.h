#pragma once

#include <memory>

#include "ui/Forward.h"
#include "ui/TabView.h"
#include "ui/TextField.h"

class VMDiagnosticBar;
class VMDiagnosticTableView;

// What the statistics pane's layout holds: the tab view of four pages, the
// four tables and the processor and memory summary of the overall page.
struct DiagnosticViewOutlets {
    ui::ViewRef view;
    ui::TabViewRef tabView;
    std::shared_ptr<VMDiagnosticTableView> audioTableView;
    std::shared_ptr<VMDiagnosticTableView> videoTableView;
    std::shared_ptr<VMDiagnosticTableView> screenShareTableView;
    std::shared_ptr<VMDiagnosticTableView> overallTableView;
    ui::ViewRef overallView;
    ui::TextFieldRef cpuInfoTextField;
    ui::TextFieldRef memoryInfoTextField;
    ui::TextFieldRef velaCPULabel;
    ui::TextFieldRef velaMemoryLabel;
    ui::TextFieldRef velaCPUUsageTextField;
    ui::TextFieldRef velaMemoryUsageTextField;
    std::shared_ptr<VMDiagnosticBar> velaCPUUsageBar;
    std::shared_ptr<VMDiagnosticBar> velaMemoryUsageBar;
    ui::TextFieldRef overallCPULabel;
    ui::TextFieldRef overallMemoryLabel;
    ui::TextFieldRef overallCPUUsageTextField;
    ui::TextFieldRef overallMemoryUsageTextField;
    std::shared_ptr<VMDiagnosticBar> overallCPUUsageBar;
    std::shared_ptr<VMDiagnosticBar> overallMemoryUsageBar;
};

namespace diagnostic_view_layout {

// Page identifiers, at indexes 0 to 3.
constexpr const char* kOverall = "overall";
constexpr const char* kAudio = "audio";
constexpr const char* kVideo = "video";
constexpr const char* kScreenSharing = "screensharing";

// Makes the view, its pages, tables (columns "title", "send", "receive")
// and the summary panel.
void load(DiagnosticViewOutlets& outlets);

} // namespace diagnostic_view_layout
