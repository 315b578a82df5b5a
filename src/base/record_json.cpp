/*
 * Carries records to and from JSON behind the Writer and Reader interfaces. Each cursor keeps a
 * path of pointers from the root to the current value: Enter pushes, Leave pops, and the other
 * calls act on the last one. The caller's callback drives the cursor, and the text functions only
 * add JsonText or ParseJson around the value functions.
 */
#include "base/json.h"
#include "base/record.h"
#include "base/strings.h"

namespace base::record {
namespace {

// The pointers hold because a parent gains members only while it is the current value, after the
// child before has been left.
class JsonWriter final : public Writer {
public:
    explicit JsonWriter(Json& root) : path{&root} {}

    void Put(bool value) override { Here() = value; }
    void Put(int64_t value) override { Here() = value; }
    // By way of its shortest text, so that 0.35f is stored as 0.35 and not as 0.3499999940395355.
    void Put(float value) override { Here() = ParseDouble(fmt::to_string(value)).value_or(0.0); }
    void Put(double value) override { Here() = value; }
    void Put(std::string_view value) override { Here() = value; }
    void MakeObject() override { Here() = Json::object(); }
    void MakeList() override { Here() = Json::array(); }
    void Enter(std::string_view name) override {
        // List items have no key, so the name is dropped for them. In an object, entering a name
        // again returns to the same member.
        path.push_back(Here().is_array() ? &Here().emplace_back() : &Here()[std::string(name)]);
    }
    void Leave() override { path.pop_back(); }

private:
    Json& Here() { return *path.back(); }

    std::vector<Json*> path;
};

/// Numbers and texts stand in for each other, since hand-edited configuration mixes them freely.
class JsonReader final : public Reader {
public:
    explicit JsonReader(const Json& root) : path{&root} {}

    bool Get(bool& value) override {
        if (!Here().is_boolean()) return false;
        value = Here().get<bool>();
        return true;
    }
    bool Get(int64_t& value) override {
        if (Here().is_number_integer()) {
            value = Here().get<int64_t>();
            return true;
        }
        // Fractions and numeric texts come by way of double and are cut toward zero, so 2.7 gives
        // 2. Beyond 2^53 a double cannot hold every whole number, so larger ones are refused.
        constexpr double LARGEST_EXACT = 0x1p53;
        double number = 0;
        if (!Get(number) || std::abs(number) > LARGEST_EXACT) return false;
        value = static_cast<int64_t>(number);
        return true;
    }
    bool Get(double& value) override {
        std::optional<double> number;
        if (Here().is_number()) number = Here().get<double>();
        if (Here().is_string()) number = ParseDouble(Here().get_ref<const std::string&>());
        // A failed read leaves the value as it was.
        value = number.value_or(value);
        return number.has_value();
    }
    bool Get(std::string& value) override {
        // Other scalars become their JSON text: 5 reads as "5" and true as "true".
        if (Here().is_structured()) return false;
        value = Here().is_string() ? Here().get<std::string>() : JsonText(Here());
        return true;
    }
    bool IsObject() override { return Here().is_object(); }
    bool IsList() override { return Here().is_array(); }
    bool Enter(std::string_view name) override {
        const Json& member = Member(Here(), name);
        // Nothing is pushed here, so Leave must follow only an Enter that gave true.
        if (member.is_null()) return false;
        path.push_back(&member);
        return true;
    }
    void Leave() override { path.pop_back(); }
    bool ForEach(FunctionRef<bool(std::string_view)> read) override {
        const Json& parent = Here();
        for (auto child = parent.begin(); child != parent.end(); ++child) {
            if (child->is_null()) continue;
            path.push_back(&*child);
            // A list iterator has no key, and asking for one throws.
            const bool ok = read(parent.is_object() ? std::string_view(child.key()) : "");
            path.pop_back();
            if (!ok) return false;
        }
        return true;
    }

private:
    const Json& Here() const { return *path.back(); }

    std::vector<const Json*> path;
};

}  // namespace

// From "name, entryFee" this returns "name" and leaves " entryFee". The next call trims that and
// leaves the list empty.
std::string_view TakeName(std::string_view& names) {
    const size_t comma = names.find(',');
    const std::string_view name = Trim(names.substr(0, comma));
    names = comma == std::string_view::npos ? "" : names.substr(comma + 1);
    return name;
}

void WriteJson(Json& json, WriteDocument write) {
    JsonWriter writer(json);
    write(writer);
}

std::string WriteJsonText(WriteDocument write) {
    Json json;
    WriteJson(json, write);
    return JsonText(json);
}

bool ReadJson(const Json& json, ReadDocument read) {
    JsonReader reader(json);
    // Enter and ForEach pass over nulls below the root, so the root needs its own check.
    return !json.is_null() && read(reader);
}

bool ReadJsonText(std::string_view text, ReadDocument read) {
    const std::optional<Json> json = ParseJson(text);
    return json && ReadJson(*json, read);
}

}  // namespace base::record
