#include "toolkit/Toolkit.h"

#include "toolkit/Application.h"
#include "toolkit/Form.h"
#include "toolkit/FormReader.h"
#include "toolkit/Module.h"
#include "toolkit/UtilityWindow.h"

void ReleaseToolkitWindows() {
    TForm::FreeReleased();
    DestroyUtilityWindow();
}

void DoneToolkit() {
    ReleaseToolkitWindows();
    UnregisterWindowClasses();
    DoneFormReader();
    DoneMenuItems();
    DoneWinControls();
    DoneScreen();
    DoneApplication();
}
