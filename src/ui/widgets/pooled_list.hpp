#pragma once

#include <vector>

#include "engine/canvas/selectable.hpp"
#include "engine/scene/scene_object.hpp"

namespace Morvaine::UI {

class AutoScroll;

/// A list whose rows are copies of one template, taken from the pool and given back when the list is cleared. A
/// row that has gone back (a change of room returns everything) no longer counts, so a screen never works on a row
/// that another list now shows.
class PooledList : public CanvasElement {
public:
    Ref<Template> rowTemplate;
    /// Where the rows go; the list's own object without one.
    Ref<Transform> rows;
    Ref<AutoScroll> autoScroll;

    /// A new row at the end, active, with its component T.
    template <class T>
    Ref<T> Add() {
        return AddRow()->template GetComponent<T>();
    }
    Ref<SceneObject> AddRow();
    /// Gives every row back.
    void Clear();
    void Remove(SceneObject& row);

    /// The rows that are still this list's, in order.
    const std::vector<Ref<SceneObject>>& Rows();
    int Count() { return static_cast<int>(Rows().size()); }
    bool Empty() { return Rows().empty(); }
    /// Null when there is no such row.
    Ref<SceneObject> Row(int index);
    /// Selects the row, or the last one when there are fewer; false on an empty list.
    bool SelectRow(int index);
    /// Links the rows' controls up and down in their order, and the ends to what lies above and below the list.
    void LinkNavigation(Selectable* above = nullptr, Selectable* below = nullptr);

    FIELDS(PooledList, Component, rowTemplate, rows, autoScroll)

private:
    Transform& Parent() { return rows ? *rows : *transform; }
    bool StillOurs(const Ref<SceneObject>& row);

    std::vector<Ref<SceneObject>> list;
};

}  // namespace Morvaine::UI
