#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Speaks short texts for people who listen to the screen (a participant
// joined, a chat arrived, recording started). This system has no speech
// output: each text is recorded in the order spoken, written to the log
// (category "speech"), and handed to a listener that the host may install to
// show it. Empty texts are not spoken.
class VMSpeecher {
public:
    using Listener = std::function<void(const std::string& text)>;

    static void speakString(std::string_view text);
    // The same through the system's synthesizer rather than the screen
    // reader's announcement; recorded alike.
    static void speakStringWithSynthesizer(std::string_view text);

    // What was spoken since the process (or test) began, oldest first.
    static std::vector<std::string> spokenStrings();
    static void clearSpokenStrings();
    // Replaces the listener; an empty one removes it.
    static void setListener(Listener listener);
};
