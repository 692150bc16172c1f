#pragma once

#include "engine/content/fields.hpp"

namespace Morvaine::inline Engine {

/// Something loaded from the catalogue. Each address has one, so its identity is its pointer.
class Asset : public Object {
public:
    /// The last piece of its address.
    std::string name;
    /// Empty for one that is written in place or made at run time.
    std::string address;

    /// Runs once its fields are loaded. Throwing ContentError refuses the asset.
    virtual void OnValidate() {}
    std::string Describe() const override { return address.empty() ? name : address; }

    /// Keeps another asset alive as long as this one.
    void Adopt(std::shared_ptr<Asset> part) { parts.push_back(std::move(part)); }

    FIELDS(Asset, void)

private:
    std::vector<std::shared_ptr<Asset>> parts;
};

/// A designer's data record: a JSON file, or a member of a bundle, with a "type".
struct Record : Asset {
    FIELDS(Record, Asset)
};

}  // namespace Morvaine::inline Engine
