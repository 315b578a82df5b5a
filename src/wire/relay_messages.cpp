/*
 * Merges property lists and reads single properties as a number or a text.
 */
#include "wire/relay_messages.h"

namespace wire::relay {

void Merge(Properties& properties, const Properties& changes) {
    // A Value that holds nothing is stored like any other: it blanks the entry and does not remove
    // it.
    for (const auto& [name, value] : changes) properties[name] = value;
}

int Player::Number(const std::string& property, int fallback) const {
    const Value* value = properties.Find(property);
    return value ? value->number.value_or(fallback) : fallback;
}

std::string Player::Text(const std::string& property, const std::string& fallback) const {
    const Value* value = properties.Find(property);
    return value ? value->text.value_or(fallback) : fallback;
}

}  // namespace wire::relay
