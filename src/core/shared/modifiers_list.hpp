#pragma once

#include <vector>

#include "engine/base/event.hpp"

namespace Morvaine {

/// A condition that several holders can each keep up, and that ends when the last one lets go.
class ModifiersList {
public:
    /// The identity of any pointer or Ref, the same through each of its bases.
    class Holder {
    public:
        template <class T>
        Holder(const T* holder) {
            if constexpr (std::is_polymorphic_v<T>) {
                if (const auto* object = dynamic_cast<const Object*>(holder)) {
                    id = object->Id();
                } else {
                    address = dynamic_cast<const void*>(holder);
                }
            } else {
                address = holder;
            }
        }
        Holder(const AnyRef& holder) : id(holder.Id()) {}
        bool operator==(const Holder&) const = default;

    private:
        ObjectId id;
        const void* address = nullptr;
    };

    /// True when the first holder comes, false when the last one goes.
    Event<bool> OnChangeState;

    bool Active() const { return !modifierList.empty(); }
    /// A holder counts once.
    void AddModifier(Holder modifier);
    void RemoveModifier(Holder modifier);
    void HandleModifier(Holder modifier, bool include);
    /// Raises false, even when it was empty.
    void Clear();

private:
    std::vector<Holder> modifierList;
};

}  // namespace Morvaine
