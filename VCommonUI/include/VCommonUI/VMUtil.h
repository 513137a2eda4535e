#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/Event.h"
#include "ui/Forward.h"
#include "ui/Geometry.h"

// Small shared services: the window levels the client's windows use, the
// e-mail address check, the system's minor version, text measuring for
// layouts, and view and event geometry for menus.
class VMUtil {
public:
    // From back to front: normal < floating < modal panel < pop-up < pop-up menu.
    static int getNormalWindowLevel();
    static int getFloatingWindowLevel();
    static int getModalPanelWindowLevel();
    // Tips and status windows, above the floating meeting windows, modal
    // panels and (in full screen) the menu bar.
    static int getPopUpWindowLevel();
    static int getPopUpMenuLevel();

    // Whether the whole text is one e-mail address: a name of letters, digits
    // and . _ % + -, an "@", a domain of letters, digits, . and -, then a dot
    // and a top-level part of 1 to 30 letters. Blanks are not trimmed.
    static bool isValidEmail(std::string_view text);

    // The system's minor version number (15 on 10.15). Later systems, which
    // count their major number instead, continue the count (11 answers 16),
    // so "above 8" still means "10.9 or later".
    static int getSystemVersion();

    // The height the text needs at that width, and the width it needs at that
    // height (its widest line, as no height limit makes it wrap).
    static double heightForWidth(double width, const ui::AttributedString& text);
    static double widthForHeight(double height, const ui::AttributedString& text);

    // A view's bounds in screen coordinates; a zero rectangle for a null view
    // or one that is in no window.
    static ui::Rect getScreenCoordinatesRectForView(const ui::View* view);
    // A copy of the event placed at a point of its window, to pop a menu up
    // there; null for a null event.
    static ui::EventRef vmEventWithEvent(const ui::EventRef& event, ui::Point newLocation);

    // Marks the web addresses in the text as links: every word (between
    // spaces and line breaks) that starts with "http://", "https://" or
    // "www." (any case), without the punctuation that ends a sentence after
    // it; a "www." address links to its "http://" form.
    static void parseURLs(ui::AttributedString& text);
    // The web addresses of a text, in order, as parseURLs finds them (a
    // "www." address in its "http://" form).
    static std::vector<std::string> parseHTTPURLs(std::string_view text);
};
