/*
 * Holds the parts of the singleton templates that need only the type's name: the duplicate report
 * and the making of a host object.
 */
#include "core/shared/singleton.hpp"

#include "engine/base/log.hpp"
#include "engine/scene/scene.hpp"

namespace Morvaine::Singletons {

void ReportDuplicate(const Component& registered, const Component& duplicate, const std::type_info& type) {
    Log::Error("There already have a instances of {0}, Current: {1} and new {2}", ShortTypeName(type),
               registered.sceneObject->Describe(), duplicate.sceneObject->Describe());
}

Ref<SceneObject> CreateHost(const std::type_info& type) {
    const Ref<SceneObject> host = SceneObject::Create(ShortTypeName(type) + " [Singleton]");
    // The host outlives scene changes by living in the first scene, so one must exist by now.
    Scenes::Move(*host, *Scenes::All().front());
    return host;
}

}  // namespace Morvaine::Singletons
