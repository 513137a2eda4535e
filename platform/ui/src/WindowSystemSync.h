#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "ui/Cursor.h"
#include "ui/Geometry.h"
#include "ui/WindowSystemBackend.h"

namespace ui {

// Keeps a backend in step with the window model: it remembers what it last
// told the backend about each window and, at each call, tells only what
// changed since (made, shown, hidden, moved, retitled, minimised, full
// screen, key, gone), then redraws the windows that drew and flushes.
class WindowSystemSync {
public:
    struct Model {
        std::vector<Window*> windows;      // all that exist
        std::vector<WindowRef> onScreen;   // front to back
        Window* keyWindow { nullptr };
        std::set<int> redrawn;             // window numbers that drew in this pass
    };

    void synchronize(WindowSystemBackend& backend, const Model& model);
    // Forgets every window, as after a change of backend.
    void reset() { m_known.clear(), m_keyWindow = 0, m_cursor = Cursor::Kind::Custom; }

private:
    struct Known {
        bool visible { false };
        Rect frame;
        std::string title;
        bool miniaturized { false };
        bool fullScreen { false };
    };
    void synchronizeWindow(WindowSystemBackend& backend, Window& window, bool visible, bool redrawn);

    std::map<int, Known> m_known;
    int m_keyWindow { 0 };
    Cursor::Kind m_cursor { Cursor::Kind::Custom };
};

} // namespace ui
