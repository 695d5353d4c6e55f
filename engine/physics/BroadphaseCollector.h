#pragma once
#include <vector>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

class btCollisionObject;

namespace engine {

// Collects the objects of the broad-phase tree leaves that a volume touches.
class BroadphaseCollector final : public btDbvt::ICollide {
public:
    explicit BroadphaseCollector(std::vector<const btCollisionObject*>& out) : out_(out) {}
    void Process(const btDbvtNode* leaf) override;

private:
    std::vector<const btCollisionObject*>& out_;
};

}  // namespace engine
