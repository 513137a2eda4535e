#pragma once

#include <string_view>

// Which outside addresses the module hands to the desktop to open. Links in
// failure notices, web pages and meeting data are outside input: any other
// scheme would make the desktop open a file or start whatever program
// handles it.

// An http or https address that names a host.
bool isWebPageAddress(std::string_view url);

// A web page address as above, or a mailto address.
bool isWebPageOrMailAddress(std::string_view url);
