#pragma once

#include <filesystem>
#include <fstream>
#include <system_error>

#include "emoji/VMDownloadMgr.h"

namespace ptui::test {

// The code-snippet add-on's two pieces in the user's add-on folders (the
// library a placeholder), or neither: what the chat views look at before
// they offer the editor or its download.
inline void placeCodeSnippetAddOn(bool placed)
{
    const auto framework = VMDownloadMgr::privateFrameworksFolder() / VMDownloadMgr::kCodeSnippetFramework;
    const auto properties = VMDownloadMgr::resourcesFolder() / VMDownloadMgr::kCodeSnippetProperties;
    std::error_code error;
    if (!placed) {
        std::filesystem::remove_all(framework, error);
        std::filesystem::remove(properties, error);
        return;
    }
    std::filesystem::create_directories(framework, error);
    std::filesystem::create_directories(properties.parent_path(), error);
    std::ofstream(framework / VMDownloadMgr::kCodeSnippetExecutable) << "placeholder";
    std::ofstream(properties) << "menu.language=Text|txt\n";
}

} // namespace ptui::test
