/*
 * Runs a panel that turns a folder and a file name into the path to save to. m_url holds the
 * answer: it is cleared when a run begins, filled when OK is accepted and cleared again on any
 * other outcome. The buttons lead to ok and cancel, which end the modal run. A script set for all
 * panels can answer in place of the user, and its response passes through settle, which applies
 * the same test as the OK button.
 */
#include "ui/SavePanel.h"

#include <algorithm>
#include <cstdlib>

#include "ModalRun.h"
#include "base/Log.h"
#include "base/Singleton.h"
#include "base/Strings.h"
#include "ui/Application.h"
#include "ui/View.h"

namespace ui {

namespace {

constexpr double kSavePanelWidth = 480;
constexpr double kSavePanelHeight = 320;
constexpr double kSavePanelMargin = 20;
constexpr double kSavePanelButtonGap = 12;
constexpr double kSavePanelMinimumButtonWidth = 82;

SavePanel::Script* sharedScript()
{
    static base::Singleton<SavePanel::Script> instance([] { return std::make_shared<SavePanel::Script>(); });
    return instance.get();
}

std::filesystem::path homeDirectory()
{
    // An empty HOME is treated like a missing one.
    const char* home = std::getenv("HOME");
    return home && *home ? std::filesystem::path(home) : std::filesystem::path("/");
}

// A slash would let the name lead out of the chosen folder, and "." and ".." name folders, not
// files.
bool isPlainFileName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

} // namespace

std::shared_ptr<SavePanel> SavePanel::savePanel()
{
    auto panel = std::shared_ptr<SavePanel>(new SavePanel());
    // Comes after construction because setUpContent calls self, which needs the panel to have a
    // shared owner already.
    panel->setUpContent();
    return panel;
}

void SavePanel::setScript(Script script)
{
    if (auto* current = sharedScript())
        *current = std::move(script);
}

SavePanel::SavePanel()
    : Panel(Rect(0, 0, kSavePanelWidth, kSavePanelHeight), WindowStyle::Titled | WindowStyle::Resizable)
    , m_directory(homeDirectory())
{
    setLevel(WindowLevel::ModalPanel);
}

// The button row: Cancel, then the OK button (titled with the prompt) at the right.
void SavePanel::setUpContent()
{
    // The panel holds its buttons and they hold these handlers; a strong pointer here would form a
    // cycle and keep the panel alive.
    std::weak_ptr<SavePanel> weak = self<SavePanel>();
    m_okButton = Button::buttonWithTitle(m_prompt, [weak](Control&) {
        if (auto panel = weak.lock())
            panel->ok();
    });
    m_okButton->setKeyEquivalent("\r");
    m_cancelButton = Button::buttonWithTitle("Cancel", [weak](Control&) {
        if (auto panel = weak.lock())
            panel->cancel();
    });
    m_cancelButton->setKeyEquivalent("\x1b");
    // Places the buttons from the right edge inwards. With both at the minimum width of 82, OK
    // starts at 460 - 82 = 378, the next right edge is 366, and Cancel starts at 284.
    double right = kSavePanelWidth - kSavePanelMargin;
    for (const auto& button : { m_okButton, m_cancelButton }) {
        double width = std::max(button->frame().size.width, kSavePanelMinimumButtonWidth);
        button->setFrame(Rect(right - width, kSavePanelMargin, width, button->frame().size.height));
        contentView()->addSubview(button);
        right -= width + kSavePanelButtonGap;
    }
}

void SavePanel::setDirectoryURL(std::filesystem::path directory)
{
    // The delegate hears only of real changes, and only after the new folder is stored, so it can
    // read it from the panel.
    if (directory == m_directory)
        return;
    m_directory = std::move(directory);
    if (auto delegate = m_panelDelegate.lock())
        delegate->didChangeToDirectoryURL(*this, m_directory);
}

void SavePanel::setPrompt(std::string prompt)
{
    m_prompt = std::move(prompt);
    if (m_okButton)
        m_okButton->setTitle(m_prompt);
}

std::optional<std::filesystem::path> SavePanel::URL() const { return m_url; }

// Compares only the last extension, without its dot and ignoring case: "a.tar.gz" counts as "gz".
// An empty list allows everything; otherwise a name without an extension is refused.
bool SavePanel::isAllowedType(const std::filesystem::path& path) const
{
    if (m_allowedFileTypes.empty())
        return true;
    std::string extension = path.extension().string();
    if (extension.empty())
        return false;
    extension.erase(0, 1);
    return std::any_of(m_allowedFileTypes.begin(), m_allowedFileTypes.end(),
                       [&](const std::string& type) { return base::caseInsensitiveEquals(type, extension); });
}

bool SavePanel::delegateEnables(const std::filesystem::path& path)
{
    auto delegate = panelDelegate();
    return !delegate || delegate->shouldEnableURL(*this, path);
}

// The folder and the name, with the first allowed type's extension added
// when the name has none of the allowed ones.
std::optional<std::filesystem::path> SavePanel::savePath() const
{
    if (!isPlainFileName(m_name))
        return std::nullopt;
    std::filesystem::path path = m_directory / m_name;
    // With "pdf" as the first type, "report.txt" becomes "report.txt.pdf". front() is valid here
    // because an empty type list never fails isAllowedType.
    if (!isAllowedType(path))
        path += "." + m_allowedFileTypes.front();
    return path;
}

bool SavePanel::acceptChoice()
{
    // Assigned even when there is no path, so a refused choice can't leave an older answer behind.
    m_url = savePath();
    return m_url.has_value();
}

void SavePanel::clearAnswer() { m_url.reset(); }

// Brings a scripted response into line with what the user could do. OK stands only if the button
// is enabled and a path can be formed; otherwise it turns into Cancel. Whatever is not OK leaves
// no URL.
ModalResponse SavePanel::settle(ModalResponse response)
{
    if (response != ModalResponseCode::OK) {
        clearAnswer();
        return response;
    }
    if (!m_okButton->isEnabled() || !acceptChoice()) {
        base::Log::warning("ui", "file panel: OK without a choice the panel can take; answered as Cancel");
        clearAnswer();
        return ModalResponseCode::Cancel;
    }
    return response;
}

ModalResponse SavePanel::runModal()
{
    clearAnswer();
    // The script runs in place of the modal loop and gets the panel itself, so it can set the name
    // or folder before settle reads them.
    if (auto* script = sharedScript(); script && *script)
        return settle((*script)(*this));
    return modalrun::runModal(self<Window>());
}

void SavePanel::beginSheetModalForWindow(const WindowRef& window, Completion completion)
{
    // With no window to attach to, the panel runs modally and the completion is called before this
    // method returns.
    if (!window) {
        ModalResponse response = runModal();
        if (completion)
            completion(response);
        return;
    }
    clearAnswer();
    WindowRef sheet = self<Window>();
    modalrun::beginSheet(window, sheet, std::move(completion));
    // The script is asked only if this panel really is the window's attached sheet after
    // beginSheet.
    if (auto* script = sharedScript(); script && *script && window->attachedSheet() == sheet)
        modalrun::endSheetLater(sheet, settle((*script)(*this)));
}

void SavePanel::ok()
{
    // Unlike settle, a refused OK leaves the panel open so that the user can correct the choice.
    if (!m_okButton->isEnabled() || !acceptChoice()) {
        base::Log::info("ui", "file panel: nothing to take yet");
        return;
    }
    modalrun::end(self<Window>(), ModalResponseCode::OK);
}

void SavePanel::cancel()
{
    // Cleared before the run ends, so code that resumes afterwards finds no URL.
    clearAnswer();
    modalrun::end(self<Window>(), ModalResponseCode::Cancel);
}

} // namespace ui
