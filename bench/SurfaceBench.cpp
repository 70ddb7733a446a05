// Drawing a page-sized mix of primitives on a 701-unit topic picture, and taking its image.

#include "platform/PictureBox.h"
#include "toolkit/DrawCommands.h"
#include "toolkit/Drawing.h"
#include "toolkit/SharedState.h"

#include <benchmark/benchmark.h>

namespace quorinth {
namespace {

constexpr int PrimitivesPerPage = 2000;
constexpr int KindsOfPrimitive = 8;

// One primitive of the mix, chosen by its number, spread over the 701 × 405 picture.
void DrawPrimitive(PictureBox& picture, int number) {
    // Positions stay inside the picture: x runs from 20 to 679 and y from 20 to 379. For example,
    // number 5 gives x = 20 + 185 = 205 and y = 20 + 265 = 285.
    const float x = static_cast<float>(20 + (number * 37) % 660);
    const float y = static_cast<float>(20 + (number * 53) % 360);
    // The colour cycles through 0 to 15 as the number rises.
    const auto colour = static_cast<std::int32_t>(number % 16);
    // With 2000 primitives and 8 kinds, each kind is drawn exactly 250 times per page.
    switch (number % KindsOfPrimitive) {
    case 0:
        DrawLine(0, x, y, 0, 40, 15, colour, "");
        break;
    case 1:
        DrawLine(12, x, y, -1, x + 30, y, colour, "");
        break;
    case 2:
        DrawLine(0, x, y, 0, 25, 12, colour, "BF");
        break;
    case 3:
        DrawCircle(0, x, y, 12, colour);
        break;
    case 4:
        DrawDot(x, y, colour);
        break;
    case 5:
        DrawArrowRight(x, y, colour, 7);
        break;
    case 6:
        DrawCommands(x, y, "c3 f5 m+5,-25 r40");
        break;
    default:
        picture.setCurrentX(x);
        picture.setCurrentY(y);
        picture.printText("3/4 = 0.75");
        break;
    }
}

class TopicPicture {
public:
    TopicPicture() {
        ResetSharedState();
        picture_.resize(701, 405);
        // The vertical scale is stretched by 1.28, the same factor set as DrawStretchY below: 405
        // × 1.28 = 518.4.
        picture_.setScale(701, 405 * 1.28);
        picture_.setFontName("Comic Sans MS");
        picture_.setFontSize(11);
        // The shared drawing state is set only after ResetSharedState, and it is reset again in
        // the destructor, so each benchmark starts from the reset state.
        CurrentPicture = &picture_;
        DrawStretchY = 1.28f;
    }
    ~TopicPicture() { ResetSharedState(); }

    PictureBox& picture() { return picture_; }

    void drawPage() {
        // cls starts every pass from an empty picture, so each iteration draws the same 2000
        // primitives rather than adding to the last page.
        picture_.cls();
        for (int number = 0; number < PrimitivesPerPage; ++number) {
            DrawPrimitive(picture_, number);
        }
    }

private:
    PictureBox picture_;
};

void SecondsPer(benchmark::State& state, const char* name, int count) {
    // An iteration-invariant rate, inverted, reports time divided by count × iterations. For
    // example, 2000 primitives at 4 ms a page gives 2 µs per primitive.
    state.counters[name] = benchmark::Counter(count, benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
}

void BM_DrawPage(benchmark::State& state) {
    TopicPicture page;
    for (auto _ : state) {
        page.drawPage();
        benchmark::DoNotOptimize(page.picture().record().data());
    }
    SecondsPer(state, "seconds_per_primitive", PrimitivesPerPage);
}
BENCHMARK(BM_DrawPage)->Unit(benchmark::kMillisecond);

void BM_TakeImage(benchmark::State& state) {
    TopicPicture page;
    // The page is drawn once, outside the loop, so only the taking of the image is timed.
    page.drawPage();
    for (auto _ : state) {
        QImage image = page.picture().image();
        benchmark::DoNotOptimize(image.constBits());
    }
    SecondsPer(state, "seconds_per_image", 1);
}
BENCHMARK(BM_TakeImage)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace quorinth
