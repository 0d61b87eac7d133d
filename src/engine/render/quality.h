// The three picture quality levels and what each one turns on. Chosen on the Renderer at run time.
#pragma once

namespace engine {

enum class Quality { Low = 0, Medium = 1, High = 2 };

struct QualitySettings {
    int shadowMapSize = 0;      // texels on a side of the sun's shadow map; 0: none
    int shadowTaps = 0;         // filtered lookups that soften each shadow edge (1 or 4)
    float shadowDistance = 0;   // metres: side of the square around the camera that the sun shadows
    float contactShadow = 0;    // 0..1, darkness of the soft shadow at the foot of standing things
    float contactDistance = 0;  // metres from the camera within which standing things get one
    // Softens stair-stepped edges in one pass over the finished picture. (Multisampling would shade every
    // pixel of a software-drawn picture once per sample: several times the cost for the same look.)
    bool smoothEdges = false;
    int occlusionSamples = 0;  // ambient occlusion (darkening in corners); 0: none
    float lodScale = 1;        // multiplies level-of-detail distances
    int maxLamps = 8;          // point and spot lights per view
    // Metres: meshes whose longest edge (as scaled in the world) is at most this take lamp light per vertex,
    // which looks the same on goods and people a lamp metres away and spares every pixel the lamp loop;
    // coarser meshes (floors, walls, shelf boards) keep it per pixel. 0: per pixel everywhere.
    float vertexLampEdge = 0;

    static QualitySettings For(Quality quality);
};

inline QualitySettings QualitySettings::For(Quality quality) {
    QualitySettings s;
    switch (quality) {
        case Quality::Low:
            s.contactShadow = 0.5f;
            s.contactDistance = 8;
            s.lodScale = 0.6f;
            s.maxLamps = 2;
            s.vertexLampEdge = 0.75f;
            break;
        case Quality::Medium:
            s.shadowMapSize = 1024;
            s.shadowTaps = 1;
            s.shadowDistance = 30;
            s.contactShadow = 0.4f;
            s.contactDistance = 10;
            s.lodScale = 1;
            s.maxLamps = 4;
            s.vertexLampEdge = 0.75f;
            break;
        case Quality::High:
            s.shadowMapSize = 2048;
            s.shadowTaps = 4;
            s.shadowDistance = 40;
            s.contactShadow = 0.35f;
            s.contactDistance = 16;
            s.smoothEdges = true;
            s.occlusionSamples = 8;
            s.lodScale = 1.6f;
            s.maxLamps = 8;
            break;
    }
    return s;
}

}  // namespace engine
