#pragma once

#include <memory>
#include <string>

#include "base/Object.h"
#include "ui/Forward.h"

// The window where the user who runs the polls picks, previews, launches,
// re-launches and shares the meeting's polls.
//
// Not built yet: what the poll windows manager asks of it is declared and
// does nothing; create makes none, so the manager holds none and its calls
// reach nothing.
class LaunchPollWindowController : public base::Object {
public:
    // Not built yet: makes none.
    static std::shared_ptr<LaunchPollWindowController> create() { return nullptr; }

    virtual ui::WindowRef window() { return nullptr; }
    virtual bool isWindowLoaded() const { return false; }
    // Reads the polls again.
    virtual void reloadPollingData() { }
    // Selects the poll's tab.
    virtual void activePolling(const std::string& /*pollId*/) { }
    // The local user's role may have changed.
    virtual void onHostCoHostChanged() { }

protected:
    LaunchPollWindowController() = default;
};
