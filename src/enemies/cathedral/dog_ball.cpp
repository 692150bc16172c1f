/*
 * Moves the ball between physics and the dog's mouth: a blow launches it, PickUp makes it
 * kinematic and parents it to the mouth, and Drop undoes both.
 */
#include "enemies/cathedral/dog_ball.hpp"

#include "engine/physics/rigidbody.hpp"
#include "engine/scene/scene_object.hpp"

namespace Morvaine {

REGISTER(DogBall, &DogBall::PickUp, &DogBall::Drop);

void DogBall::TakeDamage(Damage& damage) {
    if (carried) return;
    // The sign is turned round: a direction of 1 gives -1, so a throw of 1.5 across becomes -1.5.
    const float away = -static_cast<float>(damage.GetXDirection(transform));
    body->velocity = {throwVelocity.x * away, throwVelocity.y};
    inPlay = true;
    OnTakeDamage(DamageInfo(damage, this));
}

void DogBall::PickUp() {
    if (!mouth) return;
    carried = true;
    inPlay = false;
    body->bodyType = RigidbodyType::Kinematic;
    body->velocity = {};
    transform->SetParent(mouth.Get());
    transform->SetLocalPosition({});
}

void DogBall::Drop() {
    // Into the room the dog stands in.
    const Ref<Transform> dog = mouth ? mouth->Parent() : nullptr;
    // Keeping the world pose stops the ball from jumping as its parent changes.
    transform->SetParent(dog ? dog->Parent().Get() : nullptr, Keep::WorldPose);
    body->bodyType = RigidbodyType::Dynamic;
    body->velocity = {0, 1};
    carried = inPlay = false;
}

}  // namespace Morvaine
