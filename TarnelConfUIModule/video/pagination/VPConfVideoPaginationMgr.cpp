/*
 * Works out which slice of the id list belongs to the current page. The page count is derived
 * again whenever the list or the page size changes. Setters update their state before calling the
 * sink, so a sink that reads back gets the new values.
 */
#include "video/pagination/VPConfVideoPaginationMgr.h"

#include <algorithm>

#include "video/pagination/IConfVideoPaginationSink.h"

VPConfVideoPaginationMgr::~VPConfVideoPaginationMgr()
{
    m_sink = nullptr;
    m_pageCount = 0;
    m_pageIndex = 0;
    m_pageSize = kDefaultPageSize;
}

// Rounds up: 9 ids at 4 a page give (9 + 3) / 4 = 3, and no ids give 0. setPageSize refuses 0,
// which keeps the division valid.
uint32_t VPConfVideoPaginationMgr::pageCountFor(size_t count) const
{
    return static_cast<uint32_t>((count + m_pageSize - 1) / m_pageSize);
}

void VPConfVideoPaginationMgr::setPageIndex(int32_t index)
{
    uint32_t clamped = 0;
    if (index >= 1 && m_pageCount > 0)
        clamped = std::min(static_cast<uint32_t>(index), m_pageCount - 1);
    if (clamped == m_pageIndex)
        return;
    m_pageIndex = clamped;
    if (m_sink) {
        m_sink->onUserUpdated();
        m_sink->onPageCountIndexChanged();
    }
}

bool VPConfVideoPaginationMgr::setPageSize(uint32_t size)
{
    if (size == 0 || size == m_pageSize)
        return false;
    const bool grew = m_pageSize <= size;
    m_pageSize = size;
    m_pageCount = pageCountFor(m_userIDs.size());
    // A smaller size can't lower the page count, so the index stays valid without this. Going from
    // 4 to 9 with 20 ids on page index 4 leaves 3 pages: the index steps to 3, then is cut to 2.
    if (grew) {
        if (m_pageIndex >= 2)
            --m_pageIndex;
        if (m_pageCount > 0 && m_pageIndex > m_pageCount - 1)
            m_pageIndex = m_pageCount - 1;
    }
    if (m_sink)
        m_sink->onPageSizeChanged();
    return true;
}

void VPConfVideoPaginationMgr::setUserIDs(std::vector<uint32_t> ids)
{
    m_userIDs = std::move(ids);
    const uint32_t oldPageCount = m_pageCount;
    m_pageCount = pageCountFor(m_userIDs.size());
    // A shorter list may move the index, and setPageIndex then notifies by itself, so the sink can
    // hear onUserUpdated twice.
    setPageIndex(static_cast<int32_t>(m_pageIndex));
    if (!m_sink)
        return;
    if (m_pageCount != oldPageCount)
        m_sink->onPageCountIndexChanged();
    m_sink->onUserUpdated();
}

uint32_t VPConfVideoPaginationMgr::getCurrentPageUserCount() const
{
    if (m_userIDs.empty())
        return 0;
    if (!isLastPage())
        return m_pageSize;
    const auto remainder = static_cast<uint32_t>(m_userIDs.size() % m_pageSize);
    return remainder == 0 ? m_pageSize : remainder;
}

void VPConfVideoPaginationMgr::getDisplayingUserIDs(std::vector<uint32_t>& ids) const
{
    const int64_t count = getCurrentPageUserCount();
    const int64_t size = m_pageSize;
    const int64_t total = static_cast<int64_t>(m_userIDs.size());
    int64_t start = static_cast<int64_t>(m_pageIndex) * size;
    int64_t take = count;
    // With 10 ids, size 4 and index 2, count is 2 and start is 8; start becomes 2 - 4 + 8 = 6,
    // giving positions 6 to 9.
    if (m_pageIndex > 0 && isLastPage()) {
        start = std::max<int64_t>(0, count - size + start);
        take = size;
    }
    for (int64_t i = start; i < std::min(total, start + take); ++i)
        ids.push_back(m_userIDs[static_cast<size_t>(i)]);
}
