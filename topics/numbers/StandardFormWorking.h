#pragma once

// The working of the standard form page of Powers and Indices: the quotient
// (n1^i1 × n2^i2) / (n3^i3 ÷ n4^i4) of four powers of different bases, worked in three lines.
// Each line is true from the numbers of the line before as they are written: each power is
// written with the figures the product and the quotient need, and those with the figures the
// result needs (6 to the power -3 reads 0.00462962963, so that 32768 divided by it is the 7077888
// below). No value is written with more figures than a double holds right, and a value below
// 0.0001 or from 10^15 is written in exponent form however small or large it is.

#include <QString>
#include <array>

namespace quorinth {

struct StandardFormWorking {
    std::array<QString, 4> powers; // n1^i1, n2^i2, n3^i3, n4^i4 as the first line writes them
    QString product;               // n1^i1 × n2^i2 as the second line writes it
    QString quotient;              // n3^i3 ÷ n4^i4
    // The result; where it does not exist (0 to a negative power, or a quotient of 0 to divide
    // by) UndefinedResult, and the other texts are empty: no line divides by 0.
    QString result;

    bool worked() const { return !product.isEmpty(); }
};

// The working for the bases (the decimals typed) and their whole indices.
StandardFormWorking WorkStandardForm(const std::array<double, 4>& bases,
                                     const std::array<int, 4>& indices);

} // namespace quorinth
