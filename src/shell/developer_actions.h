#pragma once

namespace nestwell {

class Schema;

/// The developer panel's buttons: coins, gems, lives, a won level or room, the test ads, quests and scenes.
void DescribeDeveloperActions(Schema& schema);

}  // namespace nestwell
