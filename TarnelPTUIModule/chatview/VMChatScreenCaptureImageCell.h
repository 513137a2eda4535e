#pragma once

#include <memory>

#include "ui/Image.h"
#include "ui/TextAttachmentCell.h"

// The cell of a picture put into the input box from a screenshot: a plain
// attachment cell that marks where the picture came from, so that it is sent
// even where other pictures in the text are not.
class VMChatScreenCaptureImageCell : public ui::TextAttachmentCell {
public:
    static std::shared_ptr<VMChatScreenCaptureImageCell> initImageCell(ui::ImageRef image)
    {
        return std::shared_ptr<VMChatScreenCaptureImageCell>(new VMChatScreenCaptureImageCell(std::move(image)));
    }

protected:
    explicit VMChatScreenCaptureImageCell(ui::ImageRef image)
        : ui::TextAttachmentCell(std::move(image))
    {
    }
};
