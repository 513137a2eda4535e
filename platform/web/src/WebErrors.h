#pragma once

#include <string>

#include "net/TransferError.h"
#include "web/WebError.h"

namespace web {

// An error of the URL domain with the platform's description of its code.
WebError urlError(long code, std::string failingURL);
// The URL-domain error a failed transfer stands for.
WebError errorForTransfer(const net::TransferError& error, std::string failingURL);

} // namespace web
