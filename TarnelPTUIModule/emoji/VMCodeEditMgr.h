#pragma once

#include <functional>
#include <string>
#include <utility>

#include "base/Object.h"

// The code-snippet editor's manager and its preview window.
//
// Not built yet: only what the conversation list and the chat manager ask of
// them. Nothing makes the shared editor or preview, so there is nothing to
// release.
class VMCodeEditMgr : public base::Object {
public:
    // Whether code snippets can be written here (system, messenger options). Not built yet: NO.
    static bool isCodeEditorEnabled() { return false; }
    static void releaseSharedInstance() { }
    // The shared manager; nil until the editor is built.
    static VMCodeEditMgr* sharedInstance() { return nullptr; }
    // Closes the editor window when it shows a snippet of that session.
    virtual void tryToCloseCodeWndWhenSessionClosed(const std::string& /*sessionID*/) { }

protected:
    VMCodeEditMgr() = default;
};

class VMCodePreviewWnd {
public:
    static void releaseInstance() { }
    // Closes the preview when it shows a snippet of that session; nothing is shown yet.
    static void closeCodePreviewWithSessionID(const std::string& /*sessionID*/) { }
    // Closes the preview when it shows that message's snippet; nothing is
    // shown yet (issue 99 builds the preview). A test may watch the calls.
    static void closeCodePreviewWithMsgID(const std::string& messageID)
    {
        if (closeHook())
            closeHook()(messageID);
    }
    static void setCloseCodePreviewHookForTesting(std::function<void(const std::string&)> hook)
    {
        closeHook() = std::move(hook);
    }

private:
    static std::function<void(const std::string&)>& closeHook()
    {
        static std::function<void(const std::string&)> hook;
        return hook;
    }
};
