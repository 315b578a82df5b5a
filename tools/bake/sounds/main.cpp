// Bakes everything the game plays: effects and music are synthesised, and the commentary is spoken.
#include "bake/common/baker.h"
#include "bake/common/files.h"
#include "recipes.h"

namespace bake {
namespace {

void BakeSounds(const Folders& folders) {
    const std::filesystem::path scripts = folders.source / "commentary";
    WriteIfChanged(folders.output / "sounds/commentary/comments.json", CommentIndex(scripts));

    std::vector<Job> jobs;
    for (const auto& recipes :
         {MusicRecipes(), CrowdRecipes(), EffectRecipes(), CommentaryRecipes(scripts)}) {
        for (const Recipe& recipe : recipes) {
            jobs.push_back([&folders, recipe] {
                WriteIfChanged(folders.output / (recipe.path + ".wav"),
                               recipe.make().Peak(recipe.peak).ToWav());
            });
        }
    }
    RunInParallel(jobs);
}

}  // namespace
}  // namespace bake

int main(int argc, char** argv) {
    return bake::Main(argc, argv, bake::BakeSounds);
}
