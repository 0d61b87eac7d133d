// Geometry: positions, normals, texture coordinates, vertex colours and triangle indices, in metres in the
// mesh's own space. A mesh is shared (by renderers, level-of-detail lists, copies of templates) through
// shared_ptr and uploaded to the GPU on first draw; replacing its data uploads it again on the next draw.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/bounds.h"

namespace engine {

struct MeshData {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;           // unit length; empty: computed from the triangles
    std::vector<Vec2> uvs;               // empty: all zero
    std::vector<Color> colors;           // multiply the material's colour; empty: all white
    std::vector<std::uint32_t> indices;  // three per triangle, counter-clockwise seen from outside

    std::size_t TriangleCount() const { return indices.size() / 3; }
    // Fills normals by averaging the faces around each vertex.
    void RecalculateNormals();
};

class Mesh {
public:
    // Missing normals, uvs and colours are filled in; indices past the vertex count throw.
    explicit Mesh(MeshData data, std::string name = {});
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    static std::shared_ptr<Mesh> Create(MeshData data, std::string name = {}) {
        return std::make_shared<Mesh>(std::move(data), std::move(name));
    }

    const std::string& Name() const { return _name; }
    // Empty once uploaded, for a mesh told to let go of it.
    const MeshData& Data() const { return _data; }
    void SetData(MeshData data);
    // Frees the data each time it is uploaded: for meshes only ever drawn (merged ones), which would otherwise be
    // held twice, here and by the driver.
    void LetGoOfDataOnUpload() { _keepData = false; }
    bool KeepsData() const { return _keepData; }
    const Bounds& GetBounds() const { return _bounds; }
    std::size_t TriangleCount() const { return _indexCount / 3; }
    std::size_t VertexCount() const { return _vertexCount; }
    // Metres, in the mesh's own space: how coarse it is. Light that changes slowly over that length (a lamp
    // metres away) can be worked out per vertex without showing it.
    float LongestEdge() const { return _longestEdge; }
    // Counts replacements of the data, for whoever keeps copies of it.
    std::uint64_t Version() const { return _version; }

    // ---- drawing (needs a current GL context)
    // Uploads when the data changed since the last upload, then binds the vertex array with the per-instance
    // matrices read from `instanceBuffer` at `instanceOffset` bytes.
    void Bind(unsigned instanceBuffer, std::size_t instanceOffset);
    void DrawInstanced(int count) const;
    bool IsUploaded() const { return _vao != 0 && !_dirty; }

private:
    void Normalise();
    void Release();

    std::string _name;
    MeshData _data;
    Bounds _bounds;
    float _longestEdge = 0;
    std::uint64_t _version = 0;
    std::size_t _indexCount = 0, _vertexCount = 0;
    bool _dirty = true;
    bool _wideIndices = false;
    bool _keepData = true;
    unsigned _vao = 0, _vbo = 0, _ibo = 0;
};

}  // namespace engine
