/*
 * Converts records to XML text and back, one element for each named value. Writer and reader both
 * keep a single cursor, `here`: Enter moves it down to a child, Put or Get works on the text of
 * the element it stands on, and Leave moves it up. Each successful Enter therefore needs one
 * matching Leave.
 */
#include <pugixml.hpp>
#include <sstream>

#include "base/record.h"
#include "base/strings.h"

namespace base::record {
namespace {

class XmlWriter final : public Writer {
public:
    explicit XmlWriter(pugi::xml_node root) : here(root) {}

    void Put(bool value) override { Print(value); }
    void Put(int64_t value) override { Print(value); }
    void Put(float value) override { Print(value); }
    void Put(double value) override { Print(value); }
    void Put(std::string_view value) override { Print(value); }
    // Nothing in the XML marks an object or a list; an empty one leaves a bare element, which the
    // reader accepts as either.
    void MakeObject() override {}
    void MakeList() override {}
    void Enter(std::string_view name) override { here = here.append_child(std::string(name).c_str()); }
    void Leave() override { here = here.parent(); }

private:
    void Print(const auto& value) { here.text().set(fmt::format("{}", value).c_str()); }

    pugi::xml_node here;
};

class XmlReader final : public Reader {
public:
    explicit XmlReader(pugi::xml_node root) : here(root) {}

    // Unlike the number overloads, this overwrites value even on failure: "yes" stores false and
    // returns false.
    bool Get(bool& value) override {
        const std::string_view text = Trim(here.text().get());
        value = text == "true" || text == "1";
        return value || text == "false" || text == "0";
    }
    bool Get(int64_t& value) override { return Take(ParseInt64(here.text().get()), value); }
    bool Get(double& value) override { return Take(ParseDouble(here.text().get()), value); }
    bool Get(std::string& value) override {
        value = here.text().get();
        return true;
    }
    bool IsObject() override { return Trim(here.text().get()).empty(); }
    bool IsList() override { return IsObject(); }
    bool Enter(std::string_view name) override {
        const pugi::xml_node child = here.child(std::string(name).c_str());
        // A missing or nil child leaves the cursor where it was, so no Leave may follow a false
        // result.
        if (!child || IsNil(child)) return false;
        here = child;
        return true;
    }
    void Leave() override { here = here.parent(); }
    bool ForEach(FunctionRef<bool(std::string_view)> read) override {
        for (pugi::xml_node child : here.children()) {
            if (child.type() != pugi::node_element || IsNil(child)) continue;
            here = child;
            // The callback must have brought the cursor back to this child when it returns, since
            // Leave climbs just one level.
            const bool ok = read(child.name());
            Leave();
            if (!ok) return false;
        }
        return true;
    }

private:
    static bool IsNil(pugi::xml_node node) { return node.attribute("xsi:nil").as_bool(); }

    template <class T>
    static bool Take(std::optional<T> parsed, T& value) {
        value = parsed.value_or(value);
        return parsed.has_value();
    }

    pugi::xml_node here;
};

}  // namespace

std::string WriteXmlText(std::string_view root, WriteDocument write) {
    pugi::xml_document document;
    XmlWriter writer(document.append_child(std::string(root).c_str()));
    write(writer);
    std::ostringstream text;
    document.save(text, "  ");
    return text.str();
}

bool ReadXmlText(std::string_view text, ReadDocument read) {
    pugi::xml_document document;
    // Keeps blank text that is its element's only content, so a string of two spaces reads back as
    // two spaces; the default options drop it.
    constexpr unsigned OPTIONS = pugi::parse_default | pugi::parse_ws_pcdata_single;
    if (!document.load_buffer(text.data(), text.size(), OPTIONS)) return false;
    XmlReader reader(document.document_element());
    return read(reader);
}

}  // namespace base::record
