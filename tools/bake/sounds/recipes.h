// Every sound of the game, as the file it becomes and the way to make it.
// Levels are set here once, against each other, so that the game can play them all at face value.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "sound.h"

namespace bake {

struct Recipe {
    std::string path;
    /// The loudest sample, where 1 would clip.
    double peak;
    std::function<Sound()> make;
};

std::vector<Recipe> CrowdRecipes();
std::vector<Recipe> EffectRecipes();
std::vector<Recipe> MusicRecipes();

std::vector<Recipe> CommentaryRecipes(const std::filesystem::path& scripts);
/// Which numbered lines belong to which comment, as JSON.
std::string CommentIndex(const std::filesystem::path& scripts);

}  // namespace bake
