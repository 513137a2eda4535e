/*
 * Holds the choice made in an open panel in two steps. selectURLs resolves links, filters the
 * given paths and keeps them in m_selection; acceptChoice copies that to m_urls, which is what
 * URL() reads. A selection therefore becomes the answer only once it is accepted, and clearAnswer
 * takes the answer back.
 */
#include "ui/OpenPanel.h"

#include "base/Log.h"
#include "ui/FilePackage.h"

namespace ui {

std::shared_ptr<OpenPanel> OpenPanel::openPanel()
{
    auto panel = std::shared_ptr<OpenPanel>(new OpenPanel());
    panel->setUpContent();
    return panel;
}

OpenPanel::OpenPanel() { setPrompt("Open"); }

bool OpenPanel::mayChoose(const std::filesystem::path& path)
{
    std::error_code error;
    // status follows links, so a link left unresolved is still judged by its target.
    auto status = std::filesystem::status(path, error);
    bool allowed = false;
    // A file package is a directory on disk but is chosen as a file, under the file and type
    // rules.
    if (std::filesystem::is_directory(status) && !isFilePackageAtPath(path))
        allowed = m_canChooseDirectories;
    else if (std::filesystem::exists(status))
        allowed = m_canChooseFiles && isAllowedType(path);
    if (!allowed || !delegateEnables(path)) {
        base::Log::debug("ui", "open panel: cannot choose " + path.string());
        return false;
    }
    return true;
}

// A link that leads nowhere stays as it is (and then cannot be chosen).
std::filesystem::path OpenPanel::resolved(const std::filesystem::path& path) const
{
    std::error_code error;
    if (!m_resolvesAliases || !std::filesystem::is_symlink(path, error))
        return path;
    auto target = std::filesystem::canonical(path, error);
    return error ? path : target;
}

const std::vector<std::filesystem::path>& OpenPanel::selectURLs(const std::vector<std::filesystem::path>& paths)
{
    m_selection.clear();
    for (const auto& picked : paths) {
        // The limit counts accepted paths, so in single selection a refused first path still lets
        // the second be taken.
        if (!m_allowsMultipleSelection && !m_selection.empty())
            break;
        auto path = resolved(picked);
        if (mayChoose(path))
            m_selection.push_back(path);
    }
    // Told once per call, even when no path was accepted.
    if (auto delegate = panelDelegate())
        delegate->panelSelectionDidChange(*this);
    return m_selection;
}

std::optional<std::filesystem::path> OpenPanel::URL() const
{
    return m_urls.empty() ? std::nullopt : std::optional(m_urls.front());
}

bool OpenPanel::acceptChoice()
{
    if (m_selection.empty())
        return false;
    m_urls = m_selection;
    return true;
}

void OpenPanel::clearAnswer()
{
    SavePanel::clearAnswer();
    m_urls.clear();
}

} // namespace ui
