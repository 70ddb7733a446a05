#pragma once

// The Roots topic window: the square root of a number, the square root of a product of three
// numbers with its check in the working, and the cube root of a cube number beside a drawn cube.

#include "frame/TopicWindow.h"

namespace quorinth {

class Roots : public TopicWindow {
    Q_OBJECT

public:
    Roots();

    // The pages, in contents order.
    enum Page { SquareRootsPage = 0, ProductRootPage = 1, CubeRootsPage = 2 };

private:
    void setDefaults() override;

    void DrawSquareRoots();
    void DrawSquareRootOfProduct();
    void DrawCubeRoots();

    // The values the value buttons edit; every Proc_1 puts them back to the defaults.
    float number = 0; // pages 0 and 2
    float a = 0;      // page 1
    float b = 0;
    float c = 0;
};

} // namespace quorinth
