/*
 * Keeps the current RenderScene's lists of enabled lights; each light joins at the back, so
 * `lightings` stays in the order of enabling.
 */
#include "engine/render/lighting.h"

#include "engine/render/render_scene.h"

namespace Engine {

void Lighting::OnEnable() { RenderScene::Current().lightings.push_back(this); }

void Lighting::OnDisable() { std::erase(RenderScene::Current().lightings, this); }

void PointLight::OnEnable() { RenderScene::Current().pointLights.push_back(this); }

void PointLight::OnDisable() { std::erase(RenderScene::Current().pointLights, this); }

}  // namespace Engine
