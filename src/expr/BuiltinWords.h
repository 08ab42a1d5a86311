#pragma once

#include "expr/ExpressList.h"

/// Adds the formula language to a dictionary: brackets, the separator, pi, the operators and the functions.
void InsertBuiltinWords(TExpressList& words, char argSeparator);
