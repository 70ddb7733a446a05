#pragma once

// The one list of the program's topic windows. A new window is registered here and nowhere else:
// its header below and one line in CreateTopicWindows. The contents dispatch finds each window by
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

#include <span>

namespace quorinth {

// Creates every topic window once, for the whole run (like the toolkit's forms), and returns
// them; calling it again creates nothing.
inline std::span<TopicWindow* const> CreateTopicWindows() {
    static TopicWindow* const windows[] = {
        new Algebra0,
        new Algebra1,
        new Algebra1Maths,
        new Algebra2,
        new AlgebraRules,
        new AnglesParallel,
        new AreaOccupied,
        new BinaryArithmetic,
        new BinaryNumbers,
        new CircleAngles,
        new ComplexNumbers,
        new CompoundMeasures,
        new CurvesAngleConversion,
        new DataAnalysis,
        new Fractions,
        new Geometry,
        new Graphing,
        new Instr_1,
        new Laws,
        new LinearEquations,
        new MathematicalRules,
        new NumberConversion,
        new NumberSystems,
        new NumberTypes,
        new Percentages,
        new PowersIndices,
        new PersonalFinance,
        new RatioMaths,
        new RatioMaths(RatioMaths::Edition::Ratio),
        new Roots,
        new SlopeTranslation,
        new Simplifying,
        new TriangleAngles,
        new TriangleAnglesMaths,
        new SurfaceAreaSymmetry,
        new TriangleRatios,
        new Vectors,
        new Volume,
    };
    return windows;
}

} // namespace quorinth
