#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class IConfVideoPaginationSink;

// The pager of the thumbnail strip and the gallery: the ordered user ids to
// show, the page size, the number of pages and the current page. It answers
// which ids the current page shows and reports every change to its sink.
// A short last page is filled up with ids of the page before, so that every
// page after the first shows a full page.
class VPConfVideoPaginationMgr {
public:
    static constexpr uint32_t kDefaultPageSize = 4;

    explicit VPConfVideoPaginationMgr(IConfVideoPaginationSink* sink = nullptr)
        : m_sink(sink)
    {
    }
    virtual ~VPConfVideoPaginationMgr();

    // Clamped to the pages there are; a change raises onUserUpdated, then
    // onPageCountIndexChanged.
    void setPageIndex(int32_t index);
    // NO for 0 or the present size. A larger size first steps an index of 2
    // or more back by one, then keeps the index within the pages.
    bool setPageSize(uint32_t size);
    // Replaces the list, re-clamps the page and reports the change.
    void setUserIDs(std::vector<uint32_t> ids);
    uint32_t getCurrentPageUserCount() const;
    // Appends the ids of the current page.
    void getDisplayingUserIDs(std::vector<uint32_t>& ids) const;
    bool needScrollPageLeft() const { return m_pageIndex != 0; }
    bool needScrollPageRight() const { return m_pageCount > 0 && m_pageIndex != m_pageCount - 1; }

    const std::vector<uint32_t>& userIDs() const { return m_userIDs; }
    uint32_t pageCount() const { return m_pageCount; }
    uint32_t pageIndex() const { return m_pageIndex; }
    uint32_t pageSize() const { return m_pageSize; }
    bool isFirstPage() const { return m_pageIndex == 0; }
    bool isLastPage() const { return m_pageCount == 0 || m_pageIndex == m_pageCount - 1; }

    VPConfVideoPaginationMgr(const VPConfVideoPaginationMgr&) = delete;
    VPConfVideoPaginationMgr& operator=(const VPConfVideoPaginationMgr&) = delete;

private:
    uint32_t pageCountFor(size_t count) const;

    IConfVideoPaginationSink* m_sink { nullptr };
    std::vector<uint32_t> m_userIDs;
    uint32_t m_pageCount { 0 };
    uint32_t m_pageIndex { 0 };
    uint32_t m_pageSize { kDefaultPageSize };
};
