#pragma once

// The words that formulas are made of, and the lists that hold them.

#include "expr/ExprRec.h"
#include "expr/ExprWord.h"
#include "expr/ExpressList.h"
#include "expr/Function.h"
#include "expr/LogicalStringOper.h"
#include "expr/Operands.h"
#include "expr/ParserException.h"
