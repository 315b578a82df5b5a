/*
 * Packs a DrawRecord into a string of bytes and rebuilds it, refusing bytes that are cut short or
 * whose calls point outside their lists. Serialize and Parse both go through Transfer and
 * Writer::Fields, which name the fields once, so the two directions keep the same order. Writer
 * appends to its string; Reader walks forward through the bytes and remembers a failure. Parse
 * checks the calls only after everything has been read.
 */
#include "engine/render/draw_record.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace engine {
namespace {

// Parse takes only bytes that begin with this, so a changed layout needs a changed signature, or
// older records would be misread.
constexpr std::string_view SIGNATURE = "draws 1\n";

/// Reads and writes alike, in the machine's own byte order: a record is read back where it was written.
class Writer {
public:
    std::string bytes{SIGNATURE};

    // Copies the object as it lies in memory, padding included, so adding or reordering a member
    // of State or Texture changes the format though no line here does.
    template <typename T>
        requires std::is_trivially_copyable_v<T>
    void Value(const T& value) {
        bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
    void Value(const std::string& text) {
        // The length goes first, as the text may hold any byte: "abc" takes 8 bytes of count and 3
        // of text.
        Value(static_cast<uint64_t>(text.size()));
        bytes += text;
    }
    template <typename T>
    void Value(const std::vector<T>& list) {
        Value(static_cast<uint64_t>(list.size()));
        if constexpr (std::is_trivially_copyable_v<T>) {
            bytes.append(reinterpret_cast<const char*>(list.data()), list.size() * sizeof(T));
        } else {
            for (const T& item : list) Value(item);
        }
    }
    void Value(const DrawRecord::Uniform& uniform) { Fields(*this, uniform); }
    void Value(const DrawRecord::Program& program) { Fields(*this, program); }
    void Value(const DrawRecord::Call& call) { Fields(*this, call); }

    template <typename F, typename T>
    static void Fields(F& file, T& item);
};

class Reader {
public:
    // The signature must have been checked already: if `at` started past the end, the count of
    // bytes left would wrap. The bytes are held by reference and must outlive the reader.
    explicit Reader(const std::string& bytes) : bytes(bytes), at(SIGNATURE.size()) {}

    // Once set it stays set, and later reads give zero or an empty list, so Transfer can run to
    // its end and Parse need ask only once.
    bool failed = false;

    template <typename T>
        requires std::is_trivially_copyable_v<T>
    void Value(T& value) {
        if (!Take(&value, sizeof value)) std::memset(&value, 0, sizeof value);
    }
    void Value(std::string& text) {
        const uint64_t size = Size(1);
        text.resize(size);
        Take(text.data(), size);
    }
    template <typename T>
    void Value(std::vector<T>& list) {
        if constexpr (std::is_trivially_copyable_v<T>) {
            list.resize(Size(sizeof(T)));
            Take(list.data(), list.size() * sizeof(T));
        } else {
            // Nested items have no fixed size, so the count is held only to one byte each; the
            // items' own reads catch the rest.
            list.resize(Size(1));
            for (T& item : list) Value(item);
        }
    }
    void Value(DrawRecord::Uniform& uniform) { Writer::Fields(*this, uniform); }
    void Value(DrawRecord::Program& program) { Writer::Fields(*this, program); }
    void Value(DrawRecord::Call& call) { Writer::Fields(*this, call); }

private:
    /// A count that the bytes left could hold, each item at least `itemSize` long.
    uint64_t Size(size_t itemSize) {
        uint64_t size = 0;
        Value(size);
        // Dividing avoids a product that could overflow: with 20 bytes left and items of 4, a
        // count of 5 passes and 6 fails.
        if (size > (bytes.size() - at) / itemSize) {
            failed = true;
            return 0;
        }
        return size;
    }

    bool Take(void* to, size_t size) {
        if (failed || size > bytes.size() - at) return !(failed = true);
        // An empty list has nowhere to copy to.
        if (size > 0) std::memcpy(to, bytes.data() + at, size);
        at += size;
        return true;
    }

    const std::string& bytes;
    size_t at;
};

// T is const when writing and plain when reading, so the const is stripped before the type is
// compared. The order of the lines is the order in the bytes.
template <typename F, typename T>
void Writer::Fields(F& file, T& item) {
    using Item = std::remove_const_t<T>;
    if constexpr (std::is_same_v<Item, DrawRecord::Uniform>) {
        file.Value(item.name);
        file.Value(item.kind);
        file.Value(item.values);
    } else if constexpr (std::is_same_v<Item, DrawRecord::Program>) {
        file.Value(item.vertexSource);
        file.Value(item.fragmentSource);
    } else {
        file.Value(item.program);
        file.Value(item.isFlat);
        file.Value(item.vertices);
        file.Value(item.indices);
        file.Value(item.texture);
        file.Value(item.minFilter);
        file.Value(item.state);
        file.Value(item.uniforms);
    }
}

void Transfer(auto& file, auto& record) {
    file.Value(record.width);
    file.Value(record.height);
    file.Value(record.samples);
    file.Value(record.vertexStride);
    file.Value(record.flatStride);
    file.Value(record.programs);
    file.Value(record.vertexLists);
    file.Value(record.indexLists);
    file.Value(record.textures);
    file.Value(record.drawn);
    file.Value(record.naive);
}

}  // namespace

std::string DrawRecord::Serialize() const {
    Writer writer;
    Transfer(writer, *this);
    // A plain return would copy this member of a local, and the record can be large.
    return std::move(writer.bytes);
}

std::optional<DrawRecord> DrawRecord::Parse(const std::string& bytes) {
    if (!bytes.starts_with(SIGNATURE)) return std::nullopt;
    Reader reader(bytes);
    DrawRecord record;
    Transfer(reader, record);
    if (reader.failed) return std::nullopt;
    std::vector<uint64_t> ends;
    // One past the highest index of each list, worked out once for all calls: {0, 2, 1} gives 3.
    // The sum is in 64 bits so that the highest uint32_t does not wrap to 0.
    for (const std::vector<uint32_t>& indices : record.indexLists)
        ends.push_back(indices.empty() ? 0 : uint64_t{*std::ranges::max_element(indices)} + 1);
    const auto fits = [&](const Call& call) {
        const auto within = [](int index, const auto& list) {
            // -1 stands for none. The signed size matters, as against an unsigned one -1 would
            // turn into a huge number and fail.
            return index >= -1 && index < std::ssize(list);
        };
        if (call.program < 0 || call.program >= std::ssize(record.programs) || call.vertices < 0 ||
            call.vertices >= std::ssize(record.vertexLists) || !within(call.indices, record.indexLists) ||
            !within(call.texture, record.textures)) {
            return false;
        }
        // A call may read only the vertices that its list holds.
        const int stride = call.isFlat ? record.flatStride : record.vertexStride;
        // Guards the division below, where a negative stride would also turn huge in the unsigned
        // arithmetic.
        if (stride <= 0) return false;
        // Only whole vertices count: 100 bytes at a stride of 36 hold 2, so 1 is the highest index
        // allowed.
        const uint64_t count = record.vertexLists[call.vertices].size() / stride;
        return call.indices < 0 || ends[call.indices] <= count;
    };
    if (!std::ranges::all_of(record.drawn, fits) || !std::ranges::all_of(record.naive, fits))
        return std::nullopt;
    return record;
}

}  // namespace engine
