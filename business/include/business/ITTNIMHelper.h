#pragma once

// The business layer's IM helper: the signed-in user's messaging account.
// Its operations are declared with the features that call them. Implemented
// by the business layer; never deleted through this interface.
class ITTNIMHelper {
protected:
    ITTNIMHelper() = default;
    ITTNIMHelper(const ITTNIMHelper&) = default;
    ITTNIMHelper& operator=(const ITTNIMHelper&) = default;
    ~ITTNIMHelper() = default;
};
