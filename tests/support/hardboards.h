#ifndef HARDBOARDS_H
#define HARDBOARDS_H

// Boards on which a plain scan-order search runs for seconds or forever.
namespace hardboards {

// Column 8 holds 1-4 and row 8 holds 5-9, so cell (8, 8) has no digit left;
// the plain search never reaches it in human time. No solution.
inline const char* const deadLastCell =
    "........1........2........3........4....................................56789....";

// Made slow for a row-by-row, smallest-digit-first search (seconds).
inline const char* const antiBruteForce =
    "..............3.85..1.2.......5.7.....4...1...9.......5......73..2.1........4...9";
inline const char* const antiBruteForceSolution =
    "987654321246173985351928746128537694634892157795461832519286473472319568863745219";

// Level-7 puzzles with two wrong entries each. The first has no solution and
// takes the plain search about 17 s; the second still has solutions, the
// first of which the plain search finds after about 3 s.
inline const char* const wrongEntriesUnsolvable =
    "....2.8.6..53894.7..................9............98....72...3...1.9..2...6.8.1...";
inline const char* const wrongEntriesSolvable =
    ".........1....3...4...9.2..2.......4.....5.7.3..6..92...74.93.6.........9..8.....";
inline const char* const wrongEntriesSolvableFirst =
    "732146589159283467468597231291378654684925173375614928827459316543761892916832745";

} // namespace hardboards

#endif
