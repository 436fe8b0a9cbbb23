#pragma once

#include <optional>
#include <vector>

// Defects counted in whole units. Curtailed on rejection, inspection stops after the unit in which
// the count reaches the reject number, since a unit once begun is inspected to its end: a stage of
// n units entered with count x inspects min(floor(Y) + 1, n) of them, Y the point at which its
// (r - x)-th defect lies, where material stops at min(Y, n). The expected units are the sum over
// j = 0 ... n - 1 of f(j) = P(x + D(j) < r) = P(Y > j), D(j) the defects of the stage's first j
// units; material's are the integral of f over [0, n], and whole units add the rest of the last
// unit, E[1 - frac(Y); Y < n] = sum f(j) - integral f.
//
// The Euler-Maclaurin formula gives the rest from f's derivatives d(p) at the stage's ends:
//   sum f(j) - integral f
//     = (f(0) - f(n)) / 2 + sum over i = 1 ... m of B(2i) / (2i)! (d(2i-1)(n) - d(2i-1)(0)) + R,
//   |R| <= |B(2m)| / (2m)! integral over [0, n] of |d(2m)|.
// d(p) is minus the (p - 1)-th derivative of Y's density: for lots of any size Y = G / u, G of
// density g(mu) = mu^k e^-mu / k! (Gamma(k + 1), k = r - 1 - x); for a lot of M units left holding
// T' = T - x defects Y = M V, V of density h(v) = v^k (1 - v)^b / B(k + 1, b + 1) (Beta, the
// (k + 1)-th of T' uniform points; b = T - r, the same for every x). Two bounds on the integral
// of |g^(q)| (of |h^(q)|), proved in RemainderBounds.cpp, choose how each count's terms are
// summed (RestOfLastUnits.h): by differences up to smoothestRate (EulerMaclaurin.h), by a
// recurrence over the order where the point of its (k + 1)-th defect spreads over many units.
// The counts below both bounds lie within few units of the reject number, and the units in which
// they can reach it are few: their chances are summed one unit at a time (UnitByUnit.h).
//
// Where the units in which any count entered with can reach the reject number are few and the
// counts near it few, the sum over j of f(j) itself costs less than the material and the rest in
// closed form: each unit's chance of going on is then a polynomial (UnitSums.h). RejectedUnits.h
// weighs the two and takes the cheaper; both give the units to the last few digits.

namespace Brosquin
{

namespace wholeUnits
{

// The working storage of the sums, kept from one evaluation to the next, each vector for one
// purpose.
struct Scratch
{
    // Tails along a diagonal of the lot, and the points they are summed from (DiagonalTails).
    std::vector<double> tails;
    std::vector<double> points;
    // The stage's chances of rejecting for each count entered with.
    std::vector<double> rejecting;
    // Which of those counts the Laguerre or Jacobi bound serves, and their probabilities of being
    // reached (0 for the others).
    std::vector<char> smooth;
    std::vector<double> weights;
    // The probabilities of the counts r - 1, r - 2, ... at the stage's end.
    std::vector<double> atEnd;
    // The sequence whose backward differences the Euler-Maclaurin terms take, from its top down.
    std::vector<double> sequence;
    // A lot's falling factorials over the powers of the units left, one a count.
    std::vector<double> factors;
    // The sums over the counts of each even order's derivative (SumEvenOrders).
    std::vector<double> orderSums;
    // The coefficients of the polynomials of the unit sums (UnitSums.h).
    std::vector<double> coefficients;
};

// The thread's working storage.
Scratch& ScratchSpace();

// The units inspected on a stage's rejected paths, and, where the sum over the units gave it, the
// probability of not rejecting there, both in the units of the probabilities of the counts
// entered with.
struct RejectedPaths
{
    double units;
    std::optional<double> notRejected;
};

} // namespace wholeUnits

} // namespace Brosquin
