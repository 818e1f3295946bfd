#pragma once
// Turning an expression into one identifier (the symbol of a component call).
#include <string>

namespace qm {

// "count < max" -> "CountLowerMax", "a+b" -> "APlusB", "ready ?" -> "siReady".
std::string IdentifierOfExpression(const std::string& expression);

}  // namespace qm
