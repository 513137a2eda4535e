#pragma once

#include <memory>
#include <string>

#include "VCommonUI/VPBundleHelper.h"
#include "ui/View.h"

// The strip over a chat's input box that says messages were sent too quickly.
class VMChatFrequentErrorView : public ui::View {
public:
    static std::shared_ptr<VMChatFrequentErrorView> create(const ui::Rect& frame = {})
    {
        return std::shared_ptr<VMChatFrequentErrorView>(new VMChatFrequentErrorView(frame));
    }

    static constexpr const char* kText = "You are sending messages too quickly, you need to resend this message.";
    // What the strip says.
    std::string text() const { return VPBundleHelper::localizedString(kText); }

protected:
    explicit VMChatFrequentErrorView(const ui::Rect& frame)
        : ui::View(frame)
    {
    }
};
