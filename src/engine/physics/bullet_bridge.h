// Our vectors and shapes as Bullet's. Its algebra is the same in either handedness, so nothing is mirrored.
#pragma once

#include <BulletCollision/CollisionShapes/btConvexShape.h>

#include "engine/physics/shape.h"

namespace Engine {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btTransform ToBullet(Vec3 position, Quat q) {
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(position));
}
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

/// Around the origin, without the shape's pose.
std::unique_ptr<btConvexShape> MakeBulletShape(const Shape& shape);

/// Whether one Bullet shape serves for both.
bool SameForm(const Shape& first, const Shape& second);

bool Overlap(const Shape& first, const Shape& second);

}  // namespace Engine
