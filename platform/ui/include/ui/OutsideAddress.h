#pragma once

#include <string_view>

// The one rule for addresses that come from outside the program (a server's
// answer, a message, a web page) before the desktop opens them: only web pages
// (http and https, naming a host) and, where the caller takes mail addresses,
// mailto. Any other scheme (file, smb, ssh, javascript, data, a program's own
// scheme) would have the desktop open a file or start whatever program handles
// it, so it is refused, and the refusal is logged once.
namespace ui {

enum class OutsideAddressKinds { WebPages, WebPagesAndMail };

bool isOpenableOutsideAddress(std::string_view url, OutsideAddressKinds kinds);

// Hands the address to the workspace when the rule allows it; otherwise logs
// one line under the category and answers false.
bool openOutsideAddress(std::string_view url, OutsideAddressKinds kinds, std::string_view logCategory = "ui");

} // namespace ui
