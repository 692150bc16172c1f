#pragma once

#include "ui/widgets/auto_scroll.hpp"

namespace Morvaine::UI {

/// A screen that owns a list of rows of class T.
template <class T>
class IListController {
public:
    virtual void SelectListItem(T& item) = 0;
    virtual void SubmitListItem(T& item) = 0;
    virtual void CancelListItem() = 0;

protected:
    ~IListController() = default;
};

/// The base of a row of class T that stands for one U. The row's template wires which presses reach it.
template <class T, class U>
class ListItem : public CanvasElement {
public:
    U Item{};

    /// A row extends this to fill its texts.
    virtual void Setup(IListController<T>* controller, U item, AutoScroll* scroll) {
        listController = controller;
        Item = std::move(item);
        autoScroll = scroll;
    }

    void OnSelect() {
        autoScroll->SelectItem(Rectangle());
        listController->SelectListItem(static_cast<T&>(*this));
    }
    void OnSubmit() { listController->SubmitListItem(static_cast<T&>(*this)); }
    void OnCancel() { listController->CancelListItem(); }

private:
    Ref<AutoScroll> autoScroll;
    Ref<IListController<T>> listController;
};

}  // namespace Morvaine::UI
