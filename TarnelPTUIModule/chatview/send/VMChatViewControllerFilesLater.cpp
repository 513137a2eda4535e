// Pictures and files the routing hands on: built with the picture and file
// sending, which replaces this file with its own.
#include "chatview/VMChatViewController.h"

// Does nothing until the picture and file sending is built.
void VMChatViewController::sendFileMessageWithType(int /*type*/, const std::string& /*path*/) { }

// Does nothing until the picture and file sending is built: the picture is dropped.
void VMChatViewController::sendPictureInText(const ui::TextAttachment& /*attachment*/) { }

// Nil until the picture and file sending is built.
std::optional<base::Bytes> VMChatViewController::getPicPreviewDateWithPath(const std::string& /*path*/)
{
    return std::nullopt;
}
