// Which numbered lines the commentators have for each comment. Several comments may share a line.
// The ball-by-ball ones are fixed here; the rest come with the baked commentary.
#pragma once

#include <map>
#include <vector>

#include "game/match/play/core/comment.h"

namespace game {

/// A comment with nothing to say has no entry.
using CommentLines = std::map<Comment, std::vector<int>>;

CommentLines LoadCommentLines();

}  // namespace game
