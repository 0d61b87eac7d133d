// Every GL draw call the process has made so far (all passes: shadows, world, canvas).
#pragma once

namespace bench {
long DrawCalls();
}
