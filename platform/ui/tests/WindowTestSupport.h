/*
 * Lets window tests check which delegate callbacks and notifications came, and in what order. A
 * test drives a window that has the recording delegate, then compares the collected short names
 * with the list it expects. The free function does the same job for a NotificationRecorder,
 * cutting its list down to the names that share a prefix.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/test/NotificationRecorder.h"
#include "ui/Window.h"
#include "ui/WindowDelegate.h"

namespace ui::test {

// A window delegate that writes down what it is told, and answers as set.
class RecordingWindowDelegate : public WindowDelegate {
public:
    // Each callback appends its own name less the leading "window", so windowDidMove adds
    // "didMove". Nothing here clears the list, and the window isn't noted: a delegate shared by
    // two windows mixes their calls.
    std::vector<std::string> calls;
    // Read when the question comes, so a test can change it between two attempts to close; the
    // question is recorded whatever the answer.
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

// The names of the recorded notifications that start with `prefix`, in order.
inline std::vector<std::string> namesWithPrefix(const base::test::NotificationRecorder& recorder, std::string_view prefix)
{
    // An empty prefix matches every name; no match gives an empty list.
    std::vector<std::string> names;
    for (auto& name : recorder.names())
        if (name.starts_with(prefix))
            names.push_back(std::move(name));
    return names;
}

} // namespace ui::test
