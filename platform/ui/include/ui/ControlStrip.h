#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/Forward.h"

namespace ui {

class TouchBar;
class TouchBarItem;

// The system's side of the touch bar, outside what one application's bars
// hold: the system tray items an application lends the system, their presence
// in the Control Strip (the system's strip at the right end of the bar), and
// the system-modal bar, which covers the whole touch bar whatever application
// is in front until it is dismissed. These services are the system's
// private ones and may be missing (off by default; tests turn them on):
// while they are missing every request is refused and changes nothing.
// Main thread only.
class ControlStrip final {
public:
    static ControlStrip* shared();

    bool isAvailable() const { return m_available; }
    void setAvailable(bool available) { m_available = available; }

    // Lends the item to the system; false when the services are missing or for
    // a null item. An item already lent stays once.
    bool addSystemTrayItem(const std::shared_ptr<TouchBarItem>& item);
    // Takes the item back, and with it its place in the Control Strip.
    void removeSystemTrayItem(const std::shared_ptr<TouchBarItem>& item);
    const std::vector<std::shared_ptr<TouchBarItem>>& systemTrayItems() const { return m_trayItems; }
    std::shared_ptr<TouchBarItem> systemTrayItem(const std::string& identifier) const;

    // Shows or hides a lent item in the Control Strip; an identifier that is
    // not lent is refused (false).
    bool setControlStripPresence(const std::string& identifier, bool present);
    bool isPresentInControlStrip(const std::string& identifier) const;
    // The user presses an item present in the Control Strip: its control is
    // clicked. False when no such item shows there.
    bool pressControlStripItem(const std::string& identifier);

    // Whether a system-modal bar shows a close box while its application is frontmost.
    bool modalShowsCloseBoxWhenFrontMost() const { return m_closeBoxWhenFrontMost; }
    void setModalShowsCloseBoxWhenFrontMost(bool shows);

    // Shows the bar over the whole touch bar, attached to a lent item; false
    // when the services are missing, for a null bar or an item not lent.
    bool presentSystemModalFunctionBar(const std::shared_ptr<TouchBar>& bar, const std::string& trayItemIdentifier);
    // Dismisses the bar when it is the one shown.
    void dismissSystemModalFunctionBar(const std::shared_ptr<TouchBar>& bar);
    std::shared_ptr<TouchBar> systemModalFunctionBar() const { return m_modalBar; }
    const std::string& systemModalTrayItemIdentifier() const { return m_modalTrayItemIdentifier; }

private:
    bool m_available { false };
    bool m_closeBoxWhenFrontMost { false };
    std::vector<std::shared_ptr<TouchBarItem>> m_trayItems;
    std::vector<std::string> m_present;
    std::shared_ptr<TouchBar> m_modalBar;
    std::string m_modalTrayItemIdentifier;
};

} // namespace ui
