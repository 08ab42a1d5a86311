#include "toolkit/Persistent.h"

#include "runtime/Exceptions.h"

void TPersistent::Assign(const TPersistent*) {
    throw EConvertError("Cannot assign an object of this class");
}
