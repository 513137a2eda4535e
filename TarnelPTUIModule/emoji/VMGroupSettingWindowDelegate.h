#pragma once

// Who opened the group exceptions window (the notifications tab): told when
// the window closes, unless the application is quitting.
class VMGroupSettingWindowDelegate {
public:
    virtual ~VMGroupSettingWindowDelegate() = default;
    virtual void closeGroupSettingWindow() = 0;
};
