#pragma once

// The code-snippet editor as a test meets it: the module brought up, the
// project's editing component installed as its add-on leaves it, and the
// editor's window and view (built by later issues) reduced to what the
// manager and its bridge ask of them, over a live component view.

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ScintillaMessages.h"
#include "base/NamedClass.h"
#include "base/UserDefaults.h"
#include "emoji/VMCodeEditMgr.h"
#include "emoji/VMDownloadMgr.h"
#include "emoji/snippets/StyleDefinition.h"
#include "net/PackageVerifier.h"
#include "ptui/test/PreMeetingTest.h"
#include "ui/SystemInfo.h"

namespace ptui::test {

inline std::string codeSnippetPropertyList(const std::string& version)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
           "  <key>CFBundleName</key>\n  <string>Scintilla</string>\n"
           "  <key>CFBundleVersion</key>\n  <string>" + version + "</string>\n</dict>\n</plist>\n";
}

// The add-on's two pieces in the user's add-on folders, with the digest its
// install records.
inline void installCodeSnippetAddOnFiles(const std::string& properties, const std::string& version = "4.1.0.1")
{
    const auto framework = VMDownloadMgr::privateFrameworksFolder() / VMDownloadMgr::kCodeSnippetFramework;
    std::filesystem::create_directories(framework / "Versions" / "A" / "Resources");
    std::filesystem::copy_file(VELA_SCINTILLA_LIBRARY, framework / VMDownloadMgr::kCodeSnippetExecutable,
                               std::filesystem::copy_options::overwrite_existing);
    std::ofstream(framework / "Versions" / "A" / "Resources" / "Info.plist") << codeSnippetPropertyList(version);
    std::filesystem::create_directories(VMDownloadMgr::resourcesFolder());
    std::ofstream(VMDownloadMgr::resourcesFolder() / VMDownloadMgr::kCodeSnippetProperties, std::ios::binary) << properties;
    const auto digest = net::PackageVerifier::sha256OfFile(framework / VMDownloadMgr::kCodeSnippetExecutable);
    base::UserDefaults::standardUserDefaults()->setString(digest ? digest->hex() : "", VMDownloadMgr::kCodeSnippetDigestSetting);
}

// The editor's view reduced to the component's generic messages; the
// styles' definitions are the test's own.
class ComponentEditorView final : public VMCodeEditorView {
public:
    explicit ComponentEditorView(std::shared_ptr<base::MessageObject> component)
        : m_component(std::move(component))
    {
    }
    intptr_t lengthDocument() override { return call(scintilla::SCI_GETTEXTLENGTH, 0, 0); }
    StyleDefinition styleDefinitionFor(int style) override
    {
        auto found = styles.find(style);
        return found == styles.end() ? StyleDefinition() : found->second;
    }
    intptr_t call(uint32_t message, uintptr_t wParam, intptr_t lParam) override
    {
        const intptr_t arguments[] = { static_cast<intptr_t>(message), static_cast<intptr_t>(wParam), lParam };
        return m_component->performSelector(scintilla::kSetGeneralProperty, arguments);
    }
    void* callReturnPointer(uint32_t message, uintptr_t wParam, intptr_t lParam) override
    {
        const intptr_t arguments[] = { static_cast<intptr_t>(message), static_cast<intptr_t>(wParam), lParam };
        return reinterpret_cast<void*>(m_component->performSelector(scintilla::kSetReferenceProperty, arguments));
    }
    intptr_t callString(uint32_t message, uintptr_t wParam, const char* value) override
    {
        const intptr_t arguments[] = { static_cast<intptr_t>(message), static_cast<intptr_t>(wParam), reinterpret_cast<intptr_t>(value) };
        return m_component->performSelector(scintilla::kSetReferenceProperty, arguments);
    }
    void setCodeFileFullPath(const std::string& path) override { codeFile = path; }
    void setRtfFullPath(const std::string& path) override { rtfFile = path; }
    void setHtmlFullPath(const std::string& path) override { htmlFile = path; }
    void setPropertyFullPath(const std::string& path) override { propertyFile = path; }
    void setZipFullPath(const std::string& path) override { zipFile = path; }
    std::string codeFileFullPath() override { return codeFile; }
    std::string rtfFullPath() override { return rtfFile; }
    std::string htmlFullPath() override { return htmlFile; }
    std::string propertyFullPath() override { return propertyFile; }

    void setText(const std::string& text)
    {
        const intptr_t arguments[] = { reinterpret_cast<intptr_t>(text.c_str()) };
        m_component->performSelector(scintilla::kSetString, arguments);
    }
    // Styles `length` bytes from `from` with `style`, as a lexer would.
    void setStyle(intptr_t from, intptr_t length, int style)
    {
        call(scintilla::SCI_STARTSTYLING, static_cast<uintptr_t>(from), 0);
        call(scintilla::SCI_SETSTYLING, static_cast<uintptr_t>(length), style);
    }

    std::map<int, StyleDefinition> styles;
    std::string codeFile, rtfFile, htmlFile, propertyFile, zipFile;

private:
    std::shared_ptr<base::MessageObject> m_component;
};

class ComponentEditorWindow final : public VMCodeEditorWnd {
public:
    std::shared_ptr<VMCodeEditorView> codeEditView() override { return view; }
    std::string attachedSession() override { return session; }
    bool isVisible() override { return visible; }
    void closeWindow() override
    {
        visible = false;
        ++closes;
    }

    std::shared_ptr<ComponentEditorView> view;
    std::string session { "ann@xmpp.example" };
    bool visible { false };
    int closes { 0 };
};

// The module up on a system that runs the editor.
class CodeSnippetEditorTest : public PreMeetingTest {
protected:
    void SetUp() override
    {
        PreMeetingTest::SetUp();
        ui::SystemInfo::shared()->setOperatingSystemVersion({ 10, 12, 6 });
    }
    void TearDown() override
    {
        window = nullptr;
        VMCodeEditMgr::releaseSharedInstance();
        PreMeetingTest::TearDown();
    }
    // Installs the add-on with these properties and opens the editor on a
    // view of the loaded component; the manager, or nil.
    VMCodeEditMgr* bringUpEditor(const std::string& properties = std::string())
    {
        installCodeSnippetAddOnFiles(properties);
        VMCodeEditMgr* manager = VMCodeEditMgr::sharedInstance();
        auto viewClass = manager ? manager->scintillaViewClass() : nullptr;
        EXPECT_TRUE(viewClass) << "the installed component is loaded";
        if (!viewClass)
            return nullptr;
        window = std::make_shared<ComponentEditorWindow>();
        window->view = std::make_shared<ComponentEditorView>(viewClass->makeInstance());
        manager->setCodeEditorWindowForTesting(window);
        return manager;
    }
    ComponentEditorView& view() { return *window->view; }

    std::shared_ptr<ComponentEditorWindow> window;
};

} // namespace ptui::test
