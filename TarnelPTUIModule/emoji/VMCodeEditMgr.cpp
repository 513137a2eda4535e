/*
 * Gates, loads and runs the code-snippet editor. The process-wide state holds the one manager and
 * the handle of the loaded component, and the static functions work on it. The first
 * sharedInstance call that finds the add-on's files loads the component and then creates the
 * manager, whose init reads the property file. Teardown runs the other way round: the manager is
 * cleaned up and let go before the component is closed.
 */
#include "emoji/VMCodeEditMgr.h"

#include <dlfcn.h>

#include <system_error>

#include "ScintillaMessages.h"
#include "base/Log.h"
#include "base/NamedClass.h"
#include "base/Singleton.h"
#include "base/UserDefaults.h"
#include "core/PTManagers.h"
#include "core/VPPTUtilHelper.h"
#include "emoji/VMDownloadMgr.h"
#include "emoji/snippets/PropSetFile.h"
#include "emoji/snippets/VMSourceEditController.h"
#include "messaging/VMMessengerAdapter.h"
#include "net/PackageVerifier.h"

namespace {

// The process-wide part of the editor: the manager and the loaded component.
// The component is opened so that it is never unmapped: objects it made may
// outlive its unloading, and their code must stay.
struct VMCodeEditMgrProcessState {
    std::shared_ptr<VMCodeEditMgr> manager;
    void* componentHandle { nullptr };

    // The manager is reset by hand because a member left alone would be destroyed after this body,
    // and so after dlclose.
    ~VMCodeEditMgrProcessState()
    {
        if (manager)
            manager->cleanUp();
        manager = nullptr;
        if (componentHandle)
            dlclose(componentHandle);
    }
};

base::Singleton<VMCodeEditMgrProcessState>& codeEditProcessState()
{
    static base::Singleton<VMCodeEditMgrProcessState> instance([] { return std::make_shared<VMCodeEditMgrProcessState>(); });
    return instance;
}

bool codeEditMgrRunsOnThisSystem()
{
    VPPTUtilHelper* util = VPPTUtilHelper::sharedHelper();
    return util && util->isMacOSMavericksOrLater();
}

// The installed component must be the one whose digest was recorded when
// its verified package was installed.
bool codeEditMgrComponentIsTheInstalledOne(const std::filesystem::path& executable)
{
    // A missing record, text that fromHex cannot parse and a file that cannot be hashed all answer
    // false, just as differing digests do.
    const auto recorded = base::UserDefaults::standardUserDefaults()->stringForKey(VMDownloadMgr::kCodeSnippetDigestSetting);
    const auto expected = recorded ? net::Sha256Digest::fromHex(*recorded) : std::nullopt;
    const auto actual = net::PackageVerifier::sha256OfFile(executable);
    return expected && actual && expected->bytes == actual->bytes;
}

} // namespace

bool VMCodeEditMgr::isSupportCodeEditorFeature()
{
    // With an error_code, exists answers false on a file system error instead of throwing.
    std::error_code error;
    return codeEditMgrRunsOnThisSystem() && std::filesystem::exists(VMDownloadMgr::codeSnippetExecutablePath(), error)
        && std::filesystem::exists(VMDownloadMgr::resourcesFolder() / VMDownloadMgr::kCodeSnippetProperties, error);
}

bool VMCodeEditMgr::isCodeEditorEnabled()
{
    // Installation is not looked at here, so this can be true while isSupportCodeEditorFeature is
    // false.
    auto messenger = ptmanagers::messengerAdapter();
    return codeEditMgrRunsOnThisSystem() && messenger && messenger->isCodeSnippetOptionEnabled()
        && !messenger->isFileTransferDisabled() && messenger->isShowContentsOption() && !messenger->isIMChatDisabled();
}

bool VMCodeEditMgr::loadScintillaFramework()
{
    VMCodeEditMgrProcessState* state = codeEditProcessState().get();
    if (!state)
        return false;
    const std::filesystem::path executable = VMDownloadMgr::codeSnippetExecutablePath();
    std::error_code error;
    // The digest is compared only while no component is held; once one is loaded, later calls
    // answer true without touching the file.
    if (!state->componentHandle && std::filesystem::exists(executable, error)) {
        if (!codeEditMgrComponentIsTheInstalledOne(executable)) {
            base::Log::error("codesnippet", "editing component refused: it is not the one that was installed");
            return false;
        }
        // RTLD_NOW binds the component's symbols here, so an unresolved one fails the load instead
        // of a later call.
        state->componentHandle = dlopen(executable.c_str(), RTLD_NOW | RTLD_NODELETE);
        if (!state->componentHandle)
            base::Log::error("codesnippet", std::string("editing component not loaded: ") + dlerror());
    }
    return state->componentHandle != nullptr;
}

bool VMCodeEditMgr::unloadScintillaFramework()
{
    VMCodeEditMgrProcessState* state = codeEditProcessState().get();
    if (state && state->componentHandle)
        dlclose(std::exchange(state->componentHandle, nullptr));
    return false;
}

VMCodeEditMgr* VMCodeEditMgr::sharedInstance()
{
    VMCodeEditMgrProcessState* state = codeEditProcessState().get();
    if (!state)
        return nullptr;
    // While the feature is unsupported, each call looks at the disk again, so an add-on installed
    // later is picked up. The load result is not consulted: a manager can exist with no component,
    // and scintillaViewClass then answers nil.
    if (!state->manager && isSupportCodeEditorFeature()) {
        loadScintillaFramework();
        state->manager = create();
    }
    return state->manager.get();
}

void VMCodeEditMgr::releaseSharedInstance()
{
    VMCodeEditMgrProcessState* state = codeEditProcessState().get();
    if (!state)
        return;
    // The local reference ends with this statement, so the shared reference is gone before the
    // component is closed below.
    if (auto manager = std::exchange(state->manager, nullptr))
        manager->cleanUp();
    unloadScintillaFramework();
}

void VMCodeEditMgr::setSharedInstanceForTesting(std::shared_ptr<VMCodeEditMgr> manager)
{
    if (VMCodeEditMgrProcessState* state = codeEditProcessState().get())
        state->manager = std::move(manager);
}

std::shared_ptr<VMCodeEditMgr> VMCodeEditMgr::create()
{
    auto manager = std::shared_ptr<VMCodeEditMgr>(new VMCodeEditMgr());
    manager->init();
    return manager;
}

VMCodeEditMgr::VMCodeEditMgr() = default;

// Defined here because the header only forward-declares the types held by unique_ptr, and deleting
// them needs their full definitions.
VMCodeEditMgr::~VMCodeEditMgr() = default;

// Every section of the add-on's property file applies: the platform's
// sections ("if PLAT_MAC") and every module's.
void VMCodeEditMgr::init()
{
    m_propSetFile = std::make_unique<PropSetFile>(false);
    // Set before Read, so the variable is already there when the file's conditional sections are
    // met.
    m_propSetFile->Set("PLAT_MAC", "1");
    const std::filesystem::path properties = VMDownloadMgr::resourcesFolder() / VMDownloadMgr::kCodeSnippetProperties;
    std::error_code error;
    if (std::filesystem::exists(properties, error))
        m_propSetFile->Read(properties);
}

void VMCodeEditMgr::cleanUp()
{
    // The member is emptied before the window is told to clean up, so code that asks for the
    // editor window meanwhile finds none. A repeated cleanUp finds nothing left to do.
    if (auto window = std::exchange(m_codeEditorWnd, nullptr))
        window->cleanUp();
    m_codeEidtController.reset();
    m_propSetFile.reset();
}

std::shared_ptr<const base::NamedClass> VMCodeEditMgr::scintillaViewClass() const
{
    VMCodeEditMgrProcessState* state = codeEditProcessState().get();
    if (!state || !state->componentHandle)
        return nullptr;
    return base::NamedClass::classNamed(scintilla::kViewClassName);
}

std::optional<std::vector<std::string>> VMCodeEditMgr::supportLanguageArray()
{
    const std::string languages = m_propSetFile ? m_propSetFile->GetExpanded("menu.language") : std::string();
    if (languages.empty())
        return std::nullopt;
    std::vector<std::string> entries;
    std::string_view rest = languages;
    while (true) {
        // For "C++||Java" the separator is at 3, "C++" is stored, 5 characters are dropped and
        // "Java" becomes the last entry. Empty pieces are kept: "C++||" gives "C++" and an empty
        // entry.
        const size_t separator = rest.find("||");
        entries.emplace_back(rest.substr(0, separator));
        if (separator == std::string_view::npos)
            return entries;
        rest.remove_prefix(separator + 2);
    }
}

ISourceEditController* VMCodeEditMgr::codeEditController()
{
    // The manager keeps ownership; the returned pointer is valid only until cleanUp.
    if (!m_codeEidtController)
        m_codeEidtController = std::make_unique<VMSourceEditController>();
    return m_codeEidtController.get();
}

std::shared_ptr<VMCodeEditorWnd> VMCodeEditMgr::codeEditorWindow() { return m_codeEditorWnd; }

void VMCodeEditMgr::closeCodeEditorWindow()
{
    if (m_codeEditorWnd && m_codeEditorWnd->isVisible())
        m_codeEditorWnd->closeWindow();
}

void VMCodeEditMgr::tryToCloseCodeWndWhenSessionClosed(const std::string& sessionID)
{
    if (sessionID.empty() || !m_codeEditorWnd || !m_codeEditorWnd->isVisible())
        return;
    const std::string attached = m_codeEditorWnd->attachedSession();
    if (!attached.empty() && attached == sessionID)
        m_codeEditorWnd->closeWindow();
}

std::shared_ptr<VMCodeEditorView> VMCodeEditMgr::editorView()
{
    auto window = codeEditorWindow();
    return window ? window->codeEditView() : nullptr;
}
