/*
 * Shows a player's picture and keeps it up to date. Refresh asks Online for the picture, which
 * also orders an unknown one, and the download signal brings the avatar back to Refresh. Online
 * must therefore exist before an avatar is created.
 */
#include "level/online/user_avatar.h"

#include "engine/core/schema.h"
#include "engine/ui/image.h"
#include "level/online/online.h"
#include "match3/kit/item_counter.h"

namespace nestwell {

std::string UserAvatar::id() const { return currentUser ? Online::kMe : facebookUserID; }

void UserAvatar::OnCreate() {
  ItemCounter::refresh.Connect(this, &UserAvatar::Refresh);
  Online::main->onAvatarDownloaded.Connect(this, [this](const std::string& user_id, const Sprite&) {
    if (user_id == id()) Refresh();
  });
}

void UserAvatar::Refresh() {
  const Sprite picture = Online::main->GetOrOrderAvatar(id());
  Get<Image>()->sprite = picture ? picture : defaultPicture;
}

void UserAvatar::Describe(Schema& schema) {
  schema.Field("currentUser", currentUser);
  schema.Field("facebookUserID", facebookUserID);
  schema.Field("defaultPicture", defaultPicture);
}

}  // namespace nestwell
