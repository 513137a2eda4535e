/*
 * Keeps an ordered list of background images, each a path with a placement, and logs calls on the
 * list and on its items to one CallLog. The two add calls return the listed item for a known path
 * and otherwise create one through addImage, while RemoveImage works through dropImage. The
 * manager owns the items, so a pointer it hands out is valid until that item is dropped or the
 * manager is destroyed.
 */
#include "sim/SimVideoBkgndImageMgr.h"

#include <algorithm>

namespace sim {

SimVideoBkgndImageItem::SimVideoBkgndImageItem(CallLog& log, std::string path, int32_t placement)
    : m_recorder(log, "image")
    , m_path(std::move(path))
    , m_placement(placement)
{
}

Qor::CStringT<char> SimVideoBkgndImageItem::GetImagePath()
{
    m_recorder.log<&IQorVideoBkgndImageItem::GetImagePath>();
    return Qor::CStringT<char>(std::string_view(m_path));
}

int32_t SimVideoBkgndImageItem::GetPlacement()
{
    m_recorder.log<&IQorVideoBkgndImageItem::GetPlacement>();
    return m_placement;
}

// The log is kept beside the recorder because addImage passes it to new items.
SimVideoBkgndImageMgr::SimVideoBkgndImageMgr(CallLog& log)
    : m_log(log)
    , m_recorder(log)
{
}

int32_t SimVideoBkgndImageMgr::GetCount()
{
    m_recorder.log<&IQorVideoBkgndImageMgr::GetCount>();
    return static_cast<int32_t>(m_items.size());
}

IQorVideoBkgndImageItem* SimVideoBkgndImageMgr::GetItemAt(int32_t index)
{
    m_recorder.log<&IQorVideoBkgndImageMgr::GetItemAt>(index);
    // With two items, 0 and 1 are valid, while -1 and 2 give null.
    if (index < 0 || static_cast<size_t>(index) >= m_items.size())
        return nullptr;
    return m_items[static_cast<size_t>(index)].get();
}

IQorVideoBkgndImageItem* SimVideoBkgndImageMgr::itemWithPath(std::string_view path)
{
    for (const auto& item : m_items)
        if (item->path() == path)
            return item.get();
    return nullptr;
}

IQorVideoBkgndImageItem* SimVideoBkgndImageMgr::AddDownloadedImage(const Qor::CStringT<char>& path)
{
    m_recorder.log<&IQorVideoBkgndImageMgr::AddDownloadedImage>(path);
    // Refusal is tested before the lookup, so it gives null even for a path already in the list.
    if (path.view().empty() || m_refusesImages)
        return nullptr;
    if (IQorVideoBkgndImageItem* listed = itemWithPath(path.view()))
        return listed;
    return &addImage(std::string(path.view()), 0);
}

IQorVideoBkgndImageItem* SimVideoBkgndImageMgr::AddUserImage(const Qor::CStringT<char>& path)
{
    m_recorder.log<&IQorVideoBkgndImageMgr::AddUserImage>(path);
    if (path.view().empty() || m_refusesImages)
        return nullptr;
    if (IQorVideoBkgndImageItem* listed = itemWithPath(path.view()))
        return listed;
    return &addImage(std::string(path.view()), 0);
}

int SimVideoBkgndImageMgr::RemoveImage(const Qor::CStringT<char>& path)
{
    m_recorder.log<&IQorVideoBkgndImageMgr::RemoveImage>(path);
    // dropImage reports nothing, so a shorter list is the sign that the path was found.
    const size_t before = m_items.size();
    dropImage(std::string(path.view()));
    return m_items.size() < before ? 0 : -1;
}

SimVideoBkgndImageItem& SimVideoBkgndImageMgr::addImage(std::string path, int32_t placement)
{
    auto item = std::make_unique<SimVideoBkgndImageItem>(m_log, std::move(path), placement);
    // Taken before the move leaves item empty. The reference stays good because the vector moves
    // pointers, not the images.
    auto& added = *item;
    // Placement 0 goes to the front: adding c to a, b gives c, a, b.
    m_items.insert(placement == 0 ? m_items.begin() : m_items.end(), std::move(item));
    return added;
}

void SimVideoBkgndImageMgr::dropImage(const std::string& path)
{
    // Removes every match, since addImage itself accepts duplicates.
    std::erase_if(m_items, [&](const auto& item) { return item->path() == path; });
}

std::vector<std::string> SimVideoBkgndImageMgr::paths() const
{
    std::vector<std::string> paths;
    for (const auto& item : m_items)
        paths.push_back(item->path());
    return paths;
}

} // namespace sim
