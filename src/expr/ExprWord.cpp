/*
 * Gives operands their shared routine and stores names in lower case.
 */
#include "expr/ExprWord.h"

#include "runtime/ByteStrings.h"

void CopyArgument(TExprRec& rec) {
    rec.Result = *rec.Args[0];
}

TExprWord::TExprWord(std::string_view name, TExprFunc routine) : Name(LowerCase(name)), Routine(routine) {}
