/*
 * Poses an object and its children by writing clip values into reflected fields and rig parts.
 * Links resolves a clip's tracks once into slots; a slot stands for one number, flag, word or
 * rotation axis and is shared by the clips that move it. For a pose, Add is called for each clip
 * with its weight, then Write stores the result and sets the slots back to rest. Hold, called
 * before a fade begins, keeps the shown pose for Write to start from. Call runs a clip's events.
 */
#include "engine/animation/poser.hpp"

#include <algorithm>
#include <utility>

#include "engine/content/reader.hpp"
#include "engine/engine.hpp"

namespace Morvaine::inline Engine {

namespace {

/// "Child:Type.rest", any piece of which may be missing.
struct PropertyName {
    std::string_view object, type, rest;

    // "Body:Light.color.r" splits at the first dot into "Body:Light" and the rest "color.r", then
    // at the colon into object and type. The pieces are views, so the text must outlive them.
    explicit PropertyName(std::string_view text) {
        const size_t dot = text.find('.');
        if (dot != text.npos) rest = text.substr(dot + 1);
        object = text.substr(0, dot);
        const size_t colon = object.find(':');
        if (colon != text.npos) type = object.substr(colon + 1);
        object = object.substr(0, colon);
    }

    SceneObject* FindObject(SceneObject& root) const {
        if (object.empty()) return &root;
        const size_t slash = object.find('/');
        Ref<Transform> found = root.transform->FindDeep(object.substr(0, slash));
        if (found && slash != object.npos) found = found->Find(object.substr(slash + 1));
        return found ? found->sceneObject : nullptr;
    }

    /// The object and those of its components that fit, until `accept` says true.
    template <class Accept>
    bool Offer(SceneObject& owner, Accept accept) const {
        const Type* wanted = type.empty() ? nullptr : Type::Find(type);
        if (type.empty() && accept(owner, PlaceOf(owner))) return true;
        for (Component* component : owner.Components()) {
            const Place place = PlaceOf(*component);
            if (place && (type.empty() || (wanted && place.type->Is(*wanted))) && accept(*component, place))
                return true;
        }
        return false;
    }
};

/// The numbers that a value is made of, in order.
void ListNumbers(Place place, std::vector<Place>& numbers) {
    if (place.type->kind == Type::Kind::Record)
        return place.ForEachField([&](auto, Place field) { ListNumbers(field, numbers); });
    numbers.push_back(place);
}

template <class T>
bool Change(void* address, T value) {
    return std::exchange(*static_cast<T*>(address), value) != value;
}

}  // namespace

Poser::Poser(SceneObject& root) : root(root) {}

// The rest values are read as a clip is linked, so it matters whether a field is bound before
// something else changes it.
void Poser::Bind(const AnimationClip& clip) { Links(clip); }

const std::vector<Poser::Link>& Poser::Links(const AnimationClip& clip) {
    for (const BoundClip& known : bound) {
        if (known.clip == clip.Id()) return known.links;
    }
    std::vector<Link> links;
    for (const ClipTrack& track : clip.tracks) Guarded(&root, [&] { LinkTrack(clip, track, links); });
    bound.push_back({clip.Id(), std::move(links)});
    return bound.back().links;
}

Poser::Target Poser::FindTarget(std::string_view property) const {
    const PropertyName name(property);
    // A rig's part wins over a child object of the same name, even when it lacks the field. Giving
    // a type skips the rigs.
    if (!name.object.empty() && name.type.empty()) {
        for (const Ref<PosableParts>& parts : root.GetComponentsInChildren<PosableParts>(Inactive::Include)) {
            const Place part = parts->FindPart(name.object);
            if (part) return {parts.AsObject(), name.rest.empty() ? part : part.Field(name.rest), part.address};
        }
    }
    Target target;
    SceneObject* object = name.FindObject(root);
    if (!object || name.rest.empty()) return target;
    name.Offer(*object, [&](Object& owner, Place place) {
        // Nobody means the transform by "enabled".
        if (&owner == object->transform && name.rest == "enabled") return false;
        // For "size.x" the place is the x, but the field reported to the owner is the whole size.
        // An owner without the field leaves the place empty, and the search goes on.
        target = {&owner, place.Field(name.rest), place.Field(name.rest.substr(0, name.rest.find('.'))).address};
        return static_cast<bool>(target.place);
    });
    return target;
}

void Poser::LinkTrack(const AnimationClip& clip, const ClipTrack& track, std::vector<Link>& links) {
    const auto fail = [&](std::string_view problem) {
        throw ContentError(fmt::format("{}: \"{}\" {}", clip.source, track.property, problem));
    };
    const Target target = FindTarget(track.property);
    if (!target.place) fail("names no bone or field");
    const Type& type = *target.place.type;

    if (track.width == 0) {
        if (std::ranges::all_of(track.keys, &std::string::empty, &ClipTrack::Key::word)) return;
        const std::vector<Value>& words = track.Words(type, clip.source);
        links.push_back({&track, &words, 0, SlotFor(target, Slot::Kind::Word, target.place.address, 0)});
        return;
    }
    // The three axes get slots in a row even if the track gives one number, which turns about z
    // alone, because Store reads x and y from the two slots before z. The z axis is linked in
    // either case, since its slot does the writing.
    if (&type == &TypeOf<Quaternion>()) {
        const Vector3 angles = static_cast<Quaternion*>(target.place.address)->EulerAngles();
        const float rest[] = {angles.x, angles.y, angles.z};
        for (uint8_t axis = 0; axis < 3; ++axis) {
            const size_t slot =
                SlotFor(target, Slot::Kind::Turn, target.place.address, DeltaAngle(0, rest[axis]), axis);
            if (track.width > 1 || axis == 2) links.push_back({&track, nullptr, track.width > 1 ? axis : 0, slot});
        }
        return;
    }

    std::vector<Place> numbers;
    ListNumbers(target.place, numbers);
    if (static_cast<int>(numbers.size()) < track.width) fail("is given too many numbers");
    // One number for a vector goes to every axis: 2 on a Vector3 makes three links to number 0.
    // Otherwise only as many fields are linked as the track gives numbers, and the remaining ones
    // are left alone.
    const bool everyAxis = track.width == 1 && (&type == &TypeOf<Vector2>() || &type == &TypeOf<Vector3>());
    if (!everyAxis) numbers.resize(static_cast<size_t>(track.width));
    for (size_t i = 0; i < numbers.size(); ++i) {
        void* address = numbers[i].address;
        size_t slot = 0;
        switch (numbers[i].type->kind) {
            case Type::Kind::Float:
                slot = SlotFor(target, Slot::Kind::Float, address, *static_cast<float*>(address));
                break;
            case Type::Kind::Int:
                slot = SlotFor(target, Slot::Kind::Int, address, static_cast<float>(*static_cast<int*>(address)));
                break;
            case Type::Kind::Bool:
                slot = SlotFor(target, Slot::Kind::Flag, address, *static_cast<bool*>(address));
                break;
            default: fail("does not take numbers");
        }
        links.push_back({&track, nullptr, everyAxis ? 0 : static_cast<int>(i), slot});
    }
}

size_t Poser::SlotFor(const Target& target, Slot::Kind kind, void* address, float rest, uint8_t axis) {
    for (size_t i = 0; i < slots.size(); ++i) {
        // Clips that move the same field share its slot and the rest value first read, because by
        // now the field may hold an animated value. The owner's id is compared too, since a new
        // object may lie at a dead one's address.
        if (slots[i].address == address && slots[i].axis == axis && slots[i].ownerId == target.owner->Id()) return i;
    }
    Slot& slot = slots.emplace_back();
    slot.kind = kind;
    slot.axis = axis;
    slot.rest = slot.value = slot.shown = slot.held = rest;
    slot.address = address;
    slot.field = target.field;
    slot.owner = target.owner;
    slot.ownerId = target.owner->Id();
    if (kind == Slot::Kind::Word) slot.restWord = std::make_shared<Value>(target.place);
    return slots.size() - 1;
}

void Poser::Add(const AnimationClip& clip, float seconds, float weight) {
    const ClipTrack* track = nullptr;
    size_t key = 0;
    for (const Link& link : Links(clip)) {
        if (link.track != track) {
            track = link.track;
            key = track->KeyAt(seconds);
        }
        Slot& slot = slots[link.slot];
        slot.keyed = true;
        if (slot.kind != Slot::Kind::Word && slot.kind != Slot::Kind::Flag) {
            const float value = track->Evaluate(key, seconds, link.number, slot.rest, clip.loops);
            // A clip adds its weighted distance from rest: with rest 10, 14 at weight 0.25 and 20
            // at 0.75 give 10 + 1 + 7.5 = 18.5. A full weight replaces what earlier calls added.
            slot.value = weight >= 1 ? value : slot.value + (value - slot.rest) * weight;
        } else if (weight < 0.5f) {
            // Flags and words can't be mixed, so a clip needs at least half the weight to set
            // them; at 0.5 each, the later call wins.
            continue;
        } else if (slot.kind == Slot::Kind::Flag) {
            slot.value = track->Evaluate(key, track->keys[key].time, link.number, slot.rest, false);
        } else {
            const Value& word = (*link.words)[key];
            slot.word = word.IsEmpty() ? nullptr : &word;
        }
    }
}

void Poser::Hold() {
    for (Slot& slot : slots) slot.held = slot.shown;
}

void Poser::Write(float fade) {
    // By index: a field's owner may start another animation as it hears of the change.
    for (size_t i = 0; i < slots.size(); ++i) {
        Slot& slot = slots[i];
        // A slot that nothing keys any more is still written while displaced: it fades back to
        // rest, gets one last write at a fade of 1, and is then left alone.
        if (!slot.keyed && !slot.displaced) continue;
        const bool fades = fade < 1 && slot.kind != Slot::Kind::Flag;
        // With 8 held, a value of 4 and a fade of 0.25, 7 is shown. Flags switch at once.
        slot.shown = fades ? LerpUnclamped(slot.held, slot.value, fade) : slot.value;
        slot.displaced = slot.keyed || fades;
        slot.keyed = false;
        slot.value = slot.rest;
        // The slot is already reset for the next pose when the owner hears of the change, and
        // isn't used afterwards. The address lies in the owner, so nothing may be stored once that
        // is dead.
        if (slot.ownerId.IsAlive() && Store(i)) slot.owner->OnFieldWritten(slot.field);
    }
}

/// True when the field has changed.
bool Poser::Store(size_t index) {
    Slot& slot = slots[index];
    switch (slot.kind) {
        case Slot::Kind::Float: return Change(slot.address, slot.shown);
        case Slot::Kind::Int: return Change(slot.address, RoundToInt(slot.shown));
        case Slot::Kind::Flag: return Change(slot.address, slot.shown != 0);
        case Slot::Kind::Turn:
            // The rotation is written once, at z, when Write has already brought x and y up to
            // date.
            return slot.axis == 2 &&
                   Change(slot.address, Quaternion::Euler(slots[index - 2].shown, slots[index - 1].shown, slot.shown));
        case Slot::Kind::Word: break;
    }
    const Value* word = std::exchange(slot.word, nullptr);
    // Words are compared by address, so a word that stays isn't assigned again. Null stands for
    // the rest.
    if (std::exchange(slot.shownWord, word) == word) return false;
    const Place source = (word ? *word : *slot.restWord).GetPlace();
    source.type->assign(slot.address, source.address);
    return true;
}

void Poser::Call(const AnimationClip& clip, const ClipEvent& event) const {
    const bool namesObject = event.method.find('.') != std::string::npos;
    const PropertyName name(namesObject ? std::string_view(event.method) : std::string_view());
    const auto call = [&](Object& owner, Place place) {
        const Method* method = place.type->FindMethod(namesObject ? name.rest : event.method);
        if (!method) return false;
        const Value argument = method->parameter ? Value(*method->parameter) : Value();
        if (method->parameter && !event.argument.IsNull()) {
            Reader(event.argument, ReadContext{clip.source, nullptr, &root}).ReadInto(argument.GetPlace());
        }
        method->call(owner, argument.GetPlace().address);
        return true;
    };
    for (SceneObject* object = name.FindObject(root); object;) {
        if (name.Offer(*object, call)) return;
        const Ref<Transform> parent = object->transform->Parent();
        // Only a bare method name climbs to the parents; a named child must have the method itself
        // or in a component.
        object = parent && !namesObject ? parent->sceneObject : nullptr;
    }
    throw ContentError(fmt::format("{}: nothing has the method \"{}\"", clip.source, event.method));
}

}  // namespace Morvaine::inline Engine
