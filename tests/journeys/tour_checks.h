// What the tour checks beyond a single screen's look: that nothing shows where the game keeps its files,
// and that within one match the ground and each side go by one name throughout.
#pragma once

#include <map>
#include <set>

#include "journeys/game.h"

namespace journeys {

/// Fails on a text that holds a path of the machine's files: "/home/...", "C:\...", "saves/table.xml".
void ExpectNoFilePath(const SeenWidget& widget, std::string_view name);

/// Reads, at each look, every name that a match gives its ground (the versus page, the card, the boards,
/// the grass) and each of its sides (the score cards' labels), and fails when one of them goes by two.
class MatchNames {
public:
    explicit MatchNames(Game& game) : game(game) {}

    void Read();
    void ExpectOneEach(std::string_view match) const;
    /// The one name the ground went by, once read; empty if none was.
    std::string Ground() const;

private:
    Game& game;
    /// By what is named: "the ground", "the player's side", ...; each name with where it was first read.
    std::map<std::string, std::map<std::string, std::string>> names;
};

}  // namespace journeys
