#pragma once

/// What the processor can do. The start-up choices take it as an argument, so any variant can be asked for.
struct TCPUFeatures {
    bool SSE = false;
    bool SSE2 = false;
    bool ThreeDNow = false;
    bool DAZ = false; ///< SSE can treat denormal inputs as zero.
};

TCPUFeatures DetectCPUFeatures();
