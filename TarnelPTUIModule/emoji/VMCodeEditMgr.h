#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Object.h"
#include "emoji/snippets/StyleDefinition.h"
#include "ui/Geometry.h"
#include "ui/Window.h"

class VMCodeEditorWnd;
class VMCodeEditorView;
class VMSourceEditController;
class PropSetFile;
class ISourceEditController;
namespace base {
class NamedClass;
}

// The one object that knows whether code snippets can be written here: it
// loads the editing component from its add-on, owns the add-on's property
// set and the single editor window, and turns the editor's text into the
// files that travel with a snippet message.
class VMCodeEditMgr : public base::Object {
public:
    static constexpr float kEditorWidth = 440;
    static constexpr float kEditorHeight = 316;

    // A system that runs the editor and the component's add-on installed.
    static bool isSupportCodeEditorFeature();
    // Whether code snippets are offered: a system that runs the editor, the
    // messenger's code-snippet option on, file transfer allowed, the
    // contents option on and chat not disabled.
    static bool isCodeEditorEnabled();
    // Loads the installed component once its digest matches the one recorded
    // at install; answers whether a component is loaded.
    static bool loadScintillaFramework();
    static bool unloadScintillaFramework();
    // The manager; nil, making nothing, while the feature is not supported.
    static VMCodeEditMgr* sharedInstance();
    static void releaseSharedInstance();
    static void setSharedInstanceForTesting(std::shared_ptr<VMCodeEditMgr> manager);
    static std::shared_ptr<VMCodeEditMgr> create();
    ~VMCodeEditMgr() override;

    // The component's view class; nil when no component is loaded.
    std::shared_ptr<const base::NamedClass> scintillaViewClass() const;
    PropSetFile* props() { return m_propSetFile.get(); }
    // "menu.language" expanded and split at "||"; nil when empty.
    std::optional<std::vector<std::string>> supportLanguageArray();
    ISourceEditController* codeEditController();
    // The one editor window, made on first use.
    virtual std::shared_ptr<VMCodeEditorWnd> codeEditorWindow();
    // Closes the editor window when it is visible.
    virtual void closeCodeEditorWindow();
    // Closes the editor window when it shows a snippet of that session.
    virtual void tryToCloseCodeWndWhenSessionClosed(const std::string& sessionID);
    bool createCodeSnippetFile(const std::string& name, int64_t fileLength, const std::string& extension,
                               int64_t totalLine, const std::string& languageName);
    bool createEditCodeSnippetFile(const std::string& name, int64_t fileLength, const std::string& extension,
                                   int64_t totalLine, const std::string& languageName, const std::string& msgId);
    bool zipCodeSnippetFiles();
    void cleanUp();

    // The editor window is not built yet: a test puts one in place.
    void setCodeEditorWindowForTesting(std::shared_ptr<VMCodeEditorWnd> window) { m_codeEditorWnd = std::move(window); }

protected:
    VMCodeEditMgr();
    void init();

private:
    std::shared_ptr<VMCodeEditorView> editorView();
    bool writeCodeSnippetFiles(const std::optional<std::string>& folder, const std::string& name, int64_t fileLength,
                               const std::string& extension, int64_t totalLine, const std::string& languageName);

    std::unique_ptr<PropSetFile> m_propSetFile;
    std::shared_ptr<VMCodeEditorWnd> m_codeEditorWnd;
    std::unique_ptr<VMSourceEditController> m_codeEidtController;
};

// The editor's content view (not built yet): what the manager and its
// bridge ask of it. Every message answers 0 and every path is empty.
class VMCodeEditorView : public base::Object {
public:
    virtual intptr_t lengthDocument() { return 0; }
    virtual StyleDefinition styleDefinitionFor(int /*style*/) { return {}; }
    virtual intptr_t call(uint32_t /*message*/, uintptr_t /*wParam*/, intptr_t /*lParam*/) { return 0; }
    virtual void* callReturnPointer(uint32_t /*message*/, uintptr_t /*wParam*/, intptr_t /*lParam*/) { return nullptr; }
    virtual intptr_t callString(uint32_t /*message*/, uintptr_t /*wParam*/, const char* /*value*/) { return 0; }
    virtual void setupCodeTypeMenu() { }
    virtual void setWrap(bool /*wrap*/) { }
    virtual void setCodeFileFullPath(const std::string& /*path*/) { }
    virtual void setRtfFullPath(const std::string& /*path*/) { }
    virtual void setHtmlFullPath(const std::string& /*path*/) { }
    virtual void setPropertyFullPath(const std::string& /*path*/) { }
    virtual void setZipFullPath(const std::string& /*path*/) { }
    virtual std::string codeFileFullPath() { return {}; }
    virtual std::string rtfFullPath() { return {}; }
    virtual std::string htmlFullPath() { return {}; }
    virtual std::string propertyFullPath() { return {}; }

protected:
    VMCodeEditorView() = default;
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
    virtual std::shared_ptr<VMCodeEditorView> codeEditView() { return nullptr; }
    virtual std::string attachedSession() { return {}; }
    virtual bool isVisible() { return false; }
    virtual void closeWindow() { }
    virtual void cleanUp() { }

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
