/*
 * Makes user records from an id, a business user or a buddy by taking out the ids, and looks the
 * business user up again by id on request.
 */
#include "participants/VMUser.h"

#include "business/IQorUser.h"
#include "business/IVelaQABuddy.h"
#include "core/VMUserHelper.h"

std::shared_ptr<VMUser> VMUser::initWithUserId(uint32_t userId, std::optional<std::string> userJid)
{
    return std::shared_ptr<VMUser>(new VMUser(userId, std::move(userJid)));
}

std::shared_ptr<VMUser> VMUser::initWithQorUser(IQorUser* user)
{
    return initWithUserId(user ? user->GetUserId() : 0, std::nullopt);
}

std::shared_ptr<VMUser> VMUser::initWithBuddy(IVelaQABuddy* buddy)
{
    // A buddy without a messaging id loses its user id too.
    if (!buddy || buddy->GetJID().IsEmpty())
        return initWithUserId(0, std::nullopt);
    return initWithUserId(buddy->GetUserId(), buddy->GetJID().str());
}

IQorUser* VMUser::getQorUser() const
{
    auto* helper = VMUserHelper::sharedHelper();
    return helper ? helper->getQorUserById(m_userId) : nullptr;
}
