#pragma once

#include "runtime/Object.h"

class TFiler;

/// An object that a form can describe and that can take another's content.
class TPersistent : public TObject {
public:
    /// Takes over the content of `source`; null stands for "nothing". The base throws `EConvertError`.
    virtual void Assign(const TPersistent* source);

    /// The class's property table: calls the base's, then names each published property to the filer.
    virtual void DefineProperties(TFiler&) {}
};
