/*
 * Starts and ends modal sessions and sheets on top of Application and Window. A refused sheet and
 * a delayed end both go through the main run loop, so they take effect after the calling code has
 * moved on. Which kind of session to end is decided by whether the window has a sheet parent.
 */
#include "ModalRun.h"

#include "base/Log.h"
#include "base/RunLoop.h"
#include "ui/Application.h"

namespace ui::modalrun {

namespace {

// Runs `task` on the next pass of the main run loop, in whichever mode it runs.
void later(std::function<void()> task)
{
    // With no main run loop the task is dropped.
    if (auto* loop = base::RunLoop::main())
        loop->performAfterDelay(nullptr, "modalrun", {}, 0, std::move(task), { base::kRunLoopCommonModes });
}

} // namespace

ModalResponse runModal(const WindowRef& window)
{
    auto* app = Application::sharedApplication();
    if (!app) {
        base::Log::error("ui", "a modal run without an application is abandoned");
        return ModalResponseCode::Abort;
    }
    ModalResponse response = app->runModalForWindow(window);
    if (window)
        window->orderOut();
    return response;
}

void beginSheet(const WindowRef& parent, const WindowRef& sheet, Completion completion)
{
    if (parent->attachedSheet()) {
        base::Log::error("ui", "a sheet was begun on a window that already shows one");
        // Put off so that the completion does not run before beginSheet has returned to its
        // caller.
        later([completion] {
            if (completion)
                completion(ModalResponseCode::Abort);
        });
        return;
    }
    parent->beginSheet(sheet, std::move(completion));
}

void end(const WindowRef& window, ModalResponse code)
{
    if (!window)
        return;
    if (auto parent = window->sheetParent()) {
        parent->endSheet(window.get(), code);
        return;
    }
    auto* app = Application::sharedApplication();
    // Only the window that is modal now may stop the session; for another window nothing happens.
    if (app && app->modalWindow() == window)
        app->stopModalWithCode(code);
}

void endSheetLater(const WindowRef& sheet, ModalResponse code)
{
    // The waiting task does not keep the sheet alive; if it is gone by then, nothing is ended.
    std::weak_ptr<Window> weak = sheet;
    later([weak, code] {
        if (auto window = weak.lock())
            end(window, code);
    });
}

} // namespace ui::modalrun
