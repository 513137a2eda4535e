#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/Object.h"
#include "ui/Geometry.h"
#include "ui/Window.h"

class VMCodeEditorWnd;

// The code-snippet editor's manager and its preview window.
//
// Not built yet: only what the conversation list, the chat pane and the
// chat manager ask of them. Nothing makes the shared editor manager or
// preview; a test may put its own in place to see the requests.
class VMCodeEditMgr : public base::Object {
public:
    // Whether code snippets can be written here: a system that runs the
    // editor, the messenger's code-snippet option on, file transfer
    // allowed, the contents option on and chat not disabled.
    static bool isCodeEditorEnabled();
    static void releaseSharedInstance() { }
    // The shared manager; nil until the editor is built.
    static VMCodeEditMgr* sharedInstance();
    static void setSharedInstanceForTesting(std::shared_ptr<VMCodeEditMgr> manager);
    // The one editor window, made on first use.
    virtual std::shared_ptr<VMCodeEditorWnd> codeEditorWindow() { return nullptr; }
    // Closes the editor window when it is visible.
    virtual void closeCodeEditorWindow() { }
    // Closes the editor window when it shows a snippet of that session.
    virtual void tryToCloseCodeWndWhenSessionClosed(const std::string& /*sessionID*/) { }

protected:
    VMCodeEditMgr() = default;
};

// The editor window of code snippets (not built yet).
class VMCodeEditorWnd : public base::Object {
public:
    // Opens the editor above the window for a new snippet of the session
    // (reset: an empty one); nothing without a window or session ID.
    virtual void showWindowOnAboveWindow(const ui::WindowRef& /*parent*/, const std::string& /*sessionID*/,
                                         bool /*resetStatus*/) { }
    // Opens the editor on the local files of a snippet message and closes its preview.
    virtual void showEditWindowOnAboveWindow(const ui::WindowRef& /*parent*/, const std::string& /*sessionID*/,
                                             const std::string& /*messageID*/) { }

protected:
    VMCodeEditorWnd() = default;
};

// The preview window of a code snippet, one for the process.
//
// Not built yet: nothing makes the shared preview, so a request to show one
// shows nothing. A test may put its own preview in place to see the requests.
class VMCodePreviewWnd : public base::Object {
public:
    using Text = std::optional<std::string>;

    static VMCodePreviewWnd* sharedInstance();
    static void setSharedInstanceForTesting(std::shared_ptr<VMCodePreviewWnd> preview);
    static void releaseInstance() { }
    // Closes the preview when it shows a snippet of that session; nothing is shown yet.
    static void closeCodePreviewWithSessionID(const std::string& /*sessionID*/) { }
    // Shows the snippet's rich text (rtfPath) at a screen frame, with its
    // file name and the number of lines below the shown ones.
    static void showCodePreviewWithRTFPath(const Text& rtfPath, const Text& fileName, const ui::Rect& previewFrame,
                                           uint64_t linesNumber, const std::string& sessionID, const Text& messageID);
    // Closes the preview when it shows that message's snippet (the snippet was edited).
    static void closeCodePreviewWithMsgID(const std::string& messageID);

protected:
    VMCodePreviewWnd() = default;
    // The shared preview's part of showCodePreviewWithRTFPath.
    virtual void showPreview(const Text& /*rtfPath*/, const Text& /*fileName*/, const ui::Rect& /*previewFrame*/,
                             uint64_t /*linesNumber*/, const std::string& /*sessionID*/, const Text& /*messageID*/)
    {
    }
    // The shared preview's part of closeCodePreviewWithMsgID: the preview
    // window closes when it is visible and shows that message.
    virtual void closePreviewOfMessage(const std::string& /*messageID*/) { }
};
