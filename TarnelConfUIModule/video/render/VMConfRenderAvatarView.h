#pragma once

#include <memory>
#include <string>

#include "ui/TextField.h"
#include "ui/View.h"

class VMConfRenderAvatarView;
using VMConfRenderAvatarViewRef = std::shared_ptr<VMConfRenderAvatarView>;

// What a video tile shows in place of video when the participant has no
// picture: a thin dark border with the name centred in it, the type growing
// with the view.
class VMConfRenderAvatarView : public ui::View {
public:
    static VMConfRenderAvatarViewRef create(const ui::Rect& frame);

    void setFrame(const ui::Rect& frame) override;
    // An empty name is ignored; the label is laid out again for the name at
    // the view's present size.
    void setUserName(const std::string& name);
    void drawRect(const ui::Rect& dirtyRect) override;
    void cleanUp();

    // The name label (tag 0); null after cleanUp.
    ui::TextFieldRef nameLabel() const;

protected:
    using ui::View::View;

private:
    void initSubviews();
    void layoutNameLabel();
};
