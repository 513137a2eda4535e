#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/Workspace.h"

namespace ptui::test {

// The desktop as the partner softphone's reports see it: while it lives, an
// application handles the report scheme (unless told otherwise) and every
// address the workspace is asked to open is recorded instead of opened.
class RecordingCommunicator {
public:
    explicit RecordingCommunicator(bool schemeHandled = true)
    {
        setSchemeHandled(schemeHandled);
        ui::Workspace::sharedWorkspace()->setOpener([this](const ui::OpenRequest& request) {
            opened.push_back(request.target);
            return true;
        });
    }
    ~RecordingCommunicator()
    {
        ui::Workspace::sharedWorkspace()->setOpener({});
        ui::Workspace::sharedWorkspace()->setSchemeHandlerQuery({});
    }
    RecordingCommunicator(const RecordingCommunicator&) = delete;
    RecordingCommunicator& operator=(const RecordingCommunicator&) = delete;

    void setSchemeHandled(bool handled)
    {
        ui::Workspace::sharedWorkspace()->setSchemeHandlerQuery([handled](std::string_view scheme) {
            if (handled && scheme == "corvanecommunicator")
                return std::vector<std::string> { "com.corvane.Communicator.desktop" };
            return std::vector<std::string> {};
        });
    }
    // The last address opened; empty when none.
    std::string last() const { return opened.empty() ? std::string() : opened.back(); }

    std::vector<std::string> opened;
};

} // namespace ptui::test
