// Bakes the people of the game: bodies, gear and clips. What they wear is drawn with the other pictures.
#include "outputs.h"

int main(int argc, char** argv) {
    return bake::Main(argc, argv, [](const bake::Folders& folders) {
        bake::BakeModels(folders);
        bake::BakeClips(folders);
    });
}
