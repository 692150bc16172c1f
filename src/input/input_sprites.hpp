#pragma once

#include "engine/content/asset.hpp"
#include "engine/scene/component.hpp"
#include "input/input_manager.hpp"

namespace Morvaine::inline Engine {
class Image;
class SpriteRenderer;
}  // namespace Morvaine::inline Engine

namespace Morvaine {

/// What a button prompt shows.
struct InputSpriteData : Record {
    FIELDS(InputSpriteData, Record)
};

/// A fixed picture for each family.
struct InputSpriteStaticData : InputSpriteData {
    Ref<Sprite> pc, mobile, playstation, xbox, nintendo;

    FIELDS(InputSpriteStaticData, InputSpriteData, pc, mobile, playstation, xbox, nintendo)
};

/// The picture of an action's binding as it now stands.
struct InputSpriteDynamicData : InputSpriteData {
    /// "Player/Jump", or the action's id.
    std::string inputActionReference;

    FIELDS(InputSpriteDynamicData, InputSpriteData, inputActionReference)
};

/// One control's picture, under its readable name without the device: "Button South", "Space", "Left Stick".
struct InputSpriteActionMap {
    std::string path;
    Ref<Sprite> image;

    /// For searching a list: whether the text contains the entry's name, in any case.
    virtual bool IsMatch(std::string_view searchString) const;
    virtual ~InputSpriteActionMap() = default;

    FIELDS(InputSpriteActionMap, void, path, image)
};

struct InputSpriteDeviceMap {
    /// For a binding without a path.
    Ref<Sprite> undefined;
    /// For a control that the list lacks.
    Ref<Sprite> unregistered;
    std::vector<InputSpriteActionMap> inputs;

    FIELDS(InputSpriteDeviceMap, void, undefined, unregistered, inputs)
};

/// The button pictures of every family.
struct InputSpriteMapData : Record {
    InputSpriteDeviceMap pc, playstation, xbox, nintendo, mobile;

    const InputSpriteDeviceMap& For(DeviceController family) const;

    FIELDS(InputSpriteMapData, Record, pc, playstation, xbox, nintendo, mobile)
};

/// Puts a prompt's picture on a sprite renderer or an image, and draws it again when the family or the bindings
/// change. A prompt without a picture for the family is hidden; it stays listening while hidden.
class InputSpriteAdapter : public Component {
public:
    Ref<InputSpriteData> inputSpriteData;
    Ref<SpriteRenderer> spriteRenderer;
    Ref<Image> image;

    void OnStarted() override;
    void OnDestroyed() override;
    void OnUpdateDevice(DeviceController inputType);
    void OnChangeInputSpriteData();

    FIELDS(InputSpriteAdapter, Component, inputSpriteData, spriteRenderer, image)

private:
    void OnUpdateBindings();
    void Draw(DeviceController family);
};

}  // namespace Morvaine
