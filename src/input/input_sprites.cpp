/*
 * Chooses the picture of a button prompt and puts it on a sprite renderer, an image or both. The
 * adapter draws once as it starts and again when the family, the bindings or the keys-in-use state
 * changes. Draw either asks InputManager for the picture of an action's present binding or picks a
 * fixed one by family.
 */
#include "input/input_sprites.hpp"

#include <fmt/format.h>

#include <cctype>

#include "engine/base/errors.hpp"
#include "engine/canvas/image.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Morvaine {

REGISTER(InputSpriteData);
REGISTER(InputSpriteStaticData);
REGISTER(InputSpriteDynamicData);
REGISTER(InputSpriteMapData);
REGISTER(InputSpriteAdapter);

namespace {

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    // tolower is undefined for negative values, which a plain char may hold beyond ASCII, hence
    // the cast to unsigned first.
    for (char& letter : lowered) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return lowered;
}

template <class Lists>
auto& ForFamily(Lists& lists, DeviceController family) {
    switch (family) {
        case DeviceController::PC: return lists.pc;
        case DeviceController::Playstation: return lists.playstation;
        case DeviceController::Xbox: return lists.xbox;
        case DeviceController::Nintendo: return lists.nintendo;
        case DeviceController::Mobile: return lists.mobile;
    }
    // Reached only by a value outside the enumeration, as each named family returns above.
    throw NotImplementedError(fmt::format("family {}", static_cast<int>(family)));
}

}  // namespace

bool InputSpriteActionMap::IsMatch(std::string_view searchString) const {
    // The entry's path is sought inside the search text, not the reverse: "Button South" matches
    // "gamepad button south" but not "south". An empty path matches everything.
    return Lowered(searchString).find(Lowered(path)) != std::string::npos;
}

const InputSpriteDeviceMap& InputSpriteMapData::For(DeviceController family) const { return ForFamily(*this, family); }

void InputSpriteAdapter::OnStarted() {
    InputManager::OnChangeDevice.Subscribe(this, &InputSpriteAdapter::OnUpdateDevice);
    InputManager::OnChangeBindings.Subscribe(this, &InputSpriteAdapter::OnUpdateBindings);
    InputManager::OnChangeKeysInUse.Subscribe(this, &InputSpriteAdapter::OnUpdateBindings);
    // Changes raised before the subscriptions were not heard, so the first picture is drawn
    // without waiting for one.
    OnUpdateBindings();
}

void InputSpriteAdapter::OnDestroyed() {
    InputManager::OnChangeDevice.Unsubscribe(this, &InputSpriteAdapter::OnUpdateDevice);
    InputManager::OnChangeBindings.Unsubscribe(this, &InputSpriteAdapter::OnUpdateBindings);
    InputManager::OnChangeKeysInUse.Unsubscribe(this, &InputSpriteAdapter::OnUpdateBindings);
}

void InputSpriteAdapter::OnUpdateBindings() { Draw(InputManager::CurrentDevice()); }

void InputSpriteAdapter::OnUpdateDevice(DeviceController inputType) { Draw(inputType); }

void InputSpriteAdapter::OnChangeInputSpriteData() {
    // Unset data is left alone, which keeps it from Draw's exception, and so is an action's
    // prompt.
    if (inputSpriteData && !inputSpriteData.As<InputSpriteDynamicData>()) Draw(DeviceController::Xbox);
}

void InputSpriteAdapter::Draw(DeviceController family) {
    if (!inputSpriteData) throw NullReferenceError(fmt::format("{} has no prompt to show", Describe()));
    Sprite* picture = nullptr;
    if (const auto dynamic = inputSpriteData.As<InputSpriteDynamicData>()) {
        // The keyboard's own binding and key caps, not the pad's names drawn as keys: a rebound key shows as it is.
        picture = InputManager::GetActionIcon(dynamic->inputActionReference, InputManager::GlyphFamily(family));
    } else if (const auto fixed = inputSpriteData.As<InputSpriteStaticData>()) {
        // The family is used as it comes, without GlyphFamily, so a keyboard player gets the
        // mobile picture here.
        picture = ForFamily(*fixed, family);
    } else {
        const InputSpriteData& data = *inputSpriteData;
        throw NotImplementedError(ShortTypeName(typeid(data)));
    }
    if (spriteRenderer) {
        spriteRenderer->sprite = picture;
        // Hiding the object rather than drawing nothing lets a later picture bring it back.
        spriteRenderer->sceneObject->SetActive(picture != nullptr);
    }
    if (image) {
        image->sceneObject->SetActive(picture != nullptr);
        image->sprite = picture;
    }
}

}  // namespace Morvaine
