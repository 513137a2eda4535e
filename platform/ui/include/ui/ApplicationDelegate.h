#pragma once

#include <string>
#include <vector>

#include "ui/Forward.h"

namespace ui {

// What the application asks of and tells its delegate, with the platform's
// default answers.
class ApplicationDelegate {
public:
    enum class TerminateReply { Cancel = 0, Now = 1, Later = 2 };

    virtual ~ApplicationDelegate() = default;

    virtual void applicationDidFinishLaunching(Application&) { }
    virtual TerminateReply applicationShouldTerminate(Application&) { return TerminateReply::Now; }
    virtual void applicationWillTerminate(Application&) { }
    virtual void applicationDidBecomeActive(Application&) { }
    virtual void applicationDidResignActive(Application&) { }
    virtual void applicationDidHide(Application&) { }
    virtual void applicationDidUnhide(Application&) { }
    virtual void applicationDidChangeScreenParameters(Application&) { }
    // The user clicked the Dock icon; answering false lets nothing else happen.
    virtual bool applicationShouldHandleReopen(Application&, bool /*hasVisibleWindows*/) { return true; }
    // Files the user opened with the application. The default hands them one
    // by one to applicationOpenFile.
    virtual void applicationOpenFiles(Application& app, const std::vector<std::string>& paths)
    {
        for (const auto& path : paths)
            applicationOpenFile(app, path);
    }
    virtual bool applicationOpenFile(Application&, const std::string& /*path*/) { return false; }
};

} // namespace ui
