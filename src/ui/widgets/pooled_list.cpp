/*
 * Keeps the rows of a list that borrows them from the object pool. Rows can go back to the pool
 * without this list being told, so the stored list is filtered through Rows before it is counted,
 * indexed, selected, linked or cleared. The reference Rows returns is to the stored list itself,
 * and adding or removing a row changes it.
 */
#include "ui/widgets/pooled_list.hpp"

#include <algorithm>

#include "core/pool/object_pool.hpp"
#include "engine/scene/transform.hpp"
#include "ui/widgets/auto_scroll.hpp"

namespace Morvaine::UI {

REGISTER(PooledList, &PooledList::Clear);

Ref<SceneObject> PooledList::AddRow() {
    const auto row = ObjectPool::SpawnPooledObject(rowTemplate.Get(), {}, {}, &Parent());
    row->SetParent(&Parent(), Keep::LocalPose);
    // A pooled row may come back with any place among its siblings; the last place matches its
    // position in the list.
    row->SetSiblingIndex(Parent().ChildCount() - 1);
    Vector3 position = row->LocalPosition();
    position.z = 0;
    row->SetLocalPosition(position);
    if (autoScroll) {
        // Inactive children are included, so parts of a row that are switched on later can also
        // ask to be scrolled to.
        for (const auto& item : row->GetComponentsInChildren<AutoScrollItem>(Inactive::Include)) {
            item->Setup(autoScroll.Get());
        }
    }
    Rows();
    list.push_back(row->sceneObject);
    return row->sceneObject;
}

void PooledList::Clear() {
    // Going through Rows leaves out objects that another list has since taken, which would
    // otherwise vanish from that list.
    for (const auto& row : Rows()) ObjectPool::ReturnToPool(row->transform);
    list.clear();
}

void PooledList::Remove(SceneObject& row) {
    const auto found = std::ranges::find_if(list, [&](const auto& entry) { return entry.Get() == &row; });
    if (found == list.end()) return;
    list.erase(found);
    ObjectPool::ReturnToPool(row.transform);
}

bool PooledList::StillOurs(const Ref<SceneObject>& row) {
    // Being alive isn't enough: a returned row still exists, so it must also be active and lie
    // under this list's parent.
    return row && row->IsActiveSelf() && row->transform->Parent().Get() == &Parent();
}

const std::vector<Ref<SceneObject>>& PooledList::Rows() {
    std::erase_if(list, [this](const auto& row) { return !StillOurs(row); });
    return list;
}

Ref<SceneObject> PooledList::Row(int index) {
    const auto& current = Rows();
    if (index < 0 || index >= std::ssize(current)) return nullptr;
    return current[static_cast<size_t>(index)];
}

bool PooledList::SelectRow(int index) {
    const auto& current = Rows();
    if (current.empty()) return false;
    // With three rows, 5 selects the last and -1 the first. The result is true even when the row
    // has no control to select.
    const auto row = current[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(current.size()) - 1))];
    if (const auto control = row->GetComponentInChildren<Selectable>()) control->Select();
    return true;
}

void PooledList::LinkNavigation(Selectable* above, Selectable* below) {
    std::vector<Ref<Selectable>> controls;
    for (const auto& row : Rows()) {
        if (const auto control = row->GetComponentInChildren<Selectable>()) controls.push_back(control);
    }
    // Rows without a control were left out above, so the links pass over them. A single control
    // gets both outer neighbours, and a null one ends the chain there.
    for (size_t i = 0; i < controls.size(); ++i) {
        Navigation& navigation = controls[i]->navigation;
        navigation.mode = NavigationMode::Explicit;
        navigation.up = i > 0 ? controls[i - 1] : Ref<Selectable>(above);
        navigation.down = i + 1 < controls.size() ? controls[i + 1] : Ref<Selectable>(below);
    }
}

}  // namespace Morvaine::UI
