/*
 * Sets the shared state that drawing and turns start from.
 */
#include "turns/Engine.h"

#include "render/Painters.h"
#include "turns/Turns.h"

namespace tesmar {

void StartEngine(Picture& picture)
{
    // Comes first: the clearing below is handed no picture.
    AttachPicture(picture);
    ClearPicture();
    InitView(picture.LogicalWidth(), picture.LogicalHeight(), picture.Ratio());
    ResetCube();
    FrameCount = NormalFrameCount;
}

}  // namespace tesmar
