#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/Object.h"
#include "ui/Geometry.h"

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

protected:
    VMCodePreviewWnd() = default;
    // The shared preview's part of showCodePreviewWithRTFPath.
    virtual void showPreview(const Text& /*rtfPath*/, const Text& /*fileName*/, const ui::Rect& /*previewFrame*/,
                             uint64_t /*linesNumber*/, const std::string& /*sessionID*/, const Text& /*messageID*/)
    {
    }
};
