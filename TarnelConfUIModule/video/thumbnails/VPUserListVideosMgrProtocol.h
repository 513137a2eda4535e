#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class VMFloatingVideoMgr;

// What the video list panel asks of its thumbnail-strip manager: the ids of
// the current page, paging, the page size and the selected user; and what the
// floating video window asks of it.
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

    // What the floating video window asks of its strip manager.
    virtual uint32_t getFloatSingleVideoID() const { return 0; }
    // Whom the floating window's bar clicks go to.
    virtual std::shared_ptr<VMFloatingVideoMgr> getControlBarDelegate() const { return nullptr; }
    virtual void markFloatingWindowDragged() { }

protected:
    ~VPUserListVideosMgrProtocol() = default;
};
