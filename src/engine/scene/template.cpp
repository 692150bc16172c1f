/*
 * Builds a template's tree from its JSON in two passes over the same reader: BuildShape makes the
 * objects and components, then ReadObject fills in their fields. The second pass finds each
 * component and child by counting, so both must visit the same keys in the same order and skip the
 * same nulls.
 */
#include "engine/content/reader.hpp"
#include "engine/scene/lifecycle.hpp"

namespace Morvaine::inline Engine {
namespace {

// Field names start in lower case, so a capital is enough to tell a component.
bool IsComponentKey(const std::string& key) { return !key.empty() && key[0] >= 'A' && key[0] <= 'Z'; }

void ForEachChild(const Reader& reader, const std::function<void(const std::string&, const Reader&)>& visit) {
    if (!reader.Has("children")) return;
    reader["children"].ForEachMember([&](const std::string& name, const Reader& child) {
        if (!child.json.IsNull()) visit(name, child);
    });
}

// Every object and component is made before any field is read, so that a reference can point anywhere in the tree.
void BuildShape(SceneObject& object, const Reader& reader) {
    reader.ForEachMember([&](const std::string& key, const Reader& value) {
        if (key == "name") value.Read(object.name);
        if (!IsComponentKey(key) || value.json.IsNull()) return;
        // What follows a '#' only keeps the keys apart, so that "Body#2" is a second Body.
        const Type* type = Type::Find(key.substr(0, key.find('#')));
        // A Transform is refused because each object already has one; its values stand directly in
        // the object.
        if (!type || !type->create || !type->Is(TypeOf<Component>()) || type == &TypeOf<Transform>()) {
            value.Fail("there is no such component");
        }
        Lifecycle::NewComponent(object, *type);
    });
    ForEachChild(reader, [&](const std::string& name, const Reader& child) {
        BuildShape(Lifecycle::NewObject(name, object.transform), child);
    });
}

void ReadObject(SceneObject& object, const Reader& place) {
    const ReadContext context{place.context.file, place.context.owner, &object};
    const Reader reader(place, context);
    size_t component = 0;
    reader.ForEachMember([&](const std::string& key, const Reader& value) {
        if (IsComponentKey(key)) {
            // Counts from 1, past the transform in slot 0. A null entry made no component and must
            // not count: of a value, a null and a value, the last is component 2.
            if (!value.json.IsNull()) value.ReadInto(PlaceOf(*object.Components()[++component]));
        } else if (key == "position" || key == "rotation" || key == "scale") {
            value.ReadInto(PlaceOf(*object.transform).Field(key));
            // The field was written past the setters, so the cached world pose has to be marked
            // out of date.
            object.transform->OnFieldWritten(nullptr);
        } else if (const Place field = PlaceOf(object).Field(key)) {
            value.ReadInto(field);
        } else if (key != "children" && key != "type") {
            value.Fail("expected a component, or name, active, layer, position, rotation, scale or children");
        }
    });
    int child = 0;
    ForEachChild(reader, [&](const std::string&, const Reader& value) {
        ReadObject(*object.transform->GetChild(child++)->sceneObject, value);
    });
}

}  // namespace

REGISTER(Template);

Template::~Template() {
    if (root) Lifecycle::Discard(*root);
}

void Template::Read(const Reader& reader) {
    // Set before anything is read, so that the destructor can free a tree left half built.
    root = &Lifecycle::NewObject(name, nullptr);
    BuildShape(*root, reader);
    ReadObject(*root, reader);
}

}  // namespace Morvaine::inline Engine
