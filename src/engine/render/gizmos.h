// Marks for designers, drawn over the scene in the editor. Call these from OnDrawGizmos.
#pragma once

#include "engine/base/color.h"

namespace Engine::Gizmos {

/// Both hold until they are set again, and are white and identity at the start of each frame's gizmos.
Color GetColor();
void SetColor(Color color);
Mat4 GetMatrix();
void SetMatrix(const Mat4& matrix);

void DrawLine(Vec3 from, Vec3 to);
inline void DrawRay(Vec3 from, Vec3 direction) { DrawLine(from, from + direction); }
void DrawCube(Vec3 center, Vec3 size);
void DrawWireCube(Vec3 center, Vec3 size);
void DrawSphere(Vec3 center, float radius);
void DrawWireSphere(Vec3 center, float radius);

}  // namespace Engine::Gizmos
