/*
 * Loads a plug-in's DLL and looks up the function that makes instances; if the lookup fails,
 * module_ still unloads the DLL as the exception leaves the constructor.
 */
#include "host/PlugLibrary.h"

#include "runtime/Exceptions.h"

#include <bit>

namespace {

/// Windows looks for a relative name in folders of its own choice.
std::string FullPath(const std::string& fileName) {
    // The first call returns the size with the closing null, the second the length without it: 9
    // and then 8 for an eight-character path.
    std::string path(GetFullPathNameA(fileName.c_str(), 0, nullptr, nullptr), '\0');
    path.resize(GetFullPathNameA(fileName.c_str(), path.size(), path.data(), nullptr));
    return path;
}

} // namespace

TPlugLibrary::TPlugLibrary(const std::string& fileName)
    : module_(LoadLibraryA(FullPath(fileName).c_str()), FreeLibrary) {
    if (!module_)
        throw EException("Cannot load the library \"" + fileName + "\"");
    factory_ = std::bit_cast<TPlugFactory>(GetProcAddress(module_.get(), "CreatePlugInstance"));
    if (!factory_)
        throw EException("The library \"" + fileName + "\" is not a plug-in");
}
