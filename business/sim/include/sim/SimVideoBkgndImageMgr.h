#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "business/IQorVideoBkgndImageMgr.h"
#include "sim/Answers.h"
#include "sim/Recorder.h"

namespace sim {

// One image of the virtual-background list: its path and where the list
// shows it (0: first, after "None").
class SimVideoBkgndImageItem final : public IQorVideoBkgndImageItem {
public:
    SimVideoBkgndImageItem(CallLog& log, std::string path, int32_t placement);

    Qor::CStringT<char> GetImagePath() override;
    int32_t GetPlacement() override;

    const std::string& path() const { return m_path; }

private:
    Recorder m_recorder;
    std::string m_path;
    int32_t m_placement { 0 };
};

// The images a virtual background can be made of, in the order the layer
// lists them. Each item is owned here: removing an image frees its item at
// once, as the real layer does, so a caller that keeps an item pointer past
// a removal reads freed memory (the address sanitizer sees it in tests).
class SimVideoBkgndImageMgr final : public IQorVideoBkgndImageMgr {
public:
    explicit SimVideoBkgndImageMgr(CallLog& log);

    int32_t GetCount() override;
    IQorVideoBkgndImageItem* GetItemAt(int32_t index) override;
    // Lists the downloaded image first; a path already listed answers its item.
    IQorVideoBkgndImageItem* AddDownloadedImage(const Qor::CStringT<char>& path) override;
    // Lists the user's image first under the path it was given; null for an
    // empty path or while the layer refuses images (setRefusesImages).
    IQorVideoBkgndImageItem* AddUserImage(const Qor::CStringT<char>& path) override;
    int RemoveImage(const Qor::CStringT<char>& path) override;

    // The list as a scenario or a test sets it up.
    SimVideoBkgndImageItem& addImage(std::string path, int32_t placement);
    // Drops the image without a call: the layer's own clean-up.
    void dropImage(const std::string& path);
    std::vector<std::string> paths() const;
    void setRefusesImages(bool refuses) { m_refusesImages = refuses; }

private:
    IQorVideoBkgndImageItem* itemWithPath(std::string_view path);

    CallLog& m_log;
    Recorder m_recorder;
    std::vector<std::unique_ptr<SimVideoBkgndImageItem>> m_items;
    bool m_refusesImages { false };
};

} // namespace sim
