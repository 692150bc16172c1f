/*
 * Gives an Object a numbered slot and that slot's generation, which together form its ObjectId,
 * and finds the living object behind an id. The constructor takes a slot; Expire gives it back
 * with the generation raised, so that old ids stop matching while the slot serves again. The type
 * names for logs and errors are made here too.
 */
#include "engine/base/object.hpp"

#include "engine/base/living_objects.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <vector>

#include "engine/base/errors.hpp"
#include "engine/base/strings.hpp"

namespace Morvaine::inline Engine {
namespace {

struct Slots {
    std::vector<uint32_t> generations{0};  // slot 0 stands for no object
    std::vector<Object*> objects{nullptr};
    std::vector<uint32_t> free;
};

// Never destroyed: static objects come and go in any order.
Slots& TheSlots() {
    static Slots& slots = *new Slots;
    return slots;
}

}  // namespace

uint32_t* ObjectId::generations = nullptr;

Object::Object() {
    Slots& slots = TheSlots();
    if (slots.free.empty()) {
        slots.free.push_back(static_cast<uint32_t>(slots.objects.size()));
        slots.objects.push_back(nullptr);
        slots.generations.push_back(1);
        // push_back may have moved the array, and IsAlive reads through this pointer.
        ObjectId::generations = slots.generations.data();
    }
    id.index = slots.free.back();
    id.generation = slots.generations[id.index];
    slots.free.pop_back();
    slots.objects[id.index] = this;
}

Object::~Object() { Expire(); }

void Object::Expire() {
    // A derived class may expire early; the destructor's second call must not free the slot twice.
    if (!IsAlive()) return;
    Slots& slots = TheSlots();
    ++slots.generations[id.index];
    slots.objects[id.index] = nullptr;
    slots.free.push_back(id.index);
}

Object* Object::Find(ObjectId id) { return id.IsAlive() ? TheSlots().objects[id.index] : nullptr; }

void ForEachLivingObject(const std::function<void(Object&)>& visit) {
    // By index: what the visit creates lands in free slots or at the end, and is seen or not, but nothing is missed.
    for (size_t index = 1; index < TheSlots().objects.size(); ++index) {
        if (Object* object = TheSlots().objects[index]) visit(*object);
    }
}

std::string Object::Describe() const { return ShortTypeName(typeid(*this)); }

std::string FullTypeName(const std::type_info& type) {
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
    // Demangling gives null when it fails, and the raw name stands in.
    const std::string name = demangled ? demangled : type.name();
    std::free(demangled);
    return ReplaceAll(name, "::", ".");
}

std::string ShortTypeName(const std::type_info& type) {
    std::string name;
    size_t wordStart = 0;
    // The anonymous namespace is removed first because the space in it would start a new word.
    // Each dot cuts back to the start of the current word: Ref<Morvaine.UI.Popup> gives
    // Ref<Popup>.
    for (const char c : ReplaceAll(FullTypeName(type), "(anonymous namespace)", "")) {
        if (c == '.') {
            name.resize(wordStart);
            continue;
        }
        name += c;
        if (c == '<' || c == ' ') wordStart = name.size();
    }
    return name;
}

void AnyRef::ThrowEmpty(const std::type_info& pointerType) {
    throw NullReferenceError("An empty reference to " + ReplaceAll(ShortTypeName(pointerType), "*", "") + " was used");
}

}  // namespace Morvaine::inline Engine
