#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "chatwindows/VMChatNotifyViewDelegate.h"
#include "ui/View.h"

// The notice bar over a chat's message list: a text by notice type (1 file
// sent, 2 file failed, 3 unsupported format, 4 too large, 7 loading with a
// spinning indicator, 8 could not load with a Try Again link, 13 and 14
// messages not yet decrypted) and a close button.
//
// Not built yet: it draws nothing and answers 0 for its text height; the
// chat window does not supply it to its panes (a test gives its stand-in one).
class VMChatNotifyView : public ui::View {
public:
    virtual void setNotifyInfo(uint64_t /*type*/) { }
    virtual uint64_t notifyInfo() { return 0; }
    // The name the notice's text uses.
    virtual void setFileName(const std::string& /*name*/) { }
    virtual void setIsAnimation(bool /*animating*/) { }
    virtual bool isAnimation() { return false; }
    // Shows and spins the 24 x 24 progress indicator (type 7 only).
    virtual void startAnimation() { }
    virtual void stopAnimation() { }
    // Lays the text out for the bar's width.
    virtual void updateLayout() { }
    // The height of the laid-out text.
    virtual double heightOfContainer() { return 0; }
    // Not retained.
    virtual void setDelegate(const std::shared_ptr<VMChatNotifyViewDelegate>& /*delegate*/) { }
    // The text of the two decryption notices: 13 the generic one, 14 the one
    // naming who must be online (any group member when the name is empty);
    // empty for other types.
    static std::string decryptionText(uint64_t type, const std::string& name);

protected:
    explicit VMChatNotifyView(const ui::Rect& frame)
        : ui::View(frame)
    {
    }
};
