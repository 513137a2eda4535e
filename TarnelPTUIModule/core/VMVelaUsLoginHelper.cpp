#include "core/VMVelaUsLoginHelper.h"

#include <algorithm>

std::shared_ptr<VMVelaUsLoginHelper> VMVelaUsLoginHelper::create()
{
    return std::shared_ptr<VMVelaUsLoginHelper>(new VMVelaUsLoginHelper());
}

void VMVelaUsLoginHelper::beginWithPassword(const std::string& password)
{
    if (password.empty()) {
        reset();
        return;
    }
    m_loginPassword = password;
    m_isInitialized = true;
}

void VMVelaUsLoginHelper::cleanup()
{
    m_isInitialized = false;
    // Overwritten before it is dropped, so the password does not linger in
    // freed memory.
    std::fill(m_loginPassword.begin(), m_loginPassword.end(), '\0');
    m_loginPassword.clear();
}
