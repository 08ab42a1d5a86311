#pragma once

#include "runtime/CPUFeatures.h"
#include "support/Curves.h"

/// Applies the pan law.
void InitSoundProcs(const TCPUFeatures& features);
