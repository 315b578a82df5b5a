// The grid of every flag, for the profile page and the first run's naming panel.
// A flag's id is the name of its picture.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/records/fwd.h"

namespace game {

/// For a player of no known country.
constexpr const char* GLOBE_FLAG = "GO";

bool IsFlag(const std::string& flagId);
/// The globe for an id that is no flag.
std::string FlagPicture(const std::string& flagId);

class FlagPicker final : public Component {
public:
    /// It has closed by then.
    Event<const std::string&> picked;

private:
    void OnCreate() override;

    Bound<Node> flagImagePrefab{"flags/flag"};
};

}  // namespace game
