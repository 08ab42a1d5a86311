/*
 * Ties a plug-in's life to its registration with the host, which it leaves before it is destroyed,
 * and carries its state in and out through a THostStream.
 */
#include "host/PlugInstance.h"

#include "host/HostStream.h"
#include "host/StateRecord.h"
#include "runtime/Exceptions.h"

TPlugInstance::TPlugInstance(THost& host, TPlugFactory factory) : host_(host), plug_(factory(&host, ++host.lastTag_)) {
    // Throwing here skips the destructor, so Remove is not called for a plug-in that was never
    // added.
    if (!plug_)
        throw EException("The plug-in could not make an instance");
    host_.Add(*plug_);
}

TPlugInstance::~TPlugInstance() {
    host_.Remove(*plug_);
    plug_->DestroyPlug();
}

void TPlugInstance::SetResolution(int resolution) const {
    const TSongTiming timing{.Resolution = resolution};
    // The plug-in gets the address of a local, which is valid only during this call.
    Command(hcSetResolution, reinterpret_cast<int>(&timing));
}

std::string TPlugInstance::SaveState() const {
    THostStream stream;
    plug_->TransferState(&stream, true);
    return stream.Bytes;
}

void TPlugInstance::LoadState(std::string bytes) const {
    THostStream stream(std::move(bytes));
    plug_->TransferState(&stream, false);
}

void TPlugInstance::SetFormula(std::string formula) const {
    // Starting from the current state keeps the knobs, notes and page as they are.
    TStateRecord state = TStateRecord::Decode(SaveState());
    state.Formula = std::move(formula);
    LoadState(state.Encode());
}
