/*
 * Gives writer and reader one shared answer to two questions: which "$type" stands for a type, and
 * which members a record is saved by. NameOf builds names recursively from element types and asks
 * SavedTypes for the rest, while ForEachMember hands out places inside the live record, so one
 * visit serves both directions. A change here therefore alters both the text that is written and
 * the text that is accepted.
 */
#include "core/persistence/typed_json.hpp"

#include <fmt/core.h>

#include "engine/base/curve.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/layers.hpp"

namespace Morvaine::TypedJson {

using Kind = Type::Kind;

std::string NameOf(const Type& type) {
    switch (type.kind) {
        case Kind::Bool: return "Boolean";
        case Kind::Int: return "Int32";
        case Kind::Int64: return "Int64";
        case Kind::Float: return "Single";
        case Kind::Double: return "Double";
        case Kind::String: return "String";
        case Kind::Enum: return ShortTypeName(*type.info);
        case Kind::Reference: return ShortTypeName(*type.target);
        // A wrapper leaves no trace in the name: an optional or shared int is still "Int32".
        case Kind::Optional:
        case Kind::Shared: return NameOf(type.element());
        case Kind::List: {
            // A Vector2 is saved as a Vector2Data, so its list must carry that name; ReadList and
            // WriteList make the same swap per element.
            const bool points = &type.element() == &TypeOf<Vector2>();
            const std::string element = NameOf(points ? TypeOf<Vector2Data>() : type.element());
            // Drops the last ", Morvaine." and what follows: "Morvaine.SceneObjects.ChestSave,
            // Morvaine.SceneObjects" gives "List<Morvaine.SceneObjects.ChestSave>". Without that
            // part rfind gives npos and the whole name stays, as in "List<Int32>".
            return fmt::format("List<{}>", element.substr(0, element.rfind(", Morvaine.")));
        }
        case Kind::Dictionary: {
            if (HoldsAssets(type)) return "Dictionary<String, String>";
            const Type& entry = type.element();
            return fmt::format("Dictionary<{}, {}>", NameOf(*entry.FieldType("key")),
                               NameOf(*entry.FieldType("value")));
        }
        case Kind::Record: break;
    }
    if (const SavedTypes::Entry* entry = SavedTypes::Find(type)) return entry->name;
    throw SerializationError(fmt::format("{} is not registered for save files", FullTypeName(*type.info)));
}

void ForEachMember(Place record, const std::function<void(std::string_view name, Place member)>& visit) {
    // These two have forms of their own in content, and so list no fields.
    if (record.type == &TypeOf<LayerMask>()) {
        visit("value", {&TypeOf<int>(), &At<LayerMask>(record).bits});
    } else if (record.type == &TypeOf<Keyframe>()) {
        Keyframe& key = At<Keyframe>(record);
        visit("time", PlaceOfValue(key.time));
        visit("value", PlaceOfValue(key.value));
        visit("inTangent", PlaceOfValue(key.inTangent));
        visit("outTangent", PlaceOfValue(key.outTangent));
    } else if (record.type == &TypeOf<RaycastHit>()) {
        // What was hit is a scene's object, which the next run will not have: a hit keeps only where it was.
        RaycastHit& hit = At<RaycastHit>(record);
        visit("point", PlaceOfValue(hit.point));
        visit("normal", PlaceOfValue(hit.normal));
        visit("distance", PlaceOfValue(hit.distance));
    } else if (record.type == &TypeOf<ContactPoint2D>()) {
        ContactPoint2D& contact = At<ContactPoint2D>(record);
        visit("point", PlaceOfValue(contact.point));
        visit("normal", PlaceOfValue(contact.normal));
    } else {
        record.ForEachField(visit);
    }
}

bool HoldsAssets(const Type& dictionary) {
    const Type& entry = dictionary.element();
    // One side is enough, because the dictionary then has both its keys and its values written as
    // texts.
    return entry.FieldType("key")->kind == Kind::Reference || entry.FieldType("value")->kind == Kind::Reference;
}

}  // namespace Morvaine::TypedJson
