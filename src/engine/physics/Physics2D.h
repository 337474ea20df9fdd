#pragma once
// Queries against the enabled 2D colliders of the loaded scenes; there is no simulation.
//
// Order of results: wherever several colliders qualify equally (every hit of a point or box query, hits at
// the same ray distance) the one nearest the camera comes first, that is the lowest world z (the camera looks
// along +z), and among equal z the one enabled most recently. Ray casts sort by distance first.
// A 2D ray that starts inside a collider hits it at distance 0, so a zero direction acts as a point query.
//
// Trigger enter and exit: at the start of each frame, every pair of a trigger and another collider (on
// another object) is checked; pairs that began touching call OnTriggerEnter2D, pairs that stopped (moved
// apart, disabled or destroyed) call OnTriggerExit2D, on the TriggerListener2D components of both objects
// that are active and enabled.

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/math/Ray.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit2D.h"

namespace vk {

class Collider2D;

class Physics2D {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    static Collider2D* OverlapPoint(Vector2 point, int layerMask = LayerMask::DefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point,
                                                    int layerMask = LayerMask::DefaultRaycastLayers);
    // An axis-aligned box turned by `angle` degrees.
    static Collider2D* OverlapBox(Vector2 center, Vector2 size, float angle,
                                  int layerMask = LayerMask::DefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapBoxAll(Vector2 center, Vector2 size, float angle,
                                                  int layerMask = LayerMask::DefaultRaycastLayers);
    // The other colliders that overlap this one.
    static std::vector<Collider2D*> OverlapCollider(const Collider2D& collider,
                                                    int layerMask = LayerMask::DefaultRaycastLayers);

    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = kInfinity,
                                int layerMask = LayerMask::DefaultRaycastLayers);
    static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = kInfinity,
                                                int layerMask = LayerMask::DefaultRaycastLayers);
    // A 3D ray (from the camera through the pointer) against the colliders' planes, nearest first.
    static RaycastHit2D GetRayIntersection(const Ray& ray, float distance = kInfinity,
                                           int layerMask = LayerMask::DefaultRaycastLayers);
    static std::vector<RaycastHit2D> GetRayIntersectionAll(const Ray& ray, float distance = kInfinity,
                                                           int layerMask = LayerMask::DefaultRaycastLayers);

    // The enabled colliders register themselves; the number returned orders them by enabling.
    static std::uint64_t Register(Collider2D& collider);
    // Ends the collider's trigger contacts at once, notifying both sides (not when called from a destructor).
    static void Unregister(Collider2D& collider, bool notify = true);
    // Runs the trigger pass now (the engine does it at the start of each frame).
    static void UpdateTriggers();
};

}  // namespace vk
