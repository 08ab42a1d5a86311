#pragma once

#include "runtime/CPUFeatures.h"
#include "support/Curves.h"
#include "support/Mixing.h"
#include "support/Resampler.h"

/// Applies the resampling quality and the pan law, and chooses the mixing routines.
void InitSoundProcs(const TCPUFeatures& features);
