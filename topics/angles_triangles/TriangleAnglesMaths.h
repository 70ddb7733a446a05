#pragma once

// The Triangle Angles window of the contents chapter "Triangle Angles": interior, congruent,
// quadrilateral and exterior angles on random figures, an octagon's angles, a locus and two
// enlargements.

#include "topics/angles_triangles/TriangleAnglesWindow.h"

namespace quorinth {

class TriangleAnglesMaths : public TriangleAnglesWindow {
    Q_OBJECT

public:
    TriangleAnglesMaths();
};

} // namespace quorinth
