// A static triangle mesh collider (walls, counters, odd-shaped furniture). The mesh is shared: every collider
// made from one CollisionMesh uses one search tree, built the first time the mesh enters a physics world.
// A mesh collider never adds to a rigid body's shape; under one it only follows its node.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/collider.h"

namespace engine {

class CollisionMesh {
public:
    // Three indices per triangle into `vertices` (local units). Indices out of range are dropped with their
    // triangle.
    CollisionMesh(std::vector<Vec3> vertices, std::vector<std::uint32_t> indices);
    ~CollisionMesh();
    CollisionMesh(const CollisionMesh&) = delete;
    CollisionMesh& operator=(const CollisionMesh&) = delete;

    const std::vector<Vec3>& Vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& Indices() const { return _indices; }
    std::size_t TriangleCount() const { return _indices.size() / 3; }

private:
    friend struct CollisionMeshAccess;
    struct Tree;
    // Built on first use by the physics world; lives as long as the mesh.
    Tree& GetTree() const;

    std::vector<Vec3> _vertices;
    std::vector<std::uint32_t> _indices;
    mutable std::unique_ptr<Tree> _tree;
};

class MeshCollider final : public ComponentOf<MeshCollider, Collider> {
public:
    MeshCollider() = default;
    explicit MeshCollider(std::shared_ptr<const CollisionMesh> mesh) : _mesh(std::move(mesh)) {}
    const std::shared_ptr<const CollisionMesh>& Mesh() const { return _mesh; }
    // A collider without a mesh (or with no triangle) stays out of the world.
    void SetMesh(std::shared_ptr<const CollisionMesh> mesh);
    ColliderShape Shape() const override;

private:
    std::shared_ptr<const CollisionMesh> _mesh;
};

}  // namespace engine
