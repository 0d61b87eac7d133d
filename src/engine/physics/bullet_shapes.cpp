/*
 * Turns a collider's geometry and its node's scale into a Bullet shape, and computes the volume
 * that weighs it in a body's centre of mass. Capsules take their size from one helper in both
 * cases, so shape and volume agree. A collision mesh filters its triangles when constructed and
 * builds its search tree at the first request. Colliders sharing a mesh share that tree, each
 * through a thin scaled shape of its own, so the mesh must outlive those shapes.
 */
#include "engine/physics/bullet_shapes.h"

#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>

#include <algorithm>
#include <numbers>

#include "engine/physics/bullet_world.h"
#include "engine/physics/mesh_collider.h"

namespace engine {

namespace {
constexpr float kMinExtent = 0.0005f;  // metres: a flat collider keeps a sliver of thickness
constexpr float kBoxMargin = 0.04f;    // Bullet's default, shrunk for small boxes

struct CapsuleSize {
    float radius, height;  // height end to end
};

CapsuleSize ScaledCapsule(const ColliderShape& shape, Vec3 scale) {
    int axis = std::clamp(shape.axis, 0, 2);
    float along = scale[axis];
    // The larger of the two cross scales sets the radius. Radius 0.5 and height 2 along Y at scale
    // (1, 3, 2) give radius 1 and height 6.
    float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    float radius = std::max(shape.radius * across, kMinExtent);
    // Never shorter than its two caps; at that limit the capsule is a sphere.
    return {radius, std::max(shape.height * along, radius * 2)};
}
}  // namespace

struct CollisionMeshAccess {
    static btBvhTriangleMeshShape* Tree(const CollisionMesh& mesh);
};

// The search tree of a shared mesh, in Bullet's own layout.
struct CollisionMesh::Tree {
    // Bullet's array object points into these two vectors without copying, so they must not be
    // resized once it exists. Declared first, they are also destroyed last.
    std::vector<btScalar> vertices;
    std::vector<int> indices;
    std::unique_ptr<btTriangleIndexVertexArray> arrays;
    std::unique_ptr<btBvhTriangleMeshShape> shape;
};

CollisionMesh::CollisionMesh(std::vector<Vec3> vertices, std::vector<std::uint32_t> indices)
    : _vertices(std::move(vertices)) {
    std::size_t n = _vertices.size();
    // An incomplete triple at the end is ignored, so seven indices give two triangles at most. A
    // triangle with an index past the vertices is left out: with four vertices, (0, 1, 4) goes.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
        if (indices[i] < n && indices[i + 1] < n && indices[i + 2] < n)
            _indices.insert(_indices.end(), {indices[i], indices[i + 1], indices[i + 2]});
}

CollisionMesh::~CollisionMesh() = default;

// Built once and kept. The tree is stored only when complete, so an exception on the way leaves
// none behind and the next call starts anew.
CollisionMesh::Tree& CollisionMesh::GetTree() const {
    if (!_tree) {
        auto tree = std::make_unique<Tree>();
        for (Vec3 v : _vertices) tree->vertices.insert(tree->vertices.end(), {v.x, v.y, v.z});
        tree->indices.assign(_indices.begin(), _indices.end());
        tree->arrays = std::make_unique<btTriangleIndexVertexArray>(int(TriangleCount()), tree->indices.data(),
                                                                    int(3 * sizeof(int)), int(_vertices.size()),
                                                                    tree->vertices.data(), int(3 * sizeof(btScalar)));
        tree->shape = std::make_unique<btBvhTriangleMeshShape>(tree->arrays.get(), true);
        _tree = std::move(tree);
    }
    return *_tree;
}

// The shape belongs to the mesh; the caller must not delete it.
btBvhTriangleMeshShape* CollisionMeshAccess::Tree(const CollisionMesh& mesh) { return mesh.GetTree().shape.get(); }

bool HasGeometry(const Collider& collider) {
    ColliderShape shape = collider.Shape();
    return shape.kind != ColliderShape::Kind::Mesh || (shape.mesh && shape.mesh->TriangleCount() > 0);
}

std::unique_ptr<btCollisionShape> BuildShape(const Collider& collider, Vec3 scale,
                                             std::shared_ptr<const void>& keepAlive) {
    ColliderShape shape = collider.Shape();
    scale = glm::abs(scale);
    switch (shape.kind) {
        case ColliderShape::Kind::Box: {
            // A box of size (2, 0, 2) at scale 1 gets half extents (1, 0.0005, 1).
            Vec3 half = glm::max(glm::abs(shape.size) * scale * 0.5f, Vec3(kMinExtent));
            auto box = std::make_unique<btBoxShape>(ToBt(half));
            float smallest = std::min({half.x, half.y, half.z});
            // Bullet takes the margin out of the half extents, so it must stay below the smallest:
            // 0.0005 allows only 0.00025.
            box->setMargin(std::min(kBoxMargin, smallest * 0.5f));
            return box;
        }
        case ColliderShape::Kind::Sphere: {
            // A sphere cannot be stretched, so the largest scale counts: radius 0.5 at (1, 2, 3)
            // becomes 1.5.
            float radius = std::max(shape.radius * std::max({scale.x, scale.y, scale.z}), kMinExtent);
            return std::make_unique<btSphereShape>(radius);
        }
        case ColliderShape::Kind::Capsule: {
            CapsuleSize size = ScaledCapsule(shape, scale);
            // Bullet wants the height between the cap centres: height 6 with radius 1 leaves 4.
            // ScaledCapsule keeps this from going negative.
            float cylinder = size.height - size.radius * 2;
            switch (std::clamp(shape.axis, 0, 2)) {
                case 0:
                    return std::make_unique<btCapsuleShapeX>(size.radius, cylinder);
                case 2:
                    return std::make_unique<btCapsuleShapeZ>(size.radius, cylinder);
                default:
                    return std::make_unique<btCapsuleShape>(size.radius, cylinder);
            }
        }
        case ColliderShape::Kind::Mesh: {
            auto& mesh = static_cast<const MeshCollider&>(collider).Mesh();
            if (!mesh || mesh->TriangleCount() == 0) return nullptr;
            // The scaled shape holds a bare pointer to the tree, so the record shares ownership of
            // the mesh through this.
            keepAlive = mesh;
            btBvhTriangleMeshShape* tree = CollisionMeshAccess::Tree(*mesh);
            // The floor avoids a zero scale, by which Bullet would divide.
            return std::make_unique<btScaledBvhTriangleMeshShape>(tree, ToBt(glm::max(scale, Vec3(1e-4f))));
        }
    }
    return nullptr;
}

float ShapeVolume(const ColliderShape& shape, Vec3 scale) {
    scale = glm::abs(scale);
    constexpr float kPi = std::numbers::pi_v<float>;
    switch (shape.kind) {
        case ColliderShape::Kind::Box: {
            Vec3 size = glm::abs(shape.size) * scale;
            // No minimum extent here, so a flat box has volume 0 and relies on the floor in
            // RebuildBody.
            return size.x * size.y * size.z;
        }
        case ColliderShape::Kind::Sphere: {
            float r = shape.radius * std::max({scale.x, scale.y, scale.z});
            return 4.f / 3.f * kPi * r * r * r;
        }
        case ColliderShape::Kind::Capsule: {
            CapsuleSize size = ScaledCapsule(shape, scale);
            float r = size.radius;
            // Cylinder plus two half spheres: radius 1 and height 6 give 4π + 4π/3, about 16.76.
            return kPi * r * r * (size.height - 2 * r) + 4.f / 3.f * kPi * r * r * r;
        }
        case ColliderShape::Kind::Mesh:
            // Meshes are never among a body's solids, so they do not shift its centre of mass.
            return 0;
    }
    return 0;
}

}  // namespace engine
