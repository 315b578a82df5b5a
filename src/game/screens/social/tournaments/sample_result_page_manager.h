// A developer's page that ends the match in hand with a made-up score, without playing it.
#pragma once

namespace game {

void BuildSampleResultScene();

}  // namespace game
