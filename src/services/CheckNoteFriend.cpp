/*
 * Passes the check on to friend_, and does nothing while that is unset.
 */
#include "services/CheckNoteFriend.h"

#include "services/FriendListManager.h"

void CheckNoteFriend::CheckShowNote() {
    if (friend_) friend_->CheckShowNote();
}
