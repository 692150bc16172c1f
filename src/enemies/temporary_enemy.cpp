#include "enemies/temporary_enemy.hpp"

#include "core/pool/object_pool.hpp"
#include "enemies/enemy.hpp"
#include "engine/animation/animator.hpp"

namespace Morvaine {

REGISTER(TemporaryEnemy);
REGISTER(ArenaPuppet, &ArenaPuppet::OnEnemyAppear);

void TemporaryEnemy::OnCreated() {
    sceneObject->name = Prefix + sceneObject->name;
    self = GetComponentInChildren<Enemy>(Inactive::Include);
}

void TemporaryEnemy::OnEnabled() {
    if (!self) return;
    killed = self->OnKillEnemy.Subscribe(this, &TemporaryEnemy::OnKilled);
    self->sceneObject->SetActive(true);
}

void TemporaryEnemy::OnDisabled() {
    // The kill handler may be what disables us, in the middle of the raise: the token removes just ours.
    if (self && killed) self->OnKillEnemy.Unsubscribe(killed);
    killed = 0;
    // An enemy on this very object is put away before it tells of its kill, so its marker never hears of it.
    if (self && self->sceneObject == sceneObject && self->IsDead()) Destroy(sceneObject, DestroyDelay);
}

void TemporaryEnemy::OnKilled() {
    sceneObject->SetActive(false);
    Destroy(sceneObject, DestroyDelay);
}

void ArenaPuppet::Setup(ArenaEnemy& enemy, Transform* parent) {
    arenaEnemy = &enemy;
    enemyParent = parent;
    if (body) body->SetController(enemy.animatorController.Get());
}

void ArenaPuppet::OnEnemyAppear() {
    if (!arenaEnemy || !arenaEnemy->enemyPrefab) return;
    const Ref<SceneObject> enemy = Instantiate(
        arenaEnemy->enemyPrefab.Get(),
        {.parent = enemyParent.Get(), .position = transform->Position(), .rotation = transform->Rotation()});
    if (!enemy->GetComponent<TemporaryEnemy>()) enemy->AddComponent<TemporaryEnemy>();
    ObjectPool::ReturnToPool(this);
}

}  // namespace Morvaine
