#pragma once

#include <string>
#include "base/Object.h"
#include "ui/Forward.h"

// The single sign-on window: the company's sign-in page in a web view.
//
// Not built yet: only what the sign-in window's controller asks of it, doing nothing.
class VMSSOLoginWindowController : public base::Object {
public:
    // The window once loaded, else nil.
    virtual ui::WindowRef window() { return nullptr; }
    virtual void showWindow() { }
    // Starts signing in on the stored SSO address.
    virtual void loginSSO() { }
    // Opens the sign-in page of the given site.
    virtual void loadSSOAuthorizePageWithURLString(const std::string& /*url*/) { }
    virtual void cleanup() { }

protected:
    VMSSOLoginWindowController() = default;
};
