#pragma once

/// Frees the released forms and destroys the hidden window. Call it on the window thread when the last user of the
/// toolkit goes; whatever is needed again afterwards is made again.
void ReleaseToolkitWindows();

/// Unregisters the window classes and frees the process-wide objects, at unload. It needs no start-up to match.
void DoneToolkit();
