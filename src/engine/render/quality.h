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
    int msaaSamples = 1;        // multisampling of the 3D picture
    int occlusionSamples = 0;   // ambient occlusion (darkening in corners); 0: none
    float lodScale = 1;         // multiplies level-of-detail distances
    int maxLamps = 8;           // point and spot lights per view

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
            break;
        case Quality::Medium:
            s.shadowMapSize = 1024;
            s.shadowTaps = 1;
            s.shadowDistance = 30;
            s.contactShadow = 0.4f;
            s.contactDistance = 10;
            s.lodScale = 1;
            s.maxLamps = 4;
            break;
        case Quality::High:
            s.shadowMapSize = 2048;
            s.shadowTaps = 4;
            s.shadowDistance = 40;
            s.contactShadow = 0.35f;
            s.contactDistance = 16;
            s.msaaSamples = 4;
            s.occlusionSamples = 8;
            s.lodScale = 1.6f;
            s.maxLamps = 8;
            break;
    }
    return s;
}

}  // namespace engine
