/*
 * Keeps key and value pairs in a plain vector and looks them up with a linear scan. The const Find
 * does the search, and the other lookups go through it. Pointers and references to entries should
 * not be kept across an insertion or a removal, as the vector may move its contents.
 */
#pragma once

#include <stdexcept>
#include <utility>
#include <vector>

namespace Morvaine::inline Engine {

/// A small dictionary that keeps the order of insertion and searches from the front. In content: a JSON object.
template <class Key, class Mapped>
class OrderedMap {
public:
    using Entry = std::pair<Key, Mapped>;

    OrderedMap() = default;
    // Duplicate keys are kept: lookups see the first, and Remove drops them all.
    OrderedMap(std::initializer_list<Entry> entries) : entries(entries) {}

    // K may be another type that compares with Key, so that no Key has to be built.
    template <class K = Key>
    const Mapped* Find(const K& key) const {
        for (const Entry& entry : entries) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }
    template <class K = Key>
    Mapped* Find(const K& key) {
        return const_cast<Mapped*>(std::as_const(*this).Find(key));
    }
    template <class K = Key>
    bool Contains(const K& key) const {
        return Find(key) != nullptr;
    }
    /// Throws std::out_of_range for a missing key.
    const Mapped& At(const Key& key) const {
        const Mapped* found = Find(key);
        if (!found) throw std::out_of_range("The key is not in the dictionary");
        return *found;
    }
    Mapped& At(const Key& key) { return const_cast<Mapped&>(std::as_const(*this).At(key)); }
    /// Adds a missing key at the end.
    Mapped& operator[](const Key& key) {
        Mapped* found = Find(key);
        return found ? *found : entries.emplace_back(key, Mapped{}).second;
    }
    bool Remove(const Key& key) {
        return std::erase_if(entries, [&](const Entry& entry) { return entry.first == key; }) > 0;
    }

    void clear() { entries.clear(); }
    size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    // Order counts: the same pairs in another order are not equal.
    bool operator==(const OrderedMap&) const = default;

    std::vector<Entry> entries;
};

}  // namespace Morvaine::inline Engine
