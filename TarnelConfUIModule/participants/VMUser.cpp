#include "participants/VMUser.h"

#include "business/IQorUser.h"
#include "business/IVelaQABuddy.h"

std::shared_ptr<VMUser> VMUser::initWithQorUser(IQorUser* user)
{
    return std::shared_ptr<VMUser>(new VMUser(user ? user->GetUserId() : 0, std::nullopt));
}

std::shared_ptr<VMUser> VMUser::initWithBuddy(IVelaQABuddy* buddy)
{
    if (!buddy || buddy->GetJID().IsEmpty())
        return std::shared_ptr<VMUser>(new VMUser(0, std::nullopt));
    const std::string jid = buddy->GetJID().str();
    return std::shared_ptr<VMUser>(new VMUser(buddy->GetUserId(), jid));
}
