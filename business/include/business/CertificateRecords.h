#pragma once

#include "qorlib/QorString.h"

// A server certificate that could not be verified, as the business layer
// describes it; the sign-in certificate window shows the same record.
struct VelaCertItem_s {
    Qor::CStringT<char> serial_number_;
    Qor::CStringT<char> finger_print_;
    Qor::CStringT<char> ca_finger_print_;
    Qor::CStringT<char> dns_name_;
    Qor::CStringT<char> issuer_;
    Qor::CStringT<char> host_name_;
};

// A certificate-verification request: the certificate and the pending request
// that waits for the user's answer.
struct VelaCertEvent_s {
    VelaCertItem_s cert_item_;
    Qor::CStringT<char> pending_requestid_;
    Qor::CStringT<char> request_url_;
};
