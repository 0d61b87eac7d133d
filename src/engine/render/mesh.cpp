/*
 * Keeps a mesh's data consistent and copies it to the GPU when first needed. The constructor and
 * SetData both run Normalise, which checks the indices, fills in missing attributes and caches the
 * counts, bounds and longest edge. Those cached values still serve after the data is freed on
 * upload. Bind uploads if needed and must come before DrawInstanced, which draws from whatever
 * vertex array is bound.
 */
#include "engine/render/mesh.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <glm/gtx/norm.hpp>
#include <stdexcept>

#include "engine/render/gpu/layout.h"

namespace engine {

void MeshData::RecalculateNormals() {
    normals.assign(positions.size(), Vec3(0));
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        Vec3 a = positions[indices[i]], b = positions[indices[i + 1]], c = positions[indices[i + 2]];
        // Left-handed, counter-clockwise from outside: the face normal is (c - a) x (b - a).
        Vec3 n = glm::cross(c - a, b - a);
        // The cross product is left at its full length, twice the triangle's area, so larger faces
        // weigh more in the average.
        for (int k = 0; k < 3; ++k) normals[indices[i + std::size_t(k)]] += n;
    }
    for (Vec3& n : normals) {
        float length = glm::length(n);
        // A vertex in no triangle, or one whose faces cancel out, points up instead of dividing by
        // zero.
        n = length > 1e-12f ? n / length : kUp;
    }
}

Mesh::Mesh(MeshData data, std::string name) : _name(std::move(name)), _data(std::move(data)) { Normalise(); }

Mesh::~Mesh() { Release(); }

void Mesh::SetData(MeshData data) {
    _data = std::move(data);
    Normalise();
    _dirty = true;
    ++_version;
}

void Mesh::Normalise() {
    const std::size_t n = _data.positions.size();
    // Must come before RecalculateNormals, which looks up positions by index unchecked.
    for (std::uint32_t i : _data.indices)
        if (i >= n) throw std::invalid_argument("mesh " + _name + ": index past the vertices");
    if (_data.normals.size() != n) _data.RecalculateNormals();
    if (_data.uvs.size() != n) _data.uvs.assign(n, Vec2(0));
    if (_data.colors.size() != n) _data.colors.assign(n, Color());
    // With 65535 vertices the largest index is 65534, which fits 16 bits; one vertex more switches
    // to 32.
    _wideIndices = n > 65535;
    _indexCount = _data.indices.size();
    _vertexCount = n;
    if (n == 0) {
        _bounds = {};
        _longestEdge = 0;
        return;
    }
    Vec3 lo = _data.positions[0], hi = lo;
    for (Vec3 p : _data.positions) lo = glm::min(lo, p), hi = glm::max(hi, p);
    _bounds = Bounds::FromMinMax(lo, hi);
    float longest = 0;
    const auto& p = _data.positions;
    const auto& t = _data.indices;
    // Squared lengths are compared and one root is taken at the end: sides 3, 4, 5 give 9, 16, 25
    // and the result 5.
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
        longest = std::max({longest, glm::distance2(p[t[i]], p[t[i + 1]]), glm::distance2(p[t[i + 1]], p[t[i + 2]]),
                            glm::distance2(p[t[i + 2]], p[t[i]])});
    }
    _longestEdge = std::sqrt(longest);
}

// Names still at 0 are skipped, so a mesh that was never drawn makes no GL call when destroyed.
void Mesh::Release() {
    if (_vao) glDeleteVertexArrays(1, &_vao);
    if (_vbo) glDeleteBuffers(1, &_vbo);
    if (_ibo) glDeleteBuffers(1, &_ibo);
    _vao = _vbo = _ibo = 0;
}

void Mesh::Bind(unsigned instanceBuffer, std::size_t instanceOffset) {
    if (_dirty || !_vao) {
        if (!_vao) {
            glGenVertexArrays(1, &_vao);
            glGenBuffers(1, &_vbo);
            glGenBuffers(1, &_ibo);
        }
        std::vector<gpu::Vertex> vertices(_data.positions.size());
        for (std::size_t i = 0; i < vertices.size(); ++i) vertices[i] = gpu::Pack(_data, i);
        // Bound before the buffers, because the vertex array records the index buffer and the
        // attribute layout set while it is bound.
        glBindVertexArray(_vao);
        glBindBuffer(GL_ARRAY_BUFFER, _vbo);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(gpu::Vertex)), vertices.data(),
                     GL_STATIC_DRAW);
        gpu::SetVertexLayout();
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _ibo);
        if (_wideIndices) {
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(_data.indices.size() * 4), _data.indices.data(),
                         GL_STATIC_DRAW);
        } else {
            std::vector<std::uint16_t> narrow(_data.indices.begin(), _data.indices.end());
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(narrow.size() * 2), narrow.data(), GL_STATIC_DRAW);
        }
        _dirty = false;
        if (!_keepData) _data = MeshData{};
    }
    glBindVertexArray(_vao);
    // Repeated on each call, as the attributes remember the buffer and offset of the previous
    // draw.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    gpu::SetInstanceLayout(instanceOffset);
}

void Mesh::DrawInstanced(int count) const {
    glDrawElementsInstanced(GL_TRIANGLES, GLsizei(_indexCount), _wideIndices ? GL_UNSIGNED_INT : GL_UNSIGNED_SHORT,
                            nullptr, count);
}

}  // namespace engine
