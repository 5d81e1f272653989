#pragma once
// Rows of a parameterised test print as their name, in `ctest -N` and in failures, instead
// of a dump of their bytes. A test file brings it in with `using test_support::PrintTo;` in the
// namespace of its row type, where the test framework looks for a printer.

#include <ostream>

namespace test_support {

/// Prints a table row by its `name`.
template <class Row>
requires requires(const Row& row, std::ostream& os) {
    os << row.name;
}
void PrintTo(const Row& row, std::ostream* os) {
    *os << row.name;
}

/// Prints a table row by its `what`, for rows that say what they show.
template <class Row>
requires requires(const Row& row, std::ostream& os) {
    os << row.what;
}
void PrintTo(const Row& row, std::ostream* os) {
    *os << row.what;
}

}  // namespace test_support
