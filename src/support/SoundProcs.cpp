/*
 * Feeds the stored quality and pan law back through their own setters, then picks the mixing
 * routines.
 */
#include "support/SoundProcs.h"

void InitSoundProcs(const TCPUFeatures& features) {
    SetResampleQuality(ResampleQuality);
    SetPanLaw(PanLaw);
    InitMixing(features);
}
