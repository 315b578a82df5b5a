/*
 * Holds a whole baked file in memory and deals it out from a cursor that starts just past the
 * signature. Reads throw rather than run short.
 */
#include "engine/host/baked_file.h"

#include <stdexcept>

#include "engine/host/resources.h"

namespace engine {

BakedReader::BakedReader(std::string_view resourcePath, std::string_view extension,
                         std::string_view signature)
    : next(signature.size()) {
    const std::optional<Path> file = Resources::Locate(resourcePath, {extension});
    std::optional<std::string> content = file ? ReadFile(*file) : std::nullopt;
    if (!content) throw std::runtime_error("it is missing");
    if (!content->starts_with(signature)) throw std::runtime_error("it is a file of another kind");
    bytes = std::move(*content);
}

void BakedReader::Raw(void* data, size_t size) {
    Require(size);
    next += bytes.copy(static_cast<char*>(data), size, next);
}

// `next` never exceeds the size, so the subtraction cannot wrap, whereas adding `size` to `next`
// could.
void BakedReader::Require(size_t size) const {
    if (size > bytes.size() - next) throw std::runtime_error("it ends too soon");
}

}  // namespace engine
