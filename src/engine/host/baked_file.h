// The binary files that bakers write and the engine reads. Writer and reader have the same calls, so one
// function can lay a file out for both. Files are baked on the machine that reads them: values lie as they do
// in memory.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class BakedWriter {
public:
    explicit BakedWriter(std::string_view signature) : bytes(signature) {}

    void Values(const auto&... values) { (Raw(&values, sizeof values), ...); }
    /// The size of a list whose items follow one by one.
    void Count(const auto& list) { Values(static_cast<uint32_t>(list.size())); }
    /// A string, or a vector of plain values.
    void List(const auto& list) {
        Count(list);
        Raw(list.data(), list.size() * sizeof *list.data());
    }

    std::string bytes;

private:
    void Raw(const void* data, size_t size) { bytes.append(static_cast<const char*>(data), size); }
};

/// Throws std::runtime_error for a file that is missing, of another kind, or too short.
class BakedReader {
public:
    BakedReader(std::string_view resourcePath, std::string_view extension, std::string_view signature);

    void Values(auto&... values) { (Raw(&values, sizeof values), ...); }
    void Count(auto& list) {
        uint32_t count = 0;
        Values(count);
        Require(count);
        list.resize(count);
    }
    void List(auto& list) {
        Count(list);
        Raw(list.data(), list.size() * sizeof *list.data());
    }

private:
    void Raw(void* data, size_t size);
    void Require(size_t size) const;

    std::string bytes;
    size_t next;
};

}  // namespace engine
