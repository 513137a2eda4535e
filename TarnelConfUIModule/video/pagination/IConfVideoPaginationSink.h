#pragma once

// What a video pager reports: the users to show changed, the number of pages
// or the current page changed, or the page size changed.
class IConfVideoPaginationSink {
public:
    virtual void onUserUpdated() = 0;
    virtual void onPageCountIndexChanged() = 0;
    virtual void onPageSizeChanged() = 0;
    virtual ~IConfVideoPaginationSink() = default;
};
