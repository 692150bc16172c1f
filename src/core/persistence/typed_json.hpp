#pragma once

#include <functional>

#include "core/persistence/saved_types.hpp"

namespace Morvaine {

/// Data that cannot be put into a save file, or a text that is not one.
struct SerializationError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Turns save data into text and back. No cipher is involved.
class IEncryptModule {
public:
    virtual ~IEncryptModule() = default;

    virtual std::string Encrypt(const SaveData& data) const = 0;
    /// Nothing for the text "null". Throws for a text that cannot be decoded.
    virtual std::optional<SaveData> Decrypt(const std::string& text) const = 0;
};

/// Indented JSON in which every object begins with its "$type", and a list keeps its elements under "$values".
/// Assets are their addresses. A float that is not finite is "NaN", "Infinity" or "-Infinity"; straight under a key,
/// where that would be a text, it is the "$value" of a "Single".
class TypedJsonEncryptModule final : public IEncryptModule {
public:
    /// Hears a key whose value cannot be decoded, and why.
    using BadRecord = std::function<void(const std::string& key, const std::exception& error)>;

    std::string Encrypt(const SaveData& data) const override;
    std::optional<SaveData> Decrypt(const std::string& text) const override;
    /// The same, but a value that cannot be decoded costs only its key, which is told to onBadRecord. A text that is
    /// no object of keys still throws.
    std::optional<SaveData> Decrypt(const std::string& text, const BadRecord& onBadRecord) const;
};

/// Plain JSON, as the engine writes its own files: one member per key, holding a flag, a number or a text. It names no
/// types, so it refuses what it could not give back as it was (records, lists, assets, a float that is not finite)
/// instead of writing a file that would lose them. Save files are not written in this form.
class EngineJsonEncryptModule final : public IEncryptModule {
public:
    /// Throws SerializationError for a value that is not plain.
    std::string Encrypt(const SaveData& data) const override;
    std::optional<SaveData> Decrypt(const std::string& text) const override;
};

/// What the writer and the reader agree on.
namespace TypedJson {

inline constexpr const char* RootName = "Dictionary<String, Object>";

/// The "$type" of a type's values. Throws SerializationError for a class that is not registered.
std::string NameOf(const Type& type);
/// The members that a record is saved by.
void ForEachMember(Place record, const std::function<void(std::string_view name, Place member)>& visit);
/// A dictionary with assets in it is saved as one from text to text.
bool HoldsAssets(const Type& dictionary);

/// The value at a place whose type is known to be T.
template <class T>
T& At(Place place) {
    return *static_cast<T*>(place.address);
}

}  // namespace TypedJson

}  // namespace Morvaine
