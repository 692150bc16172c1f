/*
 * Collects menu key presses while the devices report, then passes them to the EventSystem,
 * followed by the pointer changes. BeginFrame must run first in every frame: it creates the shared
 * MenuKeys when there is none and notes the selection and menu versions. Deliver compares them to
 * learn whether a handler has already used the press.
 */
#include "engine/canvas/canvas_input.hpp"

#include <utility>

#include "engine/base/log.hpp"
#include "engine/base/time.hpp"
#include "engine/canvas/event_system.hpp"
#include "engine/canvas/pointers.hpp"
#include "engine/content/catalogue.hpp"
#include "engine/input/actions.hpp"
#include "engine/input/devices.hpp"

namespace Morvaine::inline Engine {
namespace {

struct CanvasInputSettings : Record {
    ActionDefinition navigate, submit, cancel;
    /// Real seconds before a held direction repeats, and between its repeats.
    float repeatDelay = 0.4f, repeatInterval = 0.1f;

    FIELDS(CanvasInputSettings, Record, navigate, submit, cancel, repeatDelay, repeatInterval)
};

// The longer axis wins, and an exact diagonal goes up or down. Below PressPoint there is no
// direction.
std::optional<MoveDirection> DirectionOf(Vector2 value) {
    if (value.Length() < PressPoint) return std::nullopt;
    if (std::abs(value.x) > std::abs(value.y)) return value.x > 0 ? MoveDirection::Right : MoveDirection::Left;
    return value.y > 0 ? MoveDirection::Up : MoveDirection::Down;
}

void DeliverPointer(const PointerChange& change) {
    switch (change.phase) {
        case PointerChange::Phase::Down: return Pointers::Press(change.id, change.position);
        case PointerChange::Phase::Move: return Pointers::Move(change.id, change.position);
        case PointerChange::Phase::Scroll: return Pointers::Scroll(change.position, change.scroll.y);
        case PointerChange::Phase::Up:
            Pointers::Release(change.id, change.position);
            // A touch is gone once it lifts, whereas the mouse stays and can go on hovering.
            if (change.id != PointerChange::MouseId) Pointers::Remove(change.id);
    }
}

/// Notes the presses of one frame while the devices report them, to pass them on afterwards.
class MenuKeys : public Object {
public:
    explicit MenuKeys(const CanvasInputSettings& settings)
        : settings(settings), navigate(settings.navigate), submit(settings.submit), cancel(settings.cancel) {
        navigate.performed.Subscribe(this, &MenuKeys::OnNavigate);
        navigate.canceled.Subscribe(this, [this] { held.reset(); });
        submit.performed.Subscribe(this, [this] { submitted = true; });
        cancel.performed.Subscribe(this, [this] { canceled = true; });
        for (InputAction* action : {&navigate, &submit, &cancel}) action->SetEnabled(true);
    }

    void BeginFrame() {
        selectionBefore = EventSystem::SelectionVersion();
        menusBefore = MenuRoot::Version();
    }

    void Deliver() {
        const bool spent = selectionBefore != EventSystem::SelectionVersion() || menusBefore != MenuRoot::Version();
        // With the default settings, a direction held from 0 s moves at once, then at about 0.4 s
        // and 0.5 s. The next repeat counts from now, so a long frame gives one move and not a
        // burst.
        if (held && Time::UnscaledNow() >= nextRepeat) {
            moved = held;
            nextRepeat = Time::UnscaledNow() + settings.repeatInterval;
        }
        // Taken and cleared before the test for a spent press, or that press would be delivered a
        // frame late.
        const auto move = std::exchange(moved, std::nullopt);
        const bool submitting = std::exchange(submitted, false), canceling = std::exchange(canceled, false);
        if (spent) return;

        if (move) EventSystem::Move(*move);
        // When both come in one frame, submit wins and the cancel is dropped. The move has gone
        // first, so the submit reaches the control it selected.
        if (submitting) {
            EventSystem::Submit();
        } else if (canceling) {
            EventSystem::Cancel();
        }
    }

private:
    void OnNavigate(Vector2 value) {
        const auto direction = DirectionOf(value);
        // A stick that wavers within one direction reports again and again; only a change of
        // direction counts as a press and restarts the delay. Letting go clears held but not
        // moved, so a tap shorter than a frame still moves once.
        if (std::exchange(held, direction) == direction || !direction) return;
        moved = direction;
        nextRepeat = Time::UnscaledNow() + settings.repeatDelay;
    }

    const CanvasInputSettings& settings;
    InputAction navigate, submit, cancel;
    std::optional<MoveDirection> held, moved;
    bool submitted = false, canceled = false;
    double nextRepeat = 0;
    uint64_t selectionBefore = 0, menusBefore = 0;
};

std::shared_ptr<MenuKeys> menuKeys;

}  // namespace

REGISTER(CanvasInputSettings);
RESET_ON_SHUTDOWN(menuKeys);

void CanvasInput::BeginFrame() {
    if (!menuKeys) menuKeys = std::make_shared<MenuKeys>(*Catalogue::Load<CanvasInputSettings>("engine/canvas_input"));
    menuKeys->BeginFrame();
}

void CanvasInput::Deliver() {
    Guarded(nullptr, [] { menuKeys->Deliver(); });
    for (const PointerChange& change : Devices::PointerChanges()) DeliverPointer(change);
}

}  // namespace Morvaine::inline Engine
