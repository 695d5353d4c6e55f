/*
 * Turns its object toward the main camera on every update, through a transform looked up once at
 * start.
 */
#include "game/hud/FaceCamera.h"

#include "engine/core/Declare.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

ENGINE_DEFINE_TYPE(FaceCamera, engine::Component) {}

void FaceCamera::Start() {
    if (engine::Camera* view = engine::Camera::main()) cameraTransform = &view->transform();
}

void FaceCamera::Update() {
    // Without a live camera the rotation stays as it was.
    if (engine::Alive(cameraTransform.get())) transform().LookAt(cameraTransform->position(), engine::kUp);
}
