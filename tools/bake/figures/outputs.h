// The two things that the figure baker makes. Each reads its own folder under assets/figures.
#pragma once

#include "bake/common/baker.h"

namespace bake {

/// One model for each outfit, and one that holds all the hair and helmets.
void BakeModels(const Folders& folders);
/// The clip set, and the timing tables that are measured from it.
void BakeClips(const Folders& folders);

}  // namespace bake
