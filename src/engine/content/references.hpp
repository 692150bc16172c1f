#pragma once

#include "engine/content/reader.hpp"

namespace Morvaine::inline Engine {

/// The object or asset itself, or a template's root, or a component of either: whichever fits the type first.
AnyRef FittingPart(Object& object, const Type& referenceType);

/// What "#Name" and "#Name:Class" stand for, seen from the reader's object, in order. With "#^" that is every
/// ancestor. Fails when there is no such object.
std::vector<Object*> NamedObjects(std::string_view text, const Reader& reader);

/// Null, "#Name", an address, or an asset written in place.
AnyRef ReadReference(const Type& referenceType, const Reader& reader);

/// The concrete class that a value's "type" names, or `declared` without one.
const Type& ReadClass(const Type& declared, const Reader& reader);
/// The member that names an object's class: "type", or "$type" for a class with a field of its own named "type".
std::string_view ClassKey(const Reader& reader);

/// A record or a template from its JSON. Without a "type" it is a `declared`.
std::shared_ptr<Asset> ReadAsset(const Type& declared, const Reader& reader, const std::string& name);

}  // namespace Morvaine::inline Engine
