#pragma once

// Accessibility state of the system that the client's views adapt to.
class VMAXHelper {
public:
    // A screen reader is running.
    static bool isVoiceOverOn();
    // The keyboard option that moves the focus to every control is on.
    static bool isTabToAllControlOptionOn();
};
