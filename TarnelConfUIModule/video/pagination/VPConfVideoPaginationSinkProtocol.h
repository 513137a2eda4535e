#pragma once

// The owner of a video pager (the thumbnail strip's videos manager, the
// gallery controller), told of the pager's changes by its wrapper.
class VPConfVideoPaginationSinkProtocol {
public:
    virtual void onUserUpdated() = 0;
    virtual void onPageCountIndexChanged() = 0;
    virtual void onPageSizeChanged() = 0;

protected:
    ~VPConfVideoPaginationSinkProtocol() = default;
};
