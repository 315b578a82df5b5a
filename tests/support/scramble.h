// Turns a sound JSON document into a nearly sound one. Random bytes seldom get past a parser; this does.
#pragma once

#include <climits>

#include "base/json.h"
#include "base/random.h"
#include "base/strings.h"

namespace support {

class Scrambler {
public:
    explicit Scrambler(base::RandomSource& random) : random(random) {}

    /// Changes one node.
    void Scramble(base::Json& document) {
        // The document itself is always collected, so there is something to pick even when it is a
        // bare value. The pointers hold because nothing is changed until one node has been chosen.
        std::vector<base::Json*> nodes;
        Collect(document, nodes);
        base::Json& node = *random.Pick(nodes);
        if (OneIn(10)) {
            // Copied before the assignment, because the picked node may lie inside the one being
            // replaced or around it. Picking an ancestor nests the document in itself.
            node = base::Json(*random.Pick(nodes));
        } else if (node.is_structured() && !node.empty() && !OneIn(4)) {
            // Rearrange needs at least one child, hence the test for empty. An empty list or
            // object falls through to OddValue, as does a null.
            Rearrange(node);
        } else if (node.is_string() && !OneIn(8)) {
            node = Scrambled(node.get<std::string>());
        } else if (node.is_number() && !OneIn(8)) {
            node = OddNumber();
        } else if (node.is_boolean() && !OneIn(8)) {
            node = !node.get<bool>();
        } else {
            node = OddValue();
        }
    }

private:
    /// The deeper a node, the less its chance, so that a long list does not take every change.
    void Collect(base::Json& node, std::vector<base::Json*>& nodes) {
        constexpr int ITEMS_OF_A_LIST = 4;
        nodes.push_back(&node);
        if (!node.is_structured()) return;
        for (base::Json& child : node) {
            // Members of an object are always visited. In a list of 100 each item has 4 chances in
            // 100, so about four are; a list of up to four is visited whole.
            if (node.is_object() || random.Int(0, static_cast<int>(node.size())) < ITEMS_OF_A_LIST)
                Collect(child, nodes);
        }
    }

    void Rearrange(base::Json& parent) {
        const auto child = std::next(parent.begin(), random.Int(0, static_cast<int>(parent.size())));
        if (OneIn(4)) {
            parent.clear();
        } else if (parent.is_array() && OneIn(2)) {
            // The copy is made first, as growing the array may move the item that child points to.
            parent.push_back(base::Json(*child));
        } else {
            parent.erase(child);
        }
    }

    std::string Scrambled(std::string text) {
        constexpr const char* DIGITS = "0123456789";
        // A string that holds JSON is changed inside and written back as text, so the damage lies
        // past the outer parse.
        if (std::optional<base::Json> inner = base::ParseJson(text); inner && inner->is_structured()) {
            Scramble(*inner);
            return base::JsonText(*inner);
        }
        // The place may equal the length, which lets an empty string through and lets insert
        // append.
        const size_t place = random.Int(0, static_cast<int>(text.size()) + 1);
        if (const size_t digit = text.find_first_of(DIGITS, place); digit != text.npos && !OneIn(3)) {
            // Replaces the digits from the first one at or after place: "room12a" with place 3
            // loses "12". If the digits run to the end, the count is huge and replace stops at the
            // end of the text.
            return text.replace(digit, text.find_first_not_of(DIGITS, digit) - digit,
                                std::to_string(OddNumber()));
        }
        if (OneIn(3)) return text.substr(0, place);
        return OneIn(2) ? OddText() : text.insert(place, OddText());
    }

    int64_t OddNumber() {
        // Values around the limits of 32 and 64 bits are here to overflow code that narrows or
        // adds.
        constexpr int64_t NUMBERS[] = {-5,        -1,      0,       99,        255,      9999,
                                       1'000'000, INT_MAX, INT_MIN, INT64_MAX, INT64_MIN};
        return OneIn(2) ? random.Int(0, 16) : random.Pick(NUMBERS);
    }

    std::string OddText() {
        constexpr const char* TEXTS[] = {
            "", " ", "/", "_", "../..", "<color=", "{}%s", "🏏", "\n", "true", "'\""};
        return OneIn(10) ? std::string(5000, 'W') : random.Pick(TEXTS);
    }

    base::Json OddValue() {
        const std::array<base::Json, 8> values{
            nullptr, true, 0.5, 1e300, base::Json::array(), base::Json::object(), OddNumber(), OddText()};
        return random.Pick(values);
    }

    bool OneIn(int chances) { return random.Int(0, chances) == 0; }

    base::RandomSource& random;
};

}  // namespace support
