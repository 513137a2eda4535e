// An upload session of the upload window: choosing the files in a panel on
// the chat window, their rows, dropping and renaming them, and handing the
// upload to the delegate.
#include "chatlists/VMFileUploadWindowController.h"

#include <system_error>

#include "VCommonUI/VPBundleHelper.h"
#include "base/TemporaryFolder.h"
#include "chatwindows/VMChatWindowController.h"
#include "core/VPLoader.h"
#include "messaging/VMChatMgr.h"
#include "ui/FilePackage.h"
#include "ui/Window.h"

namespace {
// What the panel answers for OK.
constexpr ui::ModalResponse kPanelOK = 1;
} // namespace

void VMFileUploadWindowController::beginUploadSession()
{
    window();
    m_tokenShareVC->initial();
    close();
    performUploadFile();
}

void VMFileUploadWindowController::beginUploadSessionWithFiles(const std::vector<std::filesystem::path>& files)
{
    window();
    m_status = kChosen;
    m_tokenShareVC->initial();
    showWithFiles(files);
}

void VMFileUploadWindowController::showWithFiles(const std::vector<std::filesystem::path>& files)
{
    showWindow();
    m_btnShareAfterUpload->setState(ui::ControlState::Off);
    confirmUploadFiles(files);
    updateUI();
    window()->center();
}

ui::WindowRef VMFileUploadWindowController::chatWindow() const
{
    VPLoader* loader = VPLoader::sharedInstance();
    VMChatMgr* chats = loader ? loader->chatMgr() : nullptr;
    auto controller = chats ? chats->chatWindowController() : nullptr;
    return controller ? controller->window() : nullptr;
}

// The panel runs as a sheet on the chat window: files only, several of them,
// no packages, OK only for 1 to 20 items.
void VMFileUploadWindowController::performUploadFile()
{
    window();
    m_status = kChoosing;
    m_panel = VMChatOpenPanel::create();
    m_panel->setCanChooseFiles(true);
    m_panel->setCanChooseDirectories(false);
    m_panel->setAllowsMultipleSelection(true);
    m_panel->setPrompt(VPBundleHelper::localizedString("Choose"));
    m_panel->setPanelDelegate(std::static_pointer_cast<ui::SavePanelDelegate>(self<VMFileUploadWindowController>()));
    m_panel->enableOKButton(false);
    std::weak_ptr<VMFileUploadWindowController> weak = self<VMFileUploadWindowController>();
    std::weak_ptr<VMChatOpenPanel> weakPanel = m_panel;
    m_panel->beginSheetModalForWindow(chatWindow(), [weak, weakPanel](ui::ModalResponse response) {
        auto me = weak.lock();
        auto panel = weakPanel.lock();
        if (!me)
            return;
        const std::vector<std::filesystem::path> chosen = panel ? panel->URLs() : std::vector<std::filesystem::path>();
        me->m_panel.reset();
        if (response == kPanelOK && !chosen.empty())
            me->showWithFiles(chosen);
        else
            me->m_status = kIdle;
    });
}

bool VMFileUploadWindowController::shouldEnableURL(ui::SavePanel& /*panel*/, const std::filesystem::path& url)
{
    return !ui::isFilePackageAtPath(url);
}

void VMFileUploadWindowController::panelSelectionDidChange(ui::SavePanel& panel)
{
    auto* open = dynamic_cast<VMChatOpenPanel*>(&panel);
    if (!open)
        return;
    const size_t count = open->selectedURLs().size();
    open->enableOKButton(count >= 1 && count <= kMaxPanelItems);
}

void VMFileUploadWindowController::confirmUploadFiles(const std::vector<std::filesystem::path>& files)
{
    for (const auto& row : m_items)
        row->setDelegate(nullptr);
    std::vector<std::string> paths;
    for (const auto& file : files)
        paths.push_back(file.string());
    m_items = VMFileUploadItem::itemsWithRepresentedObjects(paths);
    for (const auto& row : m_items)
        row->setDelegate(this);
    relayoutItems();
    m_status = kChosen;
}

void VMFileUploadWindowController::relayoutItems()
{
    std::vector<ui::ViewRef> rows;
    for (const auto& row : m_items)
        rows.push_back(row->view());
    m_viewItems->setViews(rows);
    m_viewItems->setScrollable(true);
    m_viewItems->update();
}

void VMFileUploadWindowController::performUpload()
{
    for (const auto& row : m_items)
        row->resignEditingIfNedeed();
    if (m_delegate)
        m_delegate->fileUploadWindowControllerPerformUpload(*this);
}

// ---- Rows ----

void VMFileUploadWindowController::itemNeedRemove(VMFileUploadItem& item)
{
    item.setDelegate(nullptr);
    std::erase_if(m_items, [&item](const auto& row) { return row.get() == &item; });
    if (m_items.empty()) {
        relayoutItems();
        close();
        return;
    }
    relayoutItems();
    updateUI();
}

// The user's own file keeps its name: the row moves to a private staged copy
// under the new name (a hard link where the file system allows one, else a
// copy), and a later rename of that row renames the copy. A name that is
// empty, or would lead out of its folder, is refused.
bool VMFileUploadWindowController::item(VMFileUploadItem& item, const std::string& shouldRenameTo)
{
    const std::filesystem::path name(shouldRenameTo);
    if (shouldRenameTo.empty() || name.has_parent_path() || name == "." || name == "..")
        return false;
    const std::filesystem::path staged = stagedPath(item.fullPath(), shouldRenameTo);
    if (staged.empty())
        return false;
    item.setFullPath(staged.string());
    return itemDidRenamedTo(item, shouldRenameTo);
}

std::filesystem::path VMFileUploadWindowController::stagedPath(const std::filesystem::path& original, const std::string& name)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(original, error))
        return {};
    const bool alreadyStaged = !m_stagingFolder.empty() && original.parent_path().parent_path() == m_stagingFolder;
    if (alreadyStaged) {
        const std::filesystem::path target = original.parent_path() / name;
        std::filesystem::rename(original, target, error);
        return error ? std::filesystem::path() : target;
    }
    if (m_stagingFolder.empty())
        m_stagingFolder = base::makePrivateTemporaryFolder("vela-upload-");
    if (m_stagingFolder.empty())
        return {};
    // One folder per staged file, so that two rows may take one name.
    std::filesystem::path folder;
    for (int i = 0; folder.empty() || std::filesystem::exists(folder, error); ++i)
        folder = m_stagingFolder / std::to_string(i);
    std::filesystem::create_directory(folder, error);
    const std::filesystem::path target = folder / name;
    if (!error)
        std::filesystem::create_hard_link(original, target, error);
    if (error) {
        error.clear();
        std::filesystem::copy_file(original, target, error);
    }
    return error ? std::filesystem::path() : target;
}
