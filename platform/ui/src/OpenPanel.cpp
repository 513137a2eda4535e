#include "ui/OpenPanel.h"

#include "base/Log.h"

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
    auto status = std::filesystem::status(path, error);
    bool allowed = false;
    if (std::filesystem::is_directory(status))
        allowed = m_canChooseDirectories;
    else if (std::filesystem::exists(status))
        allowed = m_canChooseFiles && isAllowedType(path);
    if (!allowed || !delegateEnables(path)) {
        base::Log::debug("ui", "open panel: cannot choose " + path.string());
        return false;
    }
    return true;
}

const std::vector<std::filesystem::path>& OpenPanel::selectURLs(const std::vector<std::filesystem::path>& paths)
{
    m_selection.clear();
    for (const auto& path : paths) {
        if (!m_allowsMultipleSelection && !m_selection.empty())
            break;
        if (mayChoose(path))
            m_selection.push_back(path);
    }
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
