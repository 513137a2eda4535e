#pragma once

namespace ui {

// Whether the system trusts this process to observe and drive the input of
// other applications (accessibility). Asked with the prompt option, an
// untrusted process makes the system ask the user, once per question, to
// grant the permission in the system's settings; the answer comes later, not
// from the question. The host (and a test) tell it what the system answers.
class AccessibilityTrust {
public:
    static bool isProcessTrustedWithOptions(bool prompt);
    static void setProcessTrusted(bool trusted);
    // How many times the system asked the user for the permission.
    static int promptsShown();
};

} // namespace ui
