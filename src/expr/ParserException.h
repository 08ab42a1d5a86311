#pragma once

#include "runtime/Exceptions.h"

/// A syntax error, whose message is meant for the person who typed the formula.
class EParserException : public EException {
public:
    using EException::EException;
};
