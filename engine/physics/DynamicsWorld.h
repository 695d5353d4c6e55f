#pragma once
#include <btBulletDynamicsCommon.h>

namespace engine {

// Bullet's dynamics world, except that a step looks only at the bodies. Bullet walks
// every collision object several times a step (bounds, kinematic poses, islands) even
// when most are static colliders that never move; the physics world bounds those
// itself when it moves them, and static colliders take no part in islands.
ATTRIBUTE_ALIGNED16(class) DynamicsWorld final : public btDiscreteDynamicsWorld {
public:
    DynamicsWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase, btConstraintSolver* solver,
                  btCollisionConfiguration* configuration);

    void updateAabbs() override;

protected:
    void saveKinematicState(btScalar timeStep) override;
};

}  // namespace engine
