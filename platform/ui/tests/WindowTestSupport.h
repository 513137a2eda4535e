#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/NotificationCenter.h"
#include "ui/Window.h"
#include "ui/WindowDelegate.h"

namespace ui::test {

// A window delegate that writes down what it is told, and answers as set.
class RecordingWindowDelegate : public WindowDelegate {
public:
    std::vector<std::string> calls;
    bool shouldClose { true };

    bool windowShouldClose(Window&) override { calls.push_back("shouldClose"); return shouldClose; }
    void windowWillClose(Window&) override { calls.push_back("willClose"); }
    void windowDidBecomeKey(Window&) override { calls.push_back("didBecomeKey"); }
    void windowDidResignKey(Window&) override { calls.push_back("didResignKey"); }
    void windowDidBecomeMain(Window&) override { calls.push_back("didBecomeMain"); }
    void windowDidResignMain(Window&) override { calls.push_back("didResignMain"); }
    void windowWillMove(Window&) override { calls.push_back("willMove"); }
    void windowDidMove(Window&) override { calls.push_back("didMove"); }
    void windowDidResize(Window&) override { calls.push_back("didResize"); }
    void windowDidChangeScreen(Window&) override { calls.push_back("didChangeScreen"); }
    void windowWillMiniaturize(Window&) override { calls.push_back("willMiniaturize"); }
    void windowDidMiniaturize(Window&) override { calls.push_back("didMiniaturize"); }
    void windowDidDeminiaturize(Window&) override { calls.push_back("didDeminiaturize"); }
    void windowWillEnterFullScreen(Window&) override { calls.push_back("willEnterFullScreen"); }
    void windowDidEnterFullScreen(Window&) override { calls.push_back("didEnterFullScreen"); }
    void windowWillExitFullScreen(Window&) override { calls.push_back("willExitFullScreen"); }
    void windowDidExitFullScreen(Window&) override { calls.push_back("didExitFullScreen"); }
};

// Collects the names of the notifications posted with a prefix, in order.
class NotificationLog {
public:
    explicit NotificationLog(std::string prefix)
    {
        base::NotificationCenter::defaultCenter()->addObserver(this, "", nullptr, [this, prefix](const base::Notification& n) {
            if (n.name().rfind(prefix, 0) == 0)
                names.push_back(n.name());
        });
    }
    ~NotificationLog()
    {
        if (auto* center = base::NotificationCenter::defaultCenter())
            center->removeObserver(this);
    }
    NotificationLog(const NotificationLog&) = delete;
    NotificationLog& operator=(const NotificationLog&) = delete;

    std::vector<std::string> names;
};

} // namespace ui::test
