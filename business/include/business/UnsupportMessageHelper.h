#pragma once

// The messenger's helper for messages this client cannot show.
// Its operations are declared with the features that call them. Implemented
// by the business layer; never deleted through this interface.
class UnsupportMessageHelper {
protected:
    UnsupportMessageHelper() = default;
    UnsupportMessageHelper(const UnsupportMessageHelper&) = default;
    UnsupportMessageHelper& operator=(const UnsupportMessageHelper&) = default;
    ~UnsupportMessageHelper() = default;
};
