#pragma once

// The one list of the program's topic windows. A new window is registered here and nowhere else:
// its header below and one line in TopicWindowMakers. The contents dispatch finds each window by
// its name, and the page benchmark and the window contract test take every window from here.

#include "topics/algebra_equations/Algebra1.h"
#include "topics/algebra_equations/Algebra1Maths.h"
#include "topics/algebra_equations/Algebra2.h"
#include "topics/algebra_equations/LinearEquations.h"
#include "topics/algebra_rules/Algebra0.h"
#include "topics/algebra_rules/AlgebraRules.h"
#include "topics/algebra_rules/Laws.h"
#include "topics/algebra_rules/MathematicalRules.h"
#include "topics/algebra_rules/Simplifying.h"
#include "topics/angles_triangles/AnglesParallel.h"
#include "topics/angles_triangles/CircleAngles.h"
#include "topics/angles_triangles/TriangleAngles.h"
#include "topics/angles_triangles/TriangleAnglesMaths.h"
#include "topics/angles_triangles/TriangleRatios.h"
#include "topics/binary/BinaryArithmetic.h"
#include "topics/binary/BinaryNumbers.h"
#include "topics/binary/Instr_1.h"
#include "topics/graphs_curves/ComplexNumbers.h"
#include "topics/graphs_curves/CurvesAngleConversion.h"
#include "topics/graphs_curves/Graphing.h"
#include "topics/graphs_curves/SlopeTranslation.h"
#include "topics/graphs_curves/Vectors.h"
#include "topics/number_systems/NumberSystems.h"
#include "topics/numbers/Fractions.h"
#include "topics/numbers/NumberConversion.h"
#include "topics/numbers/NumberTypes.h"
#include "topics/numbers/PowersIndices.h"
#include "topics/numbers/Roots.h"
#include "topics/ratio_money/CompoundMeasures.h"
#include "topics/ratio_money/Percentages.h"
#include "topics/ratio_money/PersonalFinance.h"
#include "topics/ratio_money/RatioMaths.h"
#include "topics/shapes/AreaOccupied.h"
#include "topics/shapes/Geometry.h"
#include "topics/shapes/SurfaceAreaSymmetry.h"
#include "topics/shapes/Volume.h"
#include "topics/statistics/DataAnalysis.h"

#include <memory>
#include <span>
#include <vector>

namespace quorinth {

// Builds a new window of the kind, with the arguments given.
template <typename Window, auto... Arguments> std::unique_ptr<TopicWindow> MakeTopicWindow() {
    return std::make_unique<Window>(Arguments...);
}

using TopicWindowMaker = std::unique_ptr<TopicWindow> (*)();

// One maker for each kind of topic window, in the list's order: the program builds each kind once
// (CreateTopicWindows); a test builds another window of a kind to open it afresh.
inline std::span<const TopicWindowMaker> TopicWindowMakers() {
    static const TopicWindowMaker makers[] = {
        MakeTopicWindow<Algebra0>,
        MakeTopicWindow<Algebra1>,
        MakeTopicWindow<Algebra1Maths>,
        MakeTopicWindow<Algebra2>,
        MakeTopicWindow<AlgebraRules>,
        MakeTopicWindow<AnglesParallel>,
        MakeTopicWindow<AreaOccupied>,
        MakeTopicWindow<BinaryArithmetic>,
        MakeTopicWindow<BinaryNumbers>,
        MakeTopicWindow<CircleAngles>,
        MakeTopicWindow<ComplexNumbers>,
        MakeTopicWindow<CompoundMeasures>,
        MakeTopicWindow<CurvesAngleConversion>,
        MakeTopicWindow<DataAnalysis>,
        MakeTopicWindow<Fractions>,
        MakeTopicWindow<Geometry>,
        MakeTopicWindow<Graphing>,
        MakeTopicWindow<Instr_1>,
        MakeTopicWindow<Laws>,
        MakeTopicWindow<LinearEquations>,
        MakeTopicWindow<MathematicalRules>,
        MakeTopicWindow<NumberConversion>,
        MakeTopicWindow<NumberSystems>,
        MakeTopicWindow<NumberTypes>,
        MakeTopicWindow<Percentages>,
        MakeTopicWindow<PowersIndices>,
        MakeTopicWindow<PersonalFinance>,
        MakeTopicWindow<RatioMaths>,
        MakeTopicWindow<RatioMaths, RatioMaths::Edition::Ratio>,
        MakeTopicWindow<Roots>,
        MakeTopicWindow<SlopeTranslation>,
        MakeTopicWindow<Simplifying>,
        MakeTopicWindow<TriangleAngles>,
        MakeTopicWindow<TriangleAnglesMaths>,
        MakeTopicWindow<SurfaceAreaSymmetry>,
        MakeTopicWindow<TriangleRatios>,
        MakeTopicWindow<Vectors>,
        MakeTopicWindow<Volume>,
    };
    return makers;
}

// Creates every topic window once, for the whole run (like the toolkit's forms), and returns
// them; calling it again creates nothing.
inline std::span<TopicWindow* const> CreateTopicWindows() {
    static const std::vector<TopicWindow*> windows = [] {
        std::vector<TopicWindow*> made;
        for (const TopicWindowMaker make : TopicWindowMakers()) {
            made.push_back(make().release());
        }
        return made;
    }();
    return windows;
}

} // namespace quorinth
