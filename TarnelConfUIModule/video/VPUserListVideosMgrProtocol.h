#pragma once

#include <cstdint>
#include <vector>

// What the video list panel asks of its thumbnail-strip manager: the ids of
// the current page, paging, the page size and the selected user.
class VPUserListVideosMgrProtocol {
public:
    // The ids of the current page in display order; a page after the first
    // is filled to a full page. Empty without pagination.
    virtual std::vector<uint32_t> getDisplayingUserIDs() const = 0;
    virtual bool isFirstPage() const = 0;
    virtual bool needScrollPageLeft() const = 0;
    virtual bool needScrollPageRight() const = 0;
    virtual void scrollLeft() = 0;
    virtual void scrollRight() = 0;
    // YES when the page size changed.
    virtual bool setMaxCountPerPage(int32_t count) = 0;
    virtual uint32_t getSelectedUserID() const = 0;
    virtual void setSelectedByID(uint32_t userId, bool selected) = 0;
    virtual void cleanSelectedUser() = 0;
    virtual bool isVerticalUserList() const = 0;

protected:
    ~VPUserListVideosMgrProtocol() = default;
};
