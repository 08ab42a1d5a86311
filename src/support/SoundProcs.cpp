#include "support/SoundProcs.h"

void InitSoundProcs(const TCPUFeatures&) {
    SetPanLaw(PanLaw);
}
