#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/Subscriptions.h"
#include "ui/TreeNode.h"

class VMChatLoadingInfoViewCtrl;
class VMChatTestScrollView;
namespace ui {
class OutlineView;
class ProgressIndicator;
class View;
}

// One list of a chat's contents pane (Images or All Files) with its paging
// state: what it shows, its placeholder and progress strip, the oldest
// time stamp loaded (the next page's anchor), the open server request and
// its time-out.
struct VMChatContentsList {
    // Loading status: the first page asked of the server, a further page, idle.
    static constexpr uint64_t kFirstPage = 0;
    static constexpr uint64_t kFurtherPage = 1;
    static constexpr uint64_t kIdle = 2;

    explicit VMChatContentsList(bool images) : isImages(images) { }

    const bool isImages;
    ui::TreeNodeRef root { ui::TreeNode::treeNodeWithRepresentedObject(base::Value("Root")) };
    std::shared_ptr<ui::View> contentView;
    std::shared_ptr<VMChatTestScrollView> scrollView;
    std::shared_ptr<ui::OutlineView> outline;
    std::shared_ptr<ui::ProgressIndicator> progress;
    std::shared_ptr<VMChatLoadingInfoViewCtrl> loadingInfo;
    int64_t timeStamp { 0 };
    std::string requestID;
    bool hasLoadAll { false };
    uint64_t loadingStatus { kIdle };
    bool hasInit { false };
    // A page came back short, so the list may end with its separator.
    bool isShowTimedChat { false };
    base::Subscriptions timeout;
};
