#pragma once

#include <stdexcept>
#include <string>

/// The root of the system's own failures. `what()` is a text fit to show to the user.
/// Running out of memory is `std::bad_alloc`.
class EException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class EDivByZero : public EException {
public:
    EDivByZero() : EException("Division by zero") {}
};

class EIntOverflow : public EException {
public:
    EIntOverflow() : EException("Integer overflow") {}
};

/// An arithmetic exception that the caller's x87 control word would have trapped.
class EMathError : public EException {
public:
    EMathError() : EException("Floating point exception") {}
};

class EListError : public EException {
public:
    explicit EListError(int index) : EException("List index out of bounds (" + std::to_string(index) + ")") {}
};

/// An object was asked for something that it cannot do in its present state.
class EInvalidOperation : public EException {
public:
    using EException::EException;
};

/// A value or an object is not of a kind that the receiver can take.
class EConvertError : public EException {
public:
    using EException::EException;
};

/// The operating system refused a handle.
class EOutOfResources : public EException {
public:
    using EException::EException;
};

class EStreamError : public EException {
public:
    using EException::EException;
};

class EReadError : public EStreamError {
public:
    EReadError() : EStreamError("Stream read error") {}
};

class EWriteError : public EStreamError {
public:
    EWriteError() : EStreamError("Stream write error") {}
};

class EFOpenError : public EStreamError {
public:
    explicit EFOpenError(const std::string& fileName) : EStreamError("Cannot open file \"" + fileName + "\"") {}
};
