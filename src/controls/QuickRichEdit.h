#pragma once

#include "toolkit/RichEdit.h"

/// The control library's rich edit control, which adds nothing to the toolkit's.
class TQuickRichEdit : public TRichEdit {};
