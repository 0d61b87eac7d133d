// The driver's resize: a window dragged to a new shape is drawn whole at that shape, and its shots have it.
#include <cstdlib>

#include "engine/render/bitmap.h"
#include "engine/render/renderer.h"
#include "journey.h"

namespace journeys {
namespace {

class DriveResize : public Journey {
protected:
    // The share of pixels in the band of columns (or rows) [from, to) that anything was drawn on.
    static double Drawn(const engine::Bitmap& picture, bool columns, int from, int to) {
        int drawn = 0, all = 0;
        const int across = columns ? picture.height : picture.width;
        for (int i = from; i < to; ++i)
            for (int j = 0; j < across; j += 7) {
                const engine::Color c = columns ? picture.Get(i, j) : picture.Get(j, i);
                ++all;
                if (c.a > 0.5f && c.r + c.g + c.b > 0.05f) ++drawn;
            }
        return all ? double(drawn) / all : 0;
    }
    engine::Bitmap Shot(const std::string& name) {
        if (const char* dir = std::getenv("QV_LOOK_DIR")) Play("shot " + (std::filesystem::path(dir) / name).string());
        Play("shot " + (DataDir() / name).string());
        return World().GetSystem<engine::Renderer>()->ReadScreen();
    }
};

TEST_F(DriveResize, ShotsAfterAResizeAreWholeAtTheNewSize) {
    struct Shape {
        int width, height;
        const char* name;
    };
    for (Shape shape : {Shape{1600, 720, "drive-resize-wide.png"}, Shape{960, 720, "drive-resize-square.png"},
                        Shape{1280, 900, "drive-resize-tall.png"}}) {
        Play("resize " + std::to_string(shape.width) + " " + std::to_string(shape.height) + "\nwait 0.5");
        const engine::Bitmap picture = Shot(shape.name);
        ASSERT_EQ(picture.width, shape.width);
        ASSERT_EQ(picture.height, shape.height);
        EXPECT_TRUE(std::filesystem::file_size(DataDir() / shape.name) > 0);
        // The store fills the whole picture: its last columns and rows are drawn like its middle.
        EXPECT_GT(Drawn(picture, true, shape.width - 40, shape.width), 0.95) << shape.name << ": right edge";
        EXPECT_GT(Drawn(picture, false, shape.height - 40, shape.height), 0.95) << shape.name << ": top edge";
        EXPECT_GT(Drawn(picture, true, shape.width / 2 - 20, shape.width / 2 + 20), 0.95) << shape.name;
    }
}

}  // namespace
}  // namespace journeys
