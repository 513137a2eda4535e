#pragma once

// What the in-meeting module may ask of the pre-meeting main window
// controller that the bridge holds, without linking the pre-meeting module.
class VMMainWindowControllerProtocol {
public:
    virtual ~VMMainWindowControllerProtocol() = default;

    // The user signed in while a meeting ran.
    virtual void onUserLogin() { }
};
