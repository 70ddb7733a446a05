#pragma once

// The older Triangle Angles window: the same eight pages as the window of the contents chapter
// "Triangle Angles", on the same code, with notes of its own and a few places and texts of its
// own. No contents node opens it.

#include "topics/angles_triangles/TriangleAnglesWindow.h"

namespace quorinth {

class TriangleAngles : public TriangleAnglesWindow {
    Q_OBJECT

public:
    TriangleAngles();
};

} // namespace quorinth
