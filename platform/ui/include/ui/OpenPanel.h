#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "ui/SavePanel.h"

namespace ui {

// The panel in which the user picks existing files or folders: what may be
// picked (files, folders, the allowed types, one item or several) is the
// panel's to enforce, so a choice of something it does not allow is cut down
// to what it does. OK answers 1 and sets the URLs.
class OpenPanel : public SavePanel {
public:
    static std::shared_ptr<OpenPanel> openPanel();

    bool canChooseFiles() const { return m_canChooseFiles; }
    void setCanChooseFiles(bool flag) { m_canChooseFiles = flag; }
    bool canChooseDirectories() const { return m_canChooseDirectories; }
    void setCanChooseDirectories(bool flag) { m_canChooseDirectories = flag; }
    bool allowsMultipleSelection() const { return m_allowsMultipleSelection; }
    void setAllowsMultipleSelection(bool flag) { m_allowsMultipleSelection = flag; }
    // Whether a picked alias (here: a symbolic link) is replaced by the item
    // it leads to, so that a link to a folder yields the folder's own path.
    // On by default, as on the platform.
    bool resolvesAliases() const { return m_resolvesAliases; }
    void setResolvesAliases(bool flag) { m_resolvesAliases = flag; }

    // The user selects these items: aliases are resolved first when the panel
    // resolves them; missing items, files or folders the panel may not
    // choose, types it does not allow and items the delegate refuses are left
    // out, and only the first stays without multiple selection. The delegate
    // is told of the new selection; the selection is returned.
    const std::vector<std::filesystem::path>& selectURLs(const std::vector<std::filesystem::path>& paths);
    const std::vector<std::filesystem::path>& selectedURLs() const { return m_selection; }
    // The chosen items once OK was pressed; empty before and after Cancel.
    const std::vector<std::filesystem::path>& URLs() const { return m_urls; }
    // The first chosen item.
    std::optional<std::filesystem::path> URL() const override;

protected:
    OpenPanel();
    bool acceptChoice() override;
    void clearAnswer() override;

private:
    bool mayChoose(const std::filesystem::path& path);
    std::filesystem::path resolved(const std::filesystem::path& path) const;

    bool m_canChooseFiles { true };
    bool m_canChooseDirectories { false };
    bool m_allowsMultipleSelection { false };
    bool m_resolvesAliases { true };
    std::vector<std::filesystem::path> m_selection;
    std::vector<std::filesystem::path> m_urls;
};

} // namespace ui
