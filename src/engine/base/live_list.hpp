#pragma once

#include <algorithm>
#include <vector>

namespace Morvaine::inline Engine {

/// The enabled components of one kind, in the order of their adding. It may be edited while it is walked: what is
/// removed is skipped, and what is added waits for the next walk.
template <class T>
class LiveList {
public:
    void Add(T* item) { items.push_back(item); }

    void Remove(T* item) {
        const auto found = std::find(items.rbegin(), items.rend(), item);
        if (found == items.rend()) return;
        if (walks > 0) {
            *found = nullptr;
            hasGaps = true;
        } else {
            items.erase(std::next(found).base());
        }
    }

    template <class Function>
    void ForEach(Function&& function) {
        const Walk walk(*this);
        for (size_t i = 0, count = items.size(); i < count; ++i) {
            if (items[i]) function(*items[i]);
        }
    }

private:
    struct Walk {
        explicit Walk(LiveList& list) : list(list) { ++list.walks; }
        ~Walk() {
            if (--list.walks > 0 || !list.hasGaps) return;
            std::erase(list.items, nullptr);
            list.hasGaps = false;
        }
        LiveList& list;
    };

    std::vector<T*> items;
    int walks = 0;
    bool hasGaps = false;
};

}  // namespace Morvaine::inline Engine
