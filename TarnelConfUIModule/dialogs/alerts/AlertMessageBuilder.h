#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/AttributedString.h"

class IVelaQABuddy;

// Builds the attributed messages of the alerts run by run, in the few styles
// they use; an empty run is left out.
class AlertMessageBuilder {
public:
    // The alerts' title style and body style (the alert manager's two
    // general styles), the system font of 13 points in black with and
    // without bold, and any system font in black.
    static ui::TextAttributes titleStyle();
    static ui::TextAttributes bodyStyle();
    static ui::TextAttributes regular13();
    static ui::TextAttributes bold13();
    static ui::TextAttributes systemFont(double size, bool bold = false);

    AlertMessageBuilder& append(std::string_view text, const ui::TextAttributes& attributes);
    const ui::AttributedString& message() const { return m_message; }

private:
    ui::AttributedString m_message;
};

// The localized text of a key, and the localized format filled with the
// arguments ("%@" in order, "%N$@" by position).
std::string alertText(std::string_view key);
std::string alertFormat(std::string_view key, const std::vector<std::string>& arguments);
// A meeting user's name; none for an unknown user.
std::optional<std::string> alertUserName(uint32_t userId);
// A webinar attendee's screen name; none without the attendee.
std::optional<std::string> alertAttendeeName(IVelaQABuddy* attendee);
