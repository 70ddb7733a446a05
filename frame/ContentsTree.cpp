/*
 * Builds the contents tree from a fixed chapter table, and answers questions about node numbers
 * without needing a tree: where a chapter's node is, which topic nodes it spans, which chapter
 * holds a node and what a node is labelled. The table is built once, on first use. The chapter
 * node numbers are derived from it by counting: the root is node 1 and each chapter is followed
 * directly by its topics. BuildContentsTree adds the items in that same order and stores each
 * number on its item, so ContentsNodeNumber, ChapterNode and ContentsNodeText all agree on the
 * numbering.
 */
#include "frame/ContentsTree.h"

#include <QTreeWidget>

namespace quorinth {

namespace {

// Item data roles for the node number and for the key. Only the root and chapter items carry a
// key. Qt leaves UserRole and the roles above it free for application data.
constexpr int NodeNumberRole = Qt::UserRole;
constexpr int NodeKeyRole = Qt::UserRole + 1;

// Built from character codes rather than written into the literals, and joined into the Geometry
// and Graphing topic names.
const QString Degree = QString(QChar(176));
const QString SuperscriptTwo = QString(QChar(178));

// Returns the 33 chapters in tree order, each with its key, label, window name, topic slot and
// topic names, page 0 first. The order of the entries and of their topics fixes every node number.
// Inserting or removing one shifts the numbers of all later nodes, and so the pages they address.
// The last entry is the quiz chapter, whose topics are its questions.
std::array<ContentsChapter, ChapterCount> makeChapters() {
    return {{
        {"NumberSystems",
         "Number Systems",
         "NumberSystems",
         51,
         {"Addition", "Subtraction", "Multiplication", "Division", "Types of Numbers",
          "Further Addition", "Further Subtraction", "Further Multiplication", "Further Division",
          "Directed Numbers", "Finding Next Number in a Sequence",
          "Temperature Conversion Application.", "Matrices Addition", "Matrices Multiplication"}},
        {"NumberConversion",
         "Number Conversion",
         "NumberConversion",
         52,
         {"Rounding Numbers", "Significant Figures", "Exponent To Ordinary Form",
          "Standard Form or Index (SI) To Ordinary Form",
          "Ordinary to Standard Form or Index (SI)"}},
        {"NumberTypes",
         "Number Types",
         "NumberTypes",
         53,
         {"Rational and Irrational Numbers", "Factors of n", "Prime Numbers", "Prime Factors",
          "Lowest Common Multiple", "Highest Common Factor"}},
        {"CompoundMeasures",
         "Compound Measures",
         "CompoundMeasures",
         8,
         {"Density.", "Mass.", "Volume.", "Speed.", "Distance.", "Time."}},
        {"Roots", "Roots", "Roots", 54, {"Square Roots", "Square Root of a Product", "Cube Roots"}},
        {"AnglesParallel",
         "Angles and Parallels",
         "AnglesParallel",
         120,
         {"Angle Names", "Vertically Opposite Angles", "Alternate Angles", "Corresponding Angles",
          "Supplementary Angles"}},
        {"TriangleRatios",
         "Triangle Ratios",
         "TriangleRatios",
         55,
         {"Pythagorean Theorem", "Sine", "Cosine", "Tangent",
          "Find Length of Opposite Side using Sin", "Find Length of Adjacent Side using Cos",
          "Find Length of Opposite side using Tan", "Tangent Properties"}},
        {"TriangleAngles",
         "Triangle Angles",
         "TriangleAnglesMaths",
         135,
         {"Interior Angles", "Congruent", "Quadrilateral", "Exterior Angles", "Octagonal", "Locus",
          "Enlargement", "Negative Scale Factor"}},
        {"Percentages",
         "Percentages",
         "Percentages",
         60,
         {"Decimal to Percentage", "Percentage to Decimal", "Measurement 1 as a % of Measurement 2",
          "Percentage Change", "Percentage Error", "Compound Interest", "Appreciation",
          "Depreciation", "Product of Percentages"}},
        {"Ratio", "Ratios", "RatioMaths", 134, {"Ratio", "Proportional Parts Quantity Division"}},
        {"Fractions",
         "Fractions",
         "Fractions",
         62,
         {"Proper and Improper Fractions", "Mixed Numbers", "Addition of Fractions",
          "Subtraction of Fractions", "Multiplication of Fractions", "Division of Fractions",
          "Fractions to Decimals", "Fractions to Percentages"}},
        {"Vectors", "Vectors", "Vectors", 63, {"Bearings", "Vector Parallelogram"}},
        {"Geometry",
         "Geometry",
         "Geometry",
         128,
         {"Bisect a Line at Right Angles", "Construct Perpendicular Line",
          "Dividing Longer Lengths or Distances", "Bisecting an Angle",
          "Finding the Centre of Rhombus", "Finding the Centre of a Circle", "Repeating an Angle",
          "Draw Fixed Angles of 30" + Degree + " and 60" + Degree,
          "Draw Fixed Angles of 90" + Degree + " and 45" + Degree}},
        {"CircleAngles",
         "Circle Angles",
         "CircleAngles",
         64,
         {"Radius of a Circle", "Circle Area", "Chord of a Circle", "Tangent of a Circle",
          "Arc of a Circle", "Length of an Arc", "Segment of a Circle", "Area of a Segment",
          "Sector Area", "Circle Theorem", "Circumference Angle", "Subtended Angle",
          "Cyclic Quadrilaterals"}},
        {"AreaOccupied",
         "Area",
         "AreaOccupied",
         57,
         {"Parallelogram", "Trapezium Area", "Triangle Area", "Annulus Area",
          "Cylinder Surface Area", "Pyramid Net and Surface Area"}},
        {"SurfaceAreaSymmetry",
         "Surface Area and Symmetry",
         "SurfaceAreaSymmetry",
         58,
         {"Surface Area of a Cone", "Sphere Surface Area", "Lines of Symmetry",
          "Planes of Symmetry", "Pyramid", "Cube"}},
        {"Volume",
         "Volume",
         "Volume",
         59,
         {"Cylinder Volume", "Triangular Prism Volume", "Pyramid Volume", "Cone Volume",
          "Sphere Volume"}},
        {"Laws",
         "Laws",
         "Laws",
         65,
         {"Associative Laws", "Non Associative Laws", "Commutative Laws", "Non Commutative Laws",
          "Distributive Laws"}},
        {"Algebra0",
         "Algebra 0.",
         "Algebra0",
         137,
         {"Simplest of Algebra.", "Balancing an Equation.", "Algebra Rules", "Order of Operations",
          "Solving Addition and Subtraction Equations",
          "Solving Multiplication and Division Equations",
          "Simplify an Expression by Combining Like Terms", "Solving more Complex Equations"}},
        {"Algebra1",
         "Algebra 1.",
         "Algebra1Maths",
         133,
         {"Combining of Like Terms.", "Combining of Unlike Terms.", "Changing the Signs.",
          "Formula Transformation", "Addition", "Subtraction", "Addition and Subtraction",
          "Subtraction and Addition"}},
        {"Algebra2",
         "Algebra 2.",
         "Algebra2",
         68,
         {"Multiplication", "Division", "Multiplication and Division", "Further Algebra Division"}},
        {"MathematicalRules",
         "Mathematical Rules",
         "MathematicalRules",
         69,
         {"Sign Rules", "Identity Law for Addition", "Identity Multiplication Law",
          "Inverse Addition", "Inverse Multiplication", "Inequalities"}},
        {"PowersIndices",
         "Powers and Indices",
         "PowersIndices",
         70,
         {"Powers of a Number", "Fractional Indices", "Multiplying Numbers with Indices",
          "Dividing Numbers with Indices",
          "Multiplying and Dividing Standard Form or Index (SI) Numbers"}},
        {"Simplifying",
         "Simplifying",
         "Simplifying",
         71,
         {"Removing Brackets 1.", "Removing Brackets 2.", "Removing Brackets 3.", "Factorising 1.",
          "Factorising 2.", "Factorising 3."}},
        {"LinearEquations",
         "Equations",
         "LinearEquations",
         72,
         {"Simple Linear Equation. 1.", "Simple Linear Equation. 2.", "Simple Linear Equation. 3.",
          "Simple Linear Equation. 4.", "Solving Linear Equation. 5.",
          "Solving Linear Equation. 6.", "Solving Linear Equation. 7."}},
        {"Graphing",
         "Graphing",
         "Graphing",
         73,
         {"Horizontal Graph: y = n", "Vertical Graph: x = n", "Diagonals Graph: y = x and y = Nx",
          "Straight Line Graph: y = mx + c", "Quadratic Graph: y = ax" + SuperscriptTwo,
          "Quadratic Graph: y = ax" + SuperscriptTwo + " + bx + c",
          "Simultaneous Equations: y = -x, y = mx + c", "Gradient of a Point on a Curve",
          "Gradient of a Curve", "Distance / Time Graph"}},
        {"SlopeTranslation",
         "Slope and Translation",
         "SlopeTranslation",
         74,
         {"Positive Gradient or Elevation", "Negative Gradient or Depression", "X-Y Coordinates",
          "The Slope of a Line", "Translation", "Reflection"}},
        {"CurvesAngleConversion",
         "Curves and Angle Conversion",
         "CurvesAngleConversion",
         76,
         {"Sine Curve", "Combining Sine Curves", "Cosine Curve", "Tangent Curve",
          "Degrees to Radians", "Radians to Degrees"}},
        {"PersonalFinance",
         "Personal Finance",
         "PersonalFinance",
         116,
         {"Wages and Salaries", "VAT (Value Added Tax)", "Hire Purchase and Credit",
          "Simple Interest", "Foreign Currency Conversion", "Income Tax"}},
        {"DataAnalysis",
         "Data Analysis",
         "DataAnalysis",
         78,
         {"Frequency Distribution", "Standard Deviation", "Pie Chart", "Probability Tree",
          "Probability Addition Law", "Probability Multiplication Law", "Quartiles",
          "Cumulative Frequency, Box Plot", "Continuous Even Distribution", "Sampling Theory",
          "Correlation Analysis", "Moving Average", "Seasonality"}},
        {"BinaryNumbers",
         "Binary Numbers",
         "BinaryNumbers",
         89,
         {"Simple Decimal To Binary", "Simple Binary to Decimal", "Decimal To Binary",
          "Binary to Decimal", "Decimal to Octal", "Octal to Decimal", "Decimal to Hexadecimal",
          "Hexadecimal to Decimal"}},
        {"BinaryArithmetic",
         "Binary Arithmetic",
         "BinaryArithmetic",
         90,
         {"Sign and Magnitude", "Ones Complement Numbers", "Twos Complement Numbers",
          "Decimal to BCD", "Binary Addition", "Binary Subtraction",
          "Floating Point Binary Numbers"}},
        {"Assessment",
         "Self Assessment Questions",
         "AssessmentMaths",
         136,
         {"Lowest Common Multiple",
          "Square Roots",
          "Pythagorean Theorem",
          "Angle using Sine",
          "Find Adjacent using Cos",
          "Parallelogram Area",
          "Triangle Area",
          "Cylinder Surface Area",
          "Sphere Surface Area",
          "Cylinder Volume",
          "Pyramid Volume",
          "L1 as a percentage of L2",
          "Percentage Change",
          "Compound Interest",
          "Proportional Parts Quantity Division",
          "Multiplication of Fractions",
          "Sector Area",
          "Distributive Laws",
          "Algebra Addition",
          "Algebra Subtraction and Addition",
          "Algebra Multiplication and Division",
          "Multiplying and Dividing Standard Form Numbers",
          "Removing Brackets",
          "Factorising",
          "Solving Linear Equation",
          "Gradient",
          "Sine Curve",
          "Degrees to Radians",
          "Standard Deviation"}},
    }};
}

// Each chapter's node follows the last node of the chapter before it.
std::array<std::int16_t, ChapterCount + 1> makeChapterNodes() {
    // Index k holds chapter k, so ChapterLast(k) can read index k + 1. Index 0 stays 0 and is
    // never read, because ChapterNode rejects any k below 1.
    std::array<std::int16_t, ChapterCount + 1> nodes{};
    // Chapter 1 sits right after the root, at node 2.
    std::int16_t node = RootNode + 1;
    for (int k = 1; k <= ChapterCount; ++k) {
        nodes[k] = node;
        // Steps past the chapter node and all its topics. Chapter 1 has 14 topics, so it takes
        // nodes 2 to 16 and chapter 2 starts at 17. With 5 topics, chapter 2 ends at 22 and
        // chapter 3 starts at 23.
        node += static_cast<std::int16_t>(ContentsChapters()[k - 1].topics.size() + 1);
    }
    return nodes;
}

// Computed once, on the first call, from the chapter table it reads.
const std::array<std::int16_t, ChapterCount + 1>& chapterNodes() {
    static const auto nodes = makeChapterNodes();
    return nodes;
}

// The quiz chapter (33) is not a topic chapter, so its question nodes get 0 from ChapterFirst,
// ChapterLast and TopicChapterOf.
bool isTopicChapter(int k) {
    return k >= 1 && k <= TopicChapterCount;
}

// Gives a node its label, number and key. The label is also the node's tool tip, so a name wider
// than the tree can be read whole where the mouse rests on it.
void describeNode(QTreeWidgetItem& item, int number, const QString& text, const QString& key) {
    item.setText(0, text);
    item.setToolTip(0, text);
    item.setData(0, NodeNumberRole, number);
    // Topic items are added with an empty key and so carry no key data; reading NodeKeyRole on
    // them gives an invalid value.
    if (!key.isEmpty()) {
        item.setData(0, NodeKeyRole, key);
    }
}

QTreeWidgetItem* addNode(QTreeWidgetItem& parent, int number, const QString& text,
                         const QString& key = {}) {
    // The new item is owned by its parent and placed after the parent's existing children, which
    // keeps chapters and topics in table order.
    auto* item = new QTreeWidgetItem(&parent);
    describeNode(*item, number, text, key);
    return item;
}

// Adds every chapter below the root, each directly followed by its topics, so that the node
// numbers run in the order in which the tree shows the nodes.
void AddContentsNodes(QTreeWidgetItem& root) {
    for (int k = 1; k <= ChapterCount; ++k) {
        const ContentsChapter& chapter = ContentsChapters()[k - 1];
        QTreeWidgetItem* chapterItem = addNode(root, ChapterNode(k), chapter.text, chapter.key);
        // Expands the root once its first chapter exists, so the chapters are shown while every
        // chapter itself stays closed.
        if (k == 1) {
            root.setExpanded(true);
        }
        int node = ChapterNode(k);
        for (const QString& topic : chapter.topics) {
            // Topic numbers continue from the chapter's own node, the same count ChapterFirst
            // uses; for example, chapter 2's first topic gets 18.
            addNode(*chapterItem, ++node, topic);
        }
    }
}

} // namespace

// Built once on first use; every later call returns the same table.
const std::array<ContentsChapter, ChapterCount>& ContentsChapters() {
    static const auto chapters = makeChapters();
    return chapters;
}

std::int16_t ChapterNode(int k) {
    // Gives 0 for any k outside 1 to 33. No node is numbered 0, so callers can test for it.
    return k >= 1 && k <= ChapterCount ? chapterNodes()[k] : 0;
}

std::int16_t ChapterFirst(int k) {
    // Example: ChapterFirst(1) is 2 + 1 = 3.
    return isTopicChapter(k) ? ChapterNode(k) + 1 : 0;
}

std::int16_t ChapterLast(int k) {
    // The last topic is the node just before the next chapter's node. For chapter 32 that next
    // node belongs to the quiz chapter, which is why the node array has index 33. Example:
    // ChapterLast(1) is 17 - 1 = 16.
    return isTopicChapter(k) ? ChapterNode(k + 1) - 1 : 0;
}

int TopicChapterOf(int node) {
    // A linear scan over the topic ranges. A chapter node lies outside its own topic range, so
    // chapter nodes, the root and quiz question nodes all give 0.
    for (int k = 1; k <= TopicChapterCount; ++k) {
        if (node >= ChapterFirst(k) && node <= ChapterLast(k)) {
            return k;
        }
    }
    return 0;
}

QString ContentsNodeText(int node) {
    // The root has no entry in the chapter table, so its label is given here.
    if (node == RootNode) {
        return QStringLiteral("Mathematics");
    }
    // Searches from the last chapter down, so the first chapter whose node is not above the given
    // one is the chapter that holds it.
    for (int k = ChapterCount; k >= 1; --k) {
        if (node >= ChapterNode(k)) {
            const QStringList& topics = ContentsChapters()[k - 1].topics;
            // page is -1 on the chapter node itself. Example: node 17 gives k 2 and page -1, so
            // the chapter's label; node 18 gives page 0, its first topic. Past the quiz's last
            // question, value returns an empty string.
            const int page = node - ChapterNode(k) - 1;
            return page < 0 ? ContentsChapters()[k - 1].text : topics.value(page);
        }
    }
    // Reached for every number below 2 other than the root, such as 0 or a negative.
    return {};
}

void BuildContentsTree(QTreeWidget& tree) {
    // Deletes the items of any earlier build, so rebuilding does not duplicate the nodes.
    tree.clear();
    auto* root = new QTreeWidgetItem(&tree);
    // The root's key is the same as its label.
    describeNode(*root, RootNode, ContentsNodeText(RootNode), QStringLiteral("Mathematics"));
    // Brings the root into view.
    tree.scrollToItem(root);
    AddContentsNodes(*root);
}

std::int16_t ContentsNodeNumber(const QTreeWidgetItem& item) {
    // An item without number data, such as any item not built by BuildContentsTree, gives 0.
    return static_cast<std::int16_t>(item.data(0, NodeNumberRole).toInt());
}

} // namespace quorinth
