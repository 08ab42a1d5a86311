#pragma once

#include "runtime/Exceptions.h"

/// A file or stream does not hold a picture that can be read.
class EInvalidGraphic : public EException {
public:
    using EException::EException;
};

/// A graphic was asked for a shape or an operation that it does not have.
class EInvalidGraphicOperation : public EException {
public:
    using EException::EException;
};
