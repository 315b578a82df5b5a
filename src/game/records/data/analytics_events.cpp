/*
 * Recovers each event's name from the macro list by its position, splitting the text once on first
 * use.
 */
#include "game/records/data/analytics_events.h"

#include <vector>

#include "base/strings.h"

#define AS_TEXT(...) #__VA_ARGS__
// The extra step expands the list before `#` turns it into text.
#define EXPANDED_AS_TEXT(list) AS_TEXT(list)

namespace game {

const std::string& NameOf(E_EVENT_NAME event) {
    static const std::vector<std::string> names = base::Split(EXPANDED_AS_TEXT(ANALYTICS_EVENT_NAMES), ", ");
    return names.at(static_cast<size_t>(event));
}

}  // namespace game
