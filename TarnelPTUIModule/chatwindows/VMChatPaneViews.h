#pragma once

#include <functional>
#include <memory>

#include "ui/Geometry.h"

class VMChatHistoryBackgroundView;
class VMChatInputTextView;
class VMChatNotifyView;
class VMChatTrackingAreaView;
class VMChatWindowLeftDownView;
class VMPTStatusImage;
class VMPTUserTableView;

// The views of a chat pane that the chat windows supply: each maker builds
// one at the frame the pane's layout gives it. A missing maker leaves that
// view out of the pane.
struct VMChatPaneViews {
    template <class View>
    using Maker = std::function<std::shared_ptr<View>(const ui::Rect& frame)>;

    Maker<VMChatTrackingAreaView> header;
    Maker<VMChatNotifyView> notifyView;
    Maker<VMChatWindowLeftDownView> inputContainer;
    Maker<VMChatInputTextView> inputTextView;
    Maker<VMChatHistoryBackgroundView> historyBackground;
    // The header's presence dot.
    Maker<VMPTStatusImage> statusImage;
    Maker<VMPTUserTableView> memberTable;
};
